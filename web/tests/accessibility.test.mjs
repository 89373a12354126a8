// The page checked by axe-core (the version pinned by the lock file, put into
// the page as an inline script: nothing is loaded from outside) in headless
// Chromium: no serious or critical violation in the fresh page, with stale
// results, after a fault run, and in print. Run directly (not under --test):
// without Chromium or axe-core it ends with status 77, which CTest counts as
// skipped.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { test } from 'node:test';

import { fieldAt, openPage, pageSuite, runForm, typeInto } from './page_driver.mjs';

let axeSource;
const suite = pageSuite(() => {
  axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
});

/// The serious and critical violations axe finds in the page as it is now,
/// each with its first elements and why they fail.
async function violations(page) {
  await page.addScriptTag({ content: axeSource });
  return page.evaluate(async () => {
    const found = await window.axe.run(document);
    return found.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id} (${v.nodes.length}): ` +
        v.nodes.slice(0, 3).map((n) => `${n.target.join(' ')}: ${n.failureSummary}`).join('; '));
  });
}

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
