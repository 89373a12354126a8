// The page as a file to work in, in headless Chromium against the native
// program: a slip of units leads the fault box and the summary with its field;
// each field's label gives its usual range and a value outside it, or one the
// program cannot run with, is told as it is typed; the smaller mends (the
// stale mark beside the charts, a note under one field moving another, the
// error words' font, the focus after the results are cleared, the status of a
// run the checks warn on, the 1000 rev/min pump suggestion). Run directly (not
// under --test): without Chromium it ends with status 77, which CTest counts
// as skipped.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { withAnswer } from './fault_runs.mjs';
import { fieldAt, nativeRun, openPage, pageSuite, runForm, typeInto, untilShown, ruNumber } from './page_driver.mjs';

const suite = pageSuite();

/// The label text of the k-th field of a shown question, and its input's selector.
async function labelOf(page, question, k) {
  const selector = await fieldAt(page, question, k);
  return page.$eval(`label[for="${selector.slice(1)}"]`, (e) => e.textContent.replace(/\s+/g, ' '));
}

async function bandNote(page, selector) {
  return page.$eval(`${selector}-band`, (e) => ({ text: e.textContent, kind: e.dataset.kind }));
}

// A slip of units in one pump or fluid answer of the cylinder example; the
// field that slipped is the one planted, and the run's checks must lead with it.
const kSlips = [
  { name: 'GH typed in cm³ (32)', question: 'pump', k: 0, text: '32', field: 'GH' },
  { name: 'NHД typed in rev/min (1500)', question: 'pump', k: 1, text: '1500', field: 'NHД' },
  { name: 'NОБ typed in per cent (92)', question: 'pump', k: 2, text: '92', field: 'NОБ' },
  { name: 'the density typed in g/cm³ (0.9)', question: 'fluid', k: 0, text: '0.9', field: 'RG' },
  { name: 'the viscosity typed in m²/s (0.00004)', question: 'fluid', k: 1, text: '0.00004', field: 'NЮ' },
];

test('a slip of units leads the fault box and the summary with the field that slipped', async () => {
  const page = await openPage(suite.browser);
  for (const s of kSlips) {
    await page.click('#fill');
    const input = await fieldAt(page, s.question, s.k);
    await typeInto(page, input, s.text);
    await runForm(page);
    const seen = await page.evaluate(() => {
      const links = (sel) => [...document.querySelectorAll(`${sel} .field-link`)].map((a) => a.textContent);
      return {
        fault: !document.getElementById('fault').hidden,
        faultCause: document.getElementById('fault-cause').hidden ? null : links('#fault-cause'),
        stageLinks: links('#fault-stage'),
        summaryCause: document.getElementById('summary-cause').hidden ? null : links('#summary-cause'),
        leadsSummary: document.getElementById('summary-cause').compareDocumentPosition(document.getElementById('summary-list')) === 4,
      };
    });
    assert.deepEqual(seen.summaryCause, [s.field], `${s.name}: the summary's lead`);
    assert.ok(seen.leadsSummary, `${s.name}: the cause stands above the summary's figures`);
    if (seen.fault) {
      assert.deepEqual(seen.faultCause, [s.field], `${s.name}: the fault box's lead`);
      if (seen.stageLinks.length) assert.equal(seen.stageLinks[0], s.field, `${s.name}: the likeliest field first`);
    }
    // The lead's link goes to the field itself.
    await page.click('#summary-cause .field-link');
    assert.equal(await page.evaluate(() => `#${document.activeElement.id}`), input, `${s.name}: the link focuses the field`);
  }
  await page.close();
});

test('GH in cm³: the run stops on M6201, and the fault box names GH first; the delivery is marked', async () => {
  const page = await openPage(suite.browser);
  const gh = await fieldAt(page, 'pump', 0);
  await typeInto(page, gh, '32');
  // The native program stops on it too: the test is about the fault box.
  const native = nativeRun(withAnswer('cylinder', 4, '32 25 0.92'));
  assert.match(native.stderr.toString(), /M6201/);
  await runForm(page);
  const seen = await page.evaluate(() => ({
    first: document.querySelector('#fault-stage .field-link')?.textContent,
    all: [...document.querySelectorAll('#fault-stage .field-link')].map((a) => a.textContent),
    causeAbove: document.getElementById('fault-cause').compareDocumentPosition(document.getElementById('fault-frame')) === 4,
    marked: [...document.querySelectorAll('#summary-list .line')].filter((l) => l.querySelector('.mark')).map((l) => l.dataset.name),
  }));
  assert.equal(seen.first, 'GH');
  assert.equal(seen.all.filter((f) => f === 'GH').length, 1, 'GH named once');
  assert.ok(seen.causeAbove, 'the cause comes before the fault\'s frame');
  assert.ok(seen.marked.includes('QHД'), `the delivery of 736 dm³/s is marked: ${seen.marked}`);
  await page.close();
});

// The usual bands, as the checks cite them: the pump's displacements of GOST
// 13824-80 (1 to 4000 cm³), shaft speeds 300 to 6000 rev/min and efficiencies
// 0.5 to 1 (Bashta et al. 1982); the recommended line speeds of the same
// textbook (suction 0.5 to 1.5, drain 1.4 to 2.25 m/s; the pressure line 3.2
// to 5 m/s up to 16 MPa, 4 to 6.3 m/s up to 32 MPa); densities 700 to 1300
// kg/m³; viscosities 1 to 2000 cSt (ISO 3448).
const kLabels = [
  { question: 'pump', k: 0, band: '0.001 … 4 дм³' },
  { question: 'pump', k: 1, band: '5 … 100 об/с' },
  { question: 'pump', k: 2, band: '0.5 … 1' },
  { question: 'speeds', k: 0, band: '0.5 … 1.5 м/с' },
  { question: 'speeds', k: 1, band: '3.2 … 5 м/с при P = 10 МПа' },
  { question: 'speeds', k: 2, band: '1.4 … 2.25 м/с' },
  { question: 'fluid', k: 0, band: '700 … 1300 кг/м³' },
  { question: 'fluid', k: 1, band: '1 … 2000 сСт' },
];

// Fields with no band of the checks, whose zero stops the run (P, V and each
// D at 0 stop on M6103, below): their labels say the value must be above zero.
const kAboveZero = [
  { question: 'pressure', k: 0 }, { question: 'load', k: 1 },
  { question: 'diameters', k: 0 }, { question: 'diameters', k: 1 }, { question: 'diameters', k: 2 },
];

test('each banded label gives the checks\' usual range; the pressure line\'s follows P', async () => {
  const page = await openPage(suite.browser);
  for (const l of kLabels) {
    assert.ok((await labelOf(page, l.question, l.k)).includes(`обычно ${ruNumber(l.band)}`), `${l.question} ${l.k}: ${l.band}`);
  }
  for (const l of kAboveZero) assert.ok((await labelOf(page, l.question, l.k)).includes('(больше 0)'), `${l.question} ${l.k}`);
  await typeInto(page, await fieldAt(page, 'pressure', 0), '25');
  assert.ok((await labelOf(page, 'speeds', 1)).includes('обычно 4 … 6,3 м/с при P = 25 МПа'), 'at 25 MPa');
  await page.close();
});

// Values typed into the cylinder example's fields, with what the page must
// say: outside the usual band (the program takes it), or a value the program
// cannot run with and the fault it stops on (null: it runs on to figures
// without meaning), checked against the native program on the same answers.
const kTyped = [
  { name: 'VВС = 3', question: 'speeds', k: 0, text: '3', kind: 'outside', line: 5, answer: '3 4 2' },
  { name: 'VВС = 1', question: 'speeds', k: 0, text: '1', kind: '' },
  { name: 'VНП = 5.5 at 10 MPa', question: 'speeds', k: 1, text: '5.5', kind: 'outside' },
  { name: 'RG = 0.9', question: 'fluid', k: 0, text: '0.9', kind: 'outside' },
  { name: 'P = 0', question: 'pressure', k: 0, text: '0', kind: 'cannot', code: 'M6103', line: 0, answer: '0' },
  { name: 'P = -5', question: 'pressure', k: 0, text: '-5', kind: 'cannot', code: 'M6201', line: 0, answer: '-5' },
  { name: 'V = -0.1', question: 'load', k: 1, text: '-0.1', kind: 'cannot', code: 'M6201', line: 2, answer: '50 -0.1' },
  { name: 'V = 0', question: 'load', k: 1, text: '0', kind: 'cannot', code: 'M6103', line: 2, answer: '50 0' },
  { name: 'NОБ = 1.5', question: 'pump', k: 2, text: '1.5', kind: 'cannot', code: null, line: 4, answer: '0.032 25 1.5' },
  { name: 'NHД = -25', question: 'pump', k: 1, text: '-25', kind: 'cannot', code: 'M6201', line: 4, answer: '0.032 -25 0.92' },
  { name: 'D2 = 0', question: 'diameters', k: 1, text: '0', kind: 'cannot', code: 'M6103', line: 6, answer: '28 0 22' },
  { name: 'D1 = 0', question: 'diameters', k: 0, text: '0', kind: 'cannot', code: 'M6103', line: 6, answer: '0 16 22' },
  { name: 'D3 = 0', question: 'diameters', k: 2, text: '0', kind: 'cannot', code: 'M6103', line: 6, answer: '28 16 0' },
  { name: 'D2 = -16', question: 'diameters', k: 1, text: '-16', kind: 'cannot', code: null, line: 6, answer: '28 -16 22' },
  { name: 'NЮ = 0', question: 'fluid', k: 1, text: '0', kind: 'cannot', code: 'M6103', line: 7, answer: '900 0' },
  { name: 'VСЛ = 0', question: 'speeds', k: 2, text: '0', kind: 'cannot', code: 'M6103', line: 5, answer: '1.2 4 0' },
];

test('a value is told against its band and what the program can run with, as it is typed', async () => {
  const page = await openPage(suite.browser);
  for (const t of kTyped) {
    await page.click('#fill');
    const input = await fieldAt(page, t.question, t.k);
    await typeInto(page, input, t.text);
    const note = await bandNote(page, input);
    assert.equal(note.kind, t.kind, `${t.name}: ${note.text}`);
    assert.equal(await page.$eval(input, (e) => e.value), t.text, `${t.name}: the value is kept as typed`);
    if (t.kind === 'cannot') {
      const native = nativeRun(withAnswer('cylinder', t.line, t.answer));
      const code = (/run-time error (M\d{4})/.exec(native.stderr.toString()) || [])[1] || null;
      assert.equal(code, t.code, `${t.name}: the native program's fault`);
      if (t.code) assert.ok(note.text.includes(t.code), `${t.name}: the note names ${t.code}: ${note.text}`);
      else assert.match(note.text, /расчёт пройдёт/, `${t.name}: the note says the run goes on`);
      if (!t.code) assert.equal(native.status, 0, `${t.name}: the native run ends well`);
    }
  }
  await page.close();
});

test('the stale mark is a row above the charts, not a cell that squeezes them', async () => {
  const page = await openPage(suite.browser, 1280);
  await runForm(page);
  const widths = () => page.$$eval('.charts figure', (fs) => fs.map((f) => Math.round(f.getBoundingClientRect().width)));
  const fresh = await widths();
  await typeInto(page, await fieldAt(page, 'load', 0), '51');
  assert.equal(await page.$eval('#results', (e) => e.dataset.stale), 'true');
  assert.deepEqual(await widths(), fresh);
  await page.close();
});

test('a fault under V moves neither F\'s input nor its label; the error words are not in monospace', async () => {
  const page = await openPage(suite.browser);
  const f = await fieldAt(page, 'load', 0);
  const v = await fieldAt(page, 'load', 1);
  const top = () => page.$eval(f, (e) => e.getBoundingClientRect().top);
  const before = await top();
  await typeInto(page, v, 'x');
  assert.ok(await page.$eval(`${v}-fault`, (e) => e.textContent.length > 0), 'V has its fault');
  assert.equal(await top(), before);
  const font = await page.$eval(`${v}-fault .words`, (e) => getComputedStyle(e).fontFamily);
  assert.doesNotMatch(font, /mono/i);
  await page.close();
});

test('after the results are cleared the focus is on the run button', async () => {
  const page = await openPage(suite.browser);
  await runForm(page);
  await typeInto(page, await fieldAt(page, 'load', 0), '51');
  await page.focus('#clear-results');
  await page.keyboard.press('Enter');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'run-form');
  await page.close();
});

test('a run the checks warn on is not told as done, and the status gives the count', async () => {
  const page = await openPage(suite.browser);
  await page.select('#example', 'motor');
  await page.click('#fill');
  await runForm(page);
  const warned = await page.$$eval('#design-checks .check.warn', (l) => l.length);
  assert.ok(warned > 0, 'the motor example warns');
  const status = await page.$eval('#run-status', (e) => e.textContent);
  assert.doesNotMatch(status, /выполнен/);
  assert.ok(status.includes(`замечаний ${warned}`), status);
  await page.close();
});

/// The shortest decimal that reads back as the same binary32 value, found
/// by trying more digits until it does.
function shortestFloat(x) {
  for (let d = 1; d <= 9; d++) {
    const t = String(Number(x.toPrecision(d)));
    if (Math.fround(Number(t)) === x) return t;
  }
  return String(x);
}

test('the 1000 rev/min pump suggestion writes the NHД judged, and says it is 1000 rev/min', async () => {
  const page = await openPage(suite.browser);
  await typeInto(page, await fieldAt(page, 'pump', 0), '32');
  await runForm(page);
  // 1000 rev/min is 1000 / 60 rev/s; its binary32 value is what the check judged.
  const judged = Math.fround(1000 / 60);
  const written = shortestFloat(judged);
  assert.equal(written, '16.666666');
  const text = await page.$eval('button[data-suggestion="pump.1000"]', (e) => e.textContent);
  assert.ok(text.includes(`NHД = ${ruNumber(written)} об/с (1000 об/мин)`), text);
  await untilShown(page, () => page.click('button[data-suggestion="pump.1000"]'));
  const nhd = await page.$eval(await fieldAt(page, 'pump', 1), (e) => e.value);
  assert.equal(Math.fround(Number(nhd)), judged, 'the answer reads back as the value judged');
  await page.close();
});
