// The page opened from the disk in headless Chromium, against the native
// program: runs from the form and from a pasted answers file, the shown and
// downloaded reports, the field checks, fault runs, charts, a phone's width,
// keyboard use, and no request leaving the page. Run directly (not under
// --test): without Chromium it ends with status 77, which CTest counts as
// skipped.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { download } from './browser.mjs';
import * as driver from './page_driver.mjs';
import { cp866, nativeRun, pageSuite, shown, textOf, untilShown as afterRun, fieldNamed as field, typeInto } from './page_driver.mjs';
import { withAnswer } from './fault_runs.mjs';
import { example, pageDir, repo } from './programs.mjs';

const suite = pageSuite();
const requests = [];
const openPage = (width) => driver.openPage(suite.browser, width, { requests });

async function runForm(page) {
  await afterRun(page, () => page.click('#run-form'));
}

/// The rows of a table as the page shows them, counted in the shown report.
function rowsIn(reportText, pattern) {
  return reportText.split('\n').filter((l) => pattern.test(l)).length;
}

async function checkWholeRun(page, answersName) {
  const want = nativeRun(example(answersName));
  assert.equal(want.status, 0);
  assert.equal(await textOf(page, '#report'), shown(want.report));
  assert.equal(await textOf(page, '#screen'), cp866.decode(want.stdout).replace(/\r\n/g, '\n'));
  assert.equal(await page.$eval('#fault', (e) => e.hidden), true);
  assert.deepEqual(await download(page, '#download-report'), want.report, 'the report as the program writes it');
  assert.equal((await download(page, '#download-utf8')).toString('utf8'), cp866.decode(want.report));
  const answers = await download(page, '#download-answers');
  assert.deepEqual(nativeRun(answers).report, want.report, 'the answers file repeats the run');
  return want;
}

/// The points of each series of each chart (the displacement chart's x holds the chosen pump too).
async function chartPoints(page) {
  return page.evaluate(() => window.hydroCharts.drawn.map((u) => u.data.map((s) => s.filter((v) => v != null).length)));
}

test('a cylinder run from the form prefilled from the example', async () => {
  const page = await openPage();
  await runForm(page);
  const want = await checkWholeRun(page, 'cylinder');
  // One point per table row: the pump table's rows and the cylinder table's.
  const text = shown(want.report);
  const pumpRows = rowsIn(text, /^\s+\S+\s+\(\s*\d+ \)/);
  const cylinderRows = rowsIn(text, /^\s+\.\d\d(\s+\S+){5}$/);
  assert.equal(pumpRows, 12);
  assert.equal(cylinderRows, 7);
  assert.deepEqual(await chartPoints(page), [[pumpRows + 1, pumpRows, 1], [cylinderRows, cylinderRows, cylinderRows, cylinderRows]]);
  assert.equal(await page.$eval('#cylinder-chart', (e) => e.hidden), false);
  if (process.env.HYDRODRIVE_SCREENSHOT) await screenshot(page, process.env.HYDRODRIVE_SCREENSHOT);
  await page.close();
});

test('a motor run from the form filled from the motor example', async () => {
  const page = await openPage();
  await page.select('#example', 'motor');
  await page.click('#fill');
  await runForm(page);
  await checkWholeRun(page, 'motor');
  assert.deepEqual(await chartPoints(page), [[13, 12, 1]]);
  assert.equal(await page.$eval('#cylinder-chart', (e) => e.hidden), true);
  await page.close();
});

test('a field shows the reader\'s fault as it is typed, before any run', async () => {
  const page = await openPage();
  const pressure = await field(page, 'P');
  // The reason in words, the code small beside it, the program's frame on the code.
  for (const [text, code, words] of [['1.5.3', 'F6103', 'не число: цифры и точка, 1.5 или 1.5E-3'],
    ['1E39', 'F6104', 'слишком большое число: по модулю не больше 3.4E38'],
    ['x', 'F6103', 'не число: цифры и точка, 1.5 или 1.5E-3'],
    ['(1)', 'F6504', 'скобки и апострофы не допускаются: только число, 1.5']]) {
    await typeInto(page, pressure, text);
    const native = nativeRun(Buffer.from(`${text}\n`));
    assert.equal(await textOf(page, `${pressure}-fault .words`), words, text);
    assert.equal(await textOf(page, `${pressure}-fault .code`), code, text);
    assert.equal(await page.$eval(`${pressure}-fault .code`, (e) => e.title), native.stderr.toString().trim().replace(/\r\n/g, '\n'));
    assert.ok(native.stderr.toString().includes(code), `${text}: the program's code is ${code}`);
    assert.equal(await page.$eval(pressure, (e) => e.getAttribute('aria-invalid')), 'true');
  }
  // A decimal comma is a decimal point in a field of one number.
  await typeInto(page, pressure, '10,5');
  assert.equal(await textOf(page, `${pressure}-fault`), '');
  await typeInto(page, pressure, '1 2');
  assert.notEqual(await textOf(page, `${pressure}-fault`), '');
  // A run is refused while a field is bad; the bad field gets the focus.
  await page.click('#run-form');
  assert.equal(await page.$eval('#results', (e) => e.hidden), true);
  assert.equal(await page.evaluate(() => document.activeElement.id), pressure.slice(1));
  await page.close();
});

test('a decimal comma in the form runs as the point', async () => {
  const page = await openPage();
  await typeInto(page, await field(page, 'V'), '0,1');
  await runForm(page);
  await checkWholeRun(page, 'cylinder');  // the example's rod speed is written 0.1
  await page.close();
});

test('a fault run shows its frame and the question it stopped at', async () => {
  const page = await openPage();
  await typeInto(page, await field(page, 'P'), '0');
  await runForm(page);
  const want = nativeRun(withAnswer('cylinder', 0, '0'));
  assert.equal(await page.$eval('#fault', (e) => e.hidden), false);
  assert.equal(await textOf(page, '#fault-frame'), want.stderr.toString().replace(/^\r\n/, '').replace(/\r\n/g, '\n'));
  assert.match(await textOf(page, '#fault-question'), /вопрос 4: Коэффициенты запаса; код завершения 131/);
  assert.equal(await textOf(page, '#report'), shown(want.report));
  assert.deepEqual(await download(page, '#download-report'), want.report);
  await page.close();
});

test('a pasted answers file runs as given', async () => {
  const page = await openPage();
  await page.click('input[name="input-mode"][value="paste"]');
  for (const answers of [withAnswer('motor', 0, '16,5'), withAnswer('motor', 3, '1.1 x')]) {
    await page.$eval('#answers', (e, text) => { e.value = text; }, answers.toString('latin1'));
    await afterRun(page, () => page.click('#run-paste'));
    const want = nativeRun(answers);
    assert.equal(await textOf(page, '#report'), shown(want.report));
    assert.equal(await page.$eval('#fault', (e) => e.hidden), want.status === 0);
    if (want.status !== 0) {
      assert.equal(await textOf(page, '#fault-frame'), want.stderr.toString().replace(/^\r\n/, '').replace(/\r\n/g, '\n'));
      assert.match(await textOf(page, '#fault-question'), /вопрос 4 \(Коэффициенты запаса\) не прочитан: не число/);
    }
  }
  await page.close();
});

test('the form is used by keyboard alone and reads at 360 px without overflow', async () => {
  const page = await openPage(360);
  await page.focus(await field(page, 'P'));
  await page.keyboard.press('End');
  await afterRun(page, () => page.keyboard.press('Enter'));
  await checkWholeRun(page, 'cylinder');
  const [scroll, client] = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
  assert.ok(scroll <= client, `page ${scroll} px wide in ${client} px`);
  // Tab goes from the example's button through every field of the form to its button.
  await page.focus('#fill');
  const reached = [];
  for (let i = 0; i < 40; i++) {
    await page.keyboard.press('Tab');
    reached.push(await page.evaluate(() => document.activeElement.id || document.activeElement.name));
    if (reached.at(-1) === 'run-form') break;
  }
  const fields = await page.$$eval('fieldset.question:not([hidden]) input', (inputs) => inputs.map((e) => e.id));
  assert.deepEqual(reached.filter((id) => fields.includes(id)), fields);
  assert.equal(reached.at(-1), 'run-form');
  await page.close();
});

test('no request leaves the page', () => {
  assert.ok(requests.length > 0);
  const pageFolder = pathToFileURL(pageDir).href + '/';
  for (const url of requests) {
    assert.ok(url.startsWith(pageFolder) || url.startsWith('data:') || url.startsWith('blob:'), url);
  }
});

/// The README's picture of the page after a cylinder run.
async function screenshot(page, file) {
  await page.setViewport({ width: 960, height: 1000 });
  await page.evaluate(() => document.getElementById('results-title').scrollIntoView());
  await page.screenshot({ path: path.resolve(repo, file), type: 'png' });
}
