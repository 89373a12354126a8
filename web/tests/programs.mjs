// The programs the web tests compare: the native build, the command-line
// wrapper of the module, and the module itself; each run in a folder of its own.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');

/// The native program: HYDRODRIVE_NATIVE, else the README's build of it.
export const nativeProgram = process.env.HYDRODRIVE_NATIVE || path.join(repo, 'build', 'hydrodrive');

/// The folder of the built page: HYDRODRIVE_PAGE, else the documented build's.
export const pageDir = process.env.HYDRODRIVE_PAGE || path.join(repo, 'build-web', 'page');

export const cli = path.join(repo, 'web', 'cli.mjs');

export function example(name) {
  return fs.readFileSync(path.join(repo, 'examples', `${name}.txt`));
}

const madeDirs = [];
process.on('exit', () => madeDirs.forEach((dir) => fs.rmSync(dir, { recursive: true, force: true })));

/// A new empty folder, removed when the process ends.
export function tempDir() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'hydrodrive-web-'));
  madeDirs.push(dir);
  return dir;
}

function outcome(r) {
  if (r.error) throw r.error;
  return { status: r.status, stdout: r.stdout, stderr: r.stderr };
}

/// The native program run in `cwd` on the answer bytes.
export function runNative(args, input, cwd) {
  return outcome(spawnSync(nativeProgram, args,
    { input, cwd, env: { ...process.env, HYDRODRIVE_CHARSET: '' }, maxBuffer: 256 * 1024 * 1024 }));
}

/// The command-line wrapper run in `cwd` on the answer bytes.
export function runCli(args, input, cwd) {
  const env = { ...process.env, HYDRODRIVE_MODULE: path.join(pageDir, 'hydrodrive.js') };
  return outcome(spawnSync(process.execPath, [cli, ...args], { input, cwd, env }));
}

/// Every file in a folder with its bytes, for comparing what two runs left behind.
export function folderContents(dir) {
  const out = {};
  for (const entry of fs.readdirSync(dir, { withFileTypes: true }).sort((a, b) => a.name.localeCompare(b.name))) {
    const p = path.join(dir, entry.name);
    out[entry.name] = entry.isDirectory() ? folderContents(p) : fs.readFileSync(p).toString('latin1');
  }
  return out;
}

/// Runs the same answers through the native program and through the wrapper,
/// each in a folder of its own (`prepare` gets the folder first), and asserts
/// the same status, standard output, standard error and files left; returns
/// the native run.
export function assertCliSameAsNative(args, answers, name, prepare = null) {
  const folder = () => {
    const dir = tempDir();
    prepare?.(dir);
    return dir;
  };
  const nativeDir = folder();
  const cliDir = folder();
  const want = runNative(args, answers, nativeDir);
  const got = runCli(args, answers, cliDir);
  assert.equal(got.status, want.status, `${name}: status`);
  assert.deepEqual(got.stdout, want.stdout, `${name}: standard output`);
  assert.deepEqual(got.stderr, want.stderr, `${name}: standard error`);
  assert.deepEqual(folderContents(cliDir), folderContents(nativeDir), `${name}: files`);
  return want;
}

/// The native program's standard error as text: redirected, it is code page
/// 866, read by Node's own decoder.
export function nativeErrorText(bytes) {
  return new TextDecoder('ibm866').decode(bytes);
}

/// A sentence of the page as code page 866 spells the characters it lacks
/// (the native program's error stream, src/io/cp866.cpp's table written out
/// again): the superscripts as digits, the signs, dashes and quotes in ASCII.
export function cp866Spelling(text) {
  const spelled = {
    '²': '2', '³': '3', '≥': '>=', '≤': '<=', '–': '-', '—': '-', '−': '-', '«': '"', '»': '"', '“': '"', '”': '"',
    '‘': "'", '’': "'", '…': '...', '×': 'x', 'µ': 'mk', 'μ': 'mk', '±': '+-', '≈': '~',
  };
  return [...text].map((ch) => spelled[ch] ?? ch).join('');
}

/// The native --design of a requirements object, written as a JSON file:
/// its status, the answers it prints, and each line it says on standard
/// error with the program's and the file's name taken off.
export function nativeDesign(requirements) {
  const dir = tempDir();
  fs.writeFileSync(path.join(dir, 'r.json'), JSON.stringify(requirements));
  const r = runNative(['--design', 'r.json'], '', dir);
  const said = nativeErrorText(r.stderr).split('\n').map((l) => l.replace(/^hydrodrive: r\.json: /, ''));
  return { status: r.status, answers: r.stdout.toString('latin1'), said };
}

/// The requirements of the examples, written by hand from their answers
/// (examples/*.txt, one question a line).
export const exampleRequirements = {
  cylinder: { p: 10, actuator: 'cylinder', mode: 'pulling', mounting: 'pinned', f: 50, v: 0.1, kzu: 1.2, kzc: 1.1,
    nob: 0.92, rpm: 1500, rg: 900, nyu: 40, lbc: 1, lhp: 5, lcl: 3, kmhp: 10, kmcl: 6 },
  motor: { p: 16, actuator: 'motor', m: 0.5, nm: 10, kzu: 1.1, kzc: 1.2, nob: 0.95, rpm: 1500, rg: 880, nyu: 30,
    lbc: 1.5, lhp: 6, lcl: 4, kmhp: 12, kmcl: 8 },
};
