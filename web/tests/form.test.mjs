// The form as an engineer uses it, in headless Chromium against the native
// program: a cylinder and a motor design walked by keyboard alone in the
// program's order; what is wrong with a field, and what stopped a run, in
// words at the field or the stage; the value read beside a field; decimal
// commas in a pasted answers file; the design check panel and its suggest
// controls. Run directly (not under --test): without Chromium it ends with
// status 77, which CTest counts as skipped.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { withAnswer } from './fault_runs.mjs';
import { fieldAt, nativeRun, openPage, pageSuite, runForm, shown, textOf, typeInto, untilShown, ruNumber } from './page_driver.mjs';
import { example } from './programs.mjs';

const suite = pageSuite();

/// The program's questions in the order it asks them: each question's id on
/// the page and how many numbers it takes; the choices take none.
const cylinderOrder = [['pressure', 1], ['type', 0], ['load', 2], ['safety', 2], ['pump', 3], ['speeds', 3],
  ['diameters', 3], ['fluid', 2], ['lengths', 3], ['coefficients', 2], ['mode', 0]];
const motorOrder = cylinderOrder.slice(0, -1);

/// Where the focus is: its question, its place in it, the number the
/// question shows, and for a radio its value.
async function focused(page) {
  return page.evaluate(() => {
    const e = document.activeElement;
    const set = e.closest('fieldset[data-question]');
    return {
      id: e.id, question: set ? set.dataset.question : null, type: e.type, value: e.value,
      place: set ? [...set.querySelectorAll('input[type="text"]')].indexOf(e) : -1,
      number: set ? set.querySelector('legend .number').textContent.trim() : null,
    };
  });
}

async function selectAllAndType(page, text) {
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.type(text);
}

/// Walks the form by keyboard from the top of the page: Tab to each field in
/// turn, each answer typed over the old value, each choice moved by arrow
/// keys, and Enter on the run button.
async function walk(page, order, answers, choices) {
  const lines = answers.toString('latin1').split('\n');
  await page.evaluate(() => document.activeElement?.blur());
  for (let i = 0; i < 20; i++) {
    await page.keyboard.press('Tab');
    if ((await focused(page)).question === 'pressure') break;
  }
  const numbers = [];
  for (const [k, [question, count]] of order.entries()) {
    const words = lines[k].trim().split(/\s+/);
    if (count === 0) {
      const at = await focused(page);
      assert.equal(at.question, question, `question ${k + 1} is ${question}`);
      assert.equal(at.type, 'radio');
      numbers.push(at.number);
      const want = { type: { 1: 'cylinder', 2: 'motor' }, mode: { 3: 'pulling', 4: 'pushing' } }[question][words[0]];
      for (let j = 0; j < 3 && (await focused(page)).value !== want; j++) await page.keyboard.press('ArrowRight');
      assert.equal((await focused(page)).value, want, `${question} chosen`);
      await page.keyboard.press('Tab');
      continue;
    }
    for (let place = 0; place < count; place++) {
      const at = await focused(page);
      assert.deepEqual([at.question, at.place], [question, place], `question ${k + 1}, number ${place + 1}`);
      if (place === 0) numbers.push(at.number);
      await selectAllAndType(page, words[place]);
      await page.keyboard.press('Tab');
    }
  }
  assert.deepEqual(numbers, order.map((q, k) => `${k + 1}.`), 'the questions numbered as the program asks them');
  // After the last question: suggest controls may stand between, never a field.
  for (let i = 0; i < 10 && (await focused(page)).id !== 'run-form'; i++) {
    assert.equal((await focused(page)).question && (await focused(page)).type === 'text', false, 'no field after the last question');
    await page.keyboard.press('Tab');
  }
  assert.equal((await focused(page)).id, 'run-form');
  await untilShown(page, () => page.keyboard.press('Enter'));
}

const designs = [
  { name: 'cylinder, pushing', order: cylinderOrder,
    answers: '12\n1\n40 0.12\n1.2 1.1\n0.025 24 0.92\n1.2 4.5 2\n28 16 22\n880 30\n1.2 4 2.5\n8 5\n4\n' },
  { name: 'motor', order: motorOrder,
    answers: '20\n2\n0.4 12\n1.1 1.25\n0.032 25 0.94\n1.1 4 2\n32 18 25\n900 40\n1.5 6 4\n12 8\n' },
];

for (const design of designs) {
  test(`a ${design.name} design walked by keyboard alone in the program's order`, async () => {
    const want = nativeRun(Buffer.from(design.answers));
    assert.equal(want.status, 0);
    const page = await openPage(suite.browser);
    await walk(page, design.order, Buffer.from(design.answers));
    assert.equal(await textOf(page, '#report'), shown(want.report));
    assert.equal(await page.$eval('#fault', (e) => e.hidden), true);
    // The questions of the other actuator are out of sight and out of reach.
    const hidden = await page.$$eval('fieldset[data-question]', (sets) => sets.filter((s) => s.hidden).map((s) => s.dataset.question));
    assert.deepEqual(hidden, design.order === motorOrder ? ['load', 'mode'] : ['load']);
    await page.close();
  });
}

test('a field tells in words what is wrong, and shows the value read where it differs from the text', async () => {
  const page = await openPage(suite.browser);
  const pressure = await fieldAt(page, 'pressure', 0);
  for (const [text, words] of [['', 'введите число, например 1.5'], ['1 2', 'одно число в поле: без пробелов, «/» и «*»'],
    ['1.5/', 'одно число в поле: без пробелов, «/» и «*»'], ['1'.repeat(101), 'длиннее 100 знаков: сократите запись числа']]) {
    await typeInto(page, pressure, text);
    assert.equal(await textOf(page, `${pressure}-fault .words`), words, JSON.stringify(text));
    assert.equal(await textOf(page, `${pressure}-read`), '');
  }
  // The console's end-of-file key at the end of a value is the end of input to the reader.
  await page.$eval(pressure, (e) => { e.value = '1\x1a'; e.dispatchEvent(new Event('input')); });
  assert.equal(await textOf(page, `${pressure}-fault .words`), 'ответы кончились (или строка кончается на Ctrl-Z): допишите ответ');
  assert.equal(await textOf(page, `${pressure}-fault .code`), 'F6501');
  assert.match(nativeRun(Buffer.from('1\x1a\n')).stderr.toString(), /run-time error F6501/);
  // The reader's rules: an exponent without its letter, a lone point, a comma
  // for the point, a D exponent; plain numbers show nothing.
  for (const [text, read] of [['2+1', '20'], ['1-3', '0.001'], [',', '0'], ['1,200', '1.2'], ['1.5D2', '150'], ['.', '0'],
    ['1.5', ''], ['.5', ''], ['1.5E-3', ''], ['-7', ''], ['+2', ''], ['0.1', '']]) {
    await typeInto(page, pressure, text);
    assert.equal(await textOf(page, `${pressure}-fault`), '', text);
    const shownRead = await textOf(page, `${pressure}-read`);
    assert.equal(shownRead, read ? `читается как ${ruNumber(read)}` : '', text);
  }
  // What a field reads is what the run gets: 2+1 for P is a pressure of 20.
  await typeInto(page, pressure, '2+1');
  await runForm(page);
  assert.equal(await textOf(page, '#report'), shown(nativeRun(withAnswer('cylinder', 0, '20')).report));
  await page.close();
});

/// Fault runs from the form: the field changed, the program's fault code, the
/// stage told, the cause told, and the fields linked.
const faultCases = [
  { name: 'P = 0', start: 'cylinder', set: [['pressure', 0, '0']], code: 'M6103',
    stage: /^Ошибка вычисления \(деление на ноль, M6103\) на этапе: таблица рабочих объёмов насоса: G = NH \/ \(P × N\)/,
    cause: 'давление P = 0: делитель P × N равен нулю', links: [['pressure', 0]] },
  { name: 'P = -10', start: 'cylinder', set: [['pressure', 0, '-10']], code: 'M6201',
    stage: /корень из отрицательного числа, M6201\) на этапе: таблица гидроцилиндра/,
    cause: 'строка FI = 0,2: DП1: давление P = -10 МПа не больше нуля', links: [['pressure', 0]] },
  { name: 'F = -50', start: 'cylinder', set: [['load', 0, '-50']], code: 'M6201', stage: /таблица гидроцилиндра/,
    cause: 'строка FI = 0,2: DП1: усилие F = -50 отрицательно', links: [['load', 0]] },
  { name: 'V = 0', start: 'cylinder', set: [['load', 1, '0']], code: 'M6103', stage: /деление на ноль, M6103\) на этапе: таблица гидроцилиндра/,
    cause: 'строка FI = 0,2: DП2 делит на скорость штока V = 0', links: [['load', 1]] },
  { name: 'a huge F', start: 'cylinder', set: [['load', 0, '1E36']], code: 'M6104', stage: /переполнение.*M6104\) на этапе: таблица гидроцилиндра/,
    cause: 'строка FI = 0,2: F × 4000 больше 3,4E38: усилие F = 1E36 слишком велико', links: [['load', 0]] },
  { name: 'a useful power beyond single precision', start: 'cylinder', set: [['load', 0, '3E38'], ['load', 1, '10']], code: 'M6104',
    stage: /переполнение.*M6104\) на этапе: полезная мощность гидродвигателя: NГЦ = F × V/,
    cause: 'произведение нагрузки слишком велико', links: [['load', 0], ['load', 1]] },
  { name: 'safety factors beyond single precision', start: 'motor', set: [['safety', 0, '1E30'], ['safety', 1, '1E30']], code: 'M6104',
    stage: /на этапе: мощность насоса: NH = NГ × KЗУ × KЗС/,
    cause: 'коэффициенты запаса или нагрузка слишком велики', links: [['safety', 0], ['safety', 1], ['load', 0], ['load', 1]] },
  { name: 'a tiny pressure', start: 'cylinder', set: [['pressure', 0, '1E-37']], code: 'M6104',
    stage: /на этапе: таблица рабочих объёмов насоса/,
    cause: 'давление P = 1E-37 слишком мало при мощности NH = 6,6000004', links: [['pressure', 0], ['safety', 0], ['safety', 1]] },
  { name: 'a pump delivery beyond single precision', start: 'motor', set: [['pump', 0, '1E30'], ['pump', 1, '1E10']], code: 'M6104',
    stage: /на этапе: подача насоса: QHД = GH × NHД × NОБ/,
    cause: 'данные насоса слишком велики', links: [['pump', 0], ['pump', 1], ['pump', 2]] },
  { name: 'a zero pressure line speed', start: 'cylinder', set: [['speeds', 1, '0']], code: 'M6103',
    stage: /на этапе: диаметры линий: .*корень из подачи над скоростью/, cause: 'скорость VНП = 0: деление на ноль', links: [['speeds', 1]] },
  { name: 'a negative suction speed', start: 'motor', set: [['speeds', 0, '-1.2']], code: 'M6201',
    stage: /на этапе: диаметры линий/, cause: 'скорость VВС = -1,2 отрицательна', links: [['speeds', 0]] },
  { name: 'a zero drain tube', start: 'motor', set: [['diameters', 2, '0']], code: 'M6103',
    stage: /на этапе: скорости в трубах/, cause: 'диаметр D3 = 0: деление на ноль', links: [['diameters', 2]] },
  { name: 'a huge pump through a hair-thin pressure tube', start: 'cylinder', set: [['pump', 0, '1E30'], ['diameters', 1, '0.001']],
    code: 'M6104', stage: /на этапе: скорости в трубах/, cause: 'диаметр D2 = 0,001 слишком мал', links: [['diameters', 1]] },
  { name: 'a zero viscosity', start: 'cylinder', set: [['fluid', 1, '0']], code: 'M6103',
    stage: /на этапе: числа Рейнольдса/, cause: 'вязкость NЮ = 0: деление на ноль', links: [['fluid', 1]] },
  { name: 'a zero motor shaft frequency', start: 'motor', set: [['load', 1, '0']], code: 'M6103',
    stage: /на этапе: рабочий объём гидромотора/, cause: 'частота вращения NM = 0: GГM2 = QHД / NM делит на ноль', links: [['load', 1]] },
];

/// The example's answers with fields changed, as answer lines.
function changed(start, set) {
  const order = start === 'motor' ? motorOrder : cylinderOrder;
  const lines = example(start).toString('latin1').split('\n');
  for (const [question, k, text] of set) {
    const line = order.findIndex(([q]) => q === question);
    const words = lines[line].split(' ');
    words[k] = text;
    lines[line] = words.join(' ');
  }
  return Buffer.from(lines.join('\n'), 'latin1');
}

test('a faulted run names the stage, the quantity and the fields at fault, with links to them', async () => {
  const page = await openPage(suite.browser);
  for (const c of faultCases) {
    const want = nativeRun(changed(c.start, c.set));
    assert.match(want.stderr.toString(), new RegExp(`run-time error ${c.code}`), `${c.name}: the program's fault`);
    await page.select('#example', c.start);
    await page.click('#fill');
    for (const [question, k, text] of c.set) await typeInto(page, await fieldAt(page, question, k), text);
    await runForm(page);
    assert.equal(await textOf(page, '#report'), shown(want.report), c.name);
    assert.equal(await page.$eval('#fault-stage', (e) => e.hidden), false, c.name);
    const told = await page.$$eval('#fault-stage p', (ps) => ps.map((p) => p.childNodes[0].textContent.trim()));
    assert.match(told[0], c.stage, c.name);
    assert.equal(told[1], `Причина: ${c.cause}`, c.name);
    const links = await page.$$eval('#fault-stage a.field-link', (as) => as.map((a) => a.getAttribute('href')));
    const fields = [];
    for (const [question, k] of c.links) fields.push(await fieldAt(page, question, k));
    assert.deepEqual(links, fields, `${c.name}: links`);
    await page.click('#fault-stage a.field-link');
    assert.equal(await page.evaluate(() => `#${document.activeElement.id}`), fields[0], `${c.name}: the link leads to the field`);
  }
  await page.close();
});

test('a pasted line where a digit, a comma and a digit meet is warned before the run, with what the program reads', async () => {
  const page = await openPage(suite.browser);
  await page.click('input[name="input-mode"][value="paste"]');
  const lines = example('motor').toString('latin1').split('\n');
  lines[0] = '16,5';
  lines[2] = '0,5 10';
  lines[3] = '1.1, 1.2';  // a comma after a blank-free value, then a blank: no digit meets it
  const text = lines.join('\n');
  await page.$eval('#answers', (e, t) => { e.value = t; e.dispatchEvent(new Event('input')); }, text);
  const warnings = await page.$$eval('#paste-warnings li', (items) => items.map((li) => [li.dataset.line, li.textContent]));
  assert.deepEqual(warnings, [
    ['1', 'Строка 1 «16,5»: запятая разделяет числа, десятичная дробь пишется с точкой (1.5). Программа прочтёт: P = 16 ' +
      '(вопрос 1. Номинальное давление); «5» отбрасывается.'],
    ['3', 'Строка 3 «0,5 10»: запятая разделяет числа, десятичная дробь пишется с точкой (1.5). Программа прочтёт: M = 0, NM = 5 ' +
      '(вопрос 3. Нагрузка гидромотора); «10» отбрасывается.'],
  ]);
  assert.equal(await page.$eval('#results', (e) => e.hidden), true, 'warned before any run');
  // The program reads them so: the same report as P = 16, M = 0 and NM = 5 written plainly.
  const plain = [...lines];
  plain[0] = '16';
  plain[2] = '0 5';
  const want = nativeRun(Buffer.from(text, 'latin1'));
  assert.deepEqual(want.report, nativeRun(Buffer.from(plain.join('\n'), 'latin1')).report);
  await untilShown(page, () => page.click('#run-paste'));
  assert.equal(await textOf(page, '#report'), shown(want.report));
  // A long paste lists its first fifty such lines and counts the rest.
  const many = ['10', '2', ...Array.from({ length: 120 }, () => '1,5 2')].join('\n');
  await page.$eval('#answers', (e, t) => { e.value = t; e.dispatchEvent(new Event('input')); }, many);
  const listed = await page.$$eval('#paste-warnings li', (items) => items.map((li) => li.textContent));
  assert.equal(listed.length, 51);
  assert.match(listed[50], /^и ещё 70 строк/);
  assert.match(listed[1], /^Строка 4 «1,5 2»: .* Программа прочтёт: KЗУ = 1, KЗС = 5 \(вопрос 4\. Коэффициенты запаса\); «2» отбрасывается\.$/);
  assert.match(listed[2], /^Строка 5 «1,5 2»: .* Программа прочтёт: GH = 1, NHД = 5, NОБ = 2 \(вопрос 5\. Выбранный насос\)\.$/);
  assert.match(listed[8], /^Строка 11 .*\. Эту строку программа не читает\.$/);
  assert.match(listed[49], /^Строка 52 .*\. Эту строку программа не читает\.$/);
  // A line without a decimal comma gets no warning.
  await page.$eval('#answers', (e, t) => { e.value = t; e.dispatchEvent(new Event('input')); }, example('motor').toString('latin1'));
  assert.equal(await page.$eval('#paste-warnings', (e) => e.hidden), true);
  await page.close();
});

/// Design checks and suggestions as the module gives them, made up for the
/// panel: a warning on the delivery and on the pressure line speed, a pump
/// suggestion without its speed, no suggestion for the pressure tube.
const madeUp = {
  actuator: 'cylinder', mode: 'pulling',
  values: { p: 10, nh: 6.6000004, qhd: 0.23, gh: 0.01, nhd: 25, nob: 0.92, v1: 0.37352607, v2: 1.9, v3: 1, php: 100000, pcl: 50000 },
  pumpTable: [], cylinderTable: [{ fi: 0.2, dpcp: 80 }, { fi: 0.5, dpcp: 95.5 }, { fi: 0.8, dpcp: 111.762665 }],
  checks: [
    { id: 'line.suction.regime', verdict: 'ok', figure: 're1', value: 1234.5678, low: null, high: 2320, unit: '', ru: 'ламинарный режим', en: 'laminar' },
    { id: 'pump.delivery', verdict: 'warn', figure: 'qhd', value: 0.23, low: 0.66, high: null, unit: 'dm3/s', ru: 'подача меньше нужной', en: 'too little delivery' },
    { id: 'line.pressure.regime', verdict: 'ok', figure: 're2', value: 1500, low: null, high: 2320, unit: '', ru: 'ламинарный', en: 'laminar' },
    { id: 'line.pressure.speed', verdict: 'warn', figure: 'v2', value: 1.9, low: 3, high: 5, unit: 'm/s', ru: 'медленно', en: 'slow' },
    { id: 'losses.total', verdict: 'ok', figure: 'losses', value: 0.015, low: null, high: 0.1, unit: '', ru: 'потери малы', en: 'small losses' },
    { id: 'input.viscosity', verdict: 'ok', figure: 'nyu', value: 40, low: 5, high: 500, unit: 'cSt', ru: 'вязкость обычная', en: 'usual' },
  ],
  suggestions: [
    { id: 'pump.1000', values: { gh: 0.04 }, ru: 'насос 1000', en: 'pump 1000' },
    { id: 'pump.1500', values: { gh: 0.028, nhd: 25 }, ru: 'насос 1500', en: 'pump 1500' },
    { id: 'pump.3000', values: { gh: 0.014, nhd: 50 }, ru: 'насос 3000', en: 'pump 3000' },
    { id: 'tube.suction', values: { speed: 1, inner: 30, outer: 34, wall: 2 }, ru: 'труба 34×2', en: 'tube 34×2' },
    { id: 'tube.drain', values: { speed: 2, inner: 24, outer: 28, wall: 2 }, ru: 'труба 28×2', en: 'tube 28×2' },
    { id: 'cylinder.2', values: { piston: 100, rod: 20 }, ru: 'цилиндр 100/20', en: 'cylinder 100/20' },
  ],
};

async function showMadeUp(page, figures) {
  await page.evaluate((f) => window.hydroDesign.show(f), figures);
}

async function panelRows(page) {
  return page.$$eval('#design-figures tbody tr', (rows) => rows.map((r) => [r.cells[0].childNodes[0].textContent.trim(),
    r.cells[1].textContent, r.cells[2].querySelector('[data-verdict]')?.dataset.verdict || r.cells[2].textContent]));
}

test('the design check panel: key figures with their verdicts, warnings first, suggest controls that fill and run again', async () => {
  const page = await openPage(suite.browser);
  await showMadeUp(page, madeUp);
  assert.equal(await page.$eval('#design', (e) => e.hidden), false);
  assert.deepEqual(await panelRows(page), [
    ['Мощность насоса NH, кВт', '6,6', '—'],
    ['Подача насоса QHД и что берёт выбранный гидродвигатель, дм³/с', '0,23 / 0,66', 'warn'],
    ['Скорость во всасывающей линии V1, м/с', '0,3735', 'ok'],
    ['Скорость в напорной линии V2, м/с', '1,9', 'warn'],
    ['Скорость в сливной линии V3, м/с', '1', '—'],
    ['Потери PHП + PCЛ, Па', '150000 (1,5 % P)', 'ok'],
    ['Гидроцилиндр DПCP, мм', '80 … 111,8', '—'],
  ]);
  // The warnings in full, the rest folded under their count, in the order given.
  assert.deepEqual(await page.$$eval('#design-checks li', (items) => items.map((li) => li.dataset.check)),
    ['pump.delivery', 'line.pressure.speed']);
  assert.deepEqual(await page.$$eval('#design-passed li', (items) => items.map((li) => li.dataset.check)),
    ['line.suction.regime', 'line.pressure.regime', 'losses.total', 'input.viscosity']);
  assert.equal((await textOf(page, '#design-more-title')).trim(), 'Остальные проверки: 4, в норме 4');
  assert.equal(await textOf(page, '#design-checks li[data-check="pump.delivery"] .figure'), 'qhd = 0,23 дм³/с (0,66 … )');
  assert.equal(await textOf(page, '#design-checks li[data-check="line.pressure.speed"] .figure'), 'v2 = 1,9 м/с (3 … 5)');
  // Four significant digits in the panel.
  assert.equal(await textOf(page, '#design-passed li[data-check="line.suction.regime"] .figure'), 're1 = 1235 ( … 2320)');
  assert.equal((await page.$$('#design-suggestions li')).length, 6);
  // A pump suggestion without its speed has no control; the pressure tube keeps its field;
  // a tube's speed is told where it moves the line's speed (the drain's 2 m/s is the example's).
  assert.deepEqual(await page.$$eval('.suggest[data-suggest="pump"] button', (bs) => bs.map((b) => b.dataset.suggestion)), ['pump.1500', 'pump.3000']);
  assert.equal(await textOf(page, '.suggest[data-suggest="tube"] button'),
    'Подобрать трубы: VВС = 1 м/с, D1 = 30 (34×2) мм, D3 = 24 (28×2) мм');
  await untilShown(page, () => page.click('.suggest[data-suggest="tube"] button'));
  const lines = [];
  for (const question of ['speeds', 'diameters']) {
    for (const k of [0, 1, 2]) lines.push(await page.$eval(await fieldAt(page, question, k), (e) => e.value));
  }
  assert.deepEqual(lines, ['1', '4', '2', '30', '16', '24']);
  const tubed = example('cylinder').toString('latin1').split('\n');
  tubed[5] = '1 4 2';
  tubed[6] = '30 16 24';
  assert.equal(await textOf(page, '#report'), shown(nativeRun(Buffer.from(tubed.join('\n'), 'latin1')).report));
  // A pump's control fills its displacement and speed and runs again.
  await showMadeUp(page, madeUp);
  await untilShown(page, () => page.click('.suggest[data-suggest="pump"] button[data-suggestion="pump.3000"]'));
  const pump = [];
  for (const k of [0, 1, 2]) pump.push(await page.$eval(await fieldAt(page, 'pump', k), (e) => e.value));
  assert.deepEqual(pump, ['0.014', '50', '0.92']);
  tubed[4] = '0.014 50 0.92';
  assert.equal(await textOf(page, '#report'), shown(nativeRun(Buffer.from(tubed.join('\n'), 'latin1')).report));
  // A change of the inputs makes the results stale: the controls go until the inputs are back.
  await showMadeUp(page, madeUp);
  const speed = await fieldAt(page, 'speeds', 0);
  const before = await page.$eval(speed, (e) => e.value);
  await typeInto(page, speed, '1.7');
  assert.equal(await page.$eval('#results', (e) => e.dataset.stale), 'true');
  assert.deepEqual(await page.$$eval('.suggest', (s) => s.map((e) => e.hidden)), [true, true]);
  await typeInto(page, speed, before);
  assert.equal(await page.$eval('#results', (e) => e.dataset.stale), 'false');
  assert.deepEqual(await page.$$eval('.suggest', (s) => s.map((e) => e.hidden)), [false, false]);
  // No checks, or none of the members: no panel and no controls.
  for (const figures of [{ ...madeUp, checks: [], suggestions: [] }, { actuator: 'cylinder' }]) {
    await showMadeUp(page, figures);
    assert.equal(await page.$eval('#design', (e) => e.hidden), true);
    assert.deepEqual(await page.$$eval('.suggest', (s) => s.map((e) => e.hidden)), [true, true]);
  }
  // At a phone's width the panel and the controls fit.
  await showMadeUp(page, madeUp);
  await page.setViewport({ width: 360, height: 800 });
  const [scroll, client] = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
  assert.ok(scroll <= client, `page ${scroll} px wide in ${client} px`);
  // A motor's key figure is its displacement.
  await showMadeUp(page, { ...madeUp, actuator: 'motor', cylinderTable: [], values: { ...madeUp.values, ggmcp: 0.0325 } });
  assert.deepEqual((await panelRows(page)).at(-1), ['Рабочий объём гидромотора GГMCP, дм³', '0,0325', '—']);
  await page.close();
});

/// The module's own checks of a run on the answers, in the page.
async function moduleChecks(page, answers) {
  return page.evaluate(async (text) => {
    const module = await window.createHydrodrive();
    const r = module.run({ args: ['report.txt'], answers: new TextEncoder().encode(text) });
    return { checks: r.figures.checks, suggestions: r.figures.suggestions };
  }, answers.toString('latin1'));
}

test('the design check of real runs: the examples pass, a cm³ slip and an undersized pump are warned on the page', async () => {
  const page = await openPage(suite.browser);
  const got = await moduleChecks(page, example('cylinder'));
  assert.ok(Array.isArray(got.checks) && Array.isArray(got.suggestions), 'the figures carry checks and suggestions');
  assert.ok(got.checks.length > 0, 'the module gives design checks');
  // The motor example: its pump delivers 0.112 x 25 x 0.95 = 2.66 dm³/s
  // where NH / (P x 0.9 x 0.95) = 41.469 / 16 / 0.855 = 3.031 are asked (the
  // motor's own efficiencies), so its 250 cm³ motor turns at 0.95 x 2.66 /
  // 0.25 = 10.1 rev/s, short of 10 x 1.2. (Its intermittent pressure and
  // drain lines, Re 3763 and 2688, pass.)
  const warnedOn = { cylinder: [], motor: ['pump.delivery', 'motor.speed'] };
  for (const name of ['cylinder', 'motor']) {
    const warned = (await moduleChecks(page, example(name))).checks.filter((c) => c.verdict === 'warn').map((c) => c.id);
    assert.deepEqual(warned, warnedOn[name], `${name}: the checks that warn`);
    await page.select('#example', name);
    await page.click('#fill');
    await runForm(page);
    assert.equal(await page.$eval('#design', (e) => e.hidden), false, name);
    if (!warnedOn[name].length) assert.ok(!(await panelRows(page)).some((r) => r[2] === 'warn'), `${name}: every check passes`);
  }
  // 112 typed for 0.112 dm³: 112 x 25 x 0.95 = 2660 dm³/s, a thousand times the need.
  await page.select('#example', 'motor');
  await page.click('#fill');
  await typeInto(page, await fieldAt(page, 'pump', 0), '112');
  await runForm(page);
  assert.equal((await panelRows(page))[1][2], 'warn');
  assert.match(await page.$eval('#design', (e) => e.textContent), /2660 дм³\/с.*см³ вместо дм³/s);
  // A pump of 0.01 dm³ at 25 rev/s delivers a third of what the power needs.
  await page.select('#example', 'cylinder');
  await page.click('#fill');
  await typeInto(page, await fieldAt(page, 'pump', 0), '0.01');
  await runForm(page);
  assert.equal((await panelRows(page))[1][2], 'warn');
  // The suggested pump and then the suggested tubes, each run again: no warning is left.
  await untilShown(page, () => page.click('.suggest[data-suggest="pump"] button[data-suggestion="pump.1500"]'));
  assert.equal((await panelRows(page))[1][2], 'ok');
  await untilShown(page, () => page.click('.suggest[data-suggest="tube"] button'));
  assert.ok(!(await panelRows(page)).some((r) => r[2] === 'warn'), 'a design from the suggestions passes');
  await page.close();
});

test('the labels give the units and ranges a value is written in', async () => {
  const page = await openPage(suite.browser);
  const labelOf = async (question, k) => page.$eval(`label[for="${(await fieldAt(page, question, k)).slice(1)}"]`, (l) => l.textContent);
  for (const [question, k, words] of [
    ['pressure', 0, 'МПа'],
    ['load', 1, 'м/с'],
    ['pump', 0, 'дм³ (32 см³ = 0,032 дм³)'],
    ['pump', 1, 'об/с'],
    ['pump', 2, '(от 0 до 1)'],
    ['speeds', 0, 'м/с'], ['speeds', 1, 'м/с'], ['speeds', 2, 'м/с'],
    ['diameters', 0, 'мм'],
    ['fluid', 1, 'сСт (мм²/с)'],
    ['lengths', 2, 'м'],
  ]) {
    assert.ok((await labelOf(question, k)).includes(words), `${question} ${k}: ${words}`);
  }
  await page.close();
});

test('a pasted run that faults names its stage and the quantities at fault, without links to the form', async () => {
  const page = await openPage(suite.browser);
  await page.click('input[name="input-mode"][value="paste"]');
  const answers = withAnswer('cylinder', 5, '1.2 0 2');
  assert.match(nativeRun(answers).stderr.toString(), /run-time error M6103/);
  await page.$eval('#answers', (e, t) => { e.value = t; }, answers.toString('latin1'));
  await untilShown(page, () => page.click('#run-paste'));
  const told = await page.$$eval('#fault-stage p', (ps) => ps.map((p) => p.childNodes[0].textContent.trim()));
  assert.match(told[0], /на этапе: диаметры линий/);
  assert.equal(told[1], 'Причина: одна из скоростей равна 0');
  assert.deepEqual(await page.$$eval('#fault-stage .field-link', (ls) => ls.map((l) => [l.tagName, l.textContent])),
    [['SPAN', 'VВС'], ['SPAN', 'VНП'], ['SPAN', 'VСЛ']]);
  await page.close();
});

test('the paste warning follows the reader: repeat counts, a slash, a request across a line end', async () => {
  const page = await openPage(suite.browser);
  await page.click('input[name="input-mode"][value="paste"]');
  // Answer line (from 0) of the cylinder example, the text pasted there, what
  // the warning says is read and dropped, and the same answer written plainly.
  for (const [index, text, read, dropped, plain] of [
    [2, '2*1,5', 'F = 1, V = 1', '5', '1 1'],
    [2, '50,0.1/,7', 'F = 50, V = 0,1', ',7', '50 0.1'],
    [4, '0,032 25', 'GH = 0, NHД = 32, NОБ = 25', '', '0 32 25'],
    [3, '1,2', 'KЗУ = 1, KЗС = 2', '', '1 2'],
  ]) {
    const answers = withAnswer('cylinder', index, text);
    await page.$eval('#answers', (e, t) => { e.value = t; e.dispatchEvent(new Event('input')); }, answers.toString('latin1'));
    const said = await page.$$eval('#paste-warnings li', (items) => items.map((li) => li.textContent));
    assert.equal(said.length, 1, text);
    assert.ok(said[0].includes(`Программа прочтёт: ${read} (вопрос ${index + 1}.`), `${text}: ${said[0]}`);
    assert.equal(said[0].includes('отбрасывается'), dropped !== '', text);
    if (dropped) assert.ok(said[0].includes(`«${dropped}» отбрасывается`), text);
    // The program reads it so: the same report as the answer written plainly.
    assert.deepEqual(nativeRun(answers).report, nativeRun(withAnswer('cylinder', index, plain)).report, text);
  }
  await page.close();
});
