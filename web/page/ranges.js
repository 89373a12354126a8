// The usual range of each field, shown in its label and warned beside it as
// it is typed: the bands are the design checks' own, from the module (the
// pressure line's by the nominal pressure typed); a value outside its band is
// told in words and taken as the program takes it; a value the program cannot
// run with is told before the run, with what the run would do.
window.hydroRanges = (function () {
  'use strict';

  const questions = window.hydroQuestions;
  const shortest = (v) => window.hydroReaderWords.shortest(v);
  const { $, element } = window.hydroDom;
  let hydrodrive = null;

  /// The fields with a band of the checks, by question and place, and the
  /// figure the band is given for.
  const kBanded = [
    ['pump', 0, 'gh'], ['pump', 1, 'nhd'], ['pump', 2, 'nob'],
    ['speeds', 0, 'vbc'], ['speeds', 1, 'vhp'], ['speeds', 2, 'vcl'],
    ['fluid', 0, 'rg'], ['fluid', 1, 'nyu'],
  ];

  const kUnits = { dm3: 'дм³', 'rev/s': 'об/с', 'm/s': 'м/с', 'kg/m3': 'кг/м³', cSt: 'сСт', '': '' };

  const kZero = 'расчёт остановится: деление на ноль (M6103)';
  const kRoot = 'расчёт остановится: корень из отрицательного числа (M6201)';

  /// The values the program cannot run with, by question and place (and
  /// actuator, where it differs), and what a run does with them: stops on a
  /// fault, or goes on to figures without meaning.
  const kCannot = [
    { q: 'pressure', k: 0, when: (x) => x === 0, ru: `давление 0: ${kZero}` },
    { q: 'pressure', k: 0, actuator: 'cylinder', when: (x) => x < 0, ru: `давление отрицательно: ${kRoot}` },
    { q: 'pressure', k: 0, actuator: 'motor', when: (x) => x < 0,
      ru: 'давление отрицательно: расчёт пройдёт, но рабочий объём гидромотора выйдет отрицательным' },
    { q: 'load', k: 1, actuator: 'cylinder', when: (x) => x === 0, ru: `скорость штока 0: ${kZero}` },
    { q: 'load', k: 1, actuator: 'cylinder', when: (x) => x < 0, ru: `скорость штока отрицательна: ${kRoot}` },
    { q: 'load', k: 1, actuator: 'motor', when: (x) => x === 0, ru: `частота вращения 0: ${kZero}` },
    { q: 'load', k: 1, actuator: 'motor', when: (x) => x < 0,
      ru: 'частота вращения отрицательна: расчёт пройдёт, но рабочий объём гидромотора выйдет отрицательным' },
    ...[0, 1, 2].flatMap((k) => [
      { q: 'pump', k, when: (x) => x === 0, ru: `насос без подачи (0): ${kZero}` },
      { q: 'pump', k, when: (x) => x < 0, ru: `отрицательное значение даёт отрицательную подачу: ${kRoot}` },
    ]),
    { q: 'pump', k: 2, when: (x) => x > 1,
      ru: 'КПД больше 1: насос подал бы больше своего рабочего объёма, такого не бывает; расчёт пройдёт с завышенной подачей' },
    ...[0, 1, 2].flatMap((k) => [
      { q: 'speeds', k, when: (x) => x === 0, ru: `скорость 0: ${kZero}` },
      { q: 'speeds', k, when: (x) => x < 0, ru: `скорость отрицательна: ${kRoot}` },
      { q: 'diameters', k, when: (x) => x === 0, ru: `диаметр 0: ${kZero}` },
      { q: 'diameters', k, when: (x) => x < 0,
        ru: 'диаметр отрицателен: расчёт пройдёт, но числа Рейнольдса и потери выйдут отрицательными' },
    ]),
    { q: 'fluid', k: 0, when: (x) => x <= 0, ru: 'плотность не больше 0: расчёт пройдёт, но потери давления выйдут нулевыми или отрицательными' },
    { q: 'fluid', k: 1, when: (x) => x === 0, ru: `вязкость 0: ${kZero}` },
    { q: 'fluid', k: 1, when: (x) => x < 0, ru: 'вязкость отрицательна: расчёт пройдёт, но числа Рейнольдса выйдут отрицательными' },
  ];

  /// The place of a field's input: its question id and index, and the actuator of its question.
  function placeOf(input) {
    const set = input.closest('fieldset[data-question]');
    const k = [...set.querySelectorAll('input[type="text"]')].indexOf(input);
    return { q: set.dataset.question, k, actuator: set.dataset.actuator || window.hydroForm.actuator() };
  }

  function inputsAt(q, k) {
    return [...document.querySelectorAll(`fieldset.question[data-question="${q}"]`)]
      .map((set) => set.querySelectorAll('input[type="text"]')[k]).filter(Boolean);
  }

  /// The bands at the nominal pressure the form holds now.
  function bands() {
    const p = inputsAt('pressure', 0)[0];
    const check = hydrodrive.checkValue(p.value.replace(/,/g, '.'), false);
    return hydrodrive.fieldBands(check.outcome === 'value' && check.value > 0 ? check.value : 10);
  }

  const bandText = (b) => `${shortest(b.low)} … ${shortest(b.high)}${b.unit ? ` ${kUnits[b.unit]}` : ''}`;

  /// The fields with no band of the checks whose zero the program cannot run
  /// with: their label gives what it can.
  const kAboveZero = [['pressure', 0], ['load', 1], ['diameters', 0], ['diameters', 1], ['diameters', 2]];

  function rangeOf(input) {
    const label = document.querySelector(`label[for="${input.id}"]`);
    let range = label.querySelector('.band-range');
    if (!range) {
      range = element('span', { class: 'range band-range' });
      const hint = label.querySelector('.hint');
      if (hint) hint.before(range, ' ');
      else label.append(range);
    }
    return range;
  }

  /// The label's range of a field: its band, or where the program cannot run.
  function showLabels(all) {
    for (const [q, k, figure] of kBanded) {
      const b = all[figure];
      for (const input of inputsAt(q, k)) {
        rangeOf(input).textContent = `(обычно ${bandText(b)}${typeof b.at === 'number' ? ` при P = ${shortest(b.at)} МПа` : ''})`;
      }
    }
    for (const [q, k] of kAboveZero) for (const input of inputsAt(q, k)) rangeOf(input).textContent = '(больше 0)';
  }

  /// Where a field's band warning goes, made the first time.
  function noteOf(input) {
    const id = `${input.id}-band`;
    let note = $(id);
    if (!note) {
      note = element('span', { class: 'band', id });
      $(`${input.id}-fault`).after(note);
      input.setAttribute('aria-describedby', `${input.getAttribute('aria-describedby')} ${id}`);
    }
    return note;
  }

  /// What the value typed in a field means against its band and against what
  /// the program can run with: { kind: 'cannot' | 'outside', ru } or null.
  function verdict(input, value, all) {
    const at = placeOf(input);
    const cannot = kCannot.find((r) => r.q === at.q && r.k === at.k && (!r.actuator || r.actuator === at.actuator) && r.when(value));
    if (cannot) return { kind: 'cannot', ru: cannot.ru };
    const banded = kBanded.find(([q, k]) => q === at.q && k === at.k);
    if (!banded) return null;
    const b = all[banded[2]];
    const f = Math.fround(value);
    if (f >= Math.fround(b.low) && f <= Math.fround(b.high)) return null;
    return { kind: 'outside', ru: `вне обычного диапазона ${bandText(b)}: программа примет значение, проверка проекта предупредит` };
  }

  /// Tells a field's value against its band; value is null when it does not read.
  function judge(input, value, all = null) {
    if (!hydrodrive) return;
    all = all || bands();
    const note = noteOf(input);
    const told = value === null ? null : verdict(input, value, all);
    note.textContent = told ? told.ru : '';
    note.dataset.kind = told ? told.kind : '';
    // The pressure line's band follows the pressure.
    if (placeOf(input).q === 'pressure') {
      showLabels(all);
      for (const other of inputsAt('speeds', 1)) judge(other, readOf(other), all);
    }
  }

  function readOf(input) {
    const check = hydrodrive.checkValue(input.value.replace(/,/g, '.'), false);
    return check.outcome === 'value' ? check.value : null;
  }

  /// From now on the labels show the bands and the fields are judged.
  function attach(module) {
    hydrodrive = module;
    const all = bands();
    showLabels(all);
    for (const input of document.querySelectorAll('fieldset.question input[type="text"]')) judge(input, readOf(input), all);
  }

  return { attach, judge, verdict };
})();
