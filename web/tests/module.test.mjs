// The WebAssembly module under Node against the native program: whole runs on
// the example answers and fault runs, byte for byte; the check of one field
// against the native reader; the figures against the native report.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { loadHydrodrive } from '../module.mjs';
import { faultRuns, withAnswer } from './fault_runs.mjs';
import { example, pageDir, runNative, tempDir } from './programs.mjs';

const hydrodrive = await loadHydrodrive(path.join(pageDir, 'hydrodrive.js'));

/// The native run with its report in r.txt of a new folder.
function nativeRun(answers) {
  const dir = tempDir();
  const r = runNative(['r.txt'], answers, dir);
  const file = path.join(dir, 'r.txt');
  return { ...r, report: fs.existsSync(file) ? fs.readFileSync(file) : null };
}

function moduleRun(answers) {
  return hydrodrive.run({ args: ['r.txt'], answers });
}

function assertSameRun(got, want, name) {
  assert.equal(got.status, want.status, `${name}: status`);
  assert.deepEqual(Buffer.from(got.screen), want.stdout, `${name}: screen`);
  assert.deepEqual(Buffer.from(got.errors), want.stderr, `${name}: errors`);
  if (want.report === null) {
    assert.equal(got.report, null, `${name}: no report`);
  } else {
    assert.notEqual(got.report, null, `${name}: a report`);
    assert.equal(Buffer.from(got.report.name).toString(), 'r.txt');
    assert.deepEqual(Buffer.from(got.report.bytes), want.report, `${name}: report`);
  }
}

const wholeRuns = [
  { name: 'cylinder example', answers: example('cylinder') },
  { name: 'motor example', answers: example('motor') },
  { name: 'cylinder example, pushing', answers: withAnswer('cylinder', 10, '4') },
];

for (const { name, answers } of [...wholeRuns, ...faultRuns]) {
  test(`module run: ${name}`, () => {
    const want = nativeRun(answers);
    assertSameRun(moduleRun(answers), want, name);
  });
}

// A run at the caller's own streams (as the command-line wrapper runs it): the
// report's bytes go out through write('report', ...), the same as the native
// report, and the result holds none of its own (report null), nor screen.
test('module run at the caller\'s streams: the report through write, none held', () => {
  for (const name of ['cylinder', 'motor']) {
    const answers = example(name);
    const want = nativeRun(answers);
    const written = { screen: [], errors: [], report: [] };
    let offset = 0;
    const got = hydrodrive.run({
      args: ['r.txt'],
      read: (max) => answers.subarray(offset, (offset = Math.min(answers.length, offset + max))),
      write: (stream, bytes) => (written[stream].push(Buffer.from(bytes)), ''),
      close: () => '',
    });
    assert.equal(got.status, want.status, `${name}: status`);
    assert.deepEqual(Buffer.concat(written.screen), want.stdout, `${name}: screen`);
    assert.deepEqual(Buffer.concat(written.report), want.report, `${name}: report`);
    assert.equal(got.report, null, `${name}: no report held`);
  }
});

test('fault runs end in a fault', () => {
  for (const { name, answers } of faultRuns) assert.notEqual(nativeRun(answers).status, 0, name);
});

// The field check says what the native reader says of the same text typed as
// the answer to the pressure (a real) and to the actuator type (an integer):
// the native run then ends at the end of its input (F6501) unless the text
// itself was refused.
const fieldTexts = ['16', '+1', '01', '.5', '1.5-3', '2+1', 'E5', '-', '1.5.3', '1E39', 'x', '1.0', '16#2', '#FF',
  '40#1', '16#1#2', '2147483648', '-2147483648', '(1)', "'1'"];

for (const integer of [false, true]) {
  test(`field check of ${integer ? 'an integer' : 'a real'} as the native reader`, () => {
    for (const text of fieldTexts) {
      const answers = integer ? `16\n${text}\n` : `${text}\n`;
      const native = runNative(['NUL'], Buffer.from(answers), tempDir());
      const check = hydrodrive.checkValue(text, integer);
      const frame = native.stderr.toString().trim();
      if (!frame.includes('F6501')) {
        assert.equal(check.outcome, 'fault', text);
        assert.equal(check.frame, frame, text);
      } else {
        assert.equal(check.outcome, 'value', `${text}: ${check.frame}`);
      }
    }
  });
}

test('field check: a field holds one value, blanks and tabs around it', () => {
  for (const [text, outcome, value] of [['', 'empty'], ['  ', 'empty'], ['\t', 'empty'], [' \t ', 'empty'],
    [' 1.5 ', 'value', 1.5], ['\t5', 'value', 5], ['5\t', 'value', 5], [' \t-2\t ', 'value', -2],
    ['1 2', 'several'], ['1\t2', 'several'], ['1,5', 'several'], ['1/', 'several'], ['2*3', 'several'],
    [',', 'several']]) {
    const check = hydrodrive.checkValue(text, false);
    assert.equal(check.outcome, outcome, JSON.stringify(text));
    if (value !== undefined) assert.equal(check.value, value, JSON.stringify(text));
  }
});

// The figures are the values the program computed: each one, shown in its
// field as the native report shows it, reads back within half the last place.
function assertShownAs(value, shown, where) {
  const decimals = (shown.split('.')[1] || '').length;
  assert.ok(Math.abs(value - Number(shown)) <= 0.5 * 10 ** -decimals * 1.0001, `${where}: ${value} shown as ${shown}`);
}

function reportLines(report) {
  return Buffer.from(hydrodrive.utf8Of(report)).toString('utf8').split('\r\n');
}

test('figures: the pump and cylinder tables as the native report shows them', () => {
  for (const { name, answers } of wholeRuns) {
    if (name.startsWith('motor')) continue;
    const { figures } = moduleRun(answers);
    const lines = reportLines(nativeRun(answers).report);
    const pumpRows = lines.filter((l) => /^\s+\S+\s+\(\s*\d+ \)\s+\S+\s+\(\s*\S+ \)$/.test(l));
    assert.equal(figures.pumpTable.length, 12);
    assert.deepEqual(figures.pumpTable.map((r) => r.nmin), [700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800]);
    figures.pumpTable.forEach((row, i) => {
      const [n, nmin, g, gcm] = pumpRows[i].replace(/[()]/g, ' ').trim().split(/\s+/);
      assertShownAs(row.n, n, `${name} pump row ${i}`);
      assert.equal(row.nmin, Number(nmin));
      assertShownAs(row.g, g, `${name} pump row ${i}`);
      assertShownAs(row.gcm, gcm, `${name} pump row ${i}`);
    });
    const header = lines.findIndex((l) => l.includes('FI=DШT/DП'));
    const cylinderRows = lines.slice(header + 2, header + 9);
    assert.equal(figures.cylinderTable.length, 7);
    figures.cylinderTable.forEach((row, i) => {
      const shown = cylinderRows[i].trim().split(/\s+/);
      ['fi', 'dp1', 'dsht1', 'dp2', 'dsht2', 'dpcp'].forEach((key, k) => assertShownAs(row[key], shown[k], `${name} row ${i} ${key}`));
    });
    assert.equal(figures.actuator, 'cylinder');
    assert.equal(figures.mode, name.endsWith('pushing') ? 'pushing' : 'pulling');
  }
});

test('figures: the motor volumes and line figures as the native report shows them', () => {
  const answers = example('motor');
  const { figures } = moduleRun(answers);
  const text = reportLines(nativeRun(answers).report).join('\n');
  assert.equal(figures.actuator, 'motor');
  assert.equal(figures.cylinderTable.length, 0);
  for (const [key, label] of [['ggm1', 'GГM1='], ['ggm2', 'GГM2='], ['ggmcp', 'GГMCP='], ['qhd', 'QHД='],
    ['re1', 'RE1='], ['l2', 'L2='], ['plhp', 'PLHП='], ['pmcl', 'PMCЛ='], ['php', 'PHП='], ['pcl', 'PCЛ='],
    ['v1', 'V1='], ['dhp', 'DHП='], ['nh', 'NH=']]) {
    const shown = text.match(new RegExp(`${label}\\s*(-?[\\d.]+)`));
    assert.ok(shown, label);
    assertShownAs(figures.values[key], shown[1], label);
  }
});

test('the question a fault run stopped at', () => {
  for (const [answers, question] of [[withAnswer('motor', 0, 'x'), 'pressure'], [withAnswer('motor', 1, '1.'), 'type'],
    [withAnswer('motor', 0, '0'), 'safety'], [withAnswer('cylinder', 7, '900 0'), 'fluid'],
    [withAnswer('cylinder', 10, '4.'), 'mode'], [withAnswer('motor', 6, '0 28 40'), 'diameters']]) {
    assert.equal(moduleRun(answers).lastQuestion, question);
  }
});

// The program's code page 866 table against Node's own decoder of it, byte by
// byte. Node's decoder (ICU's IBM table) reads three control bytes of the lower
// half as the IBM PC shows them (0x1A, 0x1C, 0x7F rotated); the program keeps
// the lower half as ASCII, as the Encoding Standard does: the browser's decoder
// checks all 256 bytes (charset.test.mjs).
test('code page 866: the upper half as an independent decoder reads it', () => {
  const decoder = new TextDecoder('ibm866');
  for (let byte = 0x80; byte < 0x100; ++byte) {
    const got = Buffer.from(hydrodrive.utf8Of(Uint8Array.of(byte))).toString('utf8');
    const want = decoder.decode(Uint8Array.of(byte));
    assert.equal(got, want, `byte 0x${byte.toString(16)}`);
  }
});
