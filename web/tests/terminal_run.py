#!/usr/bin/env python3
"""Runs a program with its standard input and output on a pseudo-terminal, as
a person at a terminal would: each answer is typed only once the text that asks
for it has appeared on the terminal. Standard error goes to a pipe of its own. The terminal echoes what is typed
and shows the program's bytes as they are (no output processing).

The run is described by a JSON object on standard input:
  argv, cwd, env       the program and where it runs
  steps                [{"wait": text or null, "send": text}]: wait until the
                       terminal shows `wait` (UTF-8, searched after the text the
                       previous wait found), then type `send` (latin-1 bytes)
  nonblockingInput     the terminal is handed over non-blocking (O_NONBLOCK)
  timeout              seconds after which a run is taken as hung
The result is a JSON object on standard output: status (128+N for signal N),
transcript and stderr (base64), and hung (the index of the step whose text never
came, the number of steps when the run did not end after the last, or null). `--probe` only checks that a pseudo-terminal can be had; status
77 when it cannot.
"""
import base64
import fcntl
import json
import os
import select
import subprocess
import sys
import termios
import time

SKIP = 77


def open_terminal():
    try:
        return os.openpty()
    except OSError:
        sys.exit(SKIP)


def main():
    if sys.argv[1:] == ['--probe']:
        for fd in open_terminal():
            os.close(fd)
        return 0
    run = json.load(sys.stdin)
    master, slave = open_terminal()
    # The terminal passes the program's bytes as they are (no LF to CR LF).
    attrs = termios.tcgetattr(slave)
    attrs[1] &= ~termios.OPOST
    termios.tcsetattr(slave, termios.TCSANOW, attrs)
    if run.get('nonblockingInput'):
        fcntl.fcntl(slave, fcntl.F_SETFL, fcntl.fcntl(slave, fcntl.F_GETFL) | os.O_NONBLOCK)
    child = subprocess.Popen(run['argv'], cwd=run['cwd'], env=run['env'], stdin=slave, stdout=slave,
                             stderr=subprocess.PIPE, start_new_session=True)
    os.close(slave)
    # The time-out only ends a run that hangs; nothing waits on time otherwise.
    deadline = time.monotonic() + run.get('timeout', 60)
    transcript = bytearray()
    searched = 0
    steps = run['steps']
    step = 0
    hung = None
    ended = False

    def take(wait_for):
        """Reads what the terminal shows; False once the program's side is closed."""
        ready, _, _ = select.select([master], [], [], wait_for)
        if not ready:
            return True
        try:
            got = os.read(master, 65536)
        except OSError:  # EIO: every descriptor of the terminal's program side is closed
            return False
        transcript.extend(got)
        return bool(got)

    while step < len(steps) and not ended:
        wait = steps[step]['wait']
        if wait is not None:
            found = transcript.find(wait.encode('utf-8'), searched)
            if found < 0:
                left = deadline - time.monotonic()
                if left <= 0:
                    hung = step
                    break
                ended = not take(left)
                continue
            searched = found + len(wait.encode('utf-8'))
        os.write(master, steps[step]['send'].encode('latin-1'))
        step += 1
    if hung is None and step < len(steps):
        hung = step  # the program ended before it asked for every answer
    if hung is not None:
        child.kill()
    while not ended:
        left = deadline - time.monotonic()
        if left <= 0:
            child.kill()
            if hung is None:
                hung = len(steps)  # every answer typed, and the run did not end
            left = 5
        ended = not take(left)
    errors = child.stderr.read()
    status = child.wait()
    os.close(master)
    json.dump({
        'status': 128 - status if status < 0 else status,
        'transcript': base64.b64encode(bytes(transcript)).decode('ascii'),
        'stderr': base64.b64encode(errors).decode('ascii'),
        'hung': hung,
    }, sys.stdout)
    return 0


if __name__ == '__main__':
    sys.exit(main())
