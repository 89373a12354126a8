// The page's zip as a user gets it: unpacked in a new folder, it holds one
// folder of the project's version with the page, the licence, the chart
// library's licence, a README for the page's users and the examples; the page
// opened from there in headless Chromium runs both examples from the form
// with the native program's report, byte for byte, and asks for nothing
// outside its folder. Run as `node package.test.mjs`: without
// unzip or Chromium it ends with status 77, for CTest's Skipped.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { chromiumPath, download, launch } from './browser.mjs';
import { example, repo, runNative, tempDir } from './programs.mjs';

const version = process.env.HYDRODRIVE_VERSION;
const packages = process.env.HYDRODRIVE_PACKAGES || path.join(repo, 'build-web');
const folderName = `hydrodrive-${version}-web`;
const zip = path.join(packages, `${folderName}.zip`);

function skip(reason) {
  console.log(`skipped: ${reason}`);
  process.exit(77);
}
if (spawnSync('unzip', ['-v']).error) skip('no unzip');
try {
  chromiumPath();
} catch (e) {
  skip(e.message);
}
assert.ok(version, 'HYDRODRIVE_VERSION names the project version');

const cp866 = new TextDecoder('ibm866');
const unpacked = tempDir();
let folder;
let browser;
const requests = [];

before(async () => {
  assert.ok(fs.existsSync(zip), `${zip} made`);
  const r = spawnSync('unzip', ['-q', zip, '-d', unpacked]);
  assert.equal(r.status, 0, `unzip: ${r.stderr}`);
  folder = path.join(unpacked, folderName);
  browser = await launch();
});

after(async () => {
  await browser?.close();
});

test('the zip holds one folder of the version, with the page and both licences', () => {
  assert.deepEqual(fs.readdirSync(unpacked), [folderName]);
  for (const file of ['index.html', 'hydrodrive.js', 'examples.js', 'uPlot.iife.min.js']) {
    assert.ok(fs.statSync(path.join(folder, file)).size > 0, file);
  }
  assert.deepEqual(fs.readFileSync(path.join(folder, 'LICENSE.txt')), fs.readFileSync(path.join(repo, 'LICENSE')));
  assert.deepEqual(fs.readFileSync(path.join(folder, 'LICENSE-uPlot.txt')),
    fs.readFileSync(path.join(repo, 'web', 'node_modules', 'uplot', 'LICENSE')));
});

test('the zip holds a README for the page\'s users and the examples, as the sources have them', () => {
  for (const name of ['cylinder.txt', 'motor.txt']) {
    assert.deepEqual(fs.readFileSync(path.join(folder, 'examples', name)), fs.readFileSync(path.join(repo, 'examples', name)), name);
  }
  const readme = fs.readFileSync(path.join(folder, 'README.txt'), 'utf8');
  assert.equal(readme.split('\n')[0], `hydrodrive ${version} in a web page`, 'the version first');
  // What a user of the page needs: how to open it, that it works offline, the examples, the downloads.
  for (const told of ['index.html', 'offline', 'examples/cylinder.txt', 'examples/motor.txt', 'hydrodrive report.txt < answers.txt']) {
    assert.ok(readme.includes(told), `the README tells ${told}`);
  }
  // Every file it names is in the zip.
  for (const [file] of readme.matchAll(/[\w/-]+\.(?:txt|html)\b/g)) {
    if (['report.txt', 'answers.txt'].includes(file)) continue; // made by a run
    assert.ok(fs.existsSync(path.join(folder, file)), `the README names ${file}, which the zip holds`);
  }
});

/// The unpacked page, loaded and ready.
async function openPage() {
  const page = await browser.newPage();
  // Each page starts from the example, not from the design an earlier one kept.
  await page.evaluateOnNewDocument(() => window.localStorage.clear());
  page.on('request', (r) => requests.push(r.url()));
  page.on('pageerror', (e) => assert.fail(`page error: ${e.message}`));
  await page.goto(pathToFileURL(path.join(folder, 'index.html')).href);
  await page.waitForSelector('body[data-ready="true"]');
  return page;
}


for (const name of ['cylinder', 'motor']) {
  test(`the unpacked page runs the ${name} example as the native program does`, async () => {
    const page = await openPage();
    await page.select('#example', name);
    await page.click('#fill');
    await page.click('#run-form');
    await page.waitForSelector('#results:not([hidden])');
    const dir = tempDir();
    const want = runNative(['report.txt'], example(name), dir);
    assert.equal(want.status, 0);
    const report = fs.readFileSync(path.join(dir, 'report.txt'));
    assert.equal(await page.$eval('#report', (e) => e.textContent), cp866.decode(report).replace(/\r\n/g, '\n'));
    assert.equal(await page.$eval('#screen', (e) => e.textContent), cp866.decode(want.stdout).replace(/\r\n/g, '\n'));
    assert.deepEqual(await download(page, '#download-report'), report);
    await page.close();
  });
}

test('the unpacked module is of the project version', async () => {
  const page = await openPage();
  assert.equal(await page.evaluate(() => window.createHydrodrive().then((m) => m.version())), version);
  await page.close();
});

test('no request leaves the unpacked folder', () => {
  assert.ok(requests.length > 0);
  const inside = pathToFileURL(folder).href + '/';
  for (const url of requests) {
    assert.ok(url.startsWith(inside) || url.startsWith('data:') || url.startsWith('blob:'), url);
  }
});
