#!/usr/bin/env python3
"""Works out, independently of the program, the figures of the pump's and the
drive's design checks for a run of answer lines (one question a line), from
the run's figures as figures.py works them out:

  drive_checks.py 'LINE / LINE / ...' [TANK]   prints the pump's and the
                                         drive's figures of the run of those
                                         lines (TANK: litres, as --tank).

The pump's figures are binary32, as the run's are; the drive's are worked in
double from the run's binary32 figures, in the order of the formulas below,
and held as binary32 at the end.

Python 3's standard library only.
"""
import math
import sys

import figures
from figures import f32
# The drive's one relief setting over the nominal pressure, 1.15 (Sveshnikov,
# Usov 1988): the one the lines' walls are held at.
from line_checks import RELIEF  # noqa: E402

# The row of rated outputs of IEC 60072-1, kW.
MOTOR_POWERS = [0.06, 0.09, 0.12, 0.18, 0.25, 0.37, 0.55, 0.75, 1.1, 1.5, 2.2, 3, 4, 5.5, 7.5, 11, 15, 18.5, 22, 30,
                37, 45, 55, 75, 90, 110, 132, 160, 200, 250, 315, 355, 400, 450, 500, 560, 630, 710, 800, 900, 1000]
SYNCHRONOUS = [3000, 1500, 1000, 750]   # rev/min at 50 Hz
MOST_SLIP = 0.07
PUMP_HM = 0.9                           # the pump's hydromechanical efficiency
AMBIENT, LIMIT = 20, 60                 # °C
K = 11.6                                # W/(m²·K)
SURFACE = 0.065                         # m² per litre^(2/3)
MINUTES = 3
# The actuator's efficiency: a cylinder's mechanical one, a motor's mechanical
# times its volumetric one (Bashta et al. 1982).
OWN = {'cylinder': 0.95, 'motor': 0.9 * 0.95}


def need_of(v, actuator):
    """What the pump must deliver, binary32: NH / P over the actuator's share."""
    return figures.div(figures.div(v['nh'], v['p']), f32(OWN[actuator]))


def pump(v, actuator):
    """The need (NH / P over the actuator's share), the delivery's ratio to it,
    and the delivery of the smallest standard pump (1 cm³) at 1000 rev/min,
    binary32 as the program."""
    need = need_of(v, actuator)
    smallest = figures.mul(figures.mul(f32(0.001), figures.div(f32(1000), f32(60))), v['nob'])
    return {'need': need, 'ratio': v['qhd'] / need, 'smallest': smallest,
            'margin': figures.mul(need, f32(1.25)), 'slip': figures.mul(need, f32(100))}


def drive(v, actuator, tank=None, q=None):
    """The shaft power and its motor, the pump's speed, and the heat balance.
    q is what the chosen actuator takes of the delivery (pump_checks.take), the
    surplus over it spilled by the relief valve; None takes the need, as a run
    that has not reached the choice does."""
    p, qhd, nob, nh = v['p'], v['qhd'], v['nob'], v['nh']
    relief = p * RELIEF
    ps = max(nh, relief * qhd) / (nob * PUMP_HM)
    motor = next((m for m in MOTOR_POWERS if m >= ps), None)
    rpm = v['nhd'] * 60
    sync = next((s for s in SYNCHRONOUS if s * (1 - MOST_SLIP) <= rpm <= s), None)
    out = {'ps': f32(ps), 'motor': motor, 'rpm': f32(rpm), 'sync': sync}
    if 'php' in v:
        taken = need_of(v, actuator) if q is None else q
        surplus = max(0.0, qhd - taken)
        working = relief if surplus > 0 else p
        pump_loss = working * qhd * (1 / (nob * PUMP_HM) - 1)
        relief_loss = surplus * relief
        line_loss = (v['php'] + v['pcl']) * 1e-6 * qhd
        actuator_loss = nh / OWN[actuator] - nh  # the power in less the power out
        # While the valve spills, the pump's outlet stands at the relief
        # setting, and whatever holds the actuator to the asked speed (a flow
        # control valve or a throttle in its line) drops the take's pressure
        # from the setting to what the lines and the actuator use.
        throttle = max(0.0, relief * taken - line_loss - nh / OWN[actuator]) if surplus > 0 else 0.0
        loss = pump_loss + relief_loss + throttle + line_loss + actuator_loss
        if surplus > 0 and throttle > 0:
            # The energy balance: the heat is the pump's input at its outlet
            # pressure less the power the load gets.
            whole = relief * qhd / (nob * PUMP_HM) - nh
            assert abs(loss - whole) <= 1e-12 * whole, (loss, whole)
        if surplus == 0 and taken > 0:
            # No spill: the actuator takes the whole QHД (slower than asked
            # where QHД < take) at the load's pressure on it, P x need / take
            # (NH / (take x η)), plus the lines' drop (taken whole: a
            # cylinder's drain drop acts on its other area); the heat is the pump's
            # input at that outlet less what the load gets, NH x QHД / take.
            # The balance at P is no less while the outlet is at most P.
            outlet = p * need_of(v, actuator) / taken + line_loss / qhd
            heat = outlet * qhd / (nob * PUMP_HM) - nh * min(1.0, qhd / taken)
            out.update(outlet=outlet, heat=heat)
            if outlet <= p:
                assert loss >= heat, (loss, heat)
        litres = tank if tank is not None else qhd * 60 * MINUTES
        area = SURFACE * math.cbrt(litres * litres)
        gives_off = K * area
        t = AMBIENT + loss * 1000 / gives_off
        out.update(pump=pump_loss, relief=relief_loss, throttle=throttle, lines=line_loss, actuator=actuator_loss, loss=loss,
                   litres=litres, area=area, t=f32(t), cooler=loss - gives_off * (LIMIT - AMBIENT) / 1000,
                   tank=(loss * 1000 / (K * (LIMIT - AMBIENT)) / SURFACE) ** 1.5)
    return out


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    run = figures.figures_of([line.strip() for line in argv[1].split('/')])
    v = run['values']
    print('fault', run['fault'], 'actuator', run['actuator'])
    if 'qhd' in v:
        for name, x in pump(v, run['actuator']).items():
            print('%-10s %.9g' % (name, x))
        tank = float(argv[2]) if len(argv) == 3 else None
        from pump_checks import take  # pump_checks imports this module
        print('%-10s %.9g' % ('take', take(run)))
        for name, x in drive(v, run['actuator'], tank, take(run)).items():
            print('%-10s %s' % (name, x if x is None else '%.9g' % x))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
