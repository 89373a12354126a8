// The page in English beside Russian: the words tables alike in both
// languages, a switch that changes every text the page writes of its own (the
// DOM's text nodes and the attributes a reader hears, walked in the fresh,
// run, fault and paste states), the choice kept across a reload and read as
// far as it is valid, the first visit in the browser's language, numbers in
// each language's style, the checks' sentences the module's own, the reports
// the native program's bytes in both languages, axe-core in English, and an
// English print in one language (its pages left as PNG in the folder that
// HYDRODRIVE_PRINT_PICTURES names, if any). Run directly: without Chromium it
// ends with status 77; without pdftotext or axe-core their tests are skipped.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import vm from 'node:vm';

import { axeScript, violations } from './axe_check.mjs';
import { fieldAt, fourDigits, inLanguage, nativeRun, openPage, pageSuite, pageUrl, runForm, typeInto, untilShown } from './page_driver.mjs';
import {
  assertChecks, assertInputs, assertNumbered, assertSources, collapse, fixedClock, nativeFigures, nativeVersion, printed,
} from './print_reading.mjs';
import { example, pageDir } from './programs.mjs';

const suite = pageSuite();

/// The program's names of its figures and quantities, as the questions, the
/// report and the checks' sentences write them (Latin and Cyrillic capitals
/// mixed): the one Cyrillic an English page shows outside the program's own
/// texts, and the Latin a Russian one does. Written out here, never taken from the page.
const kNames = new Set(['P', 'F', 'V', 'M', 'NM', 'KЗУ', 'KЗС', 'KЗC', 'GH', 'NHД', 'NОБ', 'NOБ', 'VВС', 'VНП', 'VСЛ',
  'D1', 'D2', 'D3', 'RG', 'NЮ', 'LВС', 'LНП', 'LСЛ', 'KМНП', 'KМСЛ', 'NГЦ', 'NГМ', 'NГM', 'NГ', 'NH', 'QHД', 'V1', 'V2',
  'V3', 'PHП', 'PCЛ', 'DП', 'DП1', 'DП2', 'DПCP', 'DШT1', 'DШT2', 'GГMCP', 'GГM1', 'GГM2', 'DВС', 'PLВС', 'PMНП', 'FI',
  'RE', 'L1', 'G', 'N']);
/// Other Latin a Russian page writes: the program's name, encodings, a key's
/// name, the Reynolds number's symbol, standards by their designations.
const kLatinInRussian = new Set(['hydrodrive', 'CP866', 'UTF', 'Ctrl', 'Re', 'IEC', 'ISO']);

const cyrillic = /[\u0400-\u04ff]/;
const tokens = (text) => text.match(/[\p{L}\p{N}]+/gu) || [];

/// The words tables as the page's script defines them, read without a browser.
function wordsTables() {
  const context = { window: {} };
  vm.runInNewContext(fs.readFileSync(path.join(pageDir, 'words.js'), 'utf8'), context);
  return context.window.hydroWords;
}

/// The placeholders of a text: {name} and {name:forms}.
const placeholders = (text) => [...new Set([...text.matchAll(/\{(\w+)(?::[^}]*)?\}/g)].map((m) => m[1]))].sort();

/// Keys whose languages fill different values by design: a date is 05.03.2026 in Russian, 5 March 2026 in English.
const kOwnPlaceholders = new Set(['print.date-format']);

/// Latin words (two letters or more) that a Russian text may not hold: all but
/// names, ids, numbers' exponents (3.4E38) and bases (16#1F), and the
/// program's options (--tank); a text's values to fill ({dm3}) are not words.
function foreignInRussian(text, ids = new Set()) {
  const words = tokens(text.replace(/\{[^}]*\}/g, ' ').replace(/--[a-z][a-z-]*/g, ' '));
  return words.filter((w) => (w.match(/[A-Za-z]/g) || []).length >= 2 && !kNames.has(w) && !kLatinInRussian.has(w) &&
    !ids.has(w) && !/^[FM]\d{4}$/.test(w) && !/^\d*E\d*$/.test(w) && !/^\d+[A-F]$/.test(w));
}

/// Cyrillic words that an English text may not hold: all but the program's names.
const foreignInEnglish = (text) => tokens(text).filter((w) => cyrillic.test(w) && !kNames.has(w));

/// The texts that show how a value is typed, in the program's own number forms
/// (a decimal point in either language): the reader's words and the notes on the forms.
const kTypedForms = new Set(['form.comma-note', 'reader.F6103', 'reader.F6104', 'reader.F6504', 'reader.empty', 'paste.comma']);

test('the words tables write their own numbers in each language\'s style, but where they show a value as it is typed', () => {
  const { ru, en } = wordsTables();
  for (const key of Object.keys(ru)) {
    if (kTypedForms.has(key)) continue;
    assert.doesNotMatch(ru[key], /\d\.\d/, `${key}: a decimal comma in Russian`);
    assert.doesNotMatch(en[key], /\d,\d/, `${key}: a decimal point in English`);
  }
});

test('the words tables hold the same keys in both languages, with the same values to fill, each in its own language', () => {
  const { ru, en } = wordsTables();
  assert.deepEqual(Object.keys(en).sort(), Object.keys(ru).sort(), 'the same keys');
  assert.ok(Object.keys(ru).length > 300, `${Object.keys(ru).length} texts`);
  for (const key of Object.keys(ru)) {
    if (!kOwnPlaceholders.has(key)) assert.deepEqual(placeholders(en[key]), placeholders(ru[key]), `${key}: the same values`);
    assert.deepEqual(foreignInEnglish(en[key]), [], `${key}: English`);
    assert.deepEqual(foreignInRussian(ru[key]), [], `${key}: Russian`);
  }
});

/// A page opened from the disk with the browser's languages given (the
/// Accept-Language a browser of that user sends, which navigator.languages
/// follows), in a browser context of its own whose storage starts empty, or
/// with `stored` as the kept language (null: none). Closed by closeAll.
async function openIn(acceptLanguage, stored = null) {
  const context = await suite.browser.createBrowserContext();
  const page = await context.newPage();
  page.on('pageerror', (e) => assert.fail(`page error: ${e.message}`));
  const session = await page.createCDPSession();
  await session.send('Emulation.setUserAgentOverride', { userAgent: await suite.browser.userAgent(), acceptLanguage });
  if (stored !== null) await page.evaluateOnNewDocument((value) => localStorage.setItem('hydrodrive.language', value), stored);
  await page.setViewport({ width: 1000, height: 900 });
  await page.goto(pageUrl);
  await page.waitForSelector('body[data-ready="true"]');
  return page;
}

/// The bytes a download link of the page offers (its blob, as a click would save it).
async function download(page, selector) {
  const bytes = await page.$eval(selector, async (a) => Array.from(new Uint8Array(await (await fetch(a.href)).arrayBuffer())));
  return Buffer.from(bytes);
}

/// Closes a page of openIn with its context.
const closeAll = (page) => page.browserContext().close();

async function switchTo(page, lang) {
  await page.click(`input[name="language"][value="${lang}"]`);
  assert.equal(await page.evaluate(() => document.documentElement.lang), lang);
}

/// Every text the page shows of its own, with where it stands: its text
/// nodes and the attributes read out (aria-label, title, placeholder, alt),
/// the title of the document, the texts the style sheet puts before an
/// element; never the program's own texts (the screen, the
/// report, its fault frame, the answers), nor the language switch's names of
/// the languages, each in its own; a source cited as its title is written
/// (marked lang="en") stands apart in Russian.
async function ownTexts(page) {
  return page.evaluate(() => {
    const out = [{ where: 'title', text: document.title }];
    const skipped = (e) => e.closest('.program-text, script, style, #language label') ||
      (document.documentElement.lang === 'ru' && e.closest('.source'));
    const where = (e) => (e.id ? `#${e.id}` : `${e.tagName.toLowerCase()}.${e.className}`) +
      (e.closest('[id]') ? ` in #${e.closest('[id]').id}` : '');
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let n = walker.nextNode(); n; n = walker.nextNode()) {
      if (!n.data.trim() || skipped(n.parentElement)) continue;
      out.push({ where: where(n.parentElement), text: n.data });
    }
    for (const e of document.body.querySelectorAll('*')) {
      if (skipped(e)) continue;
      for (const a of ['aria-label', 'title', 'placeholder', 'alt']) {
        if (e.hasAttribute(a)) out.push({ where: `${where(e)} [${a}]`, text: e.getAttribute(a) });
      }
      // A text the style sheet puts before an element (the stale mark).
      const before = getComputedStyle(e, '::before').content;
      if (before && before !== 'none' && before !== 'normal') out.push({ where: `${where(e)} ::before`, text: before });
      if (e.hasAttribute('lang') && e.getAttribute('lang') !== document.documentElement.lang) {
        out.push({ where: `${where(e)} [lang]`, text: `an element marked ${e.getAttribute('lang')}` });
      }
    }
    return out;
  });
}

/// The texts of the other language on the page as it is now; the words of
/// `quoted` (what the user gave: a file's name, an answer) are the user's own.
async function strays(page, lang, ids, quoted = []) {
  const own = new Set(quoted.flatMap(tokens));
  const found = [];
  for (const t of await ownTexts(page)) {
    if (t.text.startsWith('an element marked')) {
      found.push(`${t.where}: ${t.text}`);
      continue;
    }
    const bad = (lang === 'en' ? foreignInEnglish(t.text) : foreignInRussian(t.text, ids)).filter((w) => !own.has(w));
    if (bad.length) found.push(`${t.where}: ${bad.join(' ')} in "${t.text.trim().slice(0, 120)}"`);
  }
  return found;
}

/// The names of the figures in a figures file: the checks' figures, as their lines name them.
const figureIds = (figures) => new Set(figures.checks.flatMap((c) => tokens(c.figure)));

// The states the page is walked in: fresh, each example run (the design panel,
// the charts and their tables), a fault with its cause (GH in cm³, 32), the
// paste view with a comma warned, a proposal with its notes and a link made, a
// large text held with its fault's line, the form cleared, stale results.
const kStates = [
  { name: 'fresh', make: async () => {} },
  { name: 'the cylinder run', make: async (page) => runForm(page) },
  { name: 'the motor run', make: async (page) => {
    await page.select('#example', 'motor');
    await page.click('#fill');
    await runForm(page);
  } },
  { name: 'the fault run', make: async (page) => {
    await typeInto(page, await fieldAt(page, 'pump', 0), '32');
    await runForm(page);
    assert.equal(await page.$eval('#fault', (e) => e.hidden), false);
  } },
  { name: 'the paste view', make: async (page) => {
    await page.click('input[name="input-mode"][value="paste"]');
    await page.$eval('#answers', (e) => { e.value = '16,5\n1\n2+1 0.1\n'; e.dispatchEvent(new Event('input')); });
    await untilShown(page, () => page.click('#run-paste'));
  } },
  { name: 'a design proposed from the load, its link made', make: async (page) => {
    await untilShown(page, () => page.click('#propose'));
    assert.equal(await page.evaluate(() => document.body.dataset.propose), 'made');
    await page.click('#make-link');
  } },
  { name: 'a large answers text held, its run faulted at a line', make: async (page) => {
    await page.click('input[name="input-mode"][value="paste"]');
    const text = `${example('cylinder').toString('latin1').trim()}\n${'1,5\n'.repeat(600)}`.replace(/^10\n/, 'abc\n');
    await page.evaluate((t) => window.hydroPasteView.setText(t, 'answers.txt'), text);
    await page.waitForFunction(() => !document.getElementById('paste-held').hidden && document.getElementById('paste-count').textContent);
    await untilShown(page, () => page.click('#run-paste'));
    await page.waitForFunction(() => document.getElementById('fault-question').dataset.line);
    // The file's name and its text are the user's, quoted as given.
    return ['answers.txt', 'abc'];
  } },
  { name: 'the form cleared', make: async (page) => page.click('#clear-design') },
  { name: 'stale results', make: async (page) => {
    await runForm(page);
    await typeInto(page, await fieldAt(page, 'load', 0), '51');
  } },
];

const ids = new Set([...figureIds(nativeFigures(example('cylinder'))), ...figureIds(nativeFigures(example('motor')))]);

for (const s of kStates) {
  test(`the switch changes every text the page writes of its own: ${s.name}`, async () => {
    const page = await openIn('ru-RU,ru');
    const quoted = (await s.make(page)) || [];
    assert.deepEqual(await strays(page, 'ru', ids, quoted), [], 'Russian, before the switch');
    await switchTo(page, 'en');
    assert.deepEqual(await strays(page, 'en', ids, quoted), [], 'English');
    await switchTo(page, 'ru');
    assert.deepEqual(await strays(page, 'ru', ids, quoted), [], 'Russian again');
    await closeAll(page);
    // And the same state reached on a page in English from the start.
    const english = await openIn('en-GB,en');
    await s.make(english);
    assert.deepEqual(await strays(english, 'en', ids, quoted), [], 'English from the start');
    await closeAll(english);
  });
}

// The browser's languages, first to last, and the page's language on a first visit.
const kFirstVisits = [
  ['ru-RU,ru', 'ru'],
  ['en-GB,en', 'en'],
  ['en-US', 'en'],
  ['de-DE,en-US;q=0.8', 'en'],
  ['uk-UA,ru;q=0.9,en;q=0.8', 'ru'],
  ['de-DE,fr-FR', 'ru'],
];

test('the first visit follows the browser\'s languages: the first of them the page has, else Russian', async () => {
  for (const [accept, lang] of kFirstVisits) {
    const page = await openIn(accept);
    assert.equal(await page.evaluate(() => document.documentElement.lang), lang, accept);
    assert.equal(await page.$eval(`input[name="language"][value="${lang}"]`, (e) => e.checked), true, accept);
    assert.equal(await page.$eval('#run-form', (e) => e.textContent), lang === 'en' ? 'Run' : 'Рассчитать', accept);
    await closeAll(page);
  }
});

test('the choice survives a reload, whatever the browser\'s language', async () => {
  const page = await openIn('ru-RU,ru');
  await switchTo(page, 'en');
  assert.deepEqual(JSON.parse(await page.evaluate(() => localStorage.getItem('hydrodrive.language'))), { v: 1, lang: 'en' });
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  assert.equal(await page.$eval('#input-title', (e) => e.textContent), 'Input data');
  await switchTo(page, 'ru');
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'ru');
  // A reloaded page whose local storage comes without the choice (as Chromium gives one from the
  // disk at times) has it from the tab's.
  await switchTo(page, 'en');
  await page.evaluateOnNewDocument(() => localStorage.removeItem('hydrodrive.language'));
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  await closeAll(page);
});

// A stored choice of another version of the page, or written by hand: read as
// far as it is valid; what does not read is said and the browser's language taken.
const kStored = [
  { stored: '{"v":7,"lang":"en","theme":"dark"}', lang: 'en', dropped: false },
  { stored: '"en"', lang: 'en', dropped: false },
  { stored: 'en', lang: 'en', dropped: false },
  { stored: '{"v":1,"lang":"fr"}', lang: 'ru', dropped: true },
  { stored: '{"v":1', lang: 'ru', dropped: true },
  { stored: '[]', lang: 'ru', dropped: true },
];

test('a stored choice of another version is read as far as it is valid, and what is dropped is said', async () => {
  for (const c of kStored) {
    const page = await openIn('ru-RU,ru', c.stored);
    assert.equal(await page.evaluate(() => document.documentElement.lang), c.lang, c.stored);
    const note = await page.$eval('#keep-note', (e) => e.textContent);
    assert.equal(note.includes('Сохранённый язык страницы не прочитан и отброшен.'), c.dropped, `${c.stored}: ${note}`);
    await closeAll(page);
  }
});

/// The units as each language writes them.
const kUnits = { 'dm3/s': { ru: 'дм³/с', en: 'dm³/s' }, 'm/s': { ru: 'м/с', en: 'm/s' }, kW: { ru: 'кВт', en: 'kW' } };

test('numbers follow the language in the summary and the ranges, and the fields take the program\'s number forms in both', async () => {
  const figures = nativeFigures(example('cylinder'));
  const suction = figures.checks.find((c) => c.id === 'line.suction.range');
  const page = await openIn('ru-RU,ru');
  await runForm(page);
  for (const lang of ['ru', 'en']) {
    await switchTo(page, lang);
    const summary = Object.fromEntries(await page.$$eval('#summary-list .line', (ls) => ls.map((l) =>
      [l.querySelector('.name').textContent, l.querySelector('dd').textContent])));
    assert.equal(summary['QHД'], `${inLanguage(fourDigits(figures.values.qhd), lang)} ${kUnits['dm3/s'][lang]}`, lang);
    assert.equal(summary['NH'], `${inLanguage(fourDigits(figures.values.nh), lang)} ${kUnits.kW[lang]}`, lang);
    assert.equal(summary['V1 / V2 / V3'], ['v1', 'v2', 'v3'].map((n) => inLanguage(fourDigits(figures.values[n]), lang)).join(' / ') +
      ` ${kUnits['m/s'][lang]}`, lang);
    const label = await page.$eval(`label[for="${(await fieldAt(page, 'speeds', 0)).slice(1)}"] .band-range`, (e) => e.textContent);
    const band = `${inLanguage(String(suction.low), lang)} … ${inLanguage(String(suction.high), lang)} ${kUnits['m/s'][lang]}`;
    assert.equal(label, lang === 'ru' ? `(обычно ${band})` : `(usually ${band})`, lang);
  }
  // In English, a comma in a field is still a decimal point and 1.5E-3 a number: the run is the native one of the same values.
  await typeInto(page, await fieldAt(page, 'pressure', 0), '10,0');
  await typeInto(page, await fieldAt(page, 'load', 1), '1E-1');
  await runForm(page);
  const answers = example('cylinder').toString('latin1').split('\n');
  answers[0] = '10.0';
  answers[2] = `${answers[2].trim().split(/\s+/)[0]} 1E-1`;
  const want = nativeRun(Buffer.from(answers.join('\n'), 'latin1'));
  assert.deepEqual(await download(page, '#download-report'), want.report);
  await closeAll(page);
});

test('the checks\' sentences are the module\'s, the program\'s figures file\'s, in each language; the reports the native bytes', async () => {
  for (const name of ['cylinder', 'motor']) {
    const figures = nativeFigures(example(name));
    const want = nativeRun(example(name));
    const page = await openIn('en-GB,en');
    await page.select('#example', name);
    await page.click('#fill');
    await runForm(page);
    for (const lang of ['en', 'ru']) {
      await switchTo(page, lang);
      const shown = Object.fromEntries(await page.$$eval('#design li[data-check]', (items) =>
        items.map((li) => [li.dataset.check, li.querySelector('.words').textContent])));
      assert.equal(Object.keys(shown).length, figures.checks.length, `${name}, ${lang}: every check`);
      for (const c of figures.checks) assert.equal(shown[c.id], c[lang], `${name}, ${lang}: ${c.id}`);
      const suggestions = await page.$$eval('#design-suggestions li .words', (items) => items.map((e) => e.textContent));
      assert.deepEqual(suggestions, figures.suggestions.map((s) => s[lang]), `${name}, ${lang}: the standard choices`);
      // The program's own texts stay its own, in either language.
      assert.deepEqual(await download(page, '#download-report'), want.report, `${name}, ${lang}: the report`);
      assert.deepEqual(await download(page, '#download-screen'), want.stdout, `${name}, ${lang}: the screen`);
      assert.equal(await page.$eval('#report', (e) => e.textContent), new TextDecoder('ibm866').decode(want.report)
        .replace(/\r\n/g, '\n'), `${name}, ${lang}: the report shown`);
    }
    await closeAll(page);
  }
});

let haveAxe = true;
try {
  axeScript();
} catch {
  // Without axe-core its test is skipped.
  haveAxe = false;
}

test('axe-core finds no serious or critical violation in English', { skip: haveAxe ? false : 'no axe-core' }, async () => {
  const page = await openIn('en-GB,en');
  assert.deepEqual(await violations(page), [], 'fresh');
  await runForm(page);
  assert.deepEqual(await violations(page), [], 'a run');
  await typeInto(page, await fieldAt(page, 'pump', 0), '32');
  await runForm(page);
  assert.deepEqual(await violations(page), [], 'a fault');
  await closeAll(page);
});

const havePdftotext = !spawnSync('pdftotext', ['-v']).error;

for (const name of ['cylinder', 'motor']) {
  test(`the ${name} design printed in English holds one language`, { skip: havePdftotext ? false : 'no pdftotext' }, async () => {
    const figures = nativeFigures(example(name));
    const want = nativeRun(example(name));
    const version = nativeVersion();
    const page = await openIn('en-GB,en');
    await page.evaluateOnNewDocument(fixedClock);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    await page.select('#example', name);
    await page.click('#fill');
    await page.type('#project-name', 'Press P-100');
    await page.type('#project-designer', 'I. Ivanov');
    await runForm(page);
    // With HYDRODRIVE_PRINT_PICTURES naming a folder, the pages are left there as PNG (pdftoppm), for the README.
    const shots = process.env.HYDRODRIVE_PRINT_PICTURES;
    const pages = await printed(page, 'A4', shots ? path.join(shots, `print-en-${name}`) : null);
    await closeAll(page);
    const all = collapse(pages.join(' '));
    const first = collapse(pages[0]);
    for (const w of ['Sizing a volumetric hydraulic drive', `Program hydrodrive ${version}`, 'Date 5 March 2026',
      'Project Press P-100', 'Designer I. Ivanov', 'Input data', 'Key results']) {
      assert.ok(first.includes(w), `page 1 holds "${w}"`);
    }
    assertInputs(first, name, example(name), 'en');
    assertChecks(all, figures, 'en');
    assertSources(all, figures);
    assertNumbered(pages, 'en');
    // Cyrillic only in the program's names and in the program's own report, printed as it wrote it.
    const report = new Set(tokens(new TextDecoder('ibm866').decode(want.report)));
    const stray = tokens(all).filter((w) => cyrillic.test(w) && !kNames.has(w) && !report.has(w));
    assert.deepEqual(stray, [], 'no Russian word of the page in the English print');
  });
}
