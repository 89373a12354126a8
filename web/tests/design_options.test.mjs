// The design check's own fields on the page, in headless Chromium against the
// native program: the stroke, the mounting, the suction height and the tank
// reach the checks as the command line's options do, and never the screen or
// the report; a bad value is told at its field and left out of the run; the
// panel shows every verdict, a check's source, why no design meets the load
// and the suggested design's answers, and does without them. Run directly
// (not under --test): without Chromium it ends with status 77, which CTest
// counts as skipped.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { download } from './browser.mjs';
import { inLanguage, nativeRun, openPage, pageSuite, runForm, typeInto, untilShown } from './page_driver.mjs';
import { nativeFigures } from './print_reading.mjs';
import { example } from './programs.mjs';

const suite = pageSuite();

/// Keeps the figures of the last run the page showed, as the module gave them.
function keepShownFigures() {
  document.addEventListener('hydro-run-shown', (event) => { window.shownFigures = event.detail.figures; });
}

const open = () => openPage(suite.browser, 1000, { beforeLoad: keepShownFigures });

/// The page's checks and the native figures file's agree, check by check:
/// the same ids in the same order, verdicts, binary32 values and sentences.
function sameChecks(got, want, name) {
  assert.deepEqual(got.map((c) => c.id), want.map((c) => c.id), `${name}: the checks`);
  want.forEach((w, i) => {
    const g = got[i];
    assert.equal(g.verdict, w.verdict, `${name}: ${w.id} verdict`);
    assert.equal(Math.fround(g.value), Math.fround(w.value), `${name}: ${w.id} value`);
    assert.equal(g.ru, w.ru, `${name}: ${w.id} in Russian`);
    assert.equal(g.en, w.en, `${name}: ${w.id} in English`);
  });
}

/// Fills the design fields: { stroke, mounting, suctionHeight, tank } as typed.
async function fillDesign(page, fields) {
  const ids = { stroke: '#design-stroke', suctionHeight: '#design-suction-height', tank: '#design-tank' };
  for (const [member, id] of Object.entries(ids)) await typeInto(page, id, fields[member] ?? '');
  await page.select('#design-mounting', fields.mounting ?? 'pinned');
}

test('the mounting is a select of the four end conditions, each a name the command line takes, labelled in Russian', async () => {
  const page = await open();
  const options = await page.$$eval('#design-mounting option', (os) => os.map((o) => ({ value: o.value, label: o.textContent })));
  assert.deepEqual(options.map((o) => o.value).sort(), ['fixed-fixed', 'fixed-free', 'fixed-pinned', 'pinned']);
  for (const o of options) {
    assert.match(o.label, /^[а-яё ,]+$/, `${o.value}: a plain Russian label`);
    nativeFigures(example('cylinder'), [`--mounting=${o.value}`]);
  }
  await page.close();
});

test('the design fields reach the checks as the options do, and change no byte of the screen or the report', async () => {
  const runs = [
    { name: 'no design fields', fields: {}, options: [] },
    { name: 'stroke and mounting', fields: { stroke: '2', mounting: 'fixed-free' }, options: ['--stroke=2', '--mounting=fixed-free'] },
    { name: 'all four', fields: { stroke: '0.5', mounting: 'fixed-fixed', suctionHeight: '-0.5', tank: '50' },
      options: ['--stroke=0.5', '--mounting=fixed-fixed', '--suction-height=-0.5', '--tank=50'] },
    { name: 'a decimal comma', fields: { stroke: '1,5', tank: '75,5' }, options: ['--stroke=1.5', '--tank=75.5'] },
  ];
  const plain = nativeRun(example('cylinder'));
  for (const r of runs) {
    // A page a run: Chromium asks before a page's tenth download or so.
    const page = await open();
    await fillDesign(page, r.fields);
    await runForm(page);
    const got = await page.evaluate(() => window.shownFigures);
    sameChecks(got.checks, nativeFigures(example('cylinder'), r.options).checks, r.name);
    assert.deepEqual(await download(page, '#download-report'), plain.report, `${r.name}: the report of a plain run`);
    assert.deepEqual(await download(page, '#download-screen'), plain.stdout, `${r.name}: the screen of a plain run`);
    assert.deepEqual(await download(page, '#download-answers'), example('cylinder'), `${r.name}: the answers alone`);
    await page.close();
  }
});

test('a tank four times smaller in surface heats the oil four times as far above the air', async (t) => {
  // The tank gives off k·A·(T - 20 °C) with its surface A growing as the volume to the power 2/3, so
  // 50 l and 400 l (8 times the volume, 4 times the surface) settle at 4 times the other's rise over 20 °C.
  const page = await open();
  const heat = {};
  for (const tank of ['50', '400']) {
    await fillDesign(page, { tank });
    await runForm(page);
    const check = (await page.evaluate(() => window.shownFigures)).checks.find((c) => c.id === 'drive.heat');
    if (!check) {
      t.skip('no heat balance among the checks');
      await page.close();
      return;
    }
    heat[tank] = check.value;
  }
  const ratio = (heat['50'] - 20) / (heat['400'] - 20);
  assert.ok(Math.abs(ratio - 4) < 1e-4, `rise over 20 °C: ${heat['50']} against ${heat['400']}, ratio ${ratio}`);
  await page.close();
});

test('a bad value is told at its field, and the run goes on without it', async () => {
  const cases = [
    { name: 'a negative stroke', id: '#design-stroke', text: '-1', says: /больше нуля/ },
    { name: 'a zero stroke', id: '#design-stroke', text: '0', says: /больше нуля/ },
    { name: 'a stroke that is not a number', id: '#design-stroke', text: 'abc', says: /не число/ },
    { name: 'two numbers for the stroke', id: '#design-stroke', text: '1 2', says: /одно число/ },
    { name: 'a negative tank', id: '#design-tank', text: '-5', says: /больше нуля/ },
    { name: 'a tank beyond single precision', id: '#design-tank', text: '1E39', says: /слишком большое/ },
    { name: 'a suction height that is not a number', id: '#design-suction-height', text: '1.5.3', says: /не число/ },
    { name: 'a negative suction height: the inlet below the tank', id: '#design-suction-height', text: '-0.5', says: null },
    { name: 'an empty field: the option not given', id: '#design-tank', text: '', says: null },
  ];
  const page = await open();
  for (const c of cases) {
    await fillDesign(page, { tank: '50' });
    await typeInto(page, c.id, c.text);
    const told = await page.$eval(c.id, (e) => ({ invalid: e.getAttribute('aria-invalid'),
      words: document.getElementById(`${e.id}-fault`).textContent }));
    if (c.says) {
      assert.equal(told.invalid, 'true', c.name);
      assert.match(told.words, c.says, c.name);
    } else {
      assert.equal(told.invalid, 'false', c.name);
      assert.equal(told.words, '', c.name);
    }
    await runForm(page);
    assert.match(await page.$eval('#run-status', (e) => e.textContent), /Расчёт (выполнен|окончен)/, `${c.name}: the run goes on`);
    // The options the run was given: the good fields, the bad one left out.
    const options = c.id === '#design-tank' ? [] : ['--tank=50'];
    if (!c.says && c.text) options.push(`--${c.id.slice('#design-'.length)}=${c.text}`);
    sameChecks((await page.evaluate(() => window.shownFigures)).checks,
      nativeFigures(example('cylinder'), options).checks, c.name);
  }
  await page.close();
});

test('the panel shows every verdict, a check\'s source, why no design meets the load and the suggested answers', async () => {
  const check = (id, verdict, more = {}) => ({ id, verdict, figure: 'x', value: 1, low: null, high: null, unit: '', ru: `${id} по-русски`,
    en: `${id} in English`, ...more });
  const answers = '10\n1\n50 0.1\n';
  const panels = [
    { name: 'all members', figures: { actuator: 'cylinder', values: {}, cylinderTable: [], suggestions: [],
      checks: [check('rod.buckling', 'needs-input', { source: 'Euler; Tetmajer' }), check('pump.delivery', 'ok'),
        check('line.suction.inlet', 'warn', { source: 'ГОСТ 17108-86' }), check('cylinder.force', 'not-reached')],
      suggestedAnswers: answers, noDesign: { ru: 'нет стандартного насоса', en: 'no standard pump' } },
      badges: { 'rod.buckling': 'не задано', 'pump.delivery': 'в норме', 'line.suction.inlet': 'внимание', 'cylinder.force': 'не рассчитано' },
      sources: { 'rod.buckling': '(Euler; Tetmajer)', 'line.suction.inlet': '(ГОСТ 17108-86)' }, noDesign: 'нет стандартного насоса', answers },
    { name: 'without source, noDesign and suggestedAnswers', figures: { actuator: 'cylinder', values: {}, cylinderTable: [],
      suggestions: [], checks: [check('rod.buckling', 'needs-input'), check('pump.delivery', 'ok')] },
      badges: { 'rod.buckling': 'не задано', 'pump.delivery': 'в норме' }, sources: {}, noDesign: null, answers: null },
  ];
  const page = await open();
  await runForm(page);
  for (const p of panels) {
    const shown = await page.evaluate((figures) => {
      window.hydroDesign.show(figures);
      const items = [...document.querySelectorAll('#design li[data-check]')];
      return {
        badges: Object.fromEntries(items.map((li) => [li.dataset.check, li.querySelector('.verdict').firstChild.textContent])),
        sources: Object.fromEntries(items.filter((li) => li.querySelector('.source'))
          .map((li) => [li.dataset.check, li.querySelector('.source').textContent])),
        noDesign: document.getElementById('design-no-design').hidden ? null : document.getElementById('design-no-design').firstChild.textContent,
        download: !document.getElementById('design-suggested').hidden && document.getElementById('download-suggested').hasAttribute('href'),
      };
    }, p.figures);
    assert.deepEqual(shown.badges, p.badges, `${p.name}: the verdicts`);
    assert.deepEqual(shown.sources, p.sources, `${p.name}: the sources`);
    assert.equal(shown.noDesign, p.noDesign, `${p.name}: why no design`);
    assert.equal(shown.download, p.answers !== null, `${p.name}: the suggested answers offered`);
    if (p.answers) assert.equal((await download(page, '#download-suggested')).toString(), p.answers, `${p.name}: the answers`);
  }
  // Like the run's own downloads, the suggested answers are withdrawn while the inputs differ from the run's.
  await page.evaluate((figures) => window.hydroDesign.show(figures), panels[0].figures);
  const offered = () => page.$eval('#design-suggested', (e) => !e.hidden);
  const stroke = '#design-stroke';
  for (const [text, shown] of [['3', false], ['', true]]) {
    await typeInto(page, stroke, text);
    await page.waitForFunction((s) => document.getElementById('results').dataset.stale === String(s), {}, !shown);
    assert.equal(await offered(), shown, `stroke "${text}": the suggested answers ${shown ? 'offered' : 'withdrawn'}`);
  }
  await page.close();
});

test('the panel\'s pump row sets the delivery beside what pump.delivery holds it to, the chosen actuator\'s take, in both languages', async () => {
  // The takes, worked out by tests/figures/pump_checks.py (take): the cylinder example's 100/40 pair pulling at
  // V·KЗС = 0.11 m/s takes π/4 (100² − 40²) mm² × 0.11 m/s = 0.725708 dm³/s; the motor example's 250 cm³ motor at
  // NM·KЗС = 12 rev/s over 0.95 takes 3.157895 dm³/s. Four significant digits in the panel. NH / P, the old
  // label's figure, is 0.66 and 2.592; the need NH / P / η 0.6947 and 3.031: neither of them.
  const cases = [
    { name: 'cylinder', answers: example('cylinder'), qhd: '0.736', take: '0.7257' },
    { name: 'motor', answers: example('motor'), qhd: '2.66', take: '3.158' },
  ];
  const labels = { ru: 'Подача насоса QHД и что берёт выбранный гидродвигатель, дм³/с',
    en: 'Pump delivery QHД and what the chosen actuator takes, dm³/s' };
  const page = await open();
  await page.click('input[name="input-mode"][value="paste"]');
  for (const c of cases) {
    await page.$eval('#answers', (e, t) => { e.value = t; e.dispatchEvent(new Event('input')); }, c.answers.toString('latin1'));
    await untilShown(page, () => page.click('#run-paste'));
    const low = nativeFigures(c.answers, []).checks.find((x) => x.id === 'pump.delivery').low;
    assert.equal(Number(Math.fround(low).toPrecision(4)), Number(c.take), `${c.name}: the native check's low`);
    for (const lang of ['ru', 'en']) {
      await page.click(`input[name="language"][value="${lang}"]`);
      const row = await page.$eval('#design-figures tbody tr[data-checks~="pump.delivery"]',
        (r) => [r.cells[0].textContent.trim(), r.cells[1].textContent]);
      assert.deepEqual(row, [labels[lang], `${inLanguage(c.qhd, lang)} / ${inLanguage(c.take, lang)}`], `${c.name} in ${lang}`);
    }
    await page.click('input[name="language"][value="ru"]');
  }
  await page.close();
});
