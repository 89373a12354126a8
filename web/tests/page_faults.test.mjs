// The page's results kept honest, in headless Chromium against the native
// program: the downloads are those of the last run or none; an input changed
// while a run goes on leaves its results stale; a worker that fails after it
// started ends the run with a message and the page's own run, and one that
// fails there too says so plainly; a screen of
// exactly the lines shown whole is never cut; the summary shows each figure
// under its own name. Run directly (not under --test): without Chromium it
// ends with status 77, which CTest counts as skipped.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { test } from 'node:test';

import { download } from './browser.mjs';
import { downloadLinks, fieldAt, fourDigits, nativeRun, openPage, pageSuite, resultsState, runForm, shown, typeInto, untilShown, ruNumber } from './page_driver.mjs';
import { example, repo } from './programs.mjs';

const suite = pageSuite();


/// Sets the pasted answers as a user would: emptied, then typed.
async function paste(page, text) {
  await page.$eval('#answers', (e) => { e.value = ''; });
  await page.type('#answers', text);
}

test('after a form run, a paste run of x, an edit and an undo offer only the last run\'s downloads', async () => {
  const page = await openPage(suite.browser);
  await runForm(page);
  assert.deepEqual((await resultsState(page)).offered, downloadLinks, 'the form run offers its report');
  await page.click('input[name="input-mode"][value="paste"]');
  await paste(page, 'x');
  await untilShown(page, () => page.click('#run-paste'));
  // The native program writes no report for it: x is no pressure, the run ends before the report opens.
  const want = nativeRun(Buffer.from('x'));
  assert.equal(want.report, null);
  const lastRun = ['#download-screen', '#download-answers'];
  const edits = [
    { name: 'after the run', edit: async () => {}, stale: false },
    { name: 'a letter typed', edit: () => page.type('#answers', 'y'), stale: true },
    { name: 'the letter taken back', edit: () => page.keyboard.press('Backspace'), stale: false },
    { name: 'a line typed', edit: () => page.type('#answers', '\n'), stale: true },
    { name: 'the line taken back', edit: () => page.keyboard.press('Backspace'), stale: false },
  ];
  for (const e of edits) {
    await e.edit();
    const s = await resultsState(page);
    assert.equal(s.stale, e.stale, e.name);
    assert.deepEqual(s.offered, e.stale ? [] : lastRun, `${e.name}: the downloads offered`);
    if (!e.stale) assert.match(s.status, /Расчёт прерван/, `${e.name}: the run's own status`);
  }
  assert.deepEqual(await download(page, '#download-screen'), want.stdout, 'the screen is the last run\'s');
  assert.deepEqual(await download(page, '#download-answers'), Buffer.from('x'), 'the answers are the last run\'s');
  await page.close();
});

test('an input changed and back after a run gives the run\'s own results, status and downloads again', async () => {
  const page = await openPage(suite.browser);
  await runForm(page);
  const done = await resultsState(page);
  assert.match(done.status, /Расчёт выполнен/);
  const force = await fieldAt(page, 'load', 0);
  const typed = await page.$eval(force, (e) => e.value);
  const changes = [
    { name: 'F changed', change: () => typeInto(page, force, '70000'), stale: true },
    { name: 'F back', change: () => typeInto(page, force, typed), stale: false },
    { name: 'F written with a decimal comma', change: () => typeInto(page, force, `${typed},5`), stale: true },
    { name: 'F back again', change: () => typeInto(page, force, typed), stale: false },
    { name: 'the stroke given', change: () => typeInto(page, '#design-stroke', '2'), stale: true },
    { name: 'the stroke emptied', change: () => typeInto(page, '#design-stroke', ''), stale: false },
    { name: 'the mounting changed', change: () => page.select('#design-mounting', 'fixed-free'), stale: true },
    { name: 'the mounting back', change: () => page.select('#design-mounting', 'pinned'), stale: false },
  ];
  for (const c of changes) {
    await c.change();
    const s = await resultsState(page);
    assert.equal(s.stale, c.stale, c.name);
    assert.equal(s.banner, c.stale, `${c.name}: the banner`);
    if (c.stale) {
      assert.match(s.status, /Результаты устарели/, c.name);
      assert.deepEqual(s.offered, [], c.name);
    } else {
      assert.equal(s.status, done.status, `${c.name}: the run's own status, not "устарели"`);
      assert.deepEqual(s.offered, downloadLinks, `${c.name}: the run's downloads`);
    }
  }
  await page.close();
});

/// Holds each reply of the page's worker until the test lets it through, so
/// that an input can change while a run certainly goes on.
function holdWorkerReplies() {
  const Real = window.Worker;
  window.heldReplies = [];
  window.releaseReplies = () => { for (const reply of window.heldReplies.splice(0)) reply(); };
  window.Worker = class extends Real {
    set onmessage(handler) {
      super.onmessage = (event) => { window.heldReplies.push(() => handler.call(this, event)); };
    }
    get onmessage() { return super.onmessage; }
  };
}

test('an input changed while the run goes on leaves its results stale; changed and back, fresh', async () => {
  const cases = [
    { name: 'the paste edited', mode: 'paste', change: (page) => page.type('#answers', '\n'), stale: true },
    { name: 'the paste edited and taken back', mode: 'paste',
      change: async (page) => { await page.type('#answers', '7'); await page.keyboard.press('Backspace'); }, stale: false },
    { name: 'F changed', mode: 'form', change: async (page) => typeInto(page, await fieldAt(page, 'load', 0), '70000'), stale: true },
    { name: 'F changed and back', mode: 'form', change: async (page) => {
      const f = await fieldAt(page, 'load', 0);
      const was = await page.$eval(f, (e) => e.value);
      await typeInto(page, f, '70000');
      await typeInto(page, f, was);
    }, stale: false },
    { name: 'the suction height given', mode: 'form', change: (page) => page.type('#design-suction-height', '1'), stale: true },
  ];
  for (const c of cases) {
    const page = await openPage(suite.browser, 1000, { beforeLoad: holdWorkerReplies });
    if (c.mode === 'paste') {
      await page.click('input[name="input-mode"][value="paste"]');
      await paste(page, example('cylinder').toString('latin1'));
    }
    const runs = await page.evaluate(() => Number(document.body.dataset.runs || 0));
    await page.click(c.mode === 'paste' ? '#run-paste' : '#run-form');
    await page.waitForFunction(() => window.heldReplies.length > 0);
    assert.equal(await page.evaluate(() => document.body.dataset.run), 'running', `${c.name}: the run goes on`);
    await c.change(page);
    await page.evaluate(() => window.releaseReplies());
    await page.waitForFunction((n) => Number(document.body.dataset.runs || 0) > n, {}, runs);
    const s = await resultsState(page);
    assert.equal(s.stale, c.stale, `${c.name}: stale`);
    assert.equal(s.banner, c.stale, `${c.name}: the stale banner`);
    if (c.stale) {
      assert.match(s.status, /устарели/, c.name);
      assert.deepEqual(s.offered, [], `${c.name}: no download under the new inputs`);
    } else {
      assert.doesNotMatch(s.status, /устарели/, c.name);
      assert.deepEqual(s.offered, downloadLinks, `${c.name}: the downloads of the run`);
    }
    await page.close();
  }
});

/// Makes the page's worker fail after it has started, in one of the ways a
/// worker can: the module's source is the page's own, with `sabotage` run
/// after it (`window.sabotaged` says it was put in); with `pageRun`, the
/// page's own module fails its runs too.
function failingWorker(sabotage) {
  if (sabotage.pageRun) {
    let made;
    Object.defineProperty(window, 'createHydrodrive', {
      configurable: true,
      get: () => made,
      set: (create) => {
        made = (...args) => create(...args).then((m) => new Proxy(m, {
          get: (target, key) => (key === 'run' ? () => { throw new Error('planted'); } : target[key]),
        }));
      },
    });
  }
  const Real = window.Blob;
  window.sabotaged = false;
  window.Blob = class extends Real {
    constructor(parts, options) {
      if (parts.length === 1 && typeof parts[0] === 'string' && parts[0].includes('createHydrodrive')) {
        let text = parts[0];
        if (sabotage.after) text = text.replace('var createHydrodrive = hydrodriveModule();', (m) => `${m}\n${sabotage.after}\n`);
        if (sabotage.end) text += `\n${sabotage.end}\n`;
        window.sabotaged = text !== parts[0];
        super([text], options);
      } else {
        super(parts, options);
      }
    }
  };
}

test('a worker that starts and fails later ends the run with a message, and the run goes on in the page', async () => {
  const failures = [
    { name: 'an error thrown at the first run', end: 'self.onmessage = () => { throw new Error("planted"); };' },
    { name: 'a promise rejected at the first run', end: 'self.onmessage = async () => { await null; throw new Error("planted"); };' },
    { name: 'the module failing inside the run',
      after: 'createHydrodrive = ((made) => () => made().then((m) => ({ utf8Of: m.utf8Of, run() { throw new Error("planted"); } })))(createHydrodrive);' },
    { name: 'a module that never loads', after: 'createHydrodrive = () => Promise.reject(new Error("planted"));' },
  ];
  const want = nativeRun(example('cylinder'));
  for (const f of failures) {
    const page = await openPage(suite.browser, 1000, { beforeLoad: failingWorker, beforeLoadArgs: [f], expectedErrors: /^planted$/ });
    assert.equal(await page.evaluate(() => window.sabotaged), false, 'no worker before the first run');
    await page.click('#run-form');
    // Ends when the page says the run ended one way or the other; a hang fails by the test's own time-out.
    await page.waitForFunction(() => document.body.dataset.run === 'done' || document.body.dataset.run === 'failed');
    assert.equal(await page.evaluate(() => window.sabotaged), true, `${f.name}: the worker was made to fail`);
    const s = await resultsState(page);
    assert.doesNotMatch(s.status, /Идёт расчёт/, f.name);
    assert.match(s.status, /фоновый поток отказал/, `${f.name}: the status says the worker failed`);
    assert.deepEqual(await download(page, '#download-report'), want.report, `${f.name}: the page's own run gives the report`);
    await page.close();
  }
});

test('a run that fails in the worker and in the page says so plainly and gives the buttons back', async () => {
  const page = await openPage(suite.browser, 1000, {
    beforeLoad: failingWorker, beforeLoadArgs: [{ end: 'self.onmessage = () => { throw new Error("planted"); };', pageRun: true }],
    expectedErrors: /^planted$/,
  });
  await page.click('#run-form');
  await page.waitForFunction(() => document.body.dataset.run === 'done' || document.body.dataset.run === 'failed');
  const s = await page.evaluate(() => ({ run: document.body.dataset.run, status: document.getElementById('run-status').textContent,
    disabled: document.getElementById('run-form').disabled, results: !document.getElementById('results').hidden }));
  assert.equal(s.run, 'failed');
  assert.match(s.status, /Расчёт не удался.*planted/);
  assert.doesNotMatch(s.status, /Идёт расчёт/);
  assert.equal(s.disabled, false, 'the run button is back');
  assert.equal(s.results, false, 'no results are shown for it');
  await page.close();
});

/// Answers of a cylinder run that is asked again and again for its pressure:
/// 16, then `n` lines of 3 (no type of drive), then 1.
const askedAgain = (n) => Buffer.from(`16\n${'3\n'.repeat(n)}1\n`);

test('a screen of exactly the lines shown whole is never cut; one line more is', async () => {
  const kHead = 200;
  const kTail = 100;
  const page = await openPage(suite.browser);
  await page.click('input[name="input-mode"][value="paste"]');
  for (const n of [98, 99]) {
    const answers = askedAgain(n);
    const screen = shown(nativeRun(answers).stdout);
    const lines = screen.split('\n');
    assert.equal(lines.pop(), '', 'the screen ends with its line end');
    await page.$eval('#answers', (e, text) => { e.value = text; }, answers.toString('latin1'));
    await untilShown(page, () => page.click('#run-paste'));
    const got = await page.evaluate(() => ({ text: document.getElementById('screen').textContent,
      cut: !document.getElementById('screen-cut').hidden }));
    if (lines.length <= kHead + kTail) {
      assert.equal(lines.length, 300, `${n} lines of 3: the screen has exactly the lines shown whole`);
      assert.equal(got.cut, false, `${lines.length} lines: no cut note`);
      assert.equal(got.text, screen, `${lines.length} lines: shown whole`);
    } else {
      assert.equal(got.cut, true, `${lines.length} lines: the cut note`);
      const kept = got.text.split('\n');
      assert.deepEqual(kept.slice(0, kHead), lines.slice(0, kHead), 'the head');
      assert.equal(kept[kHead], `… ${lines.length - kHead - kTail} …`, 'the mark of the lines left out');
      assert.deepEqual(kept.slice(kHead + 1, -1), lines.slice(-kTail), 'the tail');
    }
  }
  await page.close();
});

/// The figures of a run worked out by the independent model of the dialogue,
/// as binary32 values by name; null where Python is missing.
function modelFigures(answers) {
  const script = 'import json, sys\nsys.path.insert(0, sys.argv[1])\nfrom figures import figures_of\n' +
    'print(json.dumps(figures_of(json.loads(sys.stdin.read()))["values"]))\n';
  const r = spawnSync('python3', ['-c', script, path.join(repo, 'tests', 'figures')],
    { input: JSON.stringify(answers.toString('latin1').split('\n').filter((l) => l !== '')) });
  if (r.error || r.status !== 0) return null;
  return JSON.parse(r.stdout.toString());
}

test('the summary shows each figure under its own name', async (t) => {
  const runs = [
    { name: 'cylinder', answers: example('cylinder'), lines: [
      ['NГЦ', 'ng', 'кВт', 'nh'], ['NH', 'nh', 'кВт', 'ng'], ['QHД', 'qhd', 'дм³/с', 'nh']] },
    { name: 'motor', answers: example('motor'), lines: [
      ['NГМ', 'ng', 'кВт', 'nh'], ['NH', 'nh', 'кВт', 'ng'], ['QHД', 'qhd', 'дм³/с', 'nh'],
      ['GГMCP', 'ggmcp', 'дм³', 'ggm1'], ['GГMCP', 'ggmcp', 'дм³', 'ggm2']] },
  ];
  const page = await openPage(suite.browser);
  await page.click('input[name="input-mode"][value="paste"]');
  for (const run of runs) {
    const v = modelFigures(run.answers);
    if (!v) {
      t.skip('python3 and the figures model are needed');
      break;
    }
    await page.$eval('#answers', (e, text) => { e.value = text; }, run.answers.toString('latin1'));
    await untilShown(page, () => page.click('#run-paste'));
    const summary = Object.fromEntries(await page.$$eval('#summary-list .line', (ls) => ls.map((l) =>
      [l.querySelector('.name').textContent, l.querySelector('dd').textContent])));
    for (const [name, figure, unit, other] of run.lines) {
      // Each row is one a swap would show: the other figure differs at four digits.
      assert.notEqual(fourDigits(v[other]), fourDigits(v[figure]), `${run.name}: ${figure} and ${other} differ`);
      assert.equal(summary[name], `${ruNumber(fourDigits(v[figure]))} ${unit}`, `${run.name}: ${name} shows ${figure}`);
    }
  }
  await page.close();
});
