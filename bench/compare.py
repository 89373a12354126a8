#!/usr/bin/env python3
"""Times the built program against bare processes writing or reading the same bytes.

  whole run: a cylinder run of hydrodrive against `cat` of that run's own screen
             output (the baseline: a process that only writes those bytes);
  reader:    200 MB of blank lines followed by a run's answers, hydrodrive against
             `wc -l` on the same stream.

Prints the median of paired ratios. Usage: compare.py PATH-TO-hydrodrive [PAIRS]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
examples = os.path.join(here, '..', 'examples')


def timed(argv, stdin_path, cwd):
    with open(stdin_path, 'rb') as stdin, open(os.devnull, 'wb') as null:
        start = time.perf_counter()
        subprocess.run(argv, stdin=stdin, stdout=null, stderr=null, cwd=cwd, check=False)
        return time.perf_counter() - start


def main():
    program = os.path.abspath(sys.argv[1])
    pairs = int(sys.argv[2]) if len(sys.argv) > 2 else 31
    with tempfile.TemporaryDirectory() as work:
        answers = os.path.join(examples, 'cylinder.txt')
        screen = os.path.join(work, 'screen.out')
        with open(answers, 'rb') as a, open(screen, 'wb') as s:
            subprocess.run([program, 'r.txt'], stdin=a, stdout=s, cwd=work, check=True)
        run_ratios = []
        for _ in range(pairs):
            t_run = timed([program, 'r.txt'], answers, work)
            t_cat = timed(['cat'], screen, work)
            run_ratios.append(t_run / t_cat)

        stream = os.path.join(work, 'blank-lines.txt')
        with open(stream, 'wb') as f:
            block = b'\n' * (1 << 20)
            for _ in range(200):
                f.write(block)
            with open(os.path.join(examples, 'motor.txt'), 'rb') as m:
                f.write(m.read())
        pace_ratios = []
        for _ in range(max(5, pairs // 3)):
            t_run = timed([program, 'r.txt'], stream, work)
            t_wc = timed(['wc', '-l'], stream, work)
            pace_ratios.append(t_wc / t_run)

    print('whole cylinder run / cat of its output: %.2f (median of %d pairs; target at most 1.2)'
          % (statistics.median(run_ratios), len(run_ratios)))
    print('reader pace / wc -l pace on 200 MB of blank lines: %.2f (median of %d pairs; target at least 0.5)'
          % (statistics.median(pace_ratios), len(pace_ratios)))


if __name__ == '__main__':
    main()
