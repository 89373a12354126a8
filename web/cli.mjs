#!/usr/bin/env node
// hydrodrive compiled to WebAssembly, for scripts and cross-checks. The answers
// are read from standard input to its end; then the run writes the screen to
// standard output and the fault messages to standard error, leaves the report in
// the working folder and ends with the program's exit status.
import fs from 'node:fs';

import { loadHydrodrive } from './module.mjs';

const usage = `Usage: node web/cli.mjs [REPORT-FILE] < answers.txt

Runs hydrodrive, compiled to WebAssembly, on the answers read from standard
input to its end, with the same standard output, standard error and exit status
as the program built for this system. The report (code page 866, lines ended by
CR LF) goes to REPORT-FILE, or to the name asked for after the first answer; the
device names NUL, PRN, LPT1, COM1, AUX and LINE reach /dev/null, /dev/lp0 and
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

function writeAll(fd, bytes) {
  for (let done = 0; done < bytes.length;) done += fs.writeSync(fd, bytes, done);
}

/// Whether the screen is shown in UTF-8: at a terminal, unless told it shows code page 866.
function screenInUtf8() {
  return process.stdout.isTTY && (process.env.HYDRODRIVE_CHARSET || '').toLowerCase() !== 'cp866';
}

async function main() {
  const args = process.argv.slice(2);
  const hydrodrive = await loadHydrodrive();
  if (args.length === 1 && (args[0] === '--help' || args[0] === '--version')) {
    process.stdout.write(args[0] === '--help' ? usage : `hydrodrive ${hydrodrive.version()}\n`);
    return 0;
  }
  let report = null;  // the descriptor the run's report was opened on
  const result = hydrodrive.run({
    args: args.map((a) => Buffer.from(a)),
    answers: fs.readFileSync(0),
    openReport(nameBytes, device) {
      try {
        report = openReport(device ? Buffer.from(nameBytes).toString('latin1') : Buffer.from(nameBytes), device);
        return '';
      } catch (e) {
        return e.code || 'EINVAL';
      }
    },
  });
  let status = result.status;
  if (report !== null) {
    try {
      if (result.report) writeAll(report, result.report.bytes);
      fs.closeSync(report);
    } catch (e) {
      process.stderr.write(`hydrodrive: the report could not be written: ${e.code || e.message}\n`);
      status = 1;
    }
  }
  process.stdout.write(screenInUtf8() ? hydrodrive.utf8Of(result.screen) : result.screen);
  process.stderr.write(result.errors);
  return status;
}

// A reader of the screen that went away ends the output as it ends the program's.
process.stdout.on('error', (e) => {
  if (e.code !== 'EPIPE') throw e;
  process.stderr.write('\r\nrun interrupted: the screen is gone (broken pipe)\r\n');
  process.exitCode = 141;
});

process.exitCode = await main();
