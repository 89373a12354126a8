#!/usr/bin/env python3
"""Expected figures of the lines' checks, worked out independently of the
program from the run's figures of tests/figures/figures.py: the pressure at
the pump's inlet, the lines' highest pressures and the Reynolds numbers at the
ends of the uncertain band. Run it to print the figures the tests hold."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from figures import figures_of, f32, mul, div, C  # noqa: E402

ATMOSPHERE = 101325.0      # ISO 2533, Pa
GRAVITY = 9.80665          # m/s2
RELIEF = 1.15              # relief setting over the nominal pressure
SOUND = 1300.0             # m/s in mineral oil
STRESS = 412.0 / 4.0       # MPa, steel 20 over 4


def lines(text):
    return [line for line in text.strip().split('\n')]


def inlet(values, height=0.0):
    """Atmosphere less the suction loss, the velocity head and the lift, Pa."""
    rho, v, loss = values['rg'], values['v1'], values['plbc']
    return ATMOSPHERE - loss - rho * v * v / 2 - rho * GRAVITY * height


def shock(values, v):
    return values['rg'] * SOUND * v * 1e-6


def pressure_line_peak(values):
    return RELIEF * values['p'] + shock(values, values['v2'])


def drain_peak(values):
    return max(0.1, values['pcl'] * 1e-6) + shock(values, values['v3'])


def tolerance(wall):
    return 0.12 if wall <= 1 else 0.10 * wall if wall <= 5 else 0.08 * wall


def held(outer, wall):
    return 2 * STRESS * (wall - tolerance(wall)) / outer


def reynolds_of(fluid_line, base):
    run = figures_of(base[:7] + [fluid_line] + base[8:])
    return run['values']['re1']


CYLINDER = lines(open(os.path.join(os.path.dirname(__file__), '..', '..', 'examples', 'cylinder.txt')).read())
MOTOR = lines(open(os.path.join(os.path.dirname(__file__), '..', '..', 'examples', 'motor.txt')).read())
CAVITATES = lines('10\n1\n50 0.1\n1.2 1.1\n0.032 25 0.92\n1.2 4 2\n28 32 32\n900 40\n200 200 200\n10 6\n3')


def viscosity_for(re_wanted, base):
    """A viscosity (binary32) at which the suction line's Reynolds number is
    exactly re_wanted in binary32, searched near nu = v d 1000 / Re."""
    v = figures_of(base)['values']
    top = mul(mul(v['v1'], v['d1']), C['1000'])
    guess = f32(top / re_wanted)
    import struct
    bits = struct.unpack('I', struct.pack('f', guess))[0]
    for b in range(bits - 64, bits + 64):
        nu = struct.unpack('f', struct.pack('I', b))[0]
        if div(top, nu) == f32(re_wanted):
            return nu, repr(nu)
    return None


def main():
    for name, base in (('cylinder', CYLINDER), ('cavitates', CAVITATES), ('motor', MOTOR)):
        v = figures_of(base)['values']
        print(name, 'v1', v['v1'], 'plbc', v['plbc'], 'inlet', inlet(v), 'inlet at 2 m', inlet(v, 2.0),
              'pmax2', pressure_line_peak(v), 'pmax3', drain_peak(v), 're', v['re1'], v['re2'], v['re3'])
    for re in (2320.0, 4000.0):
        print('viscosity for re1 =', re, viscosity_for(re, MOTOR))



# GOST 8734-75 as the tests read it: each outer diameter with its thickest
# wall, and the row of walls from 1 mm; tubes with D/s over 40 are not made.
OUTERS = [(6, 2), (8, 2.5), (10, 3.5), (12, 4), (14, 4), (16, 5), (18, 5), (20, 6), (22, 6), (25, 7), (28, 8),
          (30, 8), (32, 8), (34, 8), (36, 9), (38, 9), (40, 10), (42, 10), (45, 10), (48, 12), (50, 12), (54, 12),
          (57, 14), (60, 14), (63, 14), (70, 16), (76, 16), (80, 18), (89, 20), (95, 20), (100, 22)]
WALLS = [1, 1.2, 1.4, 1.5, 1.6, 1.8, 2, 2.2, 2.5, 2.8, 3, 3.2, 3.5, 4, 4.5, 5, 5.5, 6, 7, 8, 9, 10, 11, 12, 14, 16,
         18, 20, 22]


def tubes_inside(inner):
    """The tubes of `inner` mm inside (binary32 equality), lightest first."""
    found = [(o, w) for o, top in OUTERS for w in WALLS
             if w <= top and o - 2 * w >= 2 and o / w <= 40 and f32(o - 2 * w) == f32(inner)]
    return sorted(found, key=lambda t: (t[0] - t[1]) * t[1])


def wall_check(inner, peak):
    tubes = tubes_inside(inner)
    strongest = max(tubes, key=lambda t: held(*t)) if tubes else None
    holding = next((t for t in tubes if held(*t) >= peak), None)
    return strongest, strongest and held(*strongest), holding


def walls():
    for name, base in (('cylinder', CYLINDER), ('fifty', lines('50\n1\n300 0.1\n1.2 1.1\n0.036 25 0.92\n1.2 5.25 2\n28 14 21.8\n900 40\n1 5 3\n10 6\n3'))):
        v = figures_of(base)['values']
        for line, d, peak in ((1, v['d1'], 0.1), (2, v['d2'], pressure_line_peak(v)), (3, v['d3'], drain_peak(v))):
            print(name, line, d, 'peak', peak, 'strongest, holds, first holding:', wall_check(d, peak))




def least_losses(base, bands=((2.5, 4.0), (1.4, 2.25))):
    """The least losses of the pressure and drain lines, Pa, over every pair of
    the standard's inner diameters that keeps both lines' speeds in their
    bands: whether any standard design meets the 5 % rule."""
    tubes = sorted(set(f32(o - 2 * w) for o, top in OUTERS for w in WALLS if w <= top and o - 2 * w >= 2 and o / w <= 40))
    best = None
    for d2 in tubes:
        for d3 in tubes:
            b = list(base)
            b[6] = '%s %r %r' % (b[6].split()[0], d2, d3)
            v = figures_of(b)['values']
            if not (bands[0][0] <= v['v2'] <= bands[0][1] and bands[1][0] <= v['v3'] <= bands[1][1]):
                continue
            total = v['php'] + v['pcl']
            if best is None or total < best[0]:
                best = (total, d2, d3)
    return best


def height_for(base, wanted=80000.0):
    """A suction height, m (a double), at which the cylinder example's inlet
    pressure is exactly `wanted` Pa in the order the check works it out."""
    v = figures_of(base)['values']
    rho = v['rg']
    head = rho * v['v1'] * v['v1'] / 2
    rest = ATMOSPHERE - v['plbc'] - head
    h = (rest - wanted) / (rho * GRAVITY)
    for k in range(-50, 50):
        x = h + k * math.ulp(h)
        if rest - rho * GRAVITY * x == wanted:
            below = x
            while rest - rho * GRAVITY * below >= wanted:
                below = math.nextafter(below, 10.0)
            return x, below, rest - rho * GRAVITY * below
    return None


if __name__ == '__main__':
    main()
    walls()
    print('suction height on the inlet limit, the first above it, its inlet:', height_for(CYLINDER))


def choose(qhd, speed, band, peak, nu):
    """The tube the chooser should take for a line, as its rule reads (the
    first pass: the regime counts): the lightest of the smallest inner diameter
    at or above the one the speed needs, its fluid no slower than the band's
    low end, its flow clear of Re 2320 to 4000, its least wall holding
    peak(inner)."""
    flow = mul(qhd, C['0.004'])
    needed = mul(f32(math.sqrt(div(flow, mul(speed, C['3.1416'])))), C['1000'])
    tubes = sorted(((o, w) for o, top in OUTERS for w in WALLS if w <= top and o - 2 * w >= 2 and o / w <= 40),
                   key=lambda t: (t[0] - 2 * t[1], (t[0] - t[1]) * t[1]))
    for o, w in tubes:
        inner = f32(o - 2 * w)
        if inner < needed:
            continue
        dm = mul(inner, C['0.001'])
        v = div(flow, mul(mul(dm, dm), C['3.1416']))
        re = div(mul(mul(v, inner), C['1000']), nu)
        if v < f32(band[0]) or 2320 < re < 4000 or held(o, w) < peak(inner, v):
            continue
        return o, w, inner, v, re
    return None
