#!/usr/bin/env python3
"""What --check and --figures cost: the processor time of a run with both
against the same run without, for the cylinder and the motor example.

  check_cost.py PATH-TO-hydrodrive [PAIRS]
      runs each example PAIRS times (default 41) with `--check --figures F`
      and without, in turn, and prints the median of the paired ratios of
      processor time (user + system, the kernel's own accounting of each
      finished child, start-up included). The goal is at most 1.05.
  check_cost.py --instructions PATH-TO-hydrodrive
      counts the instructions of one run of each kind under valgrind's
      callgrind instead: the same figure on any load of the machine, but of
      the program's own code only, without the process's start-up in the
      kernel. Needs valgrind.
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
examples = os.path.join(here, '..', 'examples')
EXAMPLES = ('cylinder.txt', 'motor.txt')


def cpu_seconds(argv, answers, cwd):
    """User + system seconds of one run, which must end with status 0."""
    with open(answers, 'rb') as stdin, open(os.devnull, 'wb') as null:
        child = subprocess.Popen(argv, stdin=stdin, stdout=null, stderr=null, cwd=cwd)
        _, status, usage = os.wait4(child.pid, 0)
        child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        raise SystemExit('%s ended with status %d' % (' '.join(argv), child.returncode))
    return usage.ru_utime + usage.ru_stime


def instructions(argv, answers, cwd):
    """The instructions callgrind counts in one run."""
    out = os.path.join(cwd, 'callgrind.out')
    with open(answers, 'rb') as stdin:
        done = subprocess.run(['valgrind', '--tool=callgrind', '--callgrind-out-file=' + out] + argv,
                              stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, cwd=cwd, check=True)
    refs = re.search(rb'refs:\s+([0-9,]+)', done.stderr)
    return int(refs.group(1).replace(b',', b''))


def main(argv):
    counting = len(argv) > 1 and argv[1] == '--instructions'
    args = argv[2:] if counting else argv[1:]
    if not args:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(args[0])
    pairs = int(args[1]) if len(args) > 1 else 41
    with tempfile.TemporaryDirectory() as work:
        plain = [program, 'r.txt']
        checked = [program, '--check', '--figures', 'f.json', 'r.txt']
        for name in EXAMPLES:
            answers = os.path.join(examples, name)
            if counting:
                a, b = instructions(checked, answers, work), instructions(plain, answers, work)
                print('%s: %d instructions with --check --figures, %d without: %.3f'
                      % (name, a, b, a / b))
                continue
            cpu_seconds(checked, answers, work)  # warm-up: the program's pages in the cache
            ratios, with_, without = [], [], []
            for _ in range(pairs):
                a = cpu_seconds(checked, answers, work)
                b = cpu_seconds(plain, answers, work)
                with_.append(a)
                without.append(b)
                if b > 0:
                    ratios.append(a / b)
            print('%s: processor time with --check --figures / without: %.3f (median of %d pairs; '
                  'medians %.2f ms and %.2f ms; goal at most 1.05)'
                  % (name, statistics.median(ratios) if ratios else float('nan'), len(ratios),
                     1000 * statistics.median(with_), 1000 * statistics.median(without)))
            sys.stdout.flush()
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
