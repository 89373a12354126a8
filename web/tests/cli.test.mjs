// node web/cli.mjs against the native program: the same standard output,
// standard error, exit status and files left in the working folder, for the
// example runs, fault runs, every way the report's name can go and writes that
// the system refuses.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { faultRuns } from './fault_runs.mjs';
import { assertCliSameAsNative, cli, example, folderContents, nativeProgram, pageDir, runCli, runNative, tempDir } from './programs.mjs';

/// The wrapper and the native program on the same answers, `prepare` getting
/// each one's folder first.
const assertSameAsNative = (args, answers, prepare, name) => assertCliSameAsNative(args, answers, name, prepare);

const motor = example('motor');
const motorAfterPressure = motor.subarray(motor.indexOf('\n') + 1);
const pressure = motor.subarray(0, motor.indexOf('\n') + 1);

const reportCases = [
  { name: 'cylinder example into a new file', args: ['r.txt'], answers: example('cylinder') },
  { name: 'motor example into a new file', args: ['r.txt'], answers: motor },
  { name: 'an existing longer file is replaced', args: ['r.txt'], answers: motor,
    prepare: (d) => fs.writeFileSync(path.join(d, 'r.txt'), 'x'.repeat(20000)) },
  { name: 'a file in a subfolder', args: ['sub/r.txt'], answers: motor, prepare: (d) => fs.mkdirSync(path.join(d, 'sub')) },
  { name: 'a folder as the name', args: ['adir'], answers: motor, prepare: (d) => fs.mkdirSync(path.join(d, 'adir')) },
  { name: 'a missing folder', args: ['missing/r.txt'], answers: motor },
  { name: 'blanks around the name', args: ['  r.txt  '], answers: motor },
  { name: 'the null device by its name', args: ['nul.txt'], answers: motor },
  { name: 'the console as the report', args: ['CON'], answers: motor },
  { name: 'standard error as the report', args: ['err'], answers: motor },
  { name: 'a device node as a file name', args: ['/dev/null'], answers: motor },
  { name: 'the name asked for after blank answers', args: [],
    answers: Buffer.concat([pressure, Buffer.from('\n   \nasked.txt\n'), motorAfterPressure]) },
  { name: 'an empty argument: the name asked for', args: [''],
    answers: Buffer.concat([pressure, Buffer.from('asked.txt\n'), motorAfterPressure]) },
  { name: 'the name asked for and input ending', args: [], answers: pressure },
  { name: 'a fault after the report opened keeps its lines', args: ['r.txt'], answers: faultRuns[0].answers },
  { name: 'only the first argument names the report', args: ['r.txt', 'other.txt'], answers: motor },
];

for (const c of reportCases) {
  test(`cli: ${c.name}`, () => assertSameAsNative(c.args, c.answers, c.prepare, c.name));
}

test('cli: fault runs', () => {
  for (const { name, answers } of faultRuns) assertSameAsNative(['r.txt'], answers, undefined, name);
});

test('cli: --version', () => {
  const want = runNative(['--version'], '', tempDir());
  const got = runCli(['--version'], '', tempDir());
  assert.equal(got.status, 0);
  assert.deepEqual(got.stdout, want.stdout);
});

// Writes that the system refuses as the run goes, set up by the shell before it
// starts the program: a screen pipe that nobody reads any more (EPIPE on its
// first write) and a file size limit that the report's second block passes
// (EFBIG). Both programs run under the same shell line.
const refusals = [
  { name: 'a screen pipe without a reader',
    shell: 'mkfifo f && exec 3<>f && exec 4>f && exec 3<&- && rm f && exec "$@" 1>&4 4>&-' },
  { name: 'a report over the file size limit', shell: 'ulimit -f 2 && exec "$@"' },
];

function underShell(shell, argv, input, cwd) {
  const r = spawnSync('sh', ['-c', shell, 'sh', ...argv], { input, cwd,
    env: { ...process.env, HYDRODRIVE_CHARSET: '', HYDRODRIVE_MODULE: path.join(pageDir, 'hydrodrive.js') } });
  if (r.error) throw r.error;
  return r;
}

for (const { name, shell } of refusals) {
  test(`cli: ${name}`, () => {
    const nativeDir = tempDir();
    const cliDir = tempDir();
    const want = underShell(shell, [nativeProgram, 'r.txt'], motor, nativeDir);
    const got = underShell(shell, [process.execPath, cli, 'r.txt'], motor, cliDir);
    assert.notEqual(want.status, 0, `${name}: the native run was refused`);
    assert.equal(got.status, want.status, `${name}: status`);
    assert.deepEqual(got.stdout, want.stdout, `${name}: standard output`);
    assert.deepEqual(got.stderr, want.stderr, `${name}: standard error`);
    assert.deepEqual(folderContents(cliDir), folderContents(nativeDir), `${name}: files`);
  });
}
