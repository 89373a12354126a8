// The program's code page 866 table against the browser's decoder of the
// Encoding Standard (TextDecoder('ibm866') in Chromium), all 256 bytes one by
// one. Run directly by node (not node --test), so that a system without
// Chromium is reported to CTest as skipped (status 77).
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { chromiumPath, launch } from './browser.mjs';
import { loadHydrodrive } from '../module.mjs';
import { pageDir } from './programs.mjs';

try {
  chromiumPath();
} catch (e) {
  console.log(`skipped: ${e.message}`);
  process.exit(77);
}

const hydrodrive = await loadHydrodrive(path.join(pageDir, 'hydrodrive.js'));
let browser;

before(async () => {
  browser = await launch();
});

after(async () => {
  await browser?.close();
});

test('code page 866: every byte as the browser decodes it', async () => {
  const page = await browser.newPage();
  const decoded = await page.evaluate(() => {
    const decoder = new TextDecoder('ibm866');
    return Array.from({ length: 256 }, (_, byte) => decoder.decode(Uint8Array.of(byte)));
  });
  assert.equal(decoded.length, 256);
  for (let byte = 0; byte < 256; ++byte) {
    const got = Buffer.from(hydrodrive.utf8Of(Uint8Array.of(byte))).toString('utf8');
    assert.equal(got, decoded[byte], `byte 0x${byte.toString(16)}`);
  }
});
