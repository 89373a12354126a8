#!/usr/bin/env node
// hydrodrive compiled to WebAssembly, for scripts and cross-checks. It runs as
// the program built for this system does: each answer is read from standard
// input when the run asks for it, the screen, the fault messages and the report
// (in the working folder) are written as the run goes, and it ends with the
// program's exit status. Standard input and output are used only through
// synchronous reads and writes on their descriptors, so that Node never makes
// them non-blocking and nothing is held back.
import fs from 'node:fs';
import tty from 'node:tty';

import { loadHydrodrive } from './module.mjs';

const usage = `Usage: node web/cli.mjs [REPORT-FILE] < answers.txt

Runs hydrodrive, compiled to WebAssembly, on the answers read from standard
input as the run asks for them, with the same standard output, standard error
and exit status as the program built for this system. The report (code page
866, lines ended by CR LF) goes to REPORT-FILE, or to the name asked for after
the first answer; the device names NUL, PRN, LPT1, COM1, AUX and LINE reach /dev/null, /dev/lp0 and
/dev/ttyS0, and CON, USER and ERR the screen and standard error.
At a terminal the screen is shown in UTF-8 (HYDRODRIVE_CHARSET=cp866: as it is).
`;

const { O_RDWR, O_WRONLY, O_CREAT, O_EXCL, O_NOCTTY, O_NONBLOCK } = fs.constants;

/// The device node behind each device name.
const deviceNodes = {
  NUL: '/dev/null', PRN: '/dev/lp0', LPT1: '/dev/lp0', COM1: '/dev/ttyS0', AUX: '/dev/ttyS0', LINE: '/dev/ttyS0',
};

/// Opens the report's file or device as the program does: an existing file is
/// opened and emptied, a missing one created exclusively. Returns the descriptor.
function openReport(name, device) {
  if (device) return fs.openSync(deviceNodes[name], O_WRONLY | O_NOCTTY | O_NONBLOCK);
  let fd;
  try {
    fd = fs.openSync(name, O_RDWR | O_NOCTTY);
  } catch (e) {
    if (e.code !== 'ENOENT') throw e;
    fd = fs.openSync(name, O_RDWR | O_CREAT | O_EXCL | O_NOCTTY, 0o666);
  }
  try {
    if (fs.fstatSync(fd).isFile()) fs.ftruncateSync(fd, 0);
  } catch (e) {
    fs.closeSync(fd);
    throw e;
  }
  return fd;
}

/// Waits a little before trying a descriptor again that had nothing to give or
/// no room (EAGAIN: it was left non-blocking by another program).
const pause = new Int32Array(new SharedArrayBuffer(4));
function waitForDescriptor() {
  Atomics.wait(pause, 0, 0, 10);
}

/// Writes all bytes to fd as the program's own writes do; throws the system's error.
function writeAll(fd, bytes) {
  for (let done = 0; done < bytes.length;) {
    try {
      done += fs.writeSync(fd, bytes, done);
    } catch (e) {
      if (e.code === 'EAGAIN') waitForDescriptor();
      else if (e.code !== 'EINTR') throw e;
    }
  }
}

/// Reads what standard input has, up to max bytes, waiting for it; no bytes at
/// the end of input. A failing keyboard is the end of input, as for the program.
function readKeyboard(max) {
  const buf = Buffer.alloc(max);
  for (;;) {
    try {
      return buf.subarray(0, fs.readSync(0, buf, 0, max, null));
    } catch (e) {
      if (e.code === 'EAGAIN') waitForDescriptor();
      else if (e.code !== 'EINTR') return buf.subarray(0, 0);
    }
  }
}

/// The error name of what `step` threw, or '' when it went through.
function errnoOf(step) {
  try {
    step();
    return '';
  } catch (e) {
    return e.code || 'EIO';
  }
}

/// Whether the screen is shown in UTF-8: at a terminal, unless told it shows code page 866.
function screenInUtf8() {
  return tty.isatty(1) && (process.env.HYDRODRIVE_CHARSET || '').toLowerCase() !== 'cp866';
}

async function main() {
  const args = process.argv.slice(2);
  const hydrodrive = await loadHydrodrive();
  if (args.length === 1 && (args[0] === '--help' || args[0] === '--version')) {
    // A screen that refuses the text ends the program with status 1 and says
    // so on standard error, as the program does.
    const help = args[0] === '--help';
    const code = errnoOf(() => writeAll(1, Buffer.from(help ? usage : `hydrodrive ${hydrodrive.version()}\n`)));
    if (!code) return 0;
    const what = help ? 'usage' : 'version';
    errnoOf(() => writeAll(2, Buffer.from(`hydrodrive: cannot write the ${what}: ${hydrodrive.plainReasonNamed(code)}\n`)));
    return 1;
  }
  // The screen, standard error and the report's descriptor once it is open.
  const descriptors = { screen: 1, errors: 2, report: null };
  const result = hydrodrive.run({
    args: args.map((a) => Buffer.from(a)),
    consoleShared: tty.isatty(0) && tty.isatty(1),
    utf8Screen: screenInUtf8(),
    read: readKeyboard,
    write: (stream, bytes) => errnoOf(() => writeAll(descriptors[stream], bytes)),
    close: (stream) => errnoOf(() => {
      const fd = descriptors[stream];
      descriptors[stream] = null;
      fs.closeSync(fd);
    }),
    openReport(nameBytes, device) {
      try {
        descriptors.report = openReport(device ? Buffer.from(nameBytes).toString('latin1') : Buffer.from(nameBytes), device);
        return '';
      } catch (e) {
        return e.code || 'EINVAL';
      }
    },
  });
  return result.status;
}

process.exitCode = await main();
