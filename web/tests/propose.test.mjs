// "Подобрать по нагрузке" on the page, in headless Chromium against the native
// program: from the load on the form the page proposes the design that the
// native --design proposes for the same requirements, fills every field with
// it, runs it to the same report byte for byte, and tells beside each chosen
// field the band and the standard's row; a load that no standard design meets
// is told in words and leaves the form as it was; the proposal is made in the
// worker. Run directly (not under --test): without Chromium it ends with
// status 77, which CTest counts as skipped.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { download } from './browser.mjs';
import { fieldAt, fourDigits, nativeRun, openPage, pageSuite, typeInto, ruNumber } from './page_driver.mjs';
import { cp866Spelling, exampleRequirements, nativeDesign } from './programs.mjs';

const { cylinder, motor } = exampleRequirements;

const suite = pageSuite();

/// Counts the proposals the page's own module makes (none when the worker
/// makes them) and keeps the figures of the last run shown.
function watchPage() {
  window.pageProposals = 0;
  let made;
  Object.defineProperty(window, 'createHydrodrive', {
    configurable: true,
    get: () => made,
    set: (create) => {
      made = () => create().then((module) => {
        const own = module.proposeDesign.bind(module);
        module.proposeDesign = (json) => { window.pageProposals += 1; return own(json); };
        return module;
      });
    },
  });
  document.addEventListener('hydro-run-shown', (event) => { window.shownFigures = event.detail.figures; });
}

const open = () => openPage(suite.browser, 1000, { beforeLoad: watchPage });

/// The fields the test types, by question and place: [question, k, text].
async function typeFields(page, fields) {
  for (const [question, k, text] of fields) {
    await typeInto(page, await fieldAt(page, question, k), text);
  }
}

/// Fills the form from an example and the test's own changes; the mode and
/// the design fields when given.
async function prepare(page, c) {
  await page.select('#example', c.example);
  await page.click('#fill');
  await typeFields(page, c.fields || []);
  if (c.mode) await page.click(`input[name="mode"][value="${c.mode}"]`);
  if (c.stroke) await typeInto(page, '#design-stroke', c.stroke);
  if (c.mounting) await page.select('#design-mounting', c.mounting);
}

/// Clicks the control and waits for its run (or for its refusal).
async function propose(page, made) {
  const runs = await page.evaluate(() => Number(document.body.dataset.runs || 0));
  await page.click('#propose');
  if (made) await page.waitForFunction((n) => Number(document.body.dataset.runs || 0) > n, {}, runs);
  else await page.waitForFunction(() => document.body.dataset.propose === 'none');
}

const notes = (page) => page.$$eval('.proposed', (ns) => Object.fromEntries(ns.map((n) => [n.dataset.proposed, n.textContent])));

// Each load as the page holds it and as requirements written by hand from the
// same answers (examples/*.txt: one question a line). The pushing cylinder's
// load is one the engine meets at 16 MPa with a stroke of 0.5 m held pinned.
const kDesigns = [
  { name: 'the cylinder example', example: 'cylinder',
    requirements: cylinder,
    pressureBand: '3.2 … 5' },
  { name: 'the motor example', example: 'motor',
    requirements: motor,
    pressureBand: '3.2 … 5' },
  { name: 'a pushing cylinder with its stroke', example: 'cylinder', mode: 'pushing', stroke: '0.5', mounting: 'pinned',
    fields: [['pressure', 0, '16'], ['load', 0, '30'], ['load', 1, '0.2']],
    requirements: { ...cylinder, p: 16, mode: 'pushing', stroke: 0.5, f: 30, v: 0.2 },
    pressureBand: '3.2 … 5' },
];

// The recommended speeds of the suction and drain lines, and of the pressure
// line up to 16 MPa (Bashta et al., 1982, the table of speeds in lines), m/s.
const kSuctionBand = [0.5, 1.5];
const kDrainBand = [1.4, 2.25];

test('the page proposes the native design from the load, fills it, runs it to the native report, and tells why', async () => {
  for (const c of kDesigns) {
    const native = nativeDesign(c.requirements);
    assert.equal(native.status, 0, `${c.name}: native --design: ${native.said.join(' / ')}`);
    const page = await open();
    await prepare(page, c);
    assert.deepEqual(await page.evaluate(() => window.hydroPropose.requirements()), c.requirements,
      `${c.name}: the requirements the page reads off the form`);
    await propose(page, true);
    const answers = (await download(page, '#download-answers')).toString('latin1');
    assert.equal(answers, native.answers, `${c.name}: the answers filled are the native design's`);
    const plain = nativeRun(Buffer.from(native.answers, 'latin1'));
    assert.equal(plain.status, 0, `${c.name}: the native run of the design`);
    assert.deepEqual(await download(page, '#download-report'), plain.report, `${c.name}: the report`);
    const figures = await page.evaluate(() => window.shownFigures);
    assert.deepEqual(figures.checks.filter((x) => x.verdict === 'warn').map((x) => x.id), [], `${c.name}: no warning`);

    // The notes: each speed in the band told beside it, each tube's outer
    // diameter less two walls the inner diameter answered.
    const lines = answers.split('\n');
    const at = (row) => lines[row].trim().split(/\s+/).map(Number);
    const motor = c.requirements.actuator === 'motor';
    const [speeds, tubes, pump] = [at(5), at(6), at(4)];
    const told = await notes(page);
    const names = await page.evaluate(() => ['speeds', 'diameters', 'pump', 'pressure'].map((id) =>
      window.hydroQuestions.find((q) => q.id === id).fields.map((f) => f.name)));
    const bands = [kSuctionBand.join(' … '), c.pressureBand, kDrainBand.join(' … ')];
    names[0].forEach((name, k) => {
      assert.ok(told[name].includes(ruNumber(bands[k])), `${c.name}: ${name} told its band ${bands[k]}: ${told[name]}`);
      const [low, high] = bands[k].split(' … ').map(Number);
      assert.ok(speeds[k] >= low && speeds[k] <= high, `${c.name}: ${name} = ${speeds[k]} within ${bands[k]}`);
    });
    names[1].forEach((name, k) => {
      const m = /труба ([\d,]+)×([\d,]+) по ГОСТ 8734-75/.exec(told[name]);
      assert.ok(m, `${c.name}: ${name} told its tube: ${told[name]}`);
      const read = (x) => Number(x.replace(',', '.'));
      assert.ok(Math.abs(read(m[1]) - 2 * read(m[2]) - tubes[k]) < 1e-9, `${c.name}: ${name} ${m[0]} against ${tubes[k]}`);
    });
    assert.ok(told[names[2][0]].includes(`насос ${ruNumber(fourDigits(pump[0] * 1000))} см³ по ГОСТ 13824-80`),
      `${c.name}: the pump told: ${told[names[2][0]]}`);
    assert.ok(told[names[3][0]].includes('ГОСТ 12445-80'), `${c.name}: the pressure told`);
    const summary = await page.$eval('#propose-summary', (p) => p.textContent);
    assert.match(summary, motor ? /^Гидромотор .* по ГОСТ 13824-80/ : /^Гидроцилиндр по ГОСТ 6540-68: поршень/, c.name);

    // Made in the worker: the reply came from a worker's scope, and the page's own module made none.
    assert.equal(await page.evaluate(() => document.body.dataset.proposedIn), 'worker', `${c.name}: in the worker`);
    assert.equal(await page.evaluate(() => window.pageProposals), 0, `${c.name}: none in the page`);
    await page.close();
  }
});

test('without a pressure typed the page chooses it by the load, as the program does', async () => {
  const page = await open();
  await typeInto(page, await fieldAt(page, 'pressure', 0), '');
  const requirements = await page.evaluate(() => window.hydroPropose.requirements());
  assert.equal(requirements.p, undefined, 'no pressure among the requirements');
  const native = nativeDesign(requirements);
  assert.equal(native.status, 0, `native --design: ${native.said.join(' / ')}`);
  await propose(page, true);
  const answers = (await download(page, '#download-answers')).toString('latin1');
  assert.equal(answers, native.answers, 'the answers filled are the native design\'s, its pressure among them');
  await page.close();
});

test('a note goes when its field is edited, the others stay; an example takes them all away', async () => {
  const page = await open();
  await propose(page, true);
  const names = await page.evaluate(() => window.hydroQuestions.find((q) => q.id === 'diameters').fields.map((f) => f.name));
  const all = Object.keys(await notes(page));
  assert.ok(names.every((n) => all.includes(n)), `notes beside the tubes: ${all}`);
  await typeInto(page, await fieldAt(page, 'diameters', 1), '20');
  assert.deepEqual(Object.keys(await notes(page)), all.filter((n) => n !== names[1]));
  await page.click('#fill');
  assert.deepEqual(await notes(page), {});
  await page.close();
});

test('a load that no standard design meets is told in words, and no field changes nor any run goes', async () => {
  const cases = [
    { name: 'a force beyond the largest pump', example: 'cylinder',
      fields: [['pressure', 0, '2.5'], ['load', 0, '90000'], ['load', 1, '5']],
      requirements: { ...cylinder, p: 2.5, f: 90000, v: 5 } },
    // 200 kN pushing at 0.2 m/s at 2.5 MPa: NH = 52.8 kW, a flow of some 22 dm³/s,
    // wider than the 10.6 the widest suction tube carries in its band.
    { name: 'a flow wider than the widest tubes', example: 'cylinder', mode: 'pushing',
      fields: [['pressure', 0, '2.5'], ['load', 0, '200'], ['load', 1, '0.2']],
      requirements: { ...cylinder, p: 2.5, mode: 'pushing', f: 200, v: 0.2 } },
    // A density no fluid has: the requirements reader's own words, after the page's.
    { name: 'a density out of its band', example: 'cylinder', fields: [['fluid', 0, '100']], status: 1,
      requirements: { ...cylinder, rg: 100 } },
  ];
  for (const c of cases) {
    const native = nativeDesign(c.requirements);
    assert.equal(native.status, c.status ?? 3, `${c.name}: native --design has no design: ${native.said.join(' / ')}`);
    assert.equal(native.answers, '', c.name);
    const { said } = native;
    const whyRu = c.status === 1 ? `Требования не прочитаны: ${said[0]}` : said[0];
    const page = await open();
    await prepare(page, c);
    const before = await page.evaluate(() => ({ answers: window.hydroForm.answers(), runs: document.body.dataset.runs }));
    await propose(page, false);
    assert.equal(cp866Spelling(await page.$eval('#propose-why .words', (s) => s.textContent)), whyRu,
      `${c.name}: why, in Russian`);
    // The same words in English, from the module, on the switch.
    await page.click('input[name="language"][value="en"]');
    assert.equal(cp866Spelling(await page.$eval('#propose-why .words', (s) => s.textContent)),
      c.status === 1 ? said[0] : said[1], `${c.name}: why, in English`);
    await page.click('input[name="language"][value="ru"]');
    assert.equal(await page.$eval('#propose-why', (p) => p.hidden), false, c.name);
    const now = await page.evaluate(() => ({ answers: window.hydroForm.answers(), runs: document.body.dataset.runs }));
    assert.deepEqual(now, before, `${c.name}: the form and the runs as they were`);
    assert.equal(await page.$$eval('.proposed', (ns) => ns.length), 0, `${c.name}: no notes`);
    await page.close();
  }
});
