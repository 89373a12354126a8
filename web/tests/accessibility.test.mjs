// The page checked by axe-core (the version pinned by the lock file, put into
// the page as an inline script: nothing is loaded from outside) in headless
// Chromium: no serious or critical violation in the fresh page, with stale
// results, after a fault run, and in print. Run directly (not under --test):
// without Chromium or axe-core it ends with status 77, which CTest counts as
// skipped.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { axeScript, violations } from './axe_check.mjs';
import { fieldAt, openPage, pageSuite, runForm, typeInto } from './page_driver.mjs';

const suite = pageSuite(axeScript);

// The states the page is seen in: a fresh page, results made stale by a
// field typed after the run, a run stopped by a fault (GH in cm³, 32, stops
// on M6201), and the printed results of a run.
const kStates = [
  { name: 'fresh', width: 1280, make: async () => {} },
  { name: 'fresh on a phone', width: 360, make: async () => {} },
  { name: 'stale', width: 1280, make: async (page) => {
    await runForm(page);
    await typeInto(page, await fieldAt(page, 'load', 0), '51');
    assert.equal(await page.$eval('#results', (e) => e.dataset.stale), 'true');
  } },
  { name: 'fault', width: 1280, make: async (page) => {
    await typeInto(page, await fieldAt(page, 'pump', 0), '32');
    await runForm(page);
    assert.equal(await page.$eval('#fault', (e) => e.hidden), false);
  } },
  { name: 'print', width: 1280, make: async (page) => {
    await runForm(page);
    await page.emulateMediaType('print');
  } },
];

for (const s of kStates) {
  test(`axe-core finds no serious or critical violation: ${s.name}`, async () => {
    const page = await openPage(suite.browser, s.width);
    await s.make(page);
    assert.deepEqual(await violations(page), []);
    await page.close();
  });
}
