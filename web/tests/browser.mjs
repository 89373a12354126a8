// Chromium for the page tests, driven by puppeteer-core: the browser found on
// PATH (or named by CHROMIUM), headless, with a profile of its own and without
// the background connections a closed network refuses.
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

import { tempDir } from './programs.mjs';

function runnable(file) {
  try {
    fs.accessSync(file, fs.constants.X_OK);
    return true;
  } catch {
    return false;
  }
}

function onPath(names) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of names) {
      const file = path.join(dir, name);
      if (runnable(file)) return file;
    }
  }
  return null;
}

/// The Chromium to drive: the one CHROMIUM names, else the first on PATH;
/// throws, saying so, where there is none that runs.
export function chromiumPath() {
  const named = process.env.CHROMIUM;
  if (named) {
    if (!runnable(named)) throw new Error(`CHROMIUM names no program that runs: ${named}`);
    return named;
  }
  const found = onPath(['chromium', 'chromium-browser', 'google-chrome', 'google-chrome-stable']);
  if (!found) throw new Error('no Chromium found: put chromium on PATH or name it in CHROMIUM');
  return found;
}

export async function launch() {
  // A Russian browser, whose page starts in Russian; the language suite sets each page's own.
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--accept-lang=ru-RU,ru'];
  // Chromium will not start as root inside its sandbox; users are not root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, userDataDir: tempDir(), args });
}

/// Clicks a download link and returns the bytes it saved, read once Chromium
/// reports the download complete; each download goes to a folder of its own.
export async function download(page, selector) {
  const name = await page.$eval(selector, (a) => a.getAttribute('download'));
  const dir = tempDir();
  const session = await page.browser().target().createCDPSession();
  try {
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir, eventsEnabled: true });
    const done = new Promise((resolve, reject) => {
      session.on('Browser.downloadProgress', (e) => {
        if (e.state === 'completed') resolve();
        else if (e.state === 'canceled') reject(new Error(`${name}: download canceled`));
      });
    });
    await page.click(selector);
    await done;
  } finally {
    await session.detach();
  }
  return fs.readFileSync(path.join(dir, name));
}
