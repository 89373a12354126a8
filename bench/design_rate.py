#!/usr/bin/env python3
"""What `--design` costs a design: one process proposing N designs from one
file of JSON Lines against one process a design.

  design_rate.py [--no-pressure] PATH-TO-hydrodrive [N] [SINGLES]
      writes N requirement sets (default 10000; a fixed sequence, pressures
      2.5 to 32 MPa, cylinders and motors) to a temporary file, times one
      `--design FILE` over them, then SINGLES (default 200) processes of one
      set each, and prints the designs a second of each and their ratio
      (the goal: at least ten). Wall time on an idle machine; a figure of this
      machine, never asserted. With --no-pressure the sets leave out "p":
      each design is then sought over the standard pressures.
"""
import json
import os
import random
import subprocess
import sys
import tempfile
import time

PRESSURES = [2.5, 4, 6.3, 10, 12.5, 16, 20, 25, 32]
OILS = [22, 32, 46, 68, 100]


def requirement_sets(n, with_pressure=True):
    rng = random.Random(20261231)
    for _ in range(n):
        motor = rng.random() < 0.35
        r = {'actuator': 'motor' if motor else 'cylinder', 'p': rng.choice(PRESSURES), 'rg': 880,
             'nyu': rng.choice(OILS), 'lbc': round(rng.uniform(0.5, 5), 2), 'lhp': round(rng.uniform(0.5, 30), 2),
             'lcl': round(rng.uniform(0.5, 30), 2), 'kmhp': round(rng.uniform(1, 15), 1),
             'kmcl': round(rng.uniform(1, 10), 1)}
        if not with_pressure:
            del r['p']
        if motor:
            r.update(m=round(rng.uniform(0.01, 1), 3), nm=round(rng.uniform(2, 25), 1))
        else:
            r.update(mode=rng.choice(['pulling', 'pushing']), f=round(rng.uniform(1, 200), 1),
                     v=round(rng.uniform(0.02, 0.2), 3))
        yield json.dumps(r)


def main(argv):
    with_pressure = '--no-pressure' not in argv
    argv = [a for a in argv if a != '--no-pressure']
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    program = argv[1]
    n = int(argv[2]) if len(argv) > 2 else 10000
    singles = int(argv[3]) if len(argv) > 3 else 200
    sets = list(requirement_sets(n, with_pressure))
    with tempfile.TemporaryDirectory() as work:
        batch = os.path.join(work, 'sets.jsonl')
        with open(batch, 'w', encoding='utf-8') as f:
            f.write('\n'.join(sets) + '\n')
        start = time.perf_counter()
        out = subprocess.run([program, '--design', batch], capture_output=True, check=True)
        batch_seconds = time.perf_counter() - start
        lines = out.stdout.decode('utf-8').splitlines()
        made = sum('"answers"' in line for line in lines)
        one = os.path.join(work, 'one.json')
        start = time.perf_counter()
        for text in sets[:singles]:
            with open(one, 'w', encoding='utf-8') as f:
                f.write(text)
            subprocess.run([program, '--design', one], capture_output=True)
        single_seconds = (time.perf_counter() - start) / singles
    batch_rate, single_rate = n / batch_seconds, 1 / single_seconds
    print('requirements %s "p"' % ('with' if with_pressure else 'without'))
    print('one process: %d sets (%d designs) in %.2f s, %.0f a second' % (n, made, batch_seconds, batch_rate))
    print('one process a set: %.2f ms a set, %.0f a second' % (single_seconds * 1000, single_rate))
    print('ratio %.1f (goal at least 10)' % (batch_rate / single_rate))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
