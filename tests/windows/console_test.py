#!/usr/bin/env python3
"""hydrodrive.exe typed at a Wine console on a pseudo-terminal, against the
Linux program on the same answers.

At a console the screen must show the Russian texts whatever the console's
output code page: the bytes as they are at code page 866, UTF-16 through
WriteConsoleW at any other (at code page 437 the bytes themselves would show
as other letters). Wine's console draws both as UTF-8 on the terminal, adds
cursor sequences of its own and echoes each typed line when the program reads
it; those are taken out before the comparison with the Linux program's screen.

Usage: console_test.py WITH_CODE_PAGE.exe HYDRODRIVE.exe LINUX-HYDRODRIVE EXAMPLES-DIRECTORY CONTROL_EVENT.exe
"""
import fcntl
import os
import pty
import re
import select
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import threading
import time

helper, program, linux, examples, control_tool = sys.argv[1:6]
wine = os.environ.get("WINE", "wine")
failures = 0


def check(name, ok, detail=""):
    global failures
    if not ok:
        failures += 1
        print(f"FAIL: {name}{': ' + detail if detail else ''}")


def terminal_run(command, typed, enter, cwd, env=None):
    """A program on a pseudo-terminal whose output processing and echo are off,
    the answers typed ahead at once: the terminal's bytes and the exit status."""
    settled_read, settled = os.pipe()
    pid, fd = pty.fork()
    if pid == 0:
        # The terminal is set before the program starts, so that its first
        # prompt already meets the settings, and before anything is typed.
        os.close(settled_read)
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        attrs = termios.tcgetattr(0)
        attrs[0] &= ~(termios.ICRNL | termios.INLCR | termios.IGNCR)
        attrs[1] &= ~termios.OPOST
        attrs[3] &= ~(termios.ECHO | termios.ECHOE | termios.ECHOK | termios.ECHONL)
        termios.tcsetattr(0, termios.TCSANOW, attrs)
        os.close(settled)
        os.chdir(cwd)
        os.execvpe(command[0], command, {**os.environ, **(env or {})})
    os.close(settled)
    os.read(settled_read, 1)  # the end of the pipe: the child has set the terminal
    os.close(settled_read)
    # Typed on a thread of its own: a long line fills the terminal's buffers,
    # and the console's echo of it is read meanwhile.
    def type_ahead(data):
        while data:
            try:
                data = data[os.write(fd, data):]
            except OSError:  # the terminal is closed
                return
    typist = threading.Thread(target=type_ahead, args=("".join(line + enter for line in typed).encode("utf-8"),))
    typist.start()
    # The terminal is read to its end: it closes when the program and whatever
    # of Wine's console holds it have all gone. The deadline is only for a hang.
    out, status = b"", None
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        ready, _, _ = select.select([fd], [], [], 1)
        if status is None:
            ended, wait_status = os.waitpid(pid, os.WNOHANG)
            if ended:
                status = os.waitstatus_to_exitcode(wait_status)
        if ready:
            try:
                data = os.read(fd, 4096)
            except OSError:  # the terminal is closed
                break
            if not data:
                break
            out += data
    while status is None and time.monotonic() < deadline:
        ended, wait_status = os.waitpid(pid, os.WNOHANG)
        if ended:
            status = os.waitstatus_to_exitcode(wait_status)
        else:
            select.select([], [], [], 0.05)
    if status is None:
        os.kill(pid, signal.SIGKILL)
        status = os.waitstatus_to_exitcode(os.waitpid(pid, 0)[1])
    os.close(fd)
    typist.join()
    return out, status


def linux_terminal(args, typed, cwd):
    """The Linux program at a UTF-8 terminal, which it shows in UTF-8 as Wine's
    console shows its own. Enter is LF to the terminal's line discipline."""
    return terminal_run([linux, *args], typed, "\n", cwd, {"LC_ALL": "C.UTF-8", "HYDRODRIVE_CHARSET": "utf-8"})


def wine_console(code_page, args, typed, cwd):
    """The Windows program at a Wine console whose code pages are set first;
    Enter is CR to the console."""
    return terminal_run([wine, helper, str(code_page), str(code_page), program, *args], typed, "\r", cwd)


def shown(terminal):
    """What the console shows, without Wine's cursor sequences: it hides the
    cursor around each write and draws the blanks at a line's end by erasing
    the rest of the line and moving the cursor on."""
    text = terminal.decode("utf-8", errors="replace")
    text = text.replace("\x1b[?25l", "").replace("\x1b[?25h", "")
    return re.sub("\x1b\\[K\x1b\\[(\\d+)C", lambda m: " " * int(m[1]), text)


def without_echo(text, expected, typed):
    """The console's text without the echo of the typed lines, which the console
    writes where the program reads each of them; and how many were found. A
    typed line starts with a digit or a letter, the program's next line with a
    blank, so the echo is told apart where the two streams part."""
    kept, i, j, echoed = [], 0, 0, 0
    while i < len(text):
        if j < len(expected) and text[i] == expected[j]:
            kept.append(text[i])
            i += 1
            j += 1
        elif echoed < len(typed) and text.startswith(typed[echoed] + "\r\n", i):
            i += len(typed[echoed]) + 2
            echoed += 1
        else:
            kept.append(text[i:])
            break
    return "".join(kept), echoed


def read(path):
    with open(path, "rb") as f:
        return f.read()


def compare(name, code_page, args, typed, report=None):
    """The same answers typed at the Linux program's terminal and at the Windows
    program's console: the same text shown, the same status and report."""
    with tempfile.TemporaryDirectory() as lin, tempfile.TemporaryDirectory() as win:
        terminal, status = linux_terminal(args, typed, lin)
        console, console_status = wine_console(code_page, args, typed, win)
        expected = terminal.decode("utf-8", errors="replace")
        text, echoed = without_echo(shown(console), expected, typed)
        check(f"{name}: what the console shows", text == expected, f"\n--- expected\n{expected!r}\n--- shown\n{text!r}")
        check(f"{name}: every typed line echoed", echoed == len(typed), f"{echoed} of {len(typed)}")
        check(f"{name}: the status, the code pages kept", console_status == status, f"{console_status} and {status}")
        if report:
            check(f"{name}: the report", os.path.exists(os.path.join(win, report))
                  and read(os.path.join(win, report)) == read(os.path.join(lin, report)))


def answers(example):
    return read(os.path.join(examples, example)).decode("ascii").splitlines()


compare("cylinder at code page 437", 437, ["r.txt"], answers("cylinder.txt"), "r.txt")
compare("motor at code page 866", 866, ["r.txt"], answers("motor.txt"), "r.txt")
motor = answers("motor.txt")
# Code page 437 has no Cyrillic letters: the typed name reaches the program only
# when the console is read in UTF-16.
for code_page in (437, 1251):
    compare(f"Cyrillic name typed at code page {code_page}", code_page, [], motor[:1] + ["отчёт.txt"] + motor[1:],
            "отчёт.txt")
compare("Cyrillic name in the fault frame at code page 437", 437, ["нет/отчёт.txt"], motor[:1])

def refused(name, code_page, report):
    """A report name that Windows opens as a device of its own, at a real
    console: refused as invalid after the first answer, and no file made."""
    with tempfile.TemporaryDirectory() as win:
        console, status = wine_console(code_page, [report], ["16"], win)
        frame = f"\r\nrun-time error F6412: OPEN({report})\r\n- invalid argument\r\n"
        check(f"{name}: refused as invalid", status == 1 and frame in shown(console), f"{status}\n{shown(console)!r}")
        check(f"{name}: no file", not os.listdir(win), str(os.listdir(win)))


refused("the console's output as the report", 437, "CONOUT$")
refused("the console's input as the report", 437, "CONIN$")


def ctrl_c_at_console(code_page):
    """Ctrl-C while the screen streams to a console of another code page than
    866 (its wide writes, which Wine fails with ERROR_INVALID_HANDLE when they
    are cancelled), or while the keyboard waits: the run ends with
    STATUS_CONTROL_C_EXIT and the closing message gets out."""
    name = f"Ctrl-C at a console of code page {code_page}"
    with tempfile.TemporaryDirectory() as win:
        with open(os.path.join(win, "answers.txt"), "wb") as f:
            f.write(b"16\r\n" + b"3\r\n" * 5000)
        console, status = terminal_run(
            [wine, helper, str(code_page), str(code_page), control_tool, "ctrl-c", "console", "answers.txt", program,
             "r.txt"], [], "\r", win)
        text = shown(console)
        check(f"{name}: the tool ran", status == 0, str(status))
        check(f"{name}: STATUS_CONTROL_C_EXIT", text.rstrip().endswith("c000013a"), repr(text[-300:]))
        check(f"{name}: the closing message", "\r\nrun interrupted by Ctrl-C\r\n" in text, repr(text[-300:]))


ctrl_c_at_console(437)


def linux_redirected(args, typed, cwd):
    """The Linux program with its answers and screen redirected: the screen's
    bytes and the status."""
    run = subprocess.run([linux, *args], input="".join(line + "\n" for line in typed).encode("utf-8"),
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, cwd=cwd, env={**os.environ, "LC_ALL": "C"})
    return run.stdout, run.returncode


def screen_to_a_file(name, typed):
    """Answers typed at the console, the screen redirected to a file: the file
    holds what the Linux program's redirected screen holds, line ends included
    (no typed line is echoed into it)."""
    with tempfile.TemporaryDirectory() as lin, tempfile.TemporaryDirectory() as win:
        expected, expected_status = linux_redirected([], typed, lin)
        _, status = terminal_run(["sh", "-c", 'exec "$0" "$@" >screen.txt', wine, helper, "437", "437", program],
                                 typed, "\r", win)
        got = read(os.path.join(win, "screen.txt"))
        check(f"{name}: the screen file", got == expected, f"\n--- expected\n{expected!r}\n--- got\n{got!r}")
        check(f"{name}: the status", status == expected_status, f"{status} and {expected_status}")
        check(f"{name}: the report", read(os.path.join(win, "r.txt")) == read(os.path.join(lin, "r.txt")))


screen_to_a_file("name asked at the console, screen to a file", motor[:1] + ["r.txt"] + motor[1:])


def write_only_screen(code_page):
    """The console's screen opened for writing only: still a console, shown
    its text in UTF-16, not the code page 866 bytes."""
    name = f"write-only screen at code page {code_page}"
    typed = answers("cylinder.txt")
    with tempfile.TemporaryDirectory() as lin, tempfile.TemporaryDirectory() as win:
        terminal, status = linux_terminal(["r.txt"], typed, lin)
        console, console_status = terminal_run(
            [wine, helper, str(code_page), str(code_page), "--write-only-screen", program, "r.txt"], typed, "\r", win)
        expected = terminal.decode("utf-8", errors="replace")
        text, _ = without_echo(shown(console), expected, typed)
        check(f"{name}: what the console shows", text == expected, f"\n--- expected\n{expected!r}\n--- shown\n{text!r}")
        check(f"{name}: the status", console_status == status, f"{console_status} and {status}")


write_only_screen(437)


def design_at_console(code_page):
    """--design's standard error at a console: the reason of no standard
    design, the check block and the alternatives all show as Russian text, as
    the Linux program's code page 866 bytes read in that code page (Python's
    own decoder); the answers go to a file."""
    name = f"--design at a console of code page {code_page}"
    cylinder = ('{"actuator": "cylinder", "mode": "pulling", "p": 10, "f": 50, "v": 0.1, "kzu": 1.2, "kzc": 1.1, '
                '"nob": 0.92, "rg": 900, "nyu": 40, "lbc": %s, "lhp": 5, "lcl": 3, "kmhp": 10, "kmcl": 6}\n')
    for what, lbc, args in (("no standard design", 200, ["--design", "r.json"]),
                            ("the alternatives", 1, ["--check", "--design", "r.json"])):
        with tempfile.TemporaryDirectory() as lin, tempfile.TemporaryDirectory() as win:
            for folder in (lin, win):
                with open(os.path.join(folder, "r.json"), "w") as f:
                    f.write(cylinder % lbc)
            run = subprocess.run([linux, *args], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, cwd=lin)
            expected = run.stderr.decode("cp866")
            console, status = terminal_run(
                ["sh", "-c", 'exec "$0" "$@" >answers.txt', wine, helper, str(code_page), str(code_page), program, *args],
                [], "\r", win)
            # The console wraps its lines at 80 columns and ends each with CR LF:
            # the characters are compared without the line breaks.
            text = re.sub("\x1b\\[K|\r|\n", "", shown(console))
            expected = re.sub("\r|\n", "", expected)
            check(f"{name}, {what}: the Russian text shown", text == expected,
                  f"\n--- expected\n{expected[-400:]!r}\n--- shown\n{text[-400:]!r}")
            check(f"{name}, {what}: the status", status == run.returncode, f"{status} and {run.returncode}")


design_at_console(437)

print("console runs:", "all as expected" if failures == 0 else f"{failures} failed")
sys.exit(1 if failures else 0)
