#!/usr/bin/env python3
"""Works out the figures of the whole-run tests independently of the program.

Every operation is rounded to binary32 (a double result of two binary32 operands
rounds correctly for + - * / sqrt), the constants are the binary32 values of the
decimals written, and the fields are formatted from the exact decimal value of
each binary32 number with Python's Decimal. Run: python3 figures.py
"""
import math
import struct
from decimal import Decimal, getcontext

getcontext().prec = 400


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def add(a, b): return f32(a + b)
def sub(a, b): return f32(a - b)
def mul(a, b): return f32(a * b)
def div(a, b):
    if b == 0:
        raise ZeroDivisionError
    return f32(a / b)
def sqrt(a):
    if a < 0:
        raise ValueError('sqrt')
    return f32(math.sqrt(a))


C = {k: f32(float(k)) for k in ['3.1416', '6.2832', '0.004', '0.001', '0.002', '0.3164', '0.000001',
                                '1000000', '60', '1000', '2320', '75', '2', '4000', '10', '1', '0.25']}


def exact_digits(x):
    """The digits and exponent e of a positive x written exactly as 0.D1D2... x 10^e."""
    s = format(Decimal(x), 'f')
    intpart, _, frac = s.partition('.')
    if intpart != '0':
        return (intpart + frac).rstrip('0'), len(intpart)
    stripped = frac.lstrip('0')
    return stripped.rstrip('0'), -(len(frac) - len(stripped))


def fix(x, w, d):
    """A fixed-point field: half away from zero at d decimals, never past 7 significant digits."""
    neg = x < 0
    digits, e = ('0', 0) if x == 0 else exact_digits(abs(x))
    n = d + e
    if n < 0:
        text = '.' + '0' * d
    else:
        k = min(n, 7)
        if len(digits) > k:
            value = int(digits[:k] or '0') + (1 if digits[k] >= '5' else 0)
            if value == 0:
                neg, digits = False, '0'
            else:
                rounded = str(value)
                if len(rounded) > k:  # a carry past the first digit
                    e += 1
                digits = rounded

        def at(i):
            return digits[i] if i < len(digits) else '0'

        text = ('-' if neg else '') + ''.join(at(i) for i in range(max(e, 0))) + '.'
        if e < 0:
            text += '0' * (-e) + ''.join(at(i) for i in range(d + e))
        else:
            text += ''.join(at(e + i) for i in range(d))
    return '*' * w if len(text) > w else text.rjust(w)


def darcy(re):
    if re <= C['2320']:
        return div(C['75'], re)
    return div(C['0.3164'], f32(math.pow(re, 0.25)))


def common(p, ng, kzu, kzc, gh, nhd, nob, speeds, tubes, rg, nyu, lengths, kms, out):
    nh = mul(mul(ng, kzu), kzc)
    out('NH', fix(nh, 8, 3))
    for nmin in range(700, 1801, 100):
        n = div(float(nmin), C['60'])
        g = div(nh, mul(p, n))
        gcm = mul(g, C['1000'])
        out('row %d' % nmin, fix(n, 7, 3), fix(g, 7, 4), fix(gcm, 6, 1))
    out('GH NHD NOB', fix(gh, 7, 4), fix(nhd, 7, 3), fix(nob, 4, 2))
    qhd = mul(mul(gh, nhd), nob)
    out('QHD', fix(qhd, 7, 3))
    flow = mul(qhd, C['0.004'])
    for v in speeds:
        dv = mul(sqrt(div(flow, mul(v, C['3.1416']))), C['1000'])
        out('V D', fix(v, 5, 2), fix(dv, 5, 1))
    vs = []
    for dd in tubes:
        dm = mul(dd, C['0.001'])
        vv = div(flow, mul(mul(dm, dm), C['3.1416']))
        vs.append(vv)
        out('D V', fix(dd, 5, 1), fix(vv, 5, 2))
    out('RG NYU', fix(rg, 6, 1), fix(nyu, 6, 1))
    res = [div(mul(mul(vv, dd), C['1000']), nyu) for vv, dd in zip(vs, tubes)]
    ls = [darcy(r) for r in res]
    for r, l in zip(res, ls):
        out('RE L', fix(r, 8, 1), fix(l, 6, 3), repr(r))
    out('L', *[fix(x, 6, 2) for x in lengths])
    pl = [mul(div(mul(mul(mul(vv, vv), l), ln), mul(dd, C['0.002'])), rg)
          for vv, l, ln, dd in zip(vs, ls, lengths, tubes)]
    out('PL', *[fix(x, 10, 1) for x in pl])
    out('KM', *[fix(x, 6, 2) for x in kms])
    pm = [div(mul(mul(mul(vv, vv), rg), km), C['2']) for vv, km in zip(vs[1:], kms)]
    out('PM', *[fix(x, 9, 1) for x in pm])
    php = add(pl[1], pm[0])
    pcl = add(pl[2], pm[1])
    out('PHP PCL', fix(php, 10, 1), fix(pcl, 10, 1))
    return qhd, php, pcl


def cylinder(p, f, v, kzu, kzc, gh, nhd, nob, speeds, tubes, rg, nyu, lengths, kms, pushing):
    out = lambda *a: print('  ', *a)
    print('cylinder', 'pushing' if pushing else 'pulling')
    out('P', fix(p, 6, 2))
    out('F V', fix(f, 7, 2), fix(v, 6, 3))
    ng = mul(f, v)
    out('NGTs', fix(ng, 8, 3))
    out('KZU KZC', fix(kzu, 5, 2), fix(kzc, 5, 2))
    qhd, php, pcl = common(p, ng, kzu, kzc, gh, nhd, nob, speeds, tubes, rg, nyu, lengths, kms, out)
    for ifi in range(2, 9):
        fi = div(float(ifi), C['10'])
        one_minus = sub(C['1'], mul(fi, fi))
        if pushing:
            dp1 = mul(sqrt(div(mul(f, C['4000']),
                               mul(sub(sub(mul(p, C['1000000']), mul(one_minus, pcl)), php), C['3.1416']))), C['1000'])
            dp2 = mul(sqrt(div(mul(qhd, C['0.004']), mul(v, C['3.1416']))), C['1000'])
        else:
            dp1 = mul(sqrt(div(mul(f, C['4000']),
                               mul(sub(mul(sub(mul(p, C['1000000']), php), one_minus), pcl), C['3.1416']))), C['1000'])
            dp2 = mul(sqrt(div(mul(qhd, C['0.004']), mul(mul(one_minus, v), C['3.1416']))), C['1000'])
        dsht1 = mul(dp1, fi)
        dpcp = div(add(dp1, dp2), C['2'])
        dsht2 = mul(dp2, fi)
        out('row', fix(fi, 4, 2), fix(dp1, 7, 2), fix(dsht1, 7, 2), fix(dp2, 7, 2) if pushing else fix(dp2, 6, 1),
            fix(dsht2, 7, 2), fix(dpcp, 7, 2))


def motor(p, m, nm, kzu, kzc, gh, nhd, nob, speeds, tubes, rg, nyu, lengths, kms):
    out = lambda *a: print('  ', *a)
    print('motor')
    out('P', fix(p, 6, 2))
    out('M NM', fix(m, 5, 2), fix(nm, 6, 2))
    ng = mul(mul(m, nm), C['6.2832'])
    out('NGM', fix(ng, 8, 3))
    out('KZU KZC', fix(kzu, 5, 2), fix(kzc, 5, 2))
    qhd, php, pcl = common(p, ng, kzu, kzc, gh, nhd, nob, speeds, tubes, rg, nyu, lengths, kms, out)
    ggm1 = div(mul(m, C['6.2832']), sub(p, mul(add(php, pcl), C['0.000001'])))
    ggm2 = div(qhd, nm)
    ggmcp = div(add(ggm1, ggm2), C['2'])
    out('GGM', fix(ggm1, 8, 4), fix(ggm2, 8, 4), fix(ggmcp, 8, 4))


def motor_worked_example(m, p, php, pcl, qhd, nm):
    ggm1 = div(mul(m, C['6.2832']), sub(p, mul(add(php, pcl), C['0.000001'])))
    ggm2 = div(qhd, nm)
    ggmcp = div(add(ggm1, ggm2), C['2'])
    print('worked example', fix(ggm1, 8, 4), fix(ggm2, 8, 4), fix(ggmcp, 8, 4))


if __name__ == '__main__':
    F = lambda *xs: [f32(float(x)) for x in xs]
    motor(*F(16, 0.5, 10, 1.1, 1.2, 0.1, 25, 0.95), F(1.2, 4, 2), F(50, 28, 40), *F(880, 30), F(1.5, 6, 4), F(12, 8))
    cylinder(*F(10, 50, 0.1, 1.2, 1.1, 0.016, 24, 0.92), F(1.2, 4, 2), F(25, 14, 18), *F(900, 40), F(1, 5, 3),
             F(10, 6), False)
    cylinder(*F(10, 50, 0.1, 1.2, 1.1, 0.016, 24, 0.92), F(1.2, 4, 2), F(25, 14, 18), *F(900, 40), F(1, 5, 3),
             F(10, 6), True)
    motor_worked_example(*F(2, 16, 400000, 100000, 2, 20))
    motor_worked_example(*F(1, 10, 0, 0, 1, 10))
    print('Re 2320 laminar:', fix(darcy(f32(2320.0)), 6, 3), ' just above:', fix(darcy(f32(2320.0002)), 6, 3))
