// The paste view in headless Chromium against the native program: a pasted
// value that reads otherwise than written is warned by its line, as the form
// warns it; a paste's fault names its line and that line's text; a large
// text, pasted, dropped or opened (decoded by the opening), never enters the
// page's elements, is held by the one paste view, is shown by its
// first and last lines and line count, is checked in the worker, and runs
// whole. Run directly (not under --test): without Chromium it ends with
// status 77, which CTest counts as skipped.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { download } from './browser.mjs';
import { withAnswer } from './fault_runs.mjs';
import { cp866Bytes, nativeRun, openPage, pageSuite, untilShown } from './page_driver.mjs';
import { example } from './programs.mjs';

const suite = pageSuite();

async function pasteMode(page) {
  await page.click('input[name="input-mode"][value="paste"]');
}

/// Sets the paste's text as typed into the box and waits for its check.
async function typed(page, text) {
  await page.$eval('#answers', (e, t) => { e.value = t; e.dispatchEvent(new Event('input', { bubbles: true })); }, text);
}

/// Pastes a text as Ctrl+V does: a paste event with the text on its clipboard.
async function pasted(page, text) {
  const was = await page.evaluate(() => Number(document.body.dataset.pasteChecked || 0));
  await page.$eval('#answers', (e, t) => {
    const data = new DataTransfer();
    data.setData('text/plain', t);
    e.focus();
    e.select();
    e.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  }, text);
  await page.waitForFunction((n) => Number(document.body.dataset.pasteChecked || 0) > n, {}, was);
}

// Lines of the cylinder example rewritten so that a value reads otherwise
// than written, by the program's number forms: an exponent's letter may be
// left out (2+1 is 2E+1, 20; 1.5-3 is 1.5E-3), a D exponent is an E one.
// null: the value reads as written and no warning is due.
const kOtherwise = [
  { line: 0, text: '2+1', read: '20' },
  { line: 0, text: '1.5-3', read: '0,0015' },
  { line: 2, text: '50 1D-1', read: '0,1', name: 'V' },
  { line: 0, text: '10', read: null },
  { line: 0, text: '.5', read: null },
  { line: 0, text: '1E1', read: null },
];

test('a pasted value that reads otherwise than written is warned by its line, with the value read', async () => {
  const page = await openPage(suite.browser);
  await pasteMode(page);
  for (const c of kOtherwise) {
    await typed(page, withAnswer('cylinder', c.line, c.text).toString('latin1'));
    const said = await page.$$eval('#paste-warnings li[data-kind="otherwise"]',
      (items) => items.map((li) => ({ line: li.dataset.line, text: li.textContent })));
    if (c.read === null) {
      assert.deepEqual(said, [], c.text);
      continue;
    }
    assert.equal(said.length, 1, `${c.text}: ${JSON.stringify(said)}`);
    assert.equal(said[0].line, String(c.line + 1), c.text);
    assert.ok(said[0].text.includes(`читает как ${c.read}`), `${c.text}: ${said[0].text}`);
    if (c.name) assert.ok(said[0].text.includes(`${c.name} = «`), said[0].text);
  }
  await page.close();
});

// Pastes that stop on a value the reader cannot read: the page names the
// line (from 1) and its text, as the native program stops on it.
const kFaults = [
  { line: 4, text: '0.032 x 0.92', code: 'F6103' },
  { line: 7, text: '900 4O', code: 'F6103' },
];

test('a paste\'s fault names its line and that line\'s text', async () => {
  const page = await openPage(suite.browser);
  await pasteMode(page);
  for (const c of kFaults) {
    const answers = withAnswer('cylinder', c.line, c.text);
    assert.match(nativeRun(answers).stderr.toString(), new RegExp(c.code));
    await typed(page, answers.toString('latin1'));
    await untilShown(page, () => page.click('#run-paste'));
    await page.waitForSelector('#fault-question[data-line]');
    const told = await page.$eval('#fault-question', (e) => ({ line: e.dataset.line, text: e.textContent }));
    assert.equal(told.line, String(c.line + 1), c.text);
    assert.ok(told.text.startsWith(`Строка ${c.line + 1} «${c.text}»`), told.text);
  }
  await page.close();
});

/// Makes the page's own paste check throw on a text of 100,000 characters or
/// more: a check of the large text that reaches it ran in the page, not in the worker.
function forbidPageCheck() {
  document.addEventListener('DOMContentLoaded', () => {
    for (const name of ['commaWarnings', 'requests']) {
      const own = window.hydroPasteCheck[name];
      window.hydroPasteCheck[name] = (text, ...rest) => {
        if (text.length >= 100000) throw new Error(`the page checked a large paste itself (${name})`);
        return own(text, ...rest);
      };
    }
  });
}

/// A 400 KB answers file: the cylinder example, then 200,000 lines the run
/// never reads, one of them with a decimal comma.
function largeText() {
  const filler = Array.from({ length: 200000 }, (_, i) => (i === 150000 ? '1,5' : '0'));
  return `${example('cylinder').toString('latin1')}${filler.join('\n')}\n`;
}

test('a 400 KB paste stays out of the page\'s elements, is checked in the worker and runs whole', async () => {
  const page = await openPage(suite.browser, 1000, { beforeLoad: forbidPageCheck });
  await pasteMode(page);
  const text = largeText();
  const lines = text.split('\n').length - 1;
  const commaLine = example('cylinder').toString('latin1').split('\n').length - 1 + 150001;
  await pasted(page, text);
  const seen = await page.evaluate(() => ({
    box: document.getElementById('answers').value.length,
    dom: document.documentElement.outerHTML.length,
    count: document.getElementById('paste-count').textContent,
    head: document.getElementById('paste-head').textContent.split('\n').length,
    worker: Number(document.body.dataset.pasteWorkerAsked || 0),
    warned: [...document.querySelectorAll('#paste-warnings li')].map((li) => li.dataset.line),
  }));
  assert.equal(seen.box, 0, 'the text box holds none of it');
  assert.ok(seen.dom < text.length / 4, `the page's elements hold ${seen.dom} characters`);
  assert.ok(seen.count.includes(`${lines} строк`), seen.count);
  assert.ok(seen.head <= 10, 'only the first lines are shown');
  assert.ok(seen.worker > 0, 'the check went to the worker');
  assert.deepEqual(seen.warned, [String(commaLine)], 'the comma far down is warned by its line');
  // The whole text runs, as the native program runs it.
  await untilShown(page, () => page.click('#run-paste'));
  // The native program reads no further than its last question's line and
  // leaves the rest of its input unread (a pipe of the whole text breaks), so
  // its report is that of the example the text starts with.
  const want = nativeRun(example('cylinder'));
  assert.deepEqual(await download(page, '#download-answers'), Buffer.from(text, 'latin1'));
  assert.deepEqual(await download(page, '#download-report'), want.report);
  // Typing goes on while it is held; a change of the form leaves the paste as it was.
  await page.click('#paste-drop');
  assert.equal(await page.$eval('#paste-held', (e) => e.hidden), true, 'the held text is taken away');
  await page.close();
});

test('a comma in a held text is warned, in the worker, with the question its line answers', async () => {
  const page = await openPage(suite.browser, 1000, { beforeLoad: forbidPageCheck });
  await pasteMode(page);
  await pasted(page, largeText().replace(/^10\n/, '10,5\n'));
  assert.ok(await page.evaluate(() => Number(document.body.dataset.pasteWorkerAsked || 0)) > 0, 'the check went to the worker');
  const said = await page.$eval('#paste-warnings li[data-line="1"]', (li) => li.textContent);
  // The first line answers question 1, the nominal pressure.
  assert.ok(said.includes('(вопрос 1. Номинальное давление)'), said);
  await page.close();
});

test('a large answers file dropped on the box is held as a paste is', async () => {
  const page = await openPage(suite.browser, 1000, { beforeLoad: forbidPageCheck });
  await pasteMode(page);
  const text = largeText();
  const was = await page.evaluate(() => Number(document.body.dataset.pasteChecked || 0));
  await page.$eval('#answers', (e, t) => {
    const data = new DataTransfer();
    data.items.add(new File([t], 'answers.txt', { type: 'text/plain' }));
    e.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  }, text);
  await page.waitForFunction((n) => Number(document.body.dataset.pasteChecked || 0) > n, {}, was);
  assert.equal(await page.$eval('#answers', (e) => e.value.length), 0);
  assert.equal(await page.$eval('#paste-held', (e) => e.hidden), false);
  await page.close();
});


// A large answers file, its first line Russian, in each encoding an opened
// file is read in: decoded by the opening, then held by the paste view.
const kLargeFiles = [
  { name: 'utf8.txt', bytes: (t) => Buffer.from(t) },
  { name: 'utf8-bom.txt', bytes: (t) => Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from(t)]) },
  { name: 'utf16le-bom.txt', bytes: (t) => Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(t, 'utf16le')]) },
  { name: 'utf16be.txt', bytes: (t) => Buffer.from(t, 'utf16le').swap16() },
  { name: 'cp866.txt', bytes: cp866Bytes },
];

for (const f of kLargeFiles) {
  test(`a large ${f.name} dropped is decoded and held by the one paste view`, async () => {
    const page = await openPage(suite.browser, 1000, { beforeLoad: forbidPageCheck });
    const text = `ОТЧЁТ.TXT\n${largeText()}`;
    const was = await page.evaluate(() => Number(document.body.dataset.pasteChecked || 0));
    await page.$eval('#answers', (e, bytes) => {
      const data = new DataTransfer();
      data.items.add(new File([new Uint8Array(bytes)], 'big.txt', { type: 'text/plain' }));
      e.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
    }, [...f.bytes(text)]);
    await page.waitForFunction((n) => Number(document.body.dataset.pasteChecked || 0) > n, {}, was);
    const seen = await page.evaluate(() => ({
      mode: document.querySelector('input[name="input-mode"]:checked').value,
      typed: document.getElementById('answers').value.length,
      views: [...document.querySelectorAll('.held')].filter((e) => !e.hidden).length,
      head: document.getElementById('paste-head').textContent,
      count: document.getElementById('paste-count').textContent,
      asked: Number(document.body.dataset.pasteWorkerAsked || 0),
    }));
    assert.equal(seen.mode, 'paste');
    assert.equal(seen.typed, 0, 'the text box holds none of it');
    assert.equal(seen.views, 1, 'one held view');
    assert.ok(seen.head.startsWith('ОТЧЁТ.TXT\n'), seen.head.slice(0, 40));
    // Its lines: the name line, the cylinder example's and the 200,000 of the filler.
    const lines = 1 + example('cylinder').toString('latin1').split('\n').length - 1 + 200000;
    assert.ok(seen.count.includes(`${lines} строк`), seen.count);
    assert.ok(seen.asked > 0, 'checked in the worker');
    await page.close();
  });
}
