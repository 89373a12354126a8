#!/usr/bin/env python3
"""Works out, independently of the program, that some runs have no standard
design under the lines' checks: for every standard pump that meets the need
(NH / P over the actuator's own share) within the delivery's 25 % margin, at
the driving speed of 1500 rev/min that the design keeps, and for every tube of GOST 8734-75 whatever its
wall, the line named fails: the fluid in the tube runs outside the speeds the
checks allow (the band's low end to its high end plus 5 %), or (the suction
line) the pump's inlet
falls below 80 kPa absolute; or the losses of the pressure and drain lines,
each in its least-losing such tube, exceed 5 % of the nominal pressure. Walls
are not held at all, nor the regime (an intermittent line passes; a laminar
one near the critical zone is held to the same losses with a larger
friction), so a design found impossible here is impossible with them too.

  no_design.py     exits 0 when every run listed has no design, and the
                   ones listed as having one do; prints what it found.

Python 3's standard library only.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from figures import f32, figures_of, mul, div  # noqa: E402
from proposal import DISPLACEMENTS, TUBES, loss, tube_speed  # noqa: E402

SHARE = {'cylinder': f32(0.95), 'motor': f32(0.9 * 0.95)}
MARGIN = 1.25
RPM = 1500
SUCTION, DRAIN = (0.5, 1.5), (1.4, 2.25)
# The pressure line's bands by the nominal pressure (the R10 steps around
# the textbook's 2, 3.2, 4, 5, 6.3 and 10 m/s).
PRESSURE_LINE = [(2.5, (1.6, 2.5)), (6.3, (2.5, 4.0)), (16, (3.2, 5.0)), (32, (4.0, 6.3)), (63, (5.0, 8.0)),
                 (100, (8.0, 12.5))]
TOLERANCE = 1.05
ATMOSPHERE, LEAST_INLET = 101325, 80000


def band(line, p):
    if line == 0:
        return SUCTION
    if line == 2:
        return DRAIN
    return next((b for upto, b in PRESSURE_LINE if p <= f32(upto)), PRESSURE_LINE[-1][1])


def deliveries(v, actuator):
    """Every standard pump's delivery that meets the need within the margin."""
    need = div(div(v['nh'], v['p']), SHARE[actuator])
    nhd = div(f32(RPM), f32(60))
    for cm3 in DISPLACEMENTS:
        q = mul(mul(f32(cm3 / 1000), nhd), v['nob'])
        if need <= q <= need * MARGIN:
            yield q


def line_holds(v, line, qhd, outer, wall):
    inner = f32(outer - 2 * wall)
    low, high = band(line, v['p'])
    speed = tube_speed(qhd, inner)
    if not (f32(low) <= speed <= f32(high) * TOLERANCE):
        return False
    if line == 0:
        along = loss(qhd, inner, v['nyu'], v['rg'], v['lbc'], 0)
        if ATMOSPHERE - along - v['rg'] * speed * speed / 2 < LEAST_INLET:
            return False
    return True


LOSS_SHARE = 0.05
LOSSES = 'losses'


def losses_hold(v, qhd):
    """The least losses of the pressure and drain lines, each in its own
    least-losing tube whose speed the checks allow, within 5 % of P."""
    least = []
    for line, length, local in ((1, v['lhp'], v['kmhp']), (2, v['lcl'], v['kmcl'])):
        ok = [loss(qhd, f32(o - 2 * w), v['nyu'], v['rg'], length, local) for o, w in TUBES
              if line_holds(v, line, qhd, o, w)]
        if not ok:
            return False
        least.append(min(ok))
    return least[0] + least[1] <= v['p'] * 1e6 * LOSS_SHARE


def has_design(quoted, line):
    run = figures_of(quoted.split(' / '))
    v = run['values']
    if line == LOSSES:
        return any(losses_hold(v, q) for q in deliveries(v, run['actuator']))
    return any(line_holds(v, line, q, o, w) for q in deliveries(v, run['actuator']) for o, w in TUBES)


# (name, answers, line judged, whether a design exists for that line)
RUNS = [
    ('MotorExample: the drain line', '16 / 2 / 0.5 10 / 1.1 1.2 / 0.112 25 0.95 / 1.2 4 2 / 54 30 42 / 880 30 / 1.5 6 4 / 12 8',
     2, True),
    ('MotorExample at 68 cSt: the drain line',
     '16 / 2 / 0.5 10 / 1.1 1.2 / 0.112 25 0.95 / 1.2 4 2 / 54 30 42 / 880 68 / 1.5 6 4 / 12 8', 2, True),
    ('MotorExample at 68 cSt: the pressure line',
     '16 / 2 / 0.5 10 / 1.1 1.2 / 0.112 25 0.95 / 1.2 4 2 / 54 30 42 / 880 68 / 1.5 6 4 / 12 8', 1, True),
    ('LinesOf200m: the suction line',
     '10 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 200 200 200 / 10 6 / 3', 0, False),
    ('Suction of 5 m: the suction line',
     '10 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 5 200 200 / 10 6 / 3', 0, True),
    ('Lines of 200 m: the losses',
     '10 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 5 200 200 / 10 6 / 3', LOSSES, False),
    ('Lines of 20 m: the losses',
     '10 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 20 20 20 / 10 6 / 3', LOSSES, True),
    ('PushingAt16MPa: the pressure line',
     '16 / 1 / 160 0.1 / 1.15 1.1 / 0.05 25 0.92 / 1 4 2 / 32 20 28 / 880 30 / 1 5 3 / 10 6 / 4', 1, True),
    ('PushingAt16MPa at 68 cSt: the pressure line',
     '16 / 1 / 160 0.1 / 1.15 1.1 / 0.05 25 0.92 / 1 4 2 / 32 20 28 / 880 68 / 1 5 3 / 10 6 / 4', 1, True),
    ('MotorAt32MPa: the pressure line',
     '32 / 2 / 0.5 10 / 1.1 1.2 / 0.112 25 0.95 / 1.2 4 2 / 54 30 42 / 880 30 / 1.5 6 4 / 12 8', 1, True),
    ('MotorAt32MPa at 68 cSt: the pressure line',
     '32 / 2 / 0.5 10 / 1.1 1.2 / 0.112 25 0.95 / 1.2 4 2 / 54 30 42 / 880 68 / 1.5 6 4 / 12 8', 1, True),
]


def main():
    wrong = 0
    for name, quoted, line, expected in RUNS:
        found = has_design(quoted, line)
        print('%-45s %s' % (name, 'a design' if found else 'no design'))
        wrong += found != expected
    return 1 if wrong else 0


if __name__ == '__main__':
    sys.exit(main())
