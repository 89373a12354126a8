#!/usr/bin/env python3
"""Times the built program against bare processes writing or reading the same bytes.

  whole run: a cylinder run of hydrodrive against `cat` of that run's own screen
             output (the baseline: a process that only writes those bytes);
  reader:    200 MB of separator lines followed by a run's answers, hydrodrive
             against `wc -l` on the same stream; once for empty lines and once for
             each kind of line holding only blanks and tabs, with LF or CR LF.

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

# The lines that fill the reader's streams, with the name each figure is printed under.
SEPARATOR_LINES = [
    (b'\n', 'empty lines'),
    (b' \n', "lines of one blank (' \\n')"),
    (b'\t\n', "lines of one tab ('\\t\\n')"),
    (b'  \t \n', "lines of blanks and a tab ('  \\t \\n')"),
    (b' \r\n', "lines of one blank ended by CR LF (' \\r\\n')"),
]
STREAM_BYTES = 200 << 20


def timed(argv, stdin_path, cwd):
    """Seconds taken by one run, which must end with status 0."""
    with open(stdin_path, 'rb') as stdin, open(os.devnull, 'wb') as null:
        start = time.perf_counter()
        subprocess.run(argv, stdin=stdin, stdout=null, stderr=null, cwd=cwd, check=True)
        return time.perf_counter() - start


def write_stream(path, line):
    """STREAM_BYTES of whole separator lines, then the motor run's answers."""
    block = line * ((1 << 20) // len(line))
    with open(path, 'wb') as f:
        for _ in range(STREAM_BYTES // len(block)):
            f.write(block)
        with open(os.path.join(examples, 'motor.txt'), 'rb') as m:
            f.write(m.read())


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
        print('whole cylinder run / cat of its output: %.2f (median of %d pairs; target at most 1.2)'
              % (statistics.median(run_ratios), len(run_ratios)))

        stream = os.path.join(work, 'separator-lines.txt')
        for line, name in SEPARATOR_LINES:
            write_stream(stream, line)
            pace_ratios = []
            for _ in range(max(5, pairs // 3)):
                t_run = timed([program, 'r.txt'], stream, work)
                t_wc = timed(['wc', '-l'], stream, work)
                pace_ratios.append(t_wc / t_run)
            print('reader pace / wc -l pace on 200 MB of %s: %.2f (median of %d pairs; target at least 0.5)'
                  % (name, statistics.median(pace_ratios), len(pace_ratios)))
            sys.stdout.flush()


if __name__ == '__main__':
    main()
