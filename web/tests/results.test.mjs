// The results side of the page in headless Chromium, opened from the disk:
// results marked stale as soon as the inputs change, the summary at a phone's
// width, the charts' labels and marks, the live regions, a long paste run in
// the worker while the page answers, and the print style. Run directly (not
// under --test): without Chromium it ends with status 77, which CTest counts
// as skipped.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { download } from './browser.mjs';
import * as driver from './page_driver.mjs';
import { cp866, downloadLinks, fieldNamed as field, nativeRun, pageSuite, resultsState, typeInto, untilShown as afterRun } from './page_driver.mjs';
import { withAnswer } from './fault_runs.mjs';
import { example } from './programs.mjs';

/// A number the Russian page wrote with its decimal comma, read back.
const num = (text) => Number(String(text).replace(/,/g, '.'));

const suite = pageSuite();
const openPage = (width, beforeLoad) => driver.openPage(suite.browser, width, { beforeLoad });

/// The page's downloaded report and answers agree with the native program run on those answers.
async function offersMatchNative(page) {
  const answers = await download(page, '#download-answers');
  const want = nativeRun(answers);
  assert.deepEqual(await download(page, '#download-report'), want.report, 'the report of the answers offered');
  assert.deepEqual(await download(page, '#download-screen'), want.stdout, 'the screen of the answers offered');
  return { answers, want };
}

test('results go stale at once when an input changes, and never offer their downloads under new inputs', async () => {
  const page = await openPage();
  await afterRun(page, () => page.click('#run-form'));
  assert.deepEqual((await resultsState(page)).offered, downloadLinks);
  const force = await field(page, 'F');
  const typed = await page.$eval(force, (e) => e.value);
  // A field typed, a field typed back, a choice, an example filled in by the button.
  const changes = [
    { name: 'a field', change: () => typeInto(page, force, '75'), stale: true },
    { name: 'the field typed back', change: () => typeInto(page, force, typed), stale: false },
    { name: 'the actuator', change: () => page.click('input[name="actuator"][value="motor"]'), stale: true },
    { name: 'back to the cylinder', change: () => page.click('input[name="actuator"][value="cylinder"]'), stale: false },
    { name: 'the other example', change: async () => { await page.select('#example', 'motor'); await page.click('#fill'); }, stale: true },
  ];
  for (const c of changes) {
    await c.change();
    const state = await resultsState(page);
    assert.equal(state.stale, c.stale, c.name);
    assert.equal(state.banner, c.stale, c.name);
    if (c.stale) {
      assert.deepEqual(state.offered, [], `${c.name}: no download is offered`);
      assert.match(state.status, /устарели/);
      assert.ok(await page.$eval('.charts', (e) => Number(getComputedStyle(e).opacity) < 1), `${c.name}: charts marked`);
    } else {
      assert.deepEqual(state.offered, downloadLinks, c.name);
    }
  }
  // Run again from the mark: the motor now, its report the native program's for the answers offered.
  await afterRun(page, () => page.click('#rerun'));
  assert.equal((await resultsState(page)).stale, false);
  const { want } = await offersMatchNative(page);
  assert.match(cp866.decode(want.report), /ГИДPOMOTOP/);
  assert.equal(await page.$eval('#cylinder-chart', (e) => e.hidden), true);
  // A pasted file edited after its run; then the results cleared.
  await page.click('input[name="input-mode"][value="paste"]');
  await afterRun(page, () => page.click('#run-paste'));
  await page.type('#answers', '\n');
  assert.equal((await resultsState(page)).stale, true);
  await page.click('#clear-results');
  assert.equal(await page.$eval('#results', (e) => e.hidden), true);
  assert.deepEqual((await resultsState(page)).offered, []);
  await page.close();
});

/// A value the report prints after its name, as a number (".736" reads 0.736).
function printed(report, name) {
  const m = new RegExp(`${name}=\\s*(-?[\\d.]+)`).exec(report);
  assert.ok(m, `${name} in the report`);
  return Number(m[1]);
}

test('at 360 px the summary fits above the report, the report scrolls in its own box, nothing overflows', async () => {
  const page = await openPage(360);
  await afterRun(page, () => page.click('#run-form'));
  const report = cp866.decode(nativeRun(example('cylinder')).report);
  const box = await page.evaluate(() => {
    const rect = (e) => e.getBoundingClientRect().toJSON();
    const report = document.getElementById('report');
    return {
      scroll: document.documentElement.scrollWidth,
      client: document.documentElement.clientWidth,
      summary: [...document.querySelectorAll('#summary dt, #summary dd')].map(rect),
      // A value reads on one line, whole.
      values: [...document.querySelectorAll('#summary dd')].map((dd) => ({ text: dd.textContent, lines: dd.getClientRects().length,
        height: dd.getBoundingClientRect().height, line: parseFloat(getComputedStyle(dd).lineHeight) || 20, over: dd.scrollWidth > dd.clientWidth })),
      summaryTop: rect(document.getElementById('summary')).top,
      reportTop: rect(report).top,
      report: { ...rect(report), scrollWidth: report.scrollWidth, clientWidth: report.clientWidth },
      select: rect(document.getElementById('example')),
      setup: rect(document.querySelector('fieldset.setup')),
      lines: [...document.querySelectorAll('#summary dt')].map((dt) => [dt.querySelector('.name').textContent,
        dt.nextElementSibling.textContent]),
    };
  });
  assert.ok(box.scroll <= box.client, `page ${box.scroll} px wide in ${box.client} px`);
  assert.ok(box.summary.length > 0);
  for (const r of box.summary) assert.ok(r.left >= 0 && r.right <= box.client, `summary item at ${r.left}..${r.right}`);
  for (const v of box.values) assert.ok(v.height < 1.5 * v.line && !v.over, `"${v.text}" on one line: ${v.height} px`);
  assert.ok(box.summaryTop < box.reportTop, 'the summary is above the report');
  assert.ok(box.report.right <= box.client && box.report.scrollWidth > box.report.clientWidth, 'the report scrolls in its box');
  assert.ok(box.select.right <= box.setup.right && box.select.left >= box.setup.left, 'the example selector is inside its box');
  // The summary's numbers are the report's, to the digits each prints.
  const lines = Object.fromEntries(box.lines);
  const near = (shown, name, step) => assert.ok(Math.abs(num(shown) - printed(report, name)) <= step, `${name}: ${shown}`);
  near(lines['QHД'].split(' ')[0], 'QHД', 0.0005);
  near(lines['NH'].split(' ')[0], 'NH', 0.0005);
  lines['D1 / D2 / D3'].split(' / ').forEach((d, i) => near(d.split(' ')[0], `D${i + 1}`, 0.05));
  lines['V1 / V2 / V3'].split(' / ').forEach((d, i) => near(d.split(' ')[0], `V${i + 1}`, 0.005));
  lines['PHП / PCЛ'].split(' / ').forEach((d, i) => near(d.split(' ')[0], ['PHП', 'PCЛ'][i], 100));
  // The bore at the marked d/D, 0.5 first and then 0.3: the row of the report.
  const row = (fi) => report.split('\n').find((l) => l.trim().startsWith(fi)).trim().split(/\s+/).map(Number);
  for (const fi of ['0.5', '0.3']) {
    await page.select('#chosen-fi', fi);
    const dpcp = await page.$eval('#summary', (s) => [...s.querySelectorAll('dt')]
      .find((dt) => dt.querySelector('.name').textContent === 'DПCP').nextElementSibling.textContent);
    assert.ok(Math.abs(num(dpcp.split(" ")[0]) - row(fi.slice(1))[5]) <= 0.005, `DПCP at ${fi}: ${dpcp}`);
  }
  await page.close();
});

/// For each chart: the room left of the plot and the widest tick label of the
/// y axis, measured in the page in the axes' font; the room right of the plot
/// and half the last x label; the room above it.
async function chartRooms(page) {
  return page.evaluate(() => {
    const c = window.hydroCharts;
    const ctx = document.createElement('canvas').getContext('2d');
    ctx.font = c.font;
    const width = (texts) => Math.max(...texts.filter((t) => t != null).map((t) => ctx.measureText(String(t)).width));
    return c.drawn.map((u) => {
      const r = devicePixelRatio;
      const canvas = u.root.querySelector('canvas').getBoundingClientRect();
      return {
        left: u.bbox.left / r, need: c.labelSize + c.tick + c.gap + width(u.axes[1]._values),
        right: canvas.width - (u.bbox.left + u.bbox.width) / r, half: width([u.axes[0]._values.at(-1)]) / 2,
        top: u.bbox.top / r, yTexts: u.axes[1]._values,
        // The axis titles, in their bold font, within the plot's height and width.
        titles: [[u.axes[0].label, u.bbox.width / r], [u.axes[1].label, u.bbox.height / r]].map(([t, room]) => {
          ctx.font = `bold ${c.font}`;
          const w = ctx.measureText(t).width;
          ctx.font = c.font;
          return { t, w, room };
        }),
      };
    });
  });
}

test('chart labels have room at any force, values show on hover, the chosen pump and d/D are marked with a table', async () => {
  const page = await openPage(360);
  for (const force of ['123456.7', '1e30', '50']) {
    await typeInto(page, await field(page, 'F'), force);
    await afterRun(page, () => page.click('#run-form'));
    const rooms = await chartRooms(page);
    assert.equal(rooms.length, 2);
    for (const r of rooms) {
      assert.ok(r.left >= r.need, `F = ${force}: ${r.left} px left of the plot for ${r.need} (${r.yTexts.join(' ')})`);
      assert.ok(r.right >= r.half, `F = ${force}: ${r.right} px right of the plot for ${r.half}`);
      assert.ok(r.top >= 6, `F = ${force}: ${r.top} px above the plot`);
      for (const t of r.titles) assert.ok(t.w <= t.room, `axis title "${t.t}" ${t.w} px in ${t.room} px`);
      assert.ok(r.yTexts.every((t) => t == null || String(t).length <= 9), `short tick labels: ${r.yTexts.join(' ')}`);
    }
  }
  // The values under the pointer at the chosen pump and at the third bore row.
  const hover = await page.evaluate(() => {
    const [pump, bore] = window.hydroCharts.drawn;
    const at = (u, i, s) => {
      u.setCursor({ left: u.valToPos(u.data[0][i], 'x'), top: u.valToPos(u.data[s][i], 'y') });
      return [...u.root.querySelectorAll('.u-legend .u-series')].map((e) => e.querySelector('.u-value').textContent);
    };
    const marked = pump.data[2].findIndex((v) => v != null);
    return { pump: at(pump, marked, 2), bore: at(bore, 2, 1), mark: pump.hydroMark };
  });
  // The example's pump: NHД = 25 rev/s, GH = 0.032 dm³, beside the table's row at
  // 1500 rev/min (from the report); the third bore row (d/D = 0.4) from the report.
  const report = cp866.decode(nativeRun(example('cylinder')).report);
  const g1500 = Number(/\( 1500 \)\s+\S+\s+\(\s*([\d.]+) \)/.exec(report)[1]);
  assert.deepEqual([hover.pump[0], hover.pump[2]], ['1500', '32']);
  assert.ok(Math.abs(num(hover.pump[1]) - g1500) <= 0.05, `${hover.pump[1]} for ${g1500}`);
  const row = report.split('\n').find((l) => l.trim().startsWith('.40')).trim().split(/\s+/).map(Number);
  assert.equal(num(hover.bore[0]), 0.4);
  [row[1], row[3], row[5]].forEach((want, k) => assert.ok(Math.abs(num(hover.bore[k + 1]) - want) <= 0.05, `${hover.bore[k + 1]} for ${want}`));
  // The tables: the chosen pump's row and the chosen d/D's row are the marked ones.
  const marked = async () => page.$$eval('figure .chart-table tr[aria-current="true"]', (rows) => rows.map((r) =>
    [...r.cells].map((c) => c.textContent)));
  let rows = await marked();
  assert.equal(rows.length, 2);
  assert.deepEqual(rows[0].slice(0, 1), ['1500']);
  assert.match(rows[0][1], /^32 /);
  assert.equal(rows[1][0], '0,5');
  await page.select('#chosen-fi', '0.7');
  rows = await marked();
  assert.equal(rows[1][0], '0,7');
  assert.ok(Math.abs(num(rows[1][5]) - report.split('\n').find((l) => l.trim().startsWith('.70')).trim().split(/\s+/).map(Number)[5]) <= 0.05);
  const counts = await page.$$eval('figure .chart-table tbody', (b) => b.map((t) => t.rows.length));
  assert.deepEqual(counts, [13, 7], 'twelve pump rows and the chosen pump; seven bore rows');
  await page.close();
});

test('only a short status and the summary are live regions', async () => {
  const page = await openPage();
  await afterRun(page, () => page.click('#run-form'));
  const live = await page.$$eval('[aria-live], [role="status"], [role="alert"], [role="log"], [role="marquee"], [role="timer"], output',
    (all) => all.map((e) => e.id));
  assert.deepEqual(live.sort(), ['run-status', 'summary']);
  const status = await page.$eval('#run-status', (e) => e.textContent);
  assert.ok(status.length > 0 && status.length <= 80, status);
  const summary = await page.$eval('#summary', (e) => e.innerText.split('\n').filter(Boolean).length);
  assert.ok(summary <= 20, `${summary} summary lines`);
  // A faulted run says so in the status.
  await typeInto(page, await field(page, 'P'), '0');
  await afterRun(page, () => page.click('#run-form'));
  assert.match(await page.$eval('#run-status', (e) => e.textContent), /прерван.*кодом 131/);
  // Its screen, shown whole, as the program wrote it.
  const want = nativeRun(withAnswer('cylinder', 0, '0'));
  assert.equal(await page.$eval('#screen', (e) => e.textContent), cp866.decode(want.stdout).replace(/\r\n/g, '\n'));
  await page.close();
});

/// The screen as the page shows a long one: its first 200 and last 100 lines.
function cutScreen(text) {
  const lines = text.replace(/\r\n/g, '\n').split('\n');
  const end = lines.at(-1) === '' ? lines.pop() + '\n' : '';
  if (lines.length <= 300) return lines.join('\n') + end;
  return [...lines.slice(0, 200), `… ${lines.length - 300} …`, ...lines.slice(-100)].join('\n') + end;
}

test('a 400 KB paste runs in the worker while the page answers a click, and ends with the native fault', async () => {
  const answers = Buffer.from('16\n' + '3\n'.repeat(200000));
  assert.ok(answers.length > 400000);
  const want = nativeRun(answers);
  assert.notEqual(want.status, 0);
  const page = await openPage();
  await page.click('input[name="input-mode"][value="paste"]');
  await page.$eval('#answers', (e, text) => { e.value = text; }, answers.toString('latin1'));
  // The run starts, and a click on another control comes in the next task: it is
  // handled while the run goes on, before the run's results are shown.
  const log = await page.evaluate(() => new Promise((resolve) => {
    const events = [];
    const other = document.getElementById('answers');
    other.addEventListener('click', () => events.push(`click while ${document.body.dataset.run}`), { once: true });
    document.addEventListener('hydro-run-shown', () => { events.push('results shown'); resolve(events); }, { once: true });
    document.getElementById('run-paste').click();
    setTimeout(() => { other.focus(); other.click(); }, 0);
  }));
  assert.deepEqual(log, ['click while running', 'results shown']);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'answers', 'the results leave the focus where the user put it');
  await page.waitForSelector('body[data-run="done"]');
  assert.equal(await page.$eval('#fault-frame', (e) => e.textContent), want.stderr.toString().replace(/^\r\n/, '').replace(/\r\n/g, '\n'));
  assert.equal(await page.$eval('#screen', (e) => e.textContent), cutScreen(cp866.decode(want.stdout)));
  assert.equal(await page.$eval('#screen-cut', (e) => e.hidden), false);
  assert.deepEqual(await download(page, '#download-screen'), want.stdout, 'the whole screen as the program writes it');
  assert.deepEqual(await download(page, '#download-report'), want.report);
  assert.match(await page.$eval('#run-status', (e) => e.textContent), new RegExp(`кодом ${want.status}`));
  await page.close();
});

test('where no worker can be made, the run goes on in the page with the same results', async () => {
  const page = await openPage(1000, () => {
    window.Worker = function () { throw new Error('no workers here'); };
  });
  await afterRun(page, () => page.click('#run-form'));
  const { want } = await offersMatchNative(page);
  assert.equal(want.status, 0);
  assert.equal(await page.$eval('#report', (e) => e.textContent), cp866.decode(want.report).replace(/\r\n/g, '\n'));
  await page.close();
});

test('the print style shows the results alone', async () => {
  const page = await openPage();
  await afterRun(page, () => page.click('#run-form'));
  await page.emulateMediaType('print');
  const shown = await page.evaluate(() => {
    const visible = (e) => !!e && getComputedStyle(e).display !== 'none' && e.getClientRects().length > 0;
    const q = (s) => document.querySelector(s);
    return {
      header: visible(q('header')), input: visible(q('main > section')), downloads: visible(q('.downloads')),
      screen: visible(q('#screen-block')), summary: visible(q('#summary')), report: visible(q('#report')),
      charts: [...document.querySelectorAll('.charts canvas')].filter(visible).length,
      reportHeight: q('#report').scrollHeight - q('#report').clientHeight,
    };
  });
  assert.deepEqual(shown, { header: false, input: false, downloads: false, screen: false, summary: true, report: true,
    charts: 2, reportHeight: 0 });
  await page.close();
});
