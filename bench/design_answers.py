#!/usr/bin/env python3
"""Whether two builds of hydrodrive give `--design` the same answers: the
10,000 generated requirement sets of bench/design_rate.py, with "p" and
without, proposed by each build from one file of JSON Lines, every output
line compared byte for byte; then the first SINGLES sets of each kind one
process a set with --check (the answers on standard output, the check block
and the alternatives on standard error, the exit status), compared the same
way.

  design_answers.py BEFORE AFTER [N] [SINGLES]
      N sets of each kind (default 10000), SINGLES single runs of each kind
      (default 100). Prints the count of lines compared and every difference
      (the first few of each kind in full); exits 1 when any differs.

A tool for a change meant to keep every answer the search gives (a faster
search, say): build the program before the change, keep a copy, build it
after, and run this on the two.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from design_rate import requirement_sets  # noqa: E402

SHOWN = 3


def batch(program, path):
    out = subprocess.run([program, '--design', path], capture_output=True, timeout=600)
    return out.returncode, out.stdout.split(b'\n'), out.stderr


def single(program, path):
    out = subprocess.run([program, '--design', path, '--check'], capture_output=True, timeout=60)
    return out.returncode, out.stdout, out.stderr


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    before, after = argv[1], argv[2]
    n = int(argv[3]) if len(argv) > 3 else 10000
    singles = int(argv[4]) if len(argv) > 4 else 100
    differences = 0
    with tempfile.TemporaryDirectory() as work:
        for with_pressure in (True, False):
            kind = 'with "p"' if with_pressure else 'without "p"'
            sets = list(requirement_sets(n, with_pressure))
            path = os.path.join(work, 'sets.jsonl')
            with open(path, 'w', encoding='utf-8') as f:
                f.write('\n'.join(sets) + '\n')
            (status_b, lines_b, err_b), (status_a, lines_a, err_a) = batch(before, path), batch(after, path)
            shown = 0
            if (status_b, err_b, len(lines_b)) != (status_a, err_a, len(lines_a)):
                differences += 1
                print('%s: batch status %d/%d, %d/%d lines, standard error %s' %
                      (kind, status_b, status_a, len(lines_b), len(lines_a),
                       'same' if err_b == err_a else 'differs'))
            for number, (b, a) in enumerate(zip(lines_b, lines_a), 1):
                if b == a:
                    continue
                differences += 1
                if shown < SHOWN:
                    print('%s, line %d:\n  before %s\n  after  %s' % (kind, number, b.decode(), a.decode()))
                shown += 1
            print('%s: %d batch lines compared, %d differ' % (kind, len(lines_b), shown))
            one = os.path.join(work, 'one.json')
            shown = 0
            for number, text in enumerate(sets[:singles], 1):
                with open(one, 'w', encoding='utf-8') as f:
                    f.write(text)
                b, a = single(before, one), single(after, one)
                if b == a:
                    continue
                differences += 1
                if shown < SHOWN:
                    print('%s, set %d with --check: status %d/%d\n  before %r\n  after  %r' %
                          (kind, number, b[0], a[0], b[1] + b[2], a[1] + a[2]))
                shown += 1
            print('%s: %d single runs with --check compared, %d differ' % (kind, min(singles, len(sets)), shown))
    print('same answers' if differences == 0 else '%d differences' % differences)
    return 1 if differences else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
