// The longest tasks of the page's main thread while it takes a large answers
// text, by Chromium's PerformanceObserver "longtask" entries (tasks of 50 ms
// and more): a 400 KB paste (the paste event Ctrl+V raises, with the text on
// its clipboard), a 4 MB answers file dropped on the text box, the run of the
// paste, and 40 characters typed into the form's fields after it.
//   node bench/web_longtask.mjs [BUILD-WEB-DIR]   (default: build-web)
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { launch } from '../web/tests/browser.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const page = path.join(path.resolve(process.argv[2] || path.join(repo, 'build-web')), 'page', 'index.html');
const cylinder = fs.readFileSync(path.join(repo, 'examples', 'cylinder.txt'), 'latin1');

/// The cylinder example followed by lines the run never reads, to `bytes` in all.
function answers(bytes) {
  const lines = Math.ceil((bytes - cylinder.length) / 2);
  return cylinder + '0\n'.repeat(lines);
}

function observe() {
  window.longTasks = [];
  new PerformanceObserver((list) => { for (const e of list.getEntries()) window.longTasks.push(e.duration); })
    .observe({ type: 'longtask', buffered: false });
}

const browser = await launch();
try {
  const tab = await browser.newPage();
  await tab.setViewport({ width: 1280, height: 900 });
  await tab.evaluateOnNewDocument(observe);
  await tab.goto(pathToFileURL(page).href);
  await tab.waitForSelector('body[data-ready="true"]');
  await tab.click('input[name="input-mode"][value="paste"]');
  const settle = () => tab.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 300))));
  const checked = () => tab.evaluate(() => Number(document.body.dataset.pasteChecked || 0));
  const phase = async (name, action) => {
    await settle();
    await tab.evaluate(() => { window.longTasks.length = 0; });
    const t0 = Date.now();
    await action();
    await settle();
    const tasks = await tab.evaluate(() => window.longTasks.slice());
    const longest = tasks.length ? Math.max(...tasks) : 0;
    console.log(`${name.padEnd(34)} longest task ${longest.toFixed(0).padStart(5)} ms, ${tasks.length} long tasks, ` +
      `${Date.now() - t0} ms in all`);
    return longest;
  };
  const worst = [];
  worst.push(await phase('400 KB paste', async () => {
    const was = await checked();
    await tab.$eval('#answers', (e, t) => {
      const data = new DataTransfer();
      data.setData('text/plain', t);
      e.focus();
      e.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    }, answers(400 * 1024));
    await tab.waitForFunction((n) => Number(document.body.dataset.pasteChecked || 0) > n, { timeout: 120000 }, was);
  }));
  worst.push(await phase('run of the 400 KB paste', async () => {
    const runs = await tab.evaluate(() => Number(document.body.dataset.runs || 0));
    await tab.click('#run-paste');
    await tab.waitForFunction((n) => Number(document.body.dataset.runs || 0) > n, { timeout: 120000 }, runs);
  }));
  // The file is made in the page before the phase (as the browser makes a
  // dropped file's object off the page's thread): handing the 4 MB text from
  // here to the page would be a task of the harness's own, measured as the page's.
  await tab.evaluate((head, lines) => {
    window.droppedFile = new File([head + '0\n'.repeat(lines)], 'answers.txt', { type: 'text/plain' });
  }, cylinder, Math.ceil((4 * 1024 * 1024 - cylinder.length) / 2));
  worst.push(await phase('4 MB file dropped', async () => {
    const was = await checked();
    await tab.$eval('#answers', (e) => {
      const data = new DataTransfer();
      data.items.add(window.droppedFile);
      e.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
    });
    await tab.waitForFunction((n) => Number(document.body.dataset.pasteChecked || 0) > n, { timeout: 120000 }, was);
  }));
  worst.push(await phase('typing 40 characters after it', async () => {
    await tab.click('input[name="input-mode"][value="form"]');
    await tab.type('#design-stroke', '1234567890'.repeat(2));
    await tab.click('input[name="input-mode"][value="paste"]');
    await tab.click('input[name="input-mode"][value="form"]');
    const field = await tab.evaluate(() => document.querySelector('fieldset.question input[type="text"]').id);
    await tab.type(`#${field}`, '1234567890'.repeat(2));
  }));
  console.log(`longest task of all: ${Math.max(...worst).toFixed(0)} ms`);
} finally {
  await browser.close();
}
