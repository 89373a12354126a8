// Driving the built page in headless Chromium for the form's tests: a page
// opened from the disk and ready, the native run to compare it with, and the
// fields found by their question and place, never by the page's own tables.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before } from 'node:test';
import { pathToFileURL } from 'node:url';

import { chromiumPath, launch } from './browser.mjs';
import { pageDir, runNative, tempDir } from './programs.mjs';

export const pageUrl = pathToFileURL(path.join(pageDir, 'index.html')).href;
export const cp866 = new TextDecoder('ibm866');

export { launch };

/// The native run of the answers: its report file, screen and fault message.
export function nativeRun(answers) {
  const dir = tempDir();
  const r = runNative(['report.txt'], answers, dir);
  const file = path.join(dir, 'report.txt');
  return { ...r, report: fs.existsSync(file) ? fs.readFileSync(file) : null };
}

/// The report as the page shows it: decoded, one line a row.
export function shown(report) {
  return cp866.decode(report).replace(/\r\n/g, '\n');
}

/// The page, loaded and ready, at a width; any page error fails the test.
/// `beforeLoad` runs in the page before its scripts, on `beforeLoadArgs`;
/// `requests` collects the address of every request the page makes; an error
/// of the page (its worker's too) that `expectedErrors` matches is one a test
/// put there. The design the page keeps in the browser's storage is forgotten
/// before each load, so that every page starts from the example, unless
/// `kept` asks for what earlier pages stored.
export async function openPage(browser, width = 1000,
  { beforeLoad = null, beforeLoadArgs = [], requests = null, expectedErrors = null, kept = false } = {}) {
  const page = await browser.newPage();
  if (!kept) await page.evaluateOnNewDocument(() => window.localStorage.clear());
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad, ...beforeLoadArgs);
  if (requests) page.on('request', (r) => requests.push(r.url()));
  page.on('pageerror', (e) => {
    if (!expectedErrors || !expectedErrors.test(e.message)) assert.fail(`page error: ${e.message}`);
  });
  await page.setViewport({ width, height: 900 });
  await page.goto(pageUrl);
  await page.waitForSelector('body[data-ready="true"]');
  return page;
}

export async function textOf(page, selector) {
  return page.$eval(selector, (e) => e.textContent);
}

/// The selector of the form's field for a quantity, by its short name.
export async function fieldNamed(page, name) {
  const id = await page.evaluate((n) => [...document.querySelectorAll('.field')]
    .find((f) => f.querySelector('.name').textContent === n).querySelector('input').id, name);
  return `#${id}`;
}

/// The selector of the k-th field (from 0) of a shown question.
export async function fieldAt(page, question, k) {
  const id = await page.evaluate((q, i) => {
    const set = [...document.querySelectorAll(`fieldset[data-question="${q}"]`)].find((s) => !s.hidden);
    return set.querySelectorAll('input[type="text"]')[i].id;
  }, question, k);
  return `#${id}`;
}

/// Types a text into a field as a user does, after emptying it; an empty
/// text is a character typed and taken back.
export async function typeInto(page, selector, text) {
  await page.$eval(selector, (e) => { e.value = ''; });
  await page.type(selector, text || '0');
  if (!text) await page.keyboard.press('Backspace');
}

/// Does what starts a run and waits until the page has shown its results.
export async function untilShown(page, action) {
  const runs = await page.evaluate(() => Number(document.body.dataset.runs || 0));
  await action();
  await page.waitForFunction((n) => Number(document.body.dataset.runs || 0) > n, {}, runs);
}

export async function runForm(page) {
  await untilShown(page, () => page.click('#run-form'));
}

/// One browser for a suite's tests: launched before them and closed after,
/// the suite ending with status 77 (skipped) where there is no Chromium or
/// where `needs` (the suite's other prerequisites) throws, its message said.
/// The browser is `suite.browser` of the object returned.
export function pageSuite(needs = () => {}) {
  try {
    chromiumPath();
    needs();
  } catch (e) {
    console.log(`skipped: ${e.message}`);
    process.exit(77);
  }
  const suite = { browser: null };
  before(async () => { suite.browser = await launch(); });
  after(async () => { await suite.browser?.close(); });
  return suite;
}

/// A text in code page 866 bytes, for the few Russian capitals (А..Я at
/// 0x80..0x9F, Ё at 0xF0) and ASCII a test writes.
export function cp866Bytes(text) {
  return Buffer.from([...text].map((ch) => {
    const c = ch.codePointAt(0);
    if (c < 0x80) return c;
    if (c >= 0x410 && c <= 0x42f) return 0x80 + (c - 0x410);
    if (c === 0x401) return 0xf0;
    throw new Error(`no code page 866 byte written out for ${ch}`);
  }));
}

/// The download links a run may offer.
export const downloadLinks = ['#download-report', '#download-utf8', '#download-screen', '#download-answers'];

/// The results' stale mark, its banner, the status line and the download links a user can follow.
export async function resultsState(page) {
  return page.evaluate((ids) => ({
    stale: document.getElementById('results').dataset.stale === 'true',
    banner: !document.getElementById('stale').hidden,
    offered: ids.filter((id) => { const a = document.querySelector(id); return !a.hidden && a.hasAttribute('href'); }),
    status: document.getElementById('run-status').textContent,
  }), downloadLinks);
}

/// A number as the Russian page writes it in its own texts: a decimal comma (0,736); worked out
/// here from the point-written number, never read from the page.
export const ruNumber = (text) => String(text).replace(/(\d)\.(\d)/g, '$1,$2');

/// A number in a language's style: the Russian page's decimal comma (ruNumber), the English page's point.
export const inLanguage = (text, lang) => (lang === 'ru' ? ruNumber(text) : String(text));

/// A figure as the page's summary writes it, with a point: four significant digits, trailing zeros dropped.
export const fourDigits = (x) => String(Number(x.toPrecision(4)));
