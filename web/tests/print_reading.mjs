// The printed page as the print tests read it, in either language: the page's
// clock fixed, the print to PDF read back by pdftotext page by page (and left
// as PNG for the README), and what every print must hold, written out here:
// the inputs with their units, every check of the native program's figures
// file with its verdict, every standard choice, each page numbered.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { runNative, tempDir } from './programs.mjs';

/// The page's clock stands at 5 March 2026, 10:00 local time, so that the date printed is known.
export function fixedClock() {
  const fixed = new Date(2026, 2, 5, 10, 0, 0).getTime();
  const Real = Date;
  // eslint-disable-next-line no-global-assign
  Date = class extends Real {
    constructor(...a) { super(...(a.length ? a : [fixed])); }
    static now() { return fixed; }
  };
}

export const collapse = (text) => text.replace(/\s+/g, ' ');
/// A text without its blanks: a printed line may break anywhere, even after a slash ("об/ с").
export const solid = (text) => text.replace(/\s+/g, '');

/// Prints the page to PDF and reads its text, page by page (pdftotext ends each
/// with a form feed); with `pictures` (a path and the files' first name) the
/// pages are left there as PNG too.
export async function printed(page, format, pictures = null) {
  const pdf = path.join(tempDir(), 'print.pdf');
  fs.writeFileSync(pdf, await page.pdf({ format }));
  const r = spawnSync('pdftotext', ['-layout', pdf, '-']);
  assert.equal(r.status, 0, r.stderr.toString());
  if (pictures) {
    fs.mkdirSync(path.dirname(pictures), { recursive: true });
    assert.equal(spawnSync('pdftoppm', ['-r', '60', '-png', pdf, pictures]).status, 0);
  }
  return r.stdout.toString('utf8').split('\f').slice(0, -1);
}

/// The native program's figures file for an answers file, run with the options.
export function nativeFigures(answers, options = []) {
  const dir = tempDir();
  const r = runNative(['--figures', 'f.json', ...options, 'report.txt'], answers, dir);
  assert.equal(r.status, 0);
  return JSON.parse(fs.readFileSync(path.join(dir, 'f.json'), 'utf8'));
}

export function nativeVersion() {
  const m = /(\d+\.\d+\.\d+)/.exec(runNative(['--version'], '', tempDir()).stdout.toString());
  assert.ok(m, 'the native program tells its version');
  return m[1];
}

/// Each language's words of a print: units, choices, verdicts, the page line.
const kWords = {
  ru: {
    units: { MPa: 'МПа', kN: 'кН', 'm/s': 'м/с', dm3: 'дм³', 'rev/s': 'об/с', mm: 'мм', 'kg/m3': 'кг/м³',
      cSt: 'сСт (мм²/с)', m: 'м', 'kN·m': 'кН·м' },
    choices: { cylinder: ['Гидроцилиндр', 'На втягивание'], motor: ['Гидромотор'] },
    verdicts: { ok: 'в норме', warn: 'внимание', 'needs-input': 'не задано', 'not-reached': 'не рассчитано' },
    page: (n, of) => `Стр. ${n} из ${of}`,
  },
  en: {
    units: { MPa: 'MPa', kN: 'kN', 'm/s': 'm/s', dm3: 'dm³', 'rev/s': 'rev/s', mm: 'mm', 'kg/m3': 'kg/m³',
      cSt: 'cSt (mm²/s)', m: 'm', 'kN·m': 'kN·m' },
    choices: { cylinder: ['Hydraulic cylinder', 'Pulling'], motor: ['Hydraulic motor'] },
    verdicts: { ok: 'ok', warn: 'warning', 'needs-input': 'needs input', 'not-reached': 'not reached' },
    page: (n, of) => `Page ${n} of ${of}`,
  },
};

/// Each question's quantities and units in the program's order, written out
/// here from the questions as the program asks them (a choice has none).
const kQuantities = {
  cylinder: [[['P', 'MPa']], [], [['F', 'kN'], ['V', 'm/s']], [['KЗУ', ''], ['KЗС', '']],
    [['GH', 'dm3'], ['NHД', 'rev/s'], ['NОБ', '']], [['VВС', 'm/s'], ['VНП', 'm/s'], ['VСЛ', 'm/s']],
    [['D1', 'mm'], ['D2', 'mm'], ['D3', 'mm']], [['RG', 'kg/m3'], ['NЮ', 'cSt']],
    [['LВС', 'm'], ['LНП', 'm'], ['LСЛ', 'm']], [['KМНП', ''], ['KМСЛ', '']], []],
};
kQuantities.motor = [...kQuantities.cylinder.slice(0, 2), [['M', 'kN·m'], ['NM', 'rev/s']], ...kQuantities.cylinder.slice(3, 10)];

/// Page 1 holds the inputs' table: each quantity with the answer given and its unit, and the choices.
export function assertInputs(first, name, answers, lang) {
  const { units, choices } = kWords[lang];
  const lines = answers.toString('latin1').split('\n');
  kQuantities[name].forEach((quantities, i) => {
    const words = lines[i].trim().split(/\s+/);
    quantities.forEach(([quantity, unit], k) => {
      const row = `${quantity} ${words[k]}${unit ? ` ${units[unit]}` : ''}`;
      assert.ok(first.includes(row), `the inputs' table on page 1 holds "${row}"`);
    });
  });
  for (const choice of choices[name]) assert.ok(first.includes(choice), `the inputs hold the choice ${choice}`);
}

/// The print holds every check with its verdict and every standard choice, in the language's words.
export function assertChecks(all, figures, lang) {
  const said = kWords[lang].verdicts;
  for (const c of figures.checks) {
    assert.ok(solid(all).includes(solid(`${said[c.verdict]} ${c[lang]}`)), `the print holds the check ${c.id}: ${said[c.verdict]} ${c[lang]}`);
  }
  for (const s of figures.suggestions) assert.ok(solid(all).includes(solid(s[lang])), `the print holds the choice ${s.id}: ${s[lang]}`);
}

/// Each page numbered, of the whole.
export function assertNumbered(pages, lang) {
  pages.forEach((text, i) => assert.ok(collapse(text).includes(kWords[lang].page(i + 1, pages.length)), `page ${i + 1} numbered`));
}

/// The sources the checks cite (the figures file's), each once; a check that names none has none.
const sourcesOf = (figures) => [...new Set(figures.checks.map((c) => c.source).filter((s) => s))];

/// A source as printed: in brackets, a line free to break anywhere in it.
const printedSource = (s) => new RegExp([...`(${s})`].map((ch) => ch.replace(/[.*+?^${}()|[\]\\/-]/g, '\\$&')).join('\\s*'), 'g');

/// The print cites every check's source, in either language: a report to hand over names its standards.
export function assertSources(all, figures) {
  const sources = sourcesOf(figures);
  assert.ok(sources.length > 5, 'the checks cite their sources');
  for (const s of sources) assert.ok(printedSource(s).test(all), `the print cites the source "${s}"`);
}

/// The print without the sources' text, which is cited as written (in the Latin alphabet) in either language.
export const withoutSources = (all, figures) => sourcesOf(figures).reduce((text, s) => text.replace(printedSource(s), ' '), all);
