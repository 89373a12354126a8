#!/usr/bin/env python3
"""Works out the figures of the whole-run tests independently of the program.

Every operation is rounded to binary32 (a double result of two binary32 operands
rounds correctly for + - * / sqrt), the constants and answers are the binary32
values of the decimals written, and the fields are formatted from the exact
decimal value of each binary32 number with Python's Decimal.

  figures.py              prints the figures block of tests/expected_runs.h, then
                          the figures of the formulas' worked examples;
  figures.py --check H    exits 1, showing the difference, unless header H holds
                          that block exactly as worked out here;
  figures.py --write H    puts the block worked out here into header H.

As a module, figures_of(lines) gives the figures a run of those answer lines
reaches, by name, as binary32 values (for the figures file of --figures).

Python 3's standard library only.
"""
import difflib
import math
import struct
import sys
from decimal import Decimal, getcontext

getcontext().prec = 400


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def decimal_f32(text):
    """The binary32 number nearest to a decimal text, ties to the even one (as
    read by the program; going through a double could round twice)."""
    exact = Decimal(text)
    near = f32(float(text))
    bits = struct.unpack('I', struct.pack('f', near))[0]
    others = [struct.unpack('f', struct.pack('I', b))[0] for b in (bits - 1, bits + 1) if 0 <= b < 0x7F800000]
    return min([near] + others, key=lambda c: (abs(Decimal(c) - exact), struct.unpack('I', struct.pack('f', c))[0] & 1))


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


C = {k: decimal_f32(k) for k in ['3.1416', '6.2832', '0.004', '0.001', '0.002', '0.3164', '0.000001',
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


class Run:
    """One whole run: its answers, question by question, and the field texts of
    every figure it shows, under the names the header gives them."""

    def __init__(self, name, note, answers):
        self.name, self.note, self.answers = name, note, answers
        self.fields = []  # (name, text or list of texts or rows)
        self.values = {}  # every single figure by name, as reached
        self.tables = {'pump': [], 'pulling': [], 'pushing': []}  # rows, each by name
        self.titled = False  # the cylinder table has its title: the working mode is known

    def keep(self, **figures):
        self.values.update(figures)

    def value(self, question, item=0):
        return decimal_f32(self.answers[question][item])

    def put(self, name, text):
        self.fields.append((name, text))


# The questions, in the order asked; each is a line of the answers.
PRESSURE, TYPE, LOAD, SAFETY, PUMP, SPEEDS, TUBES, FLUID, LENGTHS, LOCAL = range(10)


def common(run, ng):
    # Each answer is read where the run asks for it, so that a run whose
    # answers end early keeps the figures it reached.
    p = run.value(PRESSURE)
    kzu, kzc = run.value(SAFETY, 0), run.value(SAFETY, 1)
    run.keep(kzu=kzu, kzc=kzc)

    run.put('p', fix(p, 6, 2))
    run.put('kzu', fix(kzu, 5, 2))
    run.put('kzc', fix(kzc, 5, 2))
    nh = mul(mul(ng, kzu), kzc)
    run.keep(nh=nh)
    run.put('nh', fix(nh, 8, 3))
    rows = []
    for nmin in range(700, 1801, 100):
        n = div(float(nmin), C['60'])
        g = div(nh, mul(p, n))
        gcm = mul(g, C['1000'])
        run.tables['pump'].append({'n': n, 'nmin': float(nmin), 'g': g, 'gcm': gcm})
        rows.append([fix(n, 7, 3), nmin, fix(g, 7, 4), fix(gcm, 6, 1)])
    run.put('rows', rows)
    gh, nhd, nob = (run.value(PUMP, i) for i in range(3))
    run.keep(gh=gh, nhd=nhd, nob=nob)
    run.put('gh', fix(gh, 7, 4))
    run.put('nhd', fix(nhd, 7, 3))
    run.put('nob', fix(nob, 4, 2))
    qhd = mul(mul(gh, nhd), nob)
    run.keep(qhd=qhd)
    run.put('qhd', fix(qhd, 7, 3))
    flow = mul(qhd, C['0.004'])
    speeds = [run.value(SPEEDS, i) for i in range(3)]
    suggested = [mul(sqrt(div(flow, mul(v, C['3.1416']))), C['1000']) for v in speeds]
    run.keep(**dict(zip(('vbc', 'vhp', 'vcl'), speeds)), **dict(zip(('dbc', 'dhp', 'dcl'), suggested)))
    run.put('speeds', [fix(v, 5, 2) for v in speeds])
    run.put('suggested', [fix(d, 5, 1) for d in suggested])
    tubes = [run.value(TUBES, i) for i in range(3)]
    run.put('tubes', [fix(d, 5, 1) for d in tubes])
    vs = []
    for dd in tubes:
        dm = mul(dd, C['0.001'])
        vs.append(div(flow, mul(mul(dm, dm), C['3.1416'])))
    run.keep(**dict(zip(('d1', 'd2', 'd3'), tubes)), **dict(zip(('v1', 'v2', 'v3'), vs)))
    run.put('actual', [fix(v, 5, 2) for v in vs])
    rg, nyu = run.value(FLUID, 0), run.value(FLUID, 1)
    run.keep(rg=rg, nyu=nyu)
    run.put('rg', fix(rg, 6, 1))
    run.put('nyu', fix(nyu, 6, 1))
    res = [div(mul(mul(vv, dd), C['1000']), nyu) for vv, dd in zip(vs, tubes)]
    ls = [darcy(r) for r in res]
    run.keep(**dict(zip(('re1', 're2', 're3'), res)), **dict(zip(('l1', 'l2', 'l3'), ls)))
    run.put('re', [fix(r, 8, 1) for r in res])
    run.put('lambda', [fix(x, 6, 3) for x in ls])
    lengths = [run.value(LENGTHS, i) for i in range(3)]
    run.keep(**dict(zip(('lbc', 'lhp', 'lcl'), lengths)))
    run.put('lengths', [fix(x, 6, 2) for x in lengths])
    pl = [mul(div(mul(mul(mul(vv, vv), l), ln), mul(dd, C['0.002'])), rg)
          for vv, l, ln, dd in zip(vs, ls, lengths, tubes)]
    run.keep(**dict(zip(('plbc', 'plhp', 'plcl'), pl)))
    run.put('along', [fix(x, 10, 1) for x in pl])
    kms = [run.value(LOCAL, i) for i in range(2)]
    run.keep(kmhp=kms[0], kmcl=kms[1])
    run.put('km', [fix(x, 6, 2) for x in kms])
    pm = [div(mul(mul(mul(vv, vv), rg), km), C['2']) for vv, km in zip(vs[1:], kms)]
    run.keep(pmhp=pm[0], pmcl=pm[1])
    run.put('local', [fix(x, 9, 1) for x in pm])
    php = add(pl[1], pm[0])
    pcl = add(pl[2], pm[1])
    run.keep(php=php, pcl=pcl)
    run.put('php', fix(php, 10, 1))
    run.put('pcl', fix(pcl, 10, 1))
    return p, qhd, php, pcl


def cylinder(run, modes=(False, True)):
    """A cylinder run; its answers stop before the working mode, and the tables
    of the modes given (pushing or not) are worked out, both unless told."""
    f, v = run.value(LOAD, 0), run.value(LOAD, 1)
    ng = mul(f, v)
    run.keep(f=f, v=v, ng=ng)
    p, qhd, php, pcl = common(run, ng)
    run.put('power', fix(ng, 8, 3))
    run.put('f', fix(f, 7, 2))
    run.put('v', fix(v, 6, 3))
    run.titled = bool(modes)
    for pushing in modes:
        rows = []
        for ifi in range(2, 9):
            fi = div(float(ifi), C['10'])
            one_minus = sub(C['1'], mul(fi, fi))
            if pushing:
                dp1 = mul(sqrt(div(mul(f, C['4000']),
                                   mul(sub(sub(mul(p, C['1000000']), mul(one_minus, pcl)), php), C['3.1416']))),
                          C['1000'])
                dp2 = mul(sqrt(div(mul(qhd, C['0.004']), mul(v, C['3.1416']))), C['1000'])
            else:
                dp1 = mul(sqrt(div(mul(f, C['4000']),
                                   mul(sub(mul(sub(mul(p, C['1000000']), php), one_minus), pcl), C['3.1416']))),
                          C['1000'])
                dp2 = mul(sqrt(div(mul(qhd, C['0.004']), mul(mul(one_minus, v), C['3.1416']))), C['1000'])
            dsht1 = mul(dp1, fi)
            dpcp = div(add(dp1, dp2), C['2'])
            dsht2 = mul(dp2, fi)
            run.tables['pushing' if pushing else 'pulling'].append(
                {'fi': fi, 'dp1': dp1, 'dsht1': dsht1, 'dp2': dp2, 'dsht2': dsht2, 'dpcp': dpcp})
            rows.append([fix(fi, 4, 2), fix(dp1, 7, 2), fix(dsht1, 7, 2), fix(dp2, 7, 2) if pushing else fix(dp2, 6, 1),
                         fix(dsht2, 7, 2), fix(dpcp, 7, 2)])
        run.put('pushing' if pushing else 'pulling', rows)
    return run


def motor_volume_figures(m, p, php, pcl, qhd, nm):
    ggm1 = div(mul(m, C['6.2832']), sub(p, mul(add(php, pcl), C['0.000001'])))
    ggm2 = div(qhd, nm)
    ggmcp = div(add(ggm1, ggm2), C['2'])
    return ggm1, ggm2, ggmcp


def motor_volumes(m, p, php, pcl, qhd, nm):
    return tuple(fix(x, 8, 4) for x in motor_volume_figures(m, p, php, pcl, qhd, nm))


def motor(run):
    m, nm = run.value(LOAD, 0), run.value(LOAD, 1)
    ng = mul(mul(m, nm), C['6.2832'])
    run.keep(m=m, nm=nm, ng=ng)
    p, qhd, php, pcl = common(run, ng)
    run.put('power', fix(ng, 8, 3))
    run.put('m', fix(m, 5, 2))
    run.put('nm', fix(nm, 6, 2))
    volumes = motor_volume_figures(m, p, php, pcl, qhd, nm)
    run.keep(**dict(zip(('ggm1', 'ggm2', 'ggmcp'), volumes)))
    for name, volume in zip(('ggm1', 'ggm2', 'ggmcp'), volumes):
        run.put(name, fix(volume, 8, 4))
    return run


def answers(*lines):
    return [line.split() for line in lines]


RUNS = [
    motor(Run('kMotorRun', 'The motor run of the tests',
              answers('16', '2', '0.5 10', '1.1 1.2', '0.1 25 0.95', '1.2 4 2', '50 28 40', '880 30', '1.5 6 4',
                      '12 8'))),
    cylinder(Run('kCylinderRun', 'The cylinder runs of the tests, up to the working mode',
                 answers('10', '1', '50 0.1', '1.2 1.1', '0.016 24 0.92', '1.2 4 2', '25 14 18', '900 40', '1 5 3',
                         '10 6'))),
    # The example answer files: the pump from the displacement table's row for
    # 1500 rev/min over the volumetric efficiency, up to the next standard
    # displacement; the tubes with the GOST 8734-75 inner diameters next above
    # the suggested diameters.
    motor(Run('kMotorExample', 'examples/motor.txt',
              answers('16', '2', '0.5 10', '1.1 1.2', '0.112 25 0.95', '1.2 4 2', '54 30 42', '880 30', '1.5 6 4',
                      '12 8'))),
    cylinder(Run('kCylinderExample', 'examples/cylinder.txt, up to its working mode (3, pulling)',
                 answers('10', '1', '50 0.1', '1.2 1.1', '0.032 25 0.92', '1.2 4 2', '28 16 22', '900 40', '1 5 3',
                         '10 6'))),
]

def figures_of(lines):
    """The figures that a run of these answer lines (one question a line, the
    type 1 or 2 and the working mode included) reaches, by name, as binary32
    values: {'values', 'pumpTable', 'cylinderTable', 'actuator', 'mode', 'fault'},
    the fault being the code that ends the run, or None. The lines may end
    early (the end of input, F6501) or hold a zero divisor (M6103)."""
    run = Run('', '', answers(*lines))
    out = {'actuator': None, 'mode': None, 'fault': None}
    try:
        run.keep(p=run.value(PRESSURE))
        kind = run.answers[TYPE][0]
        out['actuator'] = 'cylinder' if kind == '1' else 'motor'
        if kind == '1':
            asked = len(run.answers) > LOCAL + 1  # the working mode is answered
            pushing = asked and run.answers[LOCAL + 1][:1] == ['4']
            try:
                cylinder(run, (pushing,) if asked else ())
            finally:
                if run.titled:
                    out['mode'] = 'pushing' if pushing else 'pulling'
            if not asked:
                raise IndexError('no working mode')
        else:
            motor(run)
    except IndexError:
        out['fault'] = 'F6501'
    except ZeroDivisionError:
        out['fault'] = 'M6103'
    except ValueError:
        out['fault'] = 'M6201'
    out['values'] = run.values
    out['pumpTable'] = run.tables['pump']
    out['cylinderTable'] = run.tables[out['mode']] if out['mode'] else []
    return out


BEGIN = '// BEGIN figures.py: worked out by tests/figures/figures.py; change them only with its --write.'
END = '// END figures.py'


def c_string(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n') + '"'


def c_value(value):
    if isinstance(value, str):
        return c_string(value)
    if isinstance(value, int):
        return str(value)
    return '{' + ', '.join(c_value(v) for v in value) + '}'


def block():
    """The C++ definitions of every run's figures, one field a line."""
    out = [BEGIN]
    for run in RUNS:
        out.append('// %s.' % run.note)
        out.append('const RunFigures %s = {' % run.name)
        out.append('    .answers = %s,' % c_string(''.join(' '.join(line) + '\n' for line in run.answers)))
        for name, value in run.fields:
            if isinstance(value, list) and value and isinstance(value[0], list):
                out.append('    .%s = {' % name)
                out.extend('        %s,' % c_value(row) for row in value)
                out.append('    },')
            else:
                out.append('    .%s = %s,' % (name, c_value(value)))
        out.append('};')
    out.append(END)
    return '\n'.join(out) + '\n'


def split(header_text):
    """The header's text before, inside and after the block's marker lines."""
    start = header_text.find(BEGIN)
    end = header_text.find(END + '\n', max(start, 0))
    if start < 0 or end < 0:
        return None
    return header_text[:start], header_text[start:end + len(END) + 1], header_text[end + len(END) + 1:]


def main(argv):
    if len(argv) == 1:
        sys.stdout.write(block())
        print('// worked examples of the motor volumes (GGM1 GGM2 GGMCP):')
        print('//', *motor_volumes(*(decimal_f32(x) for x in ('2', '16', '400000', '100000', '2', '20'))))
        print('//', *motor_volumes(*(decimal_f32(x) for x in ('1', '10', '0', '0', '1', '10'))))
        print('// friction at Re 2320 (laminar) and just above:', fix(darcy(decimal_f32('2320')), 6, 3),
              fix(darcy(decimal_f32('2320.0002')), 6, 3))
        return 0
    if len(argv) == 3 and argv[1] in ('--check', '--write'):
        with open(argv[2], encoding='utf-8', newline='') as f:
            text = f.read()
        parts = split(text)
        if parts is None:
            print('%s: no block between "%s" and "%s"' % (argv[2], BEGIN, END), file=sys.stderr)
            return 1
        want = block()
        if argv[1] == '--write':
            with open(argv[2], 'w', encoding='utf-8', newline='') as f:
                f.write(parts[0] + want + parts[2])
            return 0
        if parts[1] == want:
            print('%s holds the figures worked out here' % argv[2])
            return 0
        sys.stdout.writelines(difflib.unified_diff(parts[1].splitlines(True), want.splitlines(True),
                                                   argv[2], 'figures.py'))
        print('%s does not hold the figures worked out here' % argv[2], file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv))
