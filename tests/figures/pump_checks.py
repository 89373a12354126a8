#!/usr/bin/env python3
"""The pump's delivery check, worked out independently of the program: what
the actuator the run chose takes of the pump's delivery (the take), the band
the delivery is held to over it, and the smallest standard pump's delivery.

The take of a cylinder is the area of the pair the checks recommend
(actuator_checks.py's recommended: the piston's when pushing, the annulus's
when pulling) at the rod speed V x KЗC; of a motor, the displacement of the
motor the checks choose (motor_of) at NM x KЗC over its volumetric
efficiency 0.95. While the run has not reached the choice (no cylinder table
of seven rows, no motor volumes, or beyond the standards' tables), the take
is the pump power's need NH / P over the actuator's own efficiency
(drive_checks.py's need_of). The delivery passes from the take to 25 % over
it, or, where even the smallest standard pump (1 cm³ at 1000 rev/min) gives
more than that, up to that pump's delivery.

Every operation is rounded to binary32 as the program rounds it (figures.py).
Python 3's standard library only.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from figures import C, div, f32, mul  # noqa: E402
from actuator_checks import ETA_MOTOR_VOL, motor_of, pairs_of, recommended  # noqa: E402
from drive_checks import need_of  # noqa: E402

MARGIN = 1.25
LOWEST_RPM = 1000


def cylinder_take(bore, rod, v, kzc, pushing):
    """What a pair takes at V x KЗC, dm³/s: mm² times m/s is 0.001 dm³/s."""
    speed = f32(v * kzc)
    area = bore * bore - (0 if pushing else rod * rod)
    return f32(speed * (math.pi / 4 * area) / 1000)


def motor_take(gm, nm, kzc):
    """What a motor of gm dm³ takes at NM x KЗC over its volumetric efficiency."""
    return f32(gm * f32(nm * kzc) / ETA_MOTOR_VOL)


def take(fig):
    """The take of the run's chosen actuator, or the power's need before it."""
    v = fig['values']
    if not need_of(v, fig['actuator']) > 0:
        return need_of(v, fig['actuator'])  # no load: nothing to size the actuator by
    if fig['actuator'] == 'cylinder' and len(fig.get('cylinderTable') or []) >= 7:
        load, pairs = pairs_of(fig)
        best = recommended(load, pairs) if pairs else None
        if best:
            return cylinder_take(best['piston'], best['rod'], v['v'], v['kzc'], load['pushing'])
    if fig['actuator'] == 'motor' and 'ggmcp' in v:
        m = motor_of(fig)
        if m:
            return motor_take(f32(m['cm3'] / 1000), v['nm'], v['kzc'])
    return need_of(v, fig['actuator'])


def smallest(nob):
    """The smallest standard pump's delivery at the lowest usual speed."""
    return mul(mul(f32(0.001), div(f32(LOWEST_RPM), C['60'])), nob)


def top(q, nob):
    """The highest delivery that passes against a take of q."""
    high = mul(q, f32(MARGIN))
    least = smallest(nob)
    return least if least > high else high


def holds(qhd, q, nob):
    return q > 0 and q <= qhd <= top(q, nob)
