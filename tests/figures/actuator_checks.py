#!/usr/bin/env python3
"""Works out the actuator's design checks independently of the program: the
standard pair of each row of the cylinder table, the pair to take, the rod's
stress, its buckling load (Euler or Johnson), the barrel's wall, and the
standard motor, from the run's figures as tests/figures/figures.py works them
out. Real arithmetic in double, the figures the checks read in binary32.

The rod and the buckling push are held at the relief setting 1.15 P (the most
the relief valve lets through to a stalled cylinder); the barrel's wall at the
pressure line's highest pressure, the relief setting and Joukowsky's shock
rho c v2 of a valve closing on the fluid in the pressure line, c = 1300 m/s.

  actuator_checks.py      prints the figures of the cases of
                          tests/design_actuator_test.cpp.

Python 3's standard library only.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from figures import figures_of, f32  # noqa: E402

# GOST 6540-68: bores and rods, mm, 10 to 900.
BORES = [10, 12, 16, 20, 25, 32, 36, 40, 45, 50, 56, 63, 70, 80, 90, 100, 110, 125, 140, 160, 180, 200, 220, 250,
         280, 320, 360, 400, 450, 500, 560, 630, 710, 800, 900]
RODS = [4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 45, 50, 56, 63, 70, 80, 90, 100, 110, 125, 140,
        160, 180, 200, 220, 250, 280, 320, 360, 400, 450, 500, 560, 630, 710, 800]
# GOST 13824-80, cm3: the R20 row of GOST 8032-84, as the program's table.
VOLUMES = [1, 1.12, 1.25, 1.4, 1.6, 1.8, 2, 2.24, 2.5, 2.8, 3.15, 3.55, 4, 4.5, 5, 5.6, 6.3, 7.1, 8, 9]  # R20
VOLUMES = [round(v * 10 ** k, 6) for k in range(0, 3) for v in VOLUMES] + [1000, 1120, 1250, 1400, 1600, 1800, 2000, 2240,
                                                                  2500, 2800, 3150, 3550, 4000]

YIELD, FACTOR = 355.0, 2.0          # steel 45, over 2
ALLOWED = YIELD / FACTOR            # 177.5 MPa
E = 2.1e5                           # MPa
BUCKLING_FACTOR = 3.5
LENGTH = {'fixed-free': 2.0, 'pinned': 1.0, 'fixed-pinned': 0.7, 'fixed-fixed': 0.5}
ETA_CYLINDER = 0.95
ETA_MOTOR_MECH, ETA_MOTOR_VOL = 0.9, 0.95
SHARES = [(1.5, 0.3), (5, 0.5), (1e30, 0.7)]
# The drive's one relief setting over the nominal pressure (1.15, Sveshnikov,
# Usov 1988) and the speed of a pressure wave in oil in a steel tube (1300
# m/s), as the lines' walls take them.
from line_checks import RELIEF, SOUND  # noqa: E402


def relief_of(p):
    """The relief valve's setting, MPa, for a nominal pressure p."""
    return RELIEF * p


def highest_pressure(values):
    """The pressure line's highest pressure, MPa: the relief setting and the
    shock rho c v2 (Pa, over 1e6) of a valve closing on the fluid in the
    pressure line. None without the density or the speed v2."""
    if 'rg' not in values or 'v2' not in values:
        return None
    return relief_of(values['p']) + values['rg'] * SOUND * values['v2'] * 1e-6


def rod_stress(p, bore, rod, pushing):
    """p on the piston pushing, on the annulus pulling, over the rod's section."""
    return p * bore ** 2 / rod ** 2 if pushing else p * (bore ** 2 - rod ** 2) / rod ** 2


def slenderness_limit():
    return math.pi * math.sqrt(2 * E / YIELD)


def buckling_kn(rod, length_mm):
    """Euler's load pi^2 E I / L^2 for a slender rod, Johnson's parabola
    A (Sy - Sy^2 lambda^2 / (4 pi^2 E)) for a short one; lambda = L / (d/4)."""
    lam = length_mm / (rod / 4)
    if lam >= slenderness_limit():
        return math.pi ** 2 * E * (math.pi * rod ** 4 / 64) / length_mm ** 2 / 1000
    return math.pi * rod ** 2 / 4 * (YIELD - YIELD ** 2 * lam ** 2 / (4 * math.pi ** 2 * E)) / 1000


def barrel_wall(p, bore):
    if p >= ALLOWED:
        return None
    thin = p * bore / (2 * ALLOWED)
    if bore / thin >= 16:
        return thin
    return bore / 2 * (math.sqrt((ALLOWED + p) / (ALLOWED - p)) - 1)


def load_of(fig, stroke=None, mounting='pinned'):
    v = fig['values']
    return dict(f=v['f'], v=v['v'], p=v['p'], php=v['php'], pcl=v['pcl'], qhd=v['qhd'], kzu=v['kzu'], kzc=v['kzc'],
                pushing=fig['mode'] == 'pushing', stroke=stroke, mounting=mounting)


def pair(load, ifi, bore):
    ratio = ifi / 10
    rod = next((r for r in RODS if r >= bore * ratio), None)
    if rod is None or rod >= bore:
        return None
    d2, ann = bore * bore, bore * bore - rod * rod
    pa = load['p'] * 1e6
    k = math.pi / 4 * 1e-9
    if load['pushing']:
        force = ETA_CYLINDER * k * ((pa - load['php']) * d2 - load['pcl'] * ann)
        speed = load['qhd'] * 4000 / (math.pi * d2)
    else:
        force = ETA_CYLINDER * k * ((pa - load['php']) * ann - load['pcl'] * d2)
        speed = load['qhd'] * 4000 / (math.pi * ann)
    force, speed = f32(force), f32(speed)
    out = dict(ifi=ifi, piston=bore, rod=rod, force=force, speed=speed,
               meets=force >= f32(load['f'] * load['kzu']) and speed >= f32(load['v'] * load['kzc']),
               stress=f32(rod_stress(relief_of(load['p']), bore, rod, load['pushing'])))
    out['rod_holds'] = out['stress'] <= ALLOWED
    out['buckling'] = None
    out['buckling_holds'] = True
    if load['pushing'] and load['stroke'] is not None:
        out['buckling'] = f32(buckling_kn(rod, LENGTH[load['mounting']] * load['stroke'] * 1000))
        out['push'] = f32(relief_of(load['p']) * math.pi / 4 * d2 / 1000)
        out['buckling_holds'] = out['buckling'] / BUCKLING_FACTOR >= out['push']
    out['holds'] = out['rod_holds'] and out['buckling_holds']
    return out


def row_pair(load, row):
    ifi = round(row['fi'] * 10)
    nxt = None
    between = None
    for bore in BORES:
        if nxt is None and bore >= row['dpcp']:
            nxt = pair(load, ifi, bore) or 'none'
        if row['dp1'] <= bore <= row['dp2']:
            p = pair(load, ifi, bore)
            if p and p['meets']:
                between = p
    if nxt == 'none':
        nxt = None
    if nxt and not nxt['meets'] and between:
        return between
    return nxt


def pairs_of(fig, stroke=None, mounting='pinned'):
    load = load_of(fig, stroke, mounting)
    return load, [p for p in (row_pair(load, row) for row in fig['cylinderTable']) if p]


def recommended(load, pairs):
    share = next(s for up, s in SHARES if load['p'] <= up)
    good = [p for p in pairs if p['meets'] and p['holds']]
    if good:
        return min(good, key=lambda p: (abs(p['ifi'] / 10 - share), p['ifi']))
    pool = [p for p in pairs if p['holds']] or pairs
    def part(p):
        return min(p['force'] / (load['f'] * load['kzu']), p['speed'] / (load['v'] * load['kzc']))
    best = None
    for p in pool:
        if best is None or part(p) > part(best):
            best = p
    return best


def motor_of(fig):
    v = fig['values']
    losses = v['php'] + v['pcl']
    def judged(gm):
        torque = f32(ETA_MOTOR_MECH * gm * (v['p'] - losses * 1e-6) / (2 * math.pi))
        speed = f32(ETA_MOTOR_VOL * v['qhd'] / gm)
        return dict(cm3=gm * 1000, torque=torque, speed=speed,
                    meets=torque >= f32(v['m'] * v['kzu']) and speed >= f32(v['nm'] * v['kzc']))
    nxt = between = None
    for cm3 in VOLUMES:
        gm = f32(cm3 / 1000)
        if nxt is None and cm3 >= v['ggmcp'] * 1000:
            nxt = judged(gm)
        if v['ggm1'] * 1000 <= cm3 <= v['ggm2'] * 1000:
            c = judged(gm)
            if c['meets']:
                between = c
    if nxt and not nxt['meets'] and between:
        return between
    return nxt


def lines(text):
    return text.split(' / ')


CASES = {
    'rod fixture (32 MPa, pulling)': lines('32 / 1 / 200 0.05 / 1.2 1.2 / 0.02 25 0.92 / 1 5 2 / 25 11 17 / 880 46 / 1 5 3 / 10 6 / 3'),
    'buckling fixture (16 MPa, pushing)': lines('16 / 1 / 160 0.1 / 1.15 1.1 / 0.05 25 0.92 / 1 4 2 / 32 20 28 / 880 30 / 1 5 3 / 10 6 / 4'),
    'cylinder example': lines('10 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 1 5 3 / 10 6 / 3'),
    'cylinder example, pushing': lines('10 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 1 5 3 / 10 6 / 4'),
    '220 mm bore': lines('2.5 / 1 / 50 0.1 / 1.2 1.1 / 0.125 25 0.92 / 1.2 2.75 2 / 28 18.6 21.8 / 900 40 / 1 5 3 / 10 6 / 3'),
    'table cut short': lines('0.63 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 1 5 60 / 10 6 / 3'),
}

MOTORS = {
    'motor example': lines('16 / 2 / 0.5 10 / 1.1 1.2 / 0.112 25 0.95 / 1.2 4 2 / 54 30 42 / 880 30 / 1.5 6 4 / 12 8'),
    'motor, load 0.5034 10.661': lines('16 / 2 / 0.5034 10.661 / 1.1 1.2 / 0.112 25 0.95 / 1.2 4 2 / 54 30 42 / 880 30 / 1.5 6 4 / 12 8'),
}


def main():
    for name, ls in CASES.items():
        fig = figures_of(ls)
        print('==', name, 'fault', fig['fault'], 'rows', len(fig['cylinderTable']))
        for stroke in (None, 0.5):
            load, pairs = pairs_of(fig, stroke)
            for p in pairs:
                print('  ', stroke, {k: (round(x, 9) if isinstance(x, float) else x) for k, x in p.items()})
            r = recommended(load, pairs) if pairs else None
            if r:
                print('  stroke', stroke, 'recommended', r['piston'], r['rod'], 'FI', r['ifi'] / 10,
                      'force %.9g need %.9g speed %.9g need %.9g stress %.9g' % (
                          r['force'], f32(load['f'] * load['kzu']), r['speed'], f32(load['v'] * load['kzc']), r['stress']),
                      'barrel at %r MPa: wall %r' % (highest_pressure(fig['values']),
                                                     barrel_wall(highest_pressure(fig['values']), r['piston'])),
                      'buckling %r push %r' % (r['buckling'], r.get('push')))
    for name, ls in MOTORS.items():
        fig = figures_of(ls)
        v = fig['values']
        print('==', name, 'ggm1 %.9g ggm2 %.9g ggmcp %.9g' % (v['ggm1'], v['ggm2'], v['ggmcp']), motor_of(fig),
              'need %.9g %.9g' % (f32(v['m'] * v['kzu']), f32(v['nm'] * v['kzc'])))
    print('slenderness limit %.9g' % slenderness_limit())
    print('125/25 Euler pinned 0.5 m: %.9g kN' % (math.pi ** 2 * E * math.pi * 25 ** 4 / 64 / 500 ** 2 / 1000))


if __name__ == '__main__':
    main()
