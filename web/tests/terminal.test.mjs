// node web/cli.mjs at a pseudo-terminal against the native program: each
// answer is typed only when its question has appeared, so a run that held its
// prompts back until it had read its input never gets an answer and is caught
// as hung. The whole terminal (prompts, results, the echo of what was typed),
// standard error, exit status and report are the native program's, byte for
// byte. Run directly by node (not node --test), so that a system without
// python3 or pseudo-terminals is reported to CTest as skipped (status 77).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { cutBefore, withAnswer } from './fault_runs.mjs';
import { cli, example, folderContents, nativeProgram, pageDir, runNative, tempDir } from './programs.mjs';

const harness = path.join(path.dirname(fileURLToPath(import.meta.url)), 'terminal_run.py');
const probe = spawnSync('python3', [harness, '--probe']);
if (probe.error || probe.status !== 0) {
  console.log(`skipped: no python3 or no pseudo-terminal (${probe.error?.code ?? `status ${probe.status}`})`);
  process.exit(77);
}

const ctrlD = '\x04';  // the terminal's end of input

/// What the terminal shows last before the program reads the answer after
/// `typed`, found from the native program's redirected screen when its input
/// ends there: the question's last line and, at a terminal, the line end that
/// the program writes before it reads; the report name's question has none.
/// Null when the screen did not grow since `before` (the answer continues a
/// request).
function questionAfter(args, typed, before) {
  const r = runNative(args, Buffer.from(typed, 'latin1'), tempDir());
  const screen = new TextDecoder('ibm866').decode(r.stdout);
  const needsMore = r.stderr.toString('latin1').includes('F6501');
  const lines = screen.split('\r\n').filter((l) => l.trim() !== '');
  const last = lines[lines.length - 1];
  const question = screen === before ? null : last.endsWith('? ') ? last : `${last}\r\n`;
  return { screen, needsMore, question };
}

/// The typing of a run: each answer line after the question it answers, and
/// Ctrl-D where the run still asks after the last line. Lines after the run has
/// ended (on a fault) are not typed.
function stepsFor(args, answers) {
  const lines = answers.toString('latin1').split('\n');
  if (lines[lines.length - 1] === '') lines.pop();
  const steps = [];
  let typed = '';
  let before = null;
  for (const line of [...lines, null]) {
    const { screen, needsMore, question } = questionAfter(args, typed, before);
    if (!needsMore) break;
    steps.push({ wait: question, send: line === null ? ctrlD : `${line}\n` });
    if (line === null) break;
    typed += `${line}\n`;
    before = screen;
  }
  return steps;
}

function atTerminal(program, args, steps, cwd, nonblockingInput) {
  const argv = program === 'native' ? [nativeProgram, ...args] : [process.execPath, cli, ...args];
  const env = { ...process.env, LC_ALL: 'C.UTF-8', HYDRODRIVE_CHARSET: 'utf-8',
    HYDRODRIVE_MODULE: path.join(pageDir, 'hydrodrive.js') };
  const r = spawnSync('python3', [harness], {
    input: JSON.stringify({ argv, cwd, env, steps, nonblockingInput, timeout: 60 }),
    timeout: 300_000,
  });
  if (r.error) throw r.error;
  assert.equal(r.status, 0, r.stderr.toString());
  const out = JSON.parse(r.stdout.toString());
  return { ...out, transcript: Buffer.from(out.transcript, 'base64'), stderr: Buffer.from(out.stderr, 'base64') };
}

const motor = example('motor');
const pressure = motor.subarray(0, motor.indexOf('\n') + 1);
const afterPressure = motor.subarray(motor.indexOf('\n') + 1);
const afterType = afterPressure.subarray(afterPressure.indexOf('\n') + 1);

const cases = [
  { name: 'motor example', args: ['r.txt'], answers: motor },
  { name: 'cylinder example', args: ['r.txt'], answers: example('cylinder') },
  { name: 'the name asked for', args: [],
    answers: Buffer.concat([pressure, Buffer.from('\nr.txt\n'), afterPressure]) },
  { name: 'rejected type answers', args: ['r.txt'], answers: Buffer.concat([pressure, Buffer.from('3\n0\n2\n'), afterType]) },
  { name: 'a request over two lines', args: ['r.txt'], answers: withAnswer('motor', 4, '0.112\n25 0.95') },
  { name: 'a malformed real ends the run', args: ['r.txt'], answers: withAnswer('motor', 3, '1.5.3') },
  { name: 'end of input typed at the line lengths', args: ['r.txt'], answers: cutBefore('motor', 8) },
  { name: 'the report on the console', args: ['CON'], answers: motor },
  { name: 'non-blocking terminal input', args: ['r.txt'], answers: motor, nonblockingInput: true },
];

// A program that holds its prompts back makes every run wait out the time-out;
// after the first such run the others fail at once.
let hungBefore = null;

for (const c of cases) {
  test(`terminal: ${c.name}`, () => {
    assert.equal(hungBefore, null, `not run: the run "${hungBefore}" hung at the terminal`);
    const steps = stepsFor(c.args, c.answers);
    assert.ok(steps.length > 2 && steps[0].wait, `${c.name}: the run asks its questions`);
    const nativeDir = tempDir();
    const cliDir = tempDir();
    const want = atTerminal('native', c.args, steps, nativeDir, c.nonblockingInput);
    assert.equal(want.hung, null, `${c.name}: the native run answered every question`);
    const got = atTerminal('cli', c.args, steps, cliDir, c.nonblockingInput);
    if (got.hung !== null) hungBefore = c.name;
    const missing = got.hung === steps.length ? 'the end of the run' : `the question for answer ${got.hung}`;
    assert.equal(got.hung, null, `${c.name}: ${missing} never came; the terminal showed:\n${got.transcript.toString()}`);
    assert.equal(got.status, want.status, `${c.name}: status`);
    assert.deepEqual(got.transcript.toString(), want.transcript.toString(), `${c.name}: terminal`);
    assert.deepEqual(got.stderr, want.stderr, `${c.name}: standard error`);
    assert.deepEqual(folderContents(cliDir), folderContents(nativeDir), `${c.name}: files`);
  });
}
