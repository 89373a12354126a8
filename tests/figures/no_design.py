#!/usr/bin/env python3
"""Works out, independently of the program, that some runs have no standard
design under the lines' checks: for every standard pump that meets the need
(NH / P over the actuator's own share) and may pass the delivery's check (up
to the bound of deliveries(), below), at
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
from actuator_checks import BORES  # noqa: E402
from proposal import (DISPLACEMENTS, LEAST_INLET, LOSS_SHARE, MARGIN, RPM, TUBES, band_of as band, loss,  # noqa: E402
                      tube_speed)

SHARE = {'cylinder': f32(0.95), 'motor': f32(0.9 * 0.95)}
TOLERANCE = 1.05
ATMOSPHERE = 101325


# The pump's delivery is held against what the actuator the run chooses takes
# of it (pump_checks.py), not against the power's need, so a pump above the
# need's margin may pass with a larger cylinder; not far above. Let x = DП2 /
# DП1 (the bore the pump's flow gives at V over the one the force gives; the
# share 1 - FI² cancels when pulling) and s the largest step of GOST 6540-68's
# bores in the range they can take. The run's pair is the next bore B above
# DПCP = DП1 (1 + x) / 2, at most s DПCP, unless that one falls short of the
# speed, which it cannot once s (1 + x) / 2 <= x / sqrt(KЗC), from x0 = s / (2
# / sqrt(KЗC) - s) on; and B takes (B / DП2)² KЗC <= (s (1 + x) / (2 x))² KЗC
# of the delivery, under the 1 / 1.25 that passes from x1 = s / (2 sqrt(0.8 /
# KЗC) - s) on. A delivery that passes has x below max(x0, x1): below that
# squared times what DП1's piston takes at V, which (the losses within 5 % of
# P, else their own check fails) is at most the need over KЗУ x KЗC. A
# cylinder's pumps are tried up to that bound; a motor's (every run below
# with a motor has a design, so the bound only widens what is tried) up to
# MOTOR_FACTOR times the need.
MOTOR_FACTOR = 4.5


def factor(v, actuator):
    if actuator == 'motor':
        return MOTOR_FACTOR
    # DП1 from the force alone, over the widest and narrowest annulus share
    # (FI 0.2 to 0.8 pulling), the losses up to 5 % of P.
    d = (4 * v['f'] * 1000 / (3.141592653589793 * v['p'] * 1e6)) ** 0.5 * 1000
    low, high = d, d / (1 - 0.64) ** 0.5 / 0.95 ** 0.5 * 4
    steps = [b / a for a, b in zip(BORES, BORES[1:]) if b >= low and a <= high]
    st, k = max(steps), v['kzc']
    x0 = st / (2 / k ** 0.5 - st)
    x1 = st / (2 * (0.8 / k) ** 0.5 - st)
    x = max(x0, x1)
    return max(MARGIN, x * x / (v['kzu'] * v['kzc']))


def deliveries(v, actuator):
    """Every standard pump's delivery from the need up to the bound above."""
    need = div(div(v['nh'], v['p']), SHARE[actuator])
    nhd = div(f32(RPM), f32(60))
    top = need * factor(v, actuator)
    for cm3 in DISPLACEMENTS:
        q = mul(mul(f32(cm3 / 1000), nhd), v['nob'])
        if need <= q <= top:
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
    # The suction line of 200 m alone: at 4 MPa the larger flow of a larger
    # pump (and the larger bore its run takes) keeps the inlet in a tube no
    # slower than the band; at 10 MPa (above) the flow is too small.
    ('Suction of 200 m at 4 MPa: the suction line',
     '4 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 200 5 3 / 10 6 / 3', 0, True),
    ('Suction of 200 m at 4 MPa: the losses',
     '4 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 200 5 3 / 10 6 / 3', LOSSES, True),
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
