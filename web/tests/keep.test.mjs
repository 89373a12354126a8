// Designs kept, in headless Chromium: the form and the project's fields kept
// across reloads in the browser's storage, a link that carries the design
// after its # and runs nothing, a clear control; a stored design of another
// version or edited by hand read for what is valid in it, with what was
// dropped said; an answers file opened by the file picker or dropped, in
// UTF-8 with or without its mark, UTF-16 with or without its mark, code page
// 866, or not text at all; a file of megabytes held apart from the page's text
// box and run as it is. Run directly: without Chromium it ends with status 77.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { cp866Bytes, fieldAt, nativeRun, openPage, pageSuite, pageUrl, shown, untilShown } from './page_driver.mjs';
import { example, tempDir } from './programs.mjs';

const suite = pageSuite();

const kKey = 'hydrodrive.design';

/// A page whose storage holds exactly `stored` (a text, or nothing) when it loads first;
/// closing it fails the test if the page met an error meanwhile.
async function pageWithStored(stored, url = pageUrl) {
  const page = await suite.browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const close = page.close.bind(page);
  page.close = async () => {
    await close();
    assert.deepEqual(errors, [], 'no page error');
  };
  const setup = await page.evaluateOnNewDocument((key, text) => {
    window.localStorage.clear();
    if (text !== null) window.localStorage.setItem(key, text);
  }, kKey, stored);
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]');
  await page.removeScriptToEvaluateOnNewDocument(setup.identifier);
  return page;
}

async function value(page, question, k) {
  return page.$eval(await fieldAt(page, question, k), (e) => e.value);
}

/// The form's numbers as the answers file lines they make, one per question.
async function formLines(page) {
  const out = [];
  for (const [question, count] of [['pressure', 1], ['load', 2], ['pump', 3], ['diameters', 3]]) {
    const words = [];
    for (let k = 0; k < count; k++) words.push(await value(page, question, k));
    out.push(words.join(' '));
  }
  return out;
}

const mode = (page) => page.$eval('input[name="input-mode"]:checked', (e) => e.value);
const note = (page) => page.$eval('#keep-note', (e) => e.textContent);

test('the form, its mode and the project are kept across a reload; clear forgets them', async () => {
  const page = await pageWithStored(null);
  await page.$eval(await fieldAt(page, 'pressure', 0), (e) => { e.value = ''; });
  await page.type(await fieldAt(page, 'pressure', 0), '12.5');
  await page.type('#project-name', 'Пресс П-100');
  await page.type('#project-note', 'вариант «Б»');
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await value(page, 'pressure', 0), '12.5');
  assert.equal(await page.$eval('#project-name', (e) => e.value), 'Пресс П-100');
  assert.equal(await page.$eval('#project-note', (e) => e.value), 'вариант «Б»');

  // The paste view and its text are kept too.
  await page.click('input[name="input-mode"][value="paste"]');
  await page.$eval('#answers', (e) => { e.value = ''; });
  await page.type('#answers', '16\n2\n');
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await mode(page), 'paste');
  assert.equal(await page.$eval('#answers', (e) => e.value), '16\n2\n');

  await page.click('#clear-design');
  assert.equal(await page.$eval('#answers', (e) => e.value), '');
  assert.equal(await page.$eval('#project-name', (e) => e.value), '');
  assert.equal(await value(page, 'pressure', 0), '');
  assert.equal(await page.evaluate((key) => window.localStorage.getItem(key), kKey), null);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await value(page, 'pressure', 0), '10', 'after clear a reload starts from the example');
  await page.close();
});

test('the page says it is ready only once the kept design is in the form, however late its last script comes', async () => {
  const page = await pageWithStored(null);
  await page.$eval(await fieldAt(page, 'pressure', 0), (e) => { e.value = ''; });
  await page.type(await fieldAt(page, 'pressure', 0), '12.5');
  // On the reload the module comes from the browser's cache; the script that
  // reads the kept design in is held back until the module is surely loaded.
  await page.setRequestInterception(true);
  const held = new Promise((resolve) => {
    page.on('request', (r) => (r.url().endsWith('/keep.js') ? resolve(r) : r.continue()));
  });
  const reloaded = page.reload();
  const request = await held;
  // The new document, its module and the script before the held one run; the parser waits.
  await page.waitForFunction(() => document.readyState === 'loading' && window.hydroPage !== undefined);
  const early = await page.evaluate(async () => {
    await window.createHydrodrive();
    return document.body.dataset.ready ?? null;
  });
  assert.equal(early, null, 'not ready before the kept design is read in');
  await request.continue();
  await reloaded;
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await value(page, 'pressure', 0), '12.5');
  await page.setRequestInterception(false);
  await page.close();
});

test('a reload keeps the design where the browser gives the reloaded page a local storage without it', async () => {
  const page = await pageWithStored(null);
  await page.$eval(await fieldAt(page, 'pressure', 0), (e) => { e.value = ''; });
  await page.type(await fieldAt(page, 'pressure', 0), '12.5');
  await page.type('#project-name', 'Пресс П-100');
  // What Chromium does at times to a page reloaded from the disk, here on every reload.
  await page.evaluateOnNewDocument((key) => window.localStorage.removeItem(key), kKey);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await value(page, 'pressure', 0), '12.5');
  assert.equal(await page.$eval('#project-name', (e) => e.value), 'Пресс П-100');
  // Read back, the design is kept for the next visit again.
  assert.equal(JSON.parse(await page.evaluate((key) => window.localStorage.getItem(key), kKey)).project, 'Пресс П-100');
  await page.close();
});

test('a link carries the design after its #, is read on opening, and no request carries it', async () => {
  const page = await pageWithStored(null);
  await page.select('#example', 'motor');
  await page.click('#fill');
  await page.type('#project-designer', 'Петров П. П.');
  await page.click('#make-link');
  const link = await page.$eval('#design-link', (e) => e.value);
  assert.ok(link.startsWith(`${pageUrl}#design=`), link);
  await page.close();

  const requests = [];
  const other = await suite.browser.newPage();
  other.on('pageerror', (e) => assert.fail(`page error: ${e.message}`));
  other.on('request', (r) => requests.push(r));
  await other.evaluateOnNewDocument(() => window.localStorage.clear());
  await other.goto(link);
  await other.waitForSelector('body[data-ready="true"]');
  const lines = example('motor').toString().split('\n');
  assert.deepEqual(await formLines(other), [lines[0], lines[2], lines[4], lines[6]]);
  assert.equal(await other.$eval('#project-designer', (e) => e.value), 'Петров П. П.');
  assert.match(await note(other), /открыт по ссылке/);
  assert.equal(await other.evaluate(() => location.hash), '', 'the link is read and left');
  // Nothing leaves the disk; only the page's own opening names its address with the fragment, which
  // Chromium keeps apart from what it asks for (puppeteer joins them back).
  for (const r of requests) {
    assert.match(r.url(), /^(file|data|blob):/, 'no request leaves the disk');
    if (!r.isNavigationRequest()) assert.ok(!r.url().includes('design='), `no request carries the design: ${r.url()}`);
  }
  await other.close();
});

/// A link's fragment made here as the page makes it: the record's JSON in UTF-8, base64url.
const fragment = (record) => `#design=${Buffer.from(typeof record === 'string' ? record : JSON.stringify(record)).toString('base64url')}`;

test('a link or a stored design never runs what it carries', async () => {
  const evil = '<img src=x onerror="window.ran=1"><script>window.ran=2</script>';
  for (const url of [`${pageUrl}${fragment({ v: 1, project: evil, note: evil, mode: 'paste', paste: evil })}`,
    `${pageUrl}#design=javascript:window.ran=3`, `${pageUrl}#design=${encodeURIComponent('"><img src=x onerror=window.ran=4>')}`]) {
    const page = await pageWithStored(JSON.stringify({ v: 1, designer: evil }), url);
    assert.equal(await page.evaluate(() => window.ran), undefined, url);
    assert.equal(await page.$$eval('img, main script', (all) => all.length), 0, 'no element made of the text');
    await page.close();
  }
  const page = await pageWithStored(null, `${pageUrl}${fragment({ v: 1, project: evil })}`);
  assert.equal(await page.$eval('#project-name', (e) => e.value), evil.slice(0, 200), 'the text is kept as text');
  await page.close();
});

const cylinder = example('cylinder').toString();
const motor = example('motor').toString();

/// Stored designs of other versions of the page or edited by hand: what the
/// form then holds (its pressure field, the mode, the pasted text) and what the note says;
/// a record read is stored again as the page holds it, one that does not read is left as it was.
const kStored = [
  { name: 'not JSON', stored: '{"v":1,"answers":', pressure: '10', mode: 'form', said: [/запись не прочитана/], left: true },
  { name: 'not a record', stored: '[1,2]', pressure: '10', mode: 'form', said: [/это не запись проекта/] },
  { name: 'of an older page, without a version', stored: JSON.stringify({ answers: cylinder.replace(/^10\n/, '12\n') }),
    pressure: '12', mode: 'form', said: [] },
  { name: 'of a newer page, with members unknown here', stored: JSON.stringify({ v: 7, mode: 'form', answers: motor, units: { p: 'bar' } }),
    pressure: '16', mode: 'form', said: [/другой версией страницы \(7\)/, /«units»/] },
  { name: 'edited by hand, members of the wrong kind', stored: JSON.stringify({ v: 1, mode: 'table', answers: 42, project: ['a'], note: 'ok' }),
    pressure: '10', mode: 'form', said: [/«режим ввода», «ответы формы», «объект»/] },
  { name: 'answers the form cannot hold', stored: JSON.stringify({ v: 1, mode: 'form', answers: '10\n1\n50 0.1 7\n' }),
    pressure: '10', mode: 'form', paste: '10\n1\n50 0.1 7\n', said: [/«ответы формы» \(не укладываются в форму\)/] },
  { name: 'a text longer than any answers file', stored: JSON.stringify({ v: 1, mode: 'paste', paste: 'x'.repeat(200001) }),
    pressure: '10', mode: 'paste', said: [/«файл ответов»/] },
];

for (const c of kStored) {
  test(`a stored design ${c.name}: what is valid is read, what was dropped is said`, async () => {
    const page = await pageWithStored(c.stored);
    assert.equal(await page.evaluate(() => document.body.dataset.restored), 'true', 'the page started');
    assert.equal(await value(page, 'pressure', 0), c.pressure);
    assert.equal(await mode(page), c.mode);
    if (c.paste) assert.equal(await page.$eval('#answers', (e) => e.value), c.paste);
    const said = await note(page);
    if (c.said.length === 0) assert.equal(said, '');
    for (const want of c.said) assert.match(said, want);
    const kept = await page.evaluate((key) => window.localStorage.getItem(key), kKey);
    if (c.left) assert.equal(kept, c.stored, 'a record that does not read is left');
    else {
      const record = JSON.parse(kept);
      assert.deepEqual([record.v, record.mode], [1, c.mode], 'the record read is stored again as the page holds it');
      for (const member of Object.keys(record)) {
        assert.ok(['v', 'mode', 'answers', 'paste', 'project', 'designer', 'note'].includes(member), `no dropped member kept: ${member}`);
      }
    }
    await page.close();
  });
}

test('a link of a newer page, or cut short, still opens the page and says what it dropped', async () => {
  const newer = await pageWithStored(null, `${pageUrl}${fragment({ v: 3, mode: 'form', answers: motor, layout: 'wide' })}`);
  assert.equal(await value(newer, 'pressure', 0), '16');
  assert.match(await note(newer), /другой версией страницы \(3\).*«layout»/s);
  await newer.close();
  const whole = fragment({ v: 1, mode: 'form', answers: motor });
  const cut = await pageWithStored(null, `${pageUrl}${whole.slice(0, whole.length - 9)}`);
  assert.equal(await value(cut, 'pressure', 0), '10', 'the example, as without a link');
  assert.match(await note(cut), /не прочитан/);
  await cut.close();
});

test('a suite.browser that refuses its storage still gives the whole page, without keeping', async () => {
  const page = await suite.browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.evaluateOnNewDocument(() => {
    for (const name of ['localStorage', 'sessionStorage'])
      Object.defineProperty(window, name, { get() { throw new DOMException('refused', 'SecurityError'); } });
  });
  await page.goto(pageUrl);
  await page.waitForSelector('body[data-ready="true"]');
  await page.type('#project-name', 'П-1');
  await page.click('#clear-design');
  assert.equal(await page.$eval('#project-name', (e) => e.value), '');
  await page.click('input[name="input-mode"][value="paste"]');
  await page.$eval('#answers', (e) => { e.value = ''; });
  await page.type('#answers', cylinder);
  await untilShown(page, () => page.click('#run-paste'));
  assert.equal(await page.$eval('#report', (e) => e.textContent), shown(nativeRun(Buffer.from(cylinder)).report));
  assert.deepEqual(errors, [], 'no page error');
  await page.close();
});


const utf16be = (text) => Buffer.from(text, 'utf16le').swap16();

/// Files opened: their bytes, and where their text goes (the form, with its
/// pressure, or the paste view with its text) or the words that refuse them.
const kFiles = [
  { name: 'cylinder.txt', bytes: Buffer.from(cylinder), form: '10' },
  { name: 'crlf.txt', bytes: Buffer.from(motor.replace(/\n/g, '\r\n')), form: '16' },
  { name: 'bom.txt', bytes: Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from(motor)]), form: '16' },
  { name: 'utf16le-bom.txt', bytes: Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(motor, 'utf16le')]), form: '16', said: /UTF-16LE/ },
  { name: 'utf16le.txt', bytes: Buffer.from(motor, 'utf16le'), form: '16', said: /UTF-16LE/ },
  { name: 'utf16be-bom.txt', bytes: Buffer.concat([Buffer.from([0xfe, 0xff]), utf16be(motor)]), form: '16', said: /UTF-16BE/ },
  { name: 'utf16be.txt', bytes: utf16be(motor), form: '16', said: /UTF-16BE/ },
  { name: 'cp866.txt', bytes: cp866Bytes(`ОТЧЁТ.TXT\n${cylinder}`), paste: `ОТЧЁТ.TXT\n${cylinder}`, said: /CP866/ },
  { name: 'utf16-russian.txt', bytes: Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(`ОТЧЁТ.TXT\n${cylinder}`, 'utf16le')]),
    paste: `ОТЧЁТ.TXT\n${cylinder}` },
  { name: 'picture.png', bytes: Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0x0d, 0x49, 0x48, 0x44, 0x52, 1, 2, 3]),
    refused: /не открыт: это не текстовый файл/ },
  { name: 'bad-utf16.txt', bytes: Buffer.from([0xff, 0xfe, 0x00, 0xd8, 0x31, 0x00]), refused: /не читается как UTF-16LE/ },
];

/// Opens a file by the page's file picker and waits until the page has read it.
async function openFile(page, name, bytes) {
  const file = path.join(tempDir(), name);
  fs.writeFileSync(file, bytes);
  const opened = await page.evaluate(() => Number(document.body.dataset.opened || 0));
  await (await page.$('#open-file')).uploadFile(file);
  await page.waitForFunction((n) => Number(document.body.dataset.opened || 0) > n, {}, opened);
}

for (const f of kFiles) {
  test(`an opened file ${f.name}: ${f.refused ? 'refused in words' : f.form ? 'fills the form' : 'goes to the paste view'}`, async () => {
    const page = await pageWithStored(null);
    await page.$eval(await fieldAt(page, 'pressure', 0), (e) => { e.value = '7'; });
    await openFile(page, f.name, f.bytes);
    const said = await note(page);
    assert.ok(said.includes(f.name), said);
    if (f.said) assert.match(said, f.said);
    if (f.refused) {
      assert.match(said, f.refused);
      assert.equal(await value(page, 'pressure', 0), '7', 'the form is left as it was');
    } else if (f.form) {
      assert.equal(await mode(page), 'form');
      assert.equal(await value(page, 'pressure', 0), f.form);
    } else {
      assert.equal(await mode(page), 'paste');
      assert.equal(await page.$eval('#answers', (e) => e.value), f.paste);
    }
    await page.close();
  });
}

test('a file dropped on the page is opened, not followed', async () => {
  const page = await pageWithStored(null);
  const prevented = await page.evaluate((text) => {
    const data = new DataTransfer();
    data.items.add(new File([text], 'motor.txt', { type: 'text/plain' }));
    const over = new DragEvent('dragover', { dataTransfer: data, bubbles: true, cancelable: true });
    const drop = new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true });
    document.querySelector('main').dispatchEvent(over);
    document.querySelector('main').dispatchEvent(drop);
    return [over.defaultPrevented, drop.defaultPrevented];
  }, motor);
  assert.deepEqual(prevented, [true, true]);
  await page.waitForFunction(() => Number(document.body.dataset.opened || 0) > 0);
  assert.equal(await value(page, 'pressure', 0), '16');
  await page.close();
});

test('a file of megabytes is held apart from the text box, shown by its ends, and run as it is', async () => {
  // The cylinder's answers, then 2,000,000 lines of one digit: 4 MB that the program reads to its last question.
  const big = Buffer.from(`${cylinder.replace(/^10\n/, '12\n')}${'7\n'.repeat(2000000)}`);
  assert.ok(big.length > 4000000);
  const page = await pageWithStored(null);
  const checked = await page.evaluate(() => Number(document.body.dataset.pasteChecked || 0));
  await openFile(page, 'big.txt', big);
  assert.equal(await mode(page), 'paste');
  // The paste view holds it and shows its ends once its worker has read it.
  await page.waitForFunction((n) => Number(document.body.dataset.pasteChecked || 0) > n, {}, checked);
  const box = await page.evaluate(() => ({
    typed: document.getElementById('answers').value.length,
    shown: document.getElementById('paste-head').textContent.length + document.getElementById('paste-tail').textContent.length,
    page: document.documentElement.outerHTML.length,
    title: document.getElementById('paste-count').textContent,
  }));
  assert.equal(box.typed, 0, 'the text box holds none of it');
  assert.ok(box.shown < 10000, `its preview is ${box.shown} characters`);
  assert.ok(box.page < 300000, `the page is ${box.page} characters`);
  assert.match(box.title, /2000011 строк/);
  assert.match(await page.$eval('#paste-head', (e) => e.textContent), /^12\n1\n/);
  await untilShown(page, () => page.click('#run-paste'));
  // The program reads up to its last question and no further: natively, the answers and a few more lines.
  const want = nativeRun(big.subarray(0, cylinder.length + 2000));
  assert.equal(await page.$eval('#report', (e) => e.textContent), shown(want.report));
  // Not kept in the suite.browser's storage, and said so.
  assert.match(box.title, /не сохраняется/);
  assert.equal(await page.evaluate((key) => JSON.parse(window.localStorage.getItem(key)).paste, kKey), undefined);
  await page.click('#paste-drop');
  assert.equal(await page.$eval('#answers', (e) => e.hidden), false);
  await page.close();
});

test('with a large file held in the paste view, the form still makes a link, which carries no paste', async () => {
  // 40,000 characters: held apart from the text box (from 20,000), and too long for a link (8,000) in the paste mode.
  const long = `${cylinder}${'7\n'.repeat(20000)}`;
  const page = await pageWithStored(null);
  await openFile(page, 'long.txt', Buffer.from(long));
  assert.equal(await mode(page), 'paste');
  assert.equal(await page.$eval('#answers', (e) => e.hidden), true, 'the file is held');
  await page.click('#make-link');
  assert.equal(await page.$eval('#link-box', (e) => e.hidden), true, 'the paste mode makes no link of it');
  assert.match(await note(page), /Ссылка не сделана/);

  await page.click('input[name="input-mode"][value="form"]');
  await page.select('#example', 'motor');
  await page.click('#fill');
  await page.click('#make-link');
  assert.equal(await page.$eval('#link-box', (e) => e.hidden), false, 'the form makes its link');
  const link = await page.$eval('#design-link', (e) => e.value);
  const record = JSON.parse(Buffer.from(link.split('#design=')[1], 'base64url').toString('utf8'));
  assert.equal(record.mode, 'form');
  assert.equal(record.answers, motor);
  assert.equal(record.paste, undefined, 'the link carries no paste');
  await page.close();
});

test('a save still to come when the design is cleared is not made: the clear is the last word', async () => {
  const page = await pageWithStored(null);
  // The example's fill saves once its change has taken effect (a task later); the clear comes first.
  await page.evaluate(() => {
    document.getElementById('fill').click();
    document.getElementById('clear-design').click();
  });
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 50)));
  assert.equal(await page.evaluate((key) => window.localStorage.getItem(key), kKey), null);
  await page.close();
});

test('a text typed into the text box past what is kept is said once, and the rest of the design is kept', async () => {
  const page = await pageWithStored(null);
  await page.click('input[name="input-mode"][value="paste"]');
  await page.$eval('#answers', (e) => { e.value = ''; });
  await page.focus('#answers');
  // Typed, not pasted (as an input method commits it), 19,000 characters at a time: each short of what the
  // paste view holds apart (20,000), the sixth and the seventh past what is kept (100,000).
  const session = await page.target().createCDPSession();
  for (let i = 0; i < 7; i++) await session.send('Input.insertText', { text: '1234567890'.repeat(1900) });
  await session.detach();
  assert.equal(await page.$eval('#answers', (e) => e.value.length), 133000, 'the text box holds it all');
  const said = await page.$$eval('#keep-note p', (ps) => ps.map((p) => p.textContent));
  assert.deepEqual(said, ['Длинный файл ответов в браузере не сохраняется: сохраните его файлом.']);
  const kept = await page.evaluate((key) => JSON.parse(window.localStorage.getItem(key)), kKey);
  assert.equal(kept.mode, 'paste');
  assert.equal(kept.paste, undefined, 'the text is not kept');
  await page.close();
});
