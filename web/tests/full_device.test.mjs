// node web/cli.mjs with the report on a full device (/dev/full) against the
// native program: the run stops at the block that could not be written, with
// the program's own fault frame, and a fault that came first keeps its status.
// Also the usage and version texts on a full screen.
// Run directly by node (not node --test), so that a system without /dev/full
// is reported to CTest as skipped (status 77).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { faultRuns } from './fault_runs.mjs';
import { assertCliSameAsNative, cli, example, folderContents, nativeProgram, pageDir, runCli, runNative, tempDir } from './programs.mjs';
import { randomRuns } from './random_runs.mjs';

const fullDevice = '/dev/full';
if (!fs.existsSync(fullDevice)) {
  console.log(`skipped: this system has no ${fullDevice}`);
  process.exit(77);
}


const motor = example('motor');
const pressure = motor.subarray(0, motor.indexOf('\n') + 1);
const afterPressure = motor.subarray(motor.indexOf('\n') + 1);

test('full device: whole runs stop at the block that could not be written', () => {
  for (const name of ['cylinder', 'motor']) {
    const want = assertCliSameAsNative([fullDevice], example(name), name);
    // The reference itself ends on the write fault, before the end of the run.
    assert.equal(want.status, 1, name);
    assert.match(want.stderr.toString('latin1'), /F6422/, name);
    assert.doesNotMatch(want.stdout.toString('latin1'), /Stop - Program terminated/, name);
  }
});

test('full device: the name typed at the question', () => {
  assertCliSameAsNative([], Buffer.concat([pressure, Buffer.from(`${fullDevice}\n`), afterPressure]), 'typed name');
});

test('full device: a fault before the report\'s first block keeps its status', () => {
  const zeroPressure = faultRuns.find((r) => r.name.startsWith('zero pressure'));
  const want = assertCliSameAsNative([fullDevice], zeroPressure.answers, zeroPressure.name);
  assert.equal(want.status, 131);
  const errors = want.stderr.toString('latin1');
  assert.ok(errors.indexOf('M6103') >= 0 && errors.indexOf('M6103') < errors.indexOf('F6422'), errors);
});

test('full device: fault runs', () => {
  for (const { name, answers } of faultRuns) assertCliSameAsNative([fullDevice], answers, name);
});

test('full device: random runs', () => {
  for (const { name, answers } of randomRuns(40)) assertCliSameAsNative([fullDevice], answers, name);
});

// The usage texts differ (each names its own command); what the full screen
// makes of them does not.
test('full device: --help and --version on a full screen', () => {
  const screen = fs.openSync(fullDevice, 'w');
  try {
    for (const option of ['--help', '--version']) {
      const run = (argv) => spawnSync(argv[0], [...argv.slice(1), option], {
        stdio: ['ignore', screen, 'pipe'], env: { ...process.env, HYDRODRIVE_MODULE: path.join(pageDir, 'hydrodrive.js') } });
      const want = run([nativeProgram]);
      const got = run([process.execPath, cli]);
      assert.equal(want.status, 1, `${option}: the native status`);
      assert.equal(got.status, want.status, `${option}: status`);
      assert.deepEqual(got.stderr, want.stderr, `${option}: standard error`);
    }
  } finally {
    fs.closeSync(screen);
  }
});
