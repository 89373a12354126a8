// The printed report, as Chromium prints the page to PDF on A4 and on Letter
// and as pdftotext reads it back: the title block (the program, its version,
// the date, the project's fields), the inputs with their units, the summary on
// page 1, every check and standard choice of the native program's figures file
// in words with its verdict and source, the charts' legends and value tables, the pages
// numbered, and no English word in the Russian print. Run directly: without
// Chromium or pdftotext (Debian's poppler-utils) it ends with status 77, for
// CTest's Skipped. With HYDRODRIVE_PRINT_PICTURES naming a folder, the pages
// of each A4 print are left there as PNG (pdftoppm), for the README.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { test } from 'node:test';

import { openPage, pageSuite, ruNumber, runForm } from './page_driver.mjs';
import {
  assertChecks, assertInputs, assertNumbered, assertSources, collapse, fixedClock, nativeFigures, nativeVersion, printed, withoutSources,
} from './print_reading.mjs';
import { example } from './programs.mjs';

const suite = pageSuite(() => {
  if (spawnSync('pdftotext', ['-v']).error) throw new Error('no pdftotext (Debian\'s poppler-utils)');
});

const kDate = '05.03.2026';

const project = { name: 'Пресс гидравлический П-100', designer: 'Иванов И. И.', note: 'Вариант 2, без охладителя' };

/// Four significant digits with the Russian decimal comma, as the charts' tables write them.
const four = (v) => ruNumber(String(Number(v.toPrecision(4))));

const shots = process.env.HYDRODRIVE_PRINT_PICTURES;

for (const name of ['cylinder', 'motor']) {
  for (const format of ['A4', 'Letter']) {
    test(`the ${name} design printed on ${format} is a report to hand over`, async () => {
      const answers = example(name);
      const figures = nativeFigures(answers);
      const page = await openPage(suite.browser, 1000, { beforeLoad: fixedClock });
      await page.select('#example', name);
      await page.click('#fill');
      await page.type('#project-name', project.name);
      await page.type('#project-designer', project.designer);
      await page.type('#project-note', project.note);
      await runForm(page);
      // The words of the page's English texts, which a Russian print must not carry.
      const english = await page.evaluate(() => Object.values(window.hydroWords.en).join(' '));
      const dashes = await page.evaluate(() => window.hydroCharts.drawn.map((u) => u.series.slice(1).map((s) => JSON.stringify(s.dash || null))));
      const markers = await page.$$eval('#cylinder-chart .u-series .u-marker', (all) => all.slice(1).map((m) => m.style.borderStyle));
      // While printing, each chart's width beside the width of its box on the paper.
      await page.evaluate(() => {
        window.printedWidths = [];
        window.matchMedia('print').addEventListener('change', (e) => {
          if (e.matches) window.printedWidths = window.hydroCharts.drawn.map((u) => [u.width, u.root.parentElement.clientWidth]);
        });
      });
      const pages = await printed(page, format, shots && format === 'A4' ? path.join(shots, `print-${name}`) : null);
      const widths = await page.evaluate(() => window.printedWidths);
      await page.close();
      assert.equal(widths.length, name === 'cylinder' ? 2 : 1);
      for (const [drawn, box] of widths) {
        assert.ok(drawn <= box && drawn >= 0.9 * box, `a chart is drawn at the width it has on the paper (${box}), not scaled down: ${drawn}`);
      }
      const all = collapse(pages.join(' '));

      // The title block, the inputs and the summary, all on page 1.
      const first = collapse(pages[0]);
      for (const want of ['Расчёт объёмного гидропривода', `Программа hydrodrive ${nativeVersion()}`, `Дата ${kDate}`,
        `Объект ${project.name}`, `Разработчик ${project.designer}`, `Примечание ${project.note}`, 'Исходные данные', 'Главное']) {
        assert.ok(first.includes(want), `page 1 holds "${want}"`);
      }
      assertInputs(first, name, answers, 'ru');

      // Every check with its verdict, and every standard choice, in words.
      assert.ok(figures.checks.length > 10 && figures.suggestions.length > 2);
      assertChecks(all, figures, 'ru');
      // Each check's source, cited as written, though in the Latin alphabet.
      assertSources(all, figures);

      // The charts: each series named in its legend as well as in its table's head,
      // the bore chart's three lines drawn each in a dash of its own, every row of each table.
      const count = (text) => all.split(text).length - 1;
      assert.ok(count('G, см³') >= 2, 'the displacement chart has its legend');
      const pumpRows = figures.pumpTable.map((r) => `${four(r.nmin)} ${four(r.gcm)}`);
      if (name === 'cylinder') {
        for (const series of ['DП1, мм', 'DП2, мм', 'DПCP, мм']) assert.ok(count(series) >= 2, `the bore chart's legend names ${series}`);
        assert.equal(new Set(dashes[1]).size, 3, `the bore chart's lines are dashed apart: ${dashes[1]}`);
        assert.equal(new Set(markers).size, 3, `and so are their legend's markers: ${markers}`);
        for (const r of figures.cylinderTable) {
          const row = [r.fi, r.dp1, r.dsht1, r.dp2, r.dsht2, r.dpcp].map(four).join(' ');
          assert.ok(all.includes(row), `the bore table holds the row ${row}`);
        }
      }
      for (const row of pumpRows) assert.ok(all.includes(row), `the displacement table holds the row ${row}`);

      // Each page numbered, of the whole.
      assertNumbered(pages, 'ru');

      // Russian alone: no word of the page's English texts, and no lower-case Latin word
      // but the program's name (an option's name after its dashes is the program's too)
      // and the checks' sources.
      const hintWords = new Set(english.toLowerCase().match(/[a-z]{4,}/g));
      assert.ok(hintWords.size > 20, 'the page has its English texts');
      const told = withoutSources(all, figures).replace(/--[a-z][a-z-]*/g, '');
      const latin = (told.match(/(?<![A-Za-z])[a-z][A-Za-z]{2,}/g) || []).filter((w) => w !== 'hydrodrive');
      assert.deepEqual(latin, [], 'no English word in the print');
      for (const word of hintWords) if (word !== 'hydrodrive') assert.ok(!new RegExp(`\\b${word}\\b`).test(told), `no English word "${word}"`);
    });
  }
}
