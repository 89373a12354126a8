#!/usr/bin/env python3
"""Works out, independently of the program, the answers file of the design the
suggestions propose for a run (the rule of doc/design-checks.md, "The
suggestions: one proposed design"), from the figures that figures.py works out
for the run's answers; the design's actuator is judged on the design's own
run as figures.py works it out, actuator_checks.py and pump_checks.py judge
it. Only designs that pass at their first judging run are modelled.

  proposal.py              prints the block of expected designs;
  proposal.py --check F    exits 1, showing the difference, unless the C++
                           source F holds that block exactly as worked out here;
  proposal.py --write F    puts the block worked out here into F;
  proposal.py --by-load --check F, --by-load --write F: the same for the
                           block of designs whose nominal pressure is chosen
                           by the load (design_by_load).

Every operation is rounded to binary32 as in figures.py; the standards' rows
are written out here from the standards. Python 3's standard library only.
"""
import difflib
import math
import os
import sys
from decimal import Decimal

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from figures import C, add, darcy, decimal_f32, div, f32, figures_of, mul, sqrt  # noqa: E402
from line_checks import RELIEF, held, shock  # noqa: E402
from actuator_checks import BORES, ETA_MOTOR_MECH, SHARES, motor_of, pair, pairs_of, recommended  # noqa: E402
import pump_checks  # noqa: E402

# GOST 12445-80, MPa.
PRESSURES = [0.1, 0.16, 0.25, 0.4, 0.63, 1, 1.6, 2.5, 4, 6.3, 10, 12.5, 16, 20, 25, 32, 40, 50, 63, 80, 100, 125,
             160, 200, 250]
# GOST 13824-80, cm³: the R20 row of GOST 8032-84.
R20 = [1, 1.12, 1.25, 1.4, 1.6, 1.8, 2, 2.24, 2.5, 2.8, 3.15, 3.55, 4, 4.5, 5, 5.6, 6.3, 7.1, 8, 9]
DISPLACEMENTS = [round(x * 10 ** k, 6) for k in range(3) for x in R20] + [1000, 1120, 1250, 1400, 1600, 1800, 2000,
                                                                        2240, 2500, 2800, 3150, 3550, 4000]
# GOST 8734-75: outer diameters with the thickest wall listed, and the walls;
# the thin-walled class ends at D/s = 40.
OUTERS = [(6, 2), (8, 2.5), (10, 3.5), (12, 4), (14, 4), (16, 5), (18, 5), (20, 6), (22, 6), (25, 7), (28, 8), (30, 8),
          (32, 8), (34, 8), (36, 9), (38, 9), (40, 10), (42, 10), (45, 10), (48, 12), (50, 12), (54, 12), (57, 14),
          (60, 14), (63, 14), (70, 16), (76, 16), (80, 18), (89, 20), (95, 20), (100, 22)]
WALLS = [1, 1.2, 1.4, 1.5, 1.6, 1.8, 2, 2.2, 2.5, 2.8, 3, 3.2, 3.5, 4, 4.5, 5, 5.5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18,
         20, 22]
TUBES = sorted(((o, w) for o, thickest in OUTERS for w in WALLS if w <= thickest and o - 2 * w >= 2 and o / w <= 40),
               key=lambda t: (t[0] - 2 * t[1], (t[0] - t[1]) * t[1]))
SUCTION, DRAIN = (0.5, 1.5), (1.4, 2.25)
PRESSURE_LINE = [(2.5, (1.6, 2.5)), (6.3, (2.5, 4.0)), (16, (3.2, 5.0)), (32, (4.0, 6.3)), (63, (5.0, 8.0)),
                 (100, (8.0, 12.5))]
TRANSITION = (2320, 4000)
LOSS_SHARE = 0.05
MARGIN = 1.25
RPM = 1500
SHARE = {'cylinder': 0.95, 'motor': 0.9 * 0.95}  # the actuator's own efficiency
SUCTION_PRESSURE = 0.1                           # MPa, the suction and drain lines' steady pressure
LEAST_INLET = 80000                              # Pa absolute at the pump's inlet


def tube_speed(qhd, inner):
    d = mul(inner, C['0.001'])
    return div(mul(qhd, C['0.004']), mul(mul(d, d), C['3.1416']))


def reynolds(v, inner, nyu):
    return div(mul(mul(v, inner), C['1000']), nyu)


def loss(qhd, inner, nyu, rg, length, local):
    """The line's loss as the program works it out: Darcy-Weisbach along it
    (75/Re up to 2320, Blasius above) and its local resistances."""
    v = tube_speed(qhd, inner)
    re = reynolds(v, inner, nyu)
    friction = darcy(re)
    along = mul(div(mul(mul(mul(v, v), friction), length), mul(inner, C['0.002'])), rg)
    return add(along, div(mul(mul(mul(v, v), rg), local), C['2']))


def band_of(line, p):
    if line == 0:
        return SUCTION
    if line == 2:
        return DRAIN
    return next((b for upto, b in PRESSURE_LINE if p <= f32(upto)), PRESSURE_LINE[-1][1])


def peak(v, line, qhd, inner):
    """The line's highest pressure in a tube, MPa (line_checks.py's peaks):
    the suction line's one atmosphere; the relief setting plus the shock in
    the pressure line; the drain's losses (at least 0.1 MPa) plus the shock."""
    if line == 0:
        return SUCTION_PRESSURE
    speed = tube_speed(qhd, inner)
    if line == 1:
        return RELIEF * v['p'] + shock(v, speed)
    return max(SUCTION_PRESSURE, loss(qhd, inner, v['nyu'], v['rg'], v['lcl'], v['kmcl']) * 1e-6) + shock(v, speed)


def tube_for(v, line, qhd, speed, band, wider_than=0.0):
    """The lightest tube of the smallest inner diameter at or above the one
    the speed asks, wider than wider_than, no slower than the band's low end,
    clear of Re 2320 to 4000, its least wall holding the line's highest
    pressure (line_checks.py, choose); when none is, the widest narrower one
    that passes with its fluid within the band's high end, at its own speed.
    (outer, wall, its own speed or None), or None when there is none."""
    needed = mul(sqrt(div(mul(qhd, C['0.004']), mul(speed, C['3.1416']))), C['1000'])

    def passes(outer, wall):
        inner = f32(outer - 2 * wall)
        u = tube_speed(qhd, inner)
        if inner <= wider_than or u < f32(band[0]) or TRANSITION[0] < reynolds(u, inner, v['nyu']) < TRANSITION[1]:
            return False
        return held(outer, wall) >= peak(v, line, qhd, inner)

    for outer, wall in TUBES:
        if f32(outer - 2 * wall) >= needed and passes(outer, wall):
            return outer, wall, None
    for outer, wall in reversed(TUBES):
        inner = f32(outer - 2 * wall)
        if inner >= needed or not passes(outer, wall):
            continue
        if tube_speed(qhd, inner) > f32(band[1]):
            return None
        lightest = next(t for t in TUBES if f32(t[0] - 2 * t[1]) == inner and passes(*t))
        return lightest[0], lightest[1], tube_speed(qhd, inner)
    return None


def near_critical(qhd, inner, nyu, along):
    """What a laminar line loses beyond its along-loss when its Reynolds number
    lies in the critical zone above 2000 and at most 2320, where the regime
    check holds the limits with the Blasius friction; 0 elsewhere."""
    re = reynolds(tube_speed(qhd, inner), inner, nyu)
    if not 2000 < re <= 2320:
        return 0.0
    return along * ((0.3164 / re ** 0.25) / (75 / re) - 1)


def inlet_holds(v, qhd, inner):
    u = tube_speed(qhd, inner)
    along = loss(qhd, inner, v['nyu'], v['rg'], v['lbc'], 0)
    along += near_critical(qhd, inner, v['nyu'], along)
    return 101325 - along - v['rg'] * u * u / 2 >= LEAST_INLET


def hundredth_up(x):
    k = math.ceil(x * 100)
    while f32(k / 100) < x:
        k += 1
    return f32(k / 100)


def number(x):
    """The fewest significant digits that read back as x, without an exponent."""
    for n in range(1, 10):
        text = '%.*e' % (n - 1, x)
        if decimal_f32(text) == x:
            plain = format(Decimal(text), 'f')
            return plain.rstrip('0').rstrip('.') if '.' in plain else plain
    raise ValueError(x)


def lines_for(v, p, qhd):
    """Each line's speed and tube for a pump's delivery (steps 3 and 4 of the
    rule), or None when a line has none."""
    speeds, tubes, bands = [], [], []
    for line, name in enumerate(['vbc', 'vhp', 'vcl']):
        band = band_of(line, p)
        speed = v[name] if f32(band[0]) <= v[name] <= f32(band[1]) else f32((band[0] + band[1]) / 2)
        tube = tube_for(v, line, qhd, speed, band)
        if tube is None:
            return None
        speeds.append(tube[2] if tube[2] is not None else speed)
        bands.append(band)
        tubes.append(tube[:2])
    narrowest = list(tubes)

    def wider(line):
        t = tube_for(v, line, qhd, speeds[line], bands[line], f32(tubes[line][0] - 2 * tubes[line][1]))
        return t[:2] if t and t[2] is None else None

    while not inlet_holds(v, qhd, f32(tubes[0][0] - 2 * tubes[0][1])):
        tubes[0] = wider(0)
        if tubes[0] is None:
            return None
    limit = mul(mul(p, C['1000000']), f32(LOSS_SHARE))
    for _ in range(200):
        inner = [f32(o - 2 * w) for o, w in tubes]
        lp = loss(qhd, inner[1], v['nyu'], v['rg'], v['lhp'], v['kmhp'])
        ld = loss(qhd, inner[2], v['nyu'], v['rg'], v['lcl'], v['kmcl'])
        extra = (near_critical(qhd, inner[1], v['nyu'], loss(qhd, inner[1], v['nyu'], v['rg'], v['lhp'], 0)) +
                 near_critical(qhd, inner[2], v['nyu'], loss(qhd, inner[2], v['nyu'], v['rg'], v['lcl'], 0)))
        if add(lp, ld) <= limit and lp + ld + extra <= p * 1e6 * LOSS_SHARE:
            break
        first = 1 if lp >= ld else 2
        for line in (first, 3 - first):
            w = wider(line)
            if w:
                tubes[line] = w
                break
        else:
            return None
    for line in range(3):
        if tubes[line] != narrowest[line]:
            actual = tube_speed(qhd, f32(tubes[line][0] - 2 * tubes[line][1]))
            speeds[line] = min(hundredth_up(max(actual, f32(bands[line][0]))), speeds[line])
    return speeds, tubes


def answers_text(fig, p, pump, speeds, tubes):
    v = fig['values']
    motor = fig['actuator'] == 'motor'
    load = ('m', 'nm') if motor else ('f', 'v')
    out = [[p], None, [v[load[0]], v[load[1]]], [v['kzu'], v['kzc']], list(pump), speeds,
           [f32(o - 2 * w) for o, w in tubes], [v['rg'], v['nyu']], [v['lbc'], v['lhp'], v['lcl']],
           [v['kmhp'], v['kmcl']]]
    text = ''
    for values in out:
        text += ('2' if motor else '1') if values is None else ' '.join(number(x) for x in values)
        text += '\n'
    if not motor:
        text += '4\n' if fig['mode'] == 'pushing' else '3\n'
    return text


def judged(text):
    """The design's own run as figures.py works it out: the cylinder pair or
    motor the checks judge meets the load with the safety factors and its rod
    holds (actuator_checks.py), and the pump's delivery lies within the margin
    over what that actuator takes (pump_checks.py)."""
    fig = figures_of(text.rstrip('\n').split('\n'))
    v = fig['values']
    if not pump_checks.holds(v['qhd'], pump_checks.take(fig), v['nob']):
        return False
    if fig['actuator'] == 'motor':
        m = motor_of(fig)
        return bool(m and m['meets'])
    load, pairs = pairs_of(fig)
    best = recommended(load, pairs) if pairs else None
    return bool(best and best['meets'] and best['holds'])


CANDIDATES = 4                                   # the actuators a design tries the pump of


def takes(fig, v, p):
    """What the standard actuators that meet the load at the nominal pressure
    (the lines' losses not known yet) take at the speed asked, least first,
    the first CANDIDATES of them: the pairs of GOST 6540-68, the first
    CANDIDATES bores of each row of FI whose force with the cylinder's
    efficiency is at least F x KЗУ and whose rod holds; the motors of GOST
    13824-80 whose torque with the mechanical efficiency is at least M x KЗУ."""
    out = []
    if fig['actuator'] == 'motor':
        need = f32(v['m'] * v['kzu'])
        for cm3 in DISPLACEMENTS:
            gm = f32(cm3 / 1000)
            if f32(ETA_MOTOR_MECH * gm * p / (2 * math.pi)) >= need:
                out.append(pump_checks.motor_take(gm, v['nm'], v['kzc']))
        return out[:CANDIDATES]
    load = dict(f=v['f'], v=v['v'], p=p, php=0, pcl=0, qhd=0, kzu=v['kzu'], kzc=v['kzc'],
                pushing=fig['mode'] == 'pushing', stroke=None, mounting='pinned')
    for ifi in range(2, 9):
        row = [pump_checks.cylinder_take(bore, pr['rod'], v['v'], v['kzc'], load['pushing'])
               for bore in BORES for pr in [pair(load, ifi, bore)]
               if pr and pr['force'] >= f32(v['f'] * v['kzu']) and pr['holds']]
        out += row[:CANDIDATES]
    return sorted(set(out))[:CANDIDATES]


def design_of(lines, rpm=None):
    """The answers file proposed for a run of these answer lines: the
    actuator first, then the pump for it. Of the standard actuators that meet
    the load (takes), smallest first, the smallest pump at 1500 rev/min that
    delivers what it takes, and the next ones up to 25 % over it, whose lines
    have tubes and whose design's own run passes judged()."""
    fig = figures_of(lines)
    v = dict(fig['values'])
    p = v['p'] if v['p'] in [f32(s) for s in PRESSURES] else f32(next(s for s in PRESSURES if s > v['p']))
    nob = v['nob'] if 0.5 <= v['nob'] <= 1 else f32(0.92)
    v['p'] = p
    nhd = div(f32(rpm or RPM), C['60'])
    deliveries = [(f32(cm3 / 1000), mul(mul(f32(cm3 / 1000), nhd), nob)) for cm3 in DISPLACEMENTS]
    tried = set()

    def passing(i):
        """The answers with the i-th pump when it has lines and its run passes."""
        gh, qhd = deliveries[i]
        derived = lines_for(v, p, qhd)
        if derived is None:
            return None
        text = answers_text(fig, p, (gh, nhd, nob), *derived)
        return text if judged(text) else None

    first = None
    for take in takes(fig, v, p) or [div(div(v['nh'], p), f32(SHARE[fig['actuator']]))]:
        least = next((i for i, (gh, qhd) in enumerate(deliveries) if qhd >= take), None)
        if least is None:
            break
        first = least if first is None else first
        for i in range(least, len(deliveries)):
            gh, qhd = deliveries[i]
            if i > least and qhd > mul(take, f32(MARGIN)):
                break
            if i in tried:
                continue
            tried.add(i)
            text = passing(i)
            if text:
                return text
    # When even the first candidate's pump has no lines, the larger pumps in
    # turn: the run's own actuator grows with the delivery, and the delivery
    # is held against what that one takes.
    if first is not None and lines_for(v, p, deliveries[first][1]) is None:
        for i in range(max(tried) + 1, len(deliveries)):
            text = passing(i)
            if text:
                return text
    raise ValueError('no design in one judging run')


# The drive motor of drive_checks.py: IEC 60072-1's rating at the shaft power.
from drive_checks import drive  # noqa: E402

SOUGHT = [s for s in PRESSURES if 2.5 <= s <= 32]


def installed_power(text):
    """The installed power of a design's answers, kW: the rated output of
    IEC 60072-1 at or above the pump's shaft power, the larger of NH and the
    relief setting times the delivery, over NOБ times the pump's
    hydromechanical efficiency (drive_checks.py)."""
    fig = figures_of(text.rstrip('\n').split('\n'))
    return drive(fig['values'], fig['actuator'])['motor']


def cost(text):
    """A design's cost, least first: the installed power, the sum of the three
    tubes' inner diameters, the pressure line's, then the nominal pressure."""
    lines = text.rstrip('\n').split('\n')
    tubes = [float(x) for x in lines[6].split()]
    return (installed_power(text), sum(tubes), tubes[1], float(lines[0]))


def design_by_load(lines):
    """The design at the nominal pressure the load asks: of the designs that
    design_of works out at each pressure of GOST 12445-80 from 2.5 to 32 MPa,
    the one of least cost. A pressure with no design in one judging run is
    left out (the C++ tests' sets are chosen so that this never decides)."""
    designs = []
    for s in SOUGHT:
        try:
            designs.append(design_of(['%g' % s] + list(lines[1:])))
        except ValueError:
            continue
    return min(designs, key=cost)


def requirements_json(lines):
    """The requirements of a run's answer lines as --design reads them (the
    figures file's names; no "p"; no line speeds, which --design takes from
    the middle of each band)."""
    motor = lines[1] == '2'
    load, speed = lines[2].split()
    kzu, kzc = lines[3].split()
    nob = lines[4].split()[2]
    rg, nyu = lines[7].split()
    lbc, lhp, lcl = lines[8].split()
    kmhp, kmcl = lines[9].split()
    members = [('actuator', '"motor"' if motor else '"cylinder"')]
    if not motor:
        members.append(('mode', '"pushing"' if lines[10] == '4' else '"pulling"'))
    members += [('m' if motor else 'f', load), ('nm' if motor else 'v', speed), ('kzu', kzu), ('kzc', kzc),
                ('nob', nob), ('rg', rg), ('nyu', nyu), ('lbc', lbc), ('lhp', lhp), ('lcl', lcl), ('kmhp', kmhp),
                ('kmcl', kmcl)]
    return '{' + ', '.join('"%s": %s' % m for m in members) + '}'


# The loads whose designs by load the C++ tests hold: the pressure answer is
# not read; speeds outside every band, so that each line takes its band's middle.
BY_LOAD = [
    ('CylinderExample', '10 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 9 9 9 / 28 16 22 / 900 40 / 1 5 3 / 10 6 / 3'),
    ('PushingLongLines', '10 / 1 / 80 0.15 / 1.2 1.1 / 0.05 25 0.9 / 9 9 9 / 25 14 20 / 890 46 / 3 40 35 / 15 10 / 4'),
    ('PushingShortLines', '10 / 1 / 80 0.15 / 1.2 1.1 / 0.05 25 0.9 / 9 9 9 / 25 14 20 / 890 46 / 1 4 3 / 10 6 / 4'),
    ('SmallPulling', '10 / 1 / 5 0.05 / 1.2 1.1 / 0.05 25 0.92 / 9 9 9 / 25 14 20 / 880 32 / 1 3 3 / 5 5 / 3'),
    ('PullingVG22', '10 / 1 / 20 0.08 / 1.1 1.1 / 0.05 25 0.92 / 9 9 9 / 25 14 20 / 870 22 / 0.8 2 2 / 4 4 / 3'),
    ('SmallMotor', '10 / 2 / 0.1 5 / 1.1 1.1 / 0.05 25 0.92 / 9 9 9 / 25 14 20 / 880 32 / 1 3 2 / 8 5'),
    # 16 MPa's shaft power 1.15 x 16 x 0.1035 / (0.92 x 0.9) is 2.3 kW (at a
    # second relief setting of 1.1 P it was 2.2 kW to the digit, the rating
    # itself); 2.5 to 6.3 MPa install the same 3 kW with wider tubes, and the
    # others keep no losses within 5 %.
    ('PushingOnTheRating', '10 / 1 / 10.4 0.092 / 1.2 1.1 / 0.05 25 0.92 / 9 9 9 / 25 14 20 / 880 22 / 4.41 11.7 3.07 / 14.4 5.8 / 4'),
    # The sum of the tubes decides where the pressure line's alone would not
    # (a narrower pressure tube at another pressure, wider suction and drain).
    ('PullingLongDrain', '10 / 1 / 165.8 0.098 / 1.2 1.1 / 0.05 25 0.92 / 9 9 9 / 25 14 20 / 880 68 / 3.81 19.92 23.19 / 1.9 1.9 / 3'),
    ('MotorLongDrain', '10 / 2 / 0.47 23.3 / 1.2 1.1 / 0.05 25 0.92 / 9 9 9 / 25 14 20 / 880 22 / 4.01 7.82 17.55 / 6.6 7.0'),
    # A suction line of 200 m keeps the pump's inlet only at a larger flow than
    # the least-taking bores ask: at 2.5 MPa a larger pump and the larger bore
    # its run takes (15 kW); no pressure above installs less.
    ('LongSuction', '10 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 9 9 9 / 28 16 22 / 900 40 / 200 5 3 / 10 6 / 3'),
    # The power decides: 11 kW at 20 MPa only, 15 kW at the others.
    ('MotorOf11kWAt20MPa', '10 / 2 / 0.08 10 / 1.1 1.1 / 0.05 25 0.92 / 9 9 9 / 25 14 20 / 880 32 / 1 4 3 / 8 5'),
    # 15 kW at 6.3 and 25 MPa, 18.5 kW at the others: the tubes decide between the two.
    ('MotorOf15kWAt6p3And25MPa', '10 / 2 / 0.11 10 / 1.1 1.1 / 0.05 25 0.92 / 9 9 9 / 25 14 20 / 880 32 / 1 4 3 / 8 5'),
]

BY_LOAD_BEGIN = '// BEGIN proposal.py --by-load: worked out by tests/figures/proposal.py; change them only with its --write.'
BY_LOAD_END = '// END proposal.py --by-load'


def by_load_block():
    out = [BY_LOAD_BEGIN]
    for name, quoted in BY_LOAD:
        lines = quoted.split(' / ')
        out.append('    {"%s", %s,' % (name, c_string(requirements_json(lines))))
        out.append('     %s},' % c_string(design_by_load(lines)))
    out.append(BY_LOAD_END)
    return '\n'.join(out) + '\n'


# The runs whose designs the C++ tests hold, one answer a line with " / ".
DESIGNS = [
    ('PullingAt10MPa', '10 / 1 / 30 0.2 / 1.1 1.15 / 0.02 25 0.9 / 1 4 2 / 20 12 16 / 880 32 / 2 8 6 / 8 5 / 3'),
    ('CylinderExample', '10 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 1 5 3 / 10 6 / 3'),
    ('MotorExampleVG68', '16 / 2 / 0.5 10 / 1.1 1.2 / 0.112 25 0.95 / 1.2 4 2 / 54 30 42 / 880 68 / 1.5 6 4 / 12 8'),
    ('LinesOf20m', '10 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 20 20 20 / 10 6 / 3'),
    ('NotStandardPressureAndPerCent',
     '11 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 92 / 1.2 4 2 / 28 16 22 / 900 40 / 1 5 3 / 10 6 / 3'),
    ('PushingAt12p5MPaLongLines',
     '12.5 / 1 / 80 0.15 / 1.2 1.1 / 0.05 25 0.9 / 1 4 2 / 25 14 20 / 890 46 / 3 40 35 / 15 10 / 4'),
    ('MotorAt32MPaVG68', '32 / 2 / 0.5 10 / 1.1 1.2 / 0.112 25 0.95 / 1.2 4 2 / 54 30 42 / 880 68 / 1.5 6 4 / 12 8'),
    ('MotorAt2p5MPa', '2.5 / 2 / 0.2 4 / 1.2 1.2 / 0.05 25 0.9 / 1 2.5 2 / 30 30 30 / 880 40 / 2 10 8 / 10 6'),
    # Loads whose bore's step and the pump's together exceed 25 % over the
    # power's need (NH / P over the efficiency): no pump within that margin
    # moves the next standard bore or motor fast enough; the actuator first,
    # then its pump, gives each a design.
    ('PushingAt25MPaTheBoreFirst',
     '25 / 1 / 106 0.118 / 1.2 1.1 / 0.05 25 0.92 / 9 9 9 / 25 14 20 / 880 46 / 1.49 1.26 4.86 / 13.58 3.12 / 4'),
    ('PushingAt4MPaTheBoreFirst',
     '4 / 1 / 202 0.09 / 1.2 1.1 / 0.05 25 0.92 / 9 9 9 / 25 14 20 / 880 22 / 2.23 4.24 19.53 / 6.22 7.74 / 4'),
    ('PullingAt20MPaTheBoreFirst',
     '20 / 1 / 39.3 0.106 / 1.2 1.1 / 0.05 25 0.92 / 9 9 9 / 25 14 20 / 880 22 / 3.34 19.28 2.16 / 13.64 2.59 / 3'),
    ('MotorAt32MPaTheMotorFirst',
     '32 / 2 / 0.149 6.5 / 1.2 1.1 / 0.05 25 0.92 / 9 9 9 / 25 14 20 / 880 100 / 1.39 3.61 27.72 / 9.09 5.99'),
]

BEGIN = '// BEGIN proposal.py: worked out by tests/figures/proposal.py; change them only with its --write.'
END = '// END proposal.py'


def c_string(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n') + '"'


def block():
    out = [BEGIN]
    for name, quoted in DESIGNS:
        out.append('    {"%s", %s,' % (name, c_string(quoted)))
        out.append('     %s},' % c_string(design_of(quoted.split(' / '))))
    out.append(END)
    return '\n'.join(out) + '\n'


def main(argv):
    global BEGIN, END, block
    if len(argv) > 1 and argv[1] == '--by-load':
        BEGIN, END, block = BY_LOAD_BEGIN, BY_LOAD_END, by_load_block
        argv = argv[:1] + argv[2:]
    if len(argv) == 1:
        sys.stdout.write(block())
        return 0
    if len(argv) == 3 and argv[1] in ('--check', '--write'):
        with open(argv[2], encoding='utf-8', newline='') as f:
            text = f.read()
        start, end = text.find(BEGIN), text.find(END + '\n')
        if start < 0 or end < 0:
            print('%s: no block between "%s" and "%s"' % (argv[2], BEGIN, END), file=sys.stderr)
            return 1
        have, want = text[start:end + len(END) + 1], block()
        if argv[1] == '--write':
            with open(argv[2], 'w', encoding='utf-8', newline='') as f:
                f.write(text[:start] + want + text[end + len(END) + 1:])
            return 0
        if have == want:
            print('%s holds the designs worked out here' % argv[2])
            return 0
        sys.stdout.writelines(difflib.unified_diff(have.splitlines(True), want.splitlines(True), argv[2], 'proposal.py'))
        print('%s does not hold the designs worked out here' % argv[2], file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv))
