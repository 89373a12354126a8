// The usual range of each field, shown in its label and warned beside it as
// it is typed: the bands are the design checks' own, from the module (the
// pressure line's by the nominal pressure typed); a value outside its band is
// told in words and taken as the program takes it; a value the program cannot
// run with is told before the run, with what the run would do.
window.hydroRanges = (function () {
  'use strict';

  const questions = window.hydroQuestions;
  const { decimal } = window.hydroReaderWords;
  const { $, element } = window.hydroDom;
  const L = window.hydroLang;
  let hydrodrive = null;

  /// The fields with a band of the checks, by question and place, and the
  /// figure the band is given for.
  const kBanded = [
    ['pump', 0, 'gh'], ['pump', 1, 'nhd'], ['pump', 2, 'nob'],
    ['speeds', 0, 'vbc'], ['speeds', 1, 'vhp'], ['speeds', 2, 'vcl'],
    ['fluid', 0, 'rg'], ['fluid', 1, 'nyu'],
  ];

  const kZero = { stops: () => L.t('range.stops-zero') };
  const kRoot = { stops: () => L.t('range.stops-root') };

  /// The values the program cannot run with, by question and place (and
  /// actuator, where it differs), and what a run does with them: stops on a
  /// fault, or goes on to figures without meaning.
  const kCannot = [
    { q: 'pressure', k: 0, when: (x) => x === 0, key: 'cannot.pressure-zero', args: kZero },
    { q: 'pressure', k: 0, actuator: 'cylinder', when: (x) => x < 0, key: 'cannot.pressure-negative', args: kRoot },
    { q: 'pressure', k: 0, actuator: 'motor', when: (x) => x < 0, key: 'cannot.pressure-negative-motor' },
    { q: 'load', k: 1, actuator: 'cylinder', when: (x) => x === 0, key: 'cannot.rod-speed-zero', args: kZero },
    { q: 'load', k: 1, actuator: 'cylinder', when: (x) => x < 0, key: 'cannot.rod-speed-negative', args: kRoot },
    { q: 'load', k: 1, actuator: 'motor', when: (x) => x === 0, key: 'cannot.shaft-zero', args: kZero },
    { q: 'load', k: 1, actuator: 'motor', when: (x) => x < 0, key: 'cannot.shaft-negative' },
    ...[0, 1, 2].flatMap((k) => [
      { q: 'pump', k, when: (x) => x === 0, key: 'cannot.pump-zero', args: kZero },
      { q: 'pump', k, when: (x) => x < 0, key: 'cannot.pump-negative', args: kRoot },
    ]),
    { q: 'pump', k: 2, when: (x) => x > 1, key: 'cannot.efficiency-over' },
    ...[0, 1, 2].flatMap((k) => [
      { q: 'speeds', k, when: (x) => x === 0, key: 'cannot.speed-zero', args: kZero },
      { q: 'speeds', k, when: (x) => x < 0, key: 'cannot.speed-negative', args: kRoot },
      { q: 'diameters', k, when: (x) => x === 0, key: 'cannot.diameter-zero', args: kZero },
      { q: 'diameters', k, when: (x) => x < 0, key: 'cannot.diameter-negative' },
    ]),
    { q: 'fluid', k: 0, when: (x) => x <= 0, key: 'cannot.density' },
    { q: 'fluid', k: 1, when: (x) => x === 0, key: 'cannot.viscosity-zero', args: kZero },
    { q: 'fluid', k: 1, when: (x) => x < 0, key: 'cannot.viscosity-negative' },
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

  /// A band's text, its numbers in the language's style: 0,9 … 0,98 дм³.
  const band = (b) => () => (b.unit ? L.t('range.band-unit', { low: decimal(b.low), high: decimal(b.high), unit: L.t(`unit.${b.unit}`) })
    : L.t('range.band', { low: decimal(b.low), high: decimal(b.high) }));

  /// The fields with no band of the checks whose zero the program cannot run
  /// with: their label gives what it can.
  const kAboveZero = [['pressure', 0], ['load', 1], ['diameters', 0], ['diameters', 1], ['diameters', 2]];

  function rangeOf(input) {
    const label = document.querySelector(`label[for="${input.id}"]`);
    let range = label.querySelector('.band-range');
    if (!range) {
      range = element('span', { class: 'range band-range' });
      label.append(' ', range);
    }
    return range;
  }

  /// The label's range of a field: its band, or where the program cannot run.
  function showLabels(all) {
    for (const [q, k, figure] of kBanded) {
      const b = all[figure];
      for (const input of inputsAt(q, k)) {
        if (typeof b.at === 'number') L.set(rangeOf(input), 'range.usual-at', { band: band(b), p: decimal(b.at) });
        else L.set(rangeOf(input), 'range.usual', { band: band(b) });
      }
    }
    for (const [q, k] of kAboveZero) for (const input of inputsAt(q, k)) L.set(rangeOf(input), 'range.above-zero');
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
  /// the program can run with: { kind: 'cannot' | 'outside', key, args } or null.
  function verdict(input, value, all) {
    const at = placeOf(input);
    const cannot = kCannot.find((r) => r.q === at.q && r.k === at.k && (!r.actuator || r.actuator === at.actuator) && r.when(value));
    if (cannot) return { kind: 'cannot', key: cannot.key, args: cannot.args };
    const banded = kBanded.find(([q, k]) => q === at.q && k === at.k);
    if (!banded) return null;
    const b = all[banded[2]];
    const f = Math.fround(value);
    if (f >= Math.fround(b.low) && f <= Math.fround(b.high)) return null;
    return { kind: 'outside', key: 'range.outside', args: { band: band(b) } };
  }

  /// Tells a field's value against its band; value is null when it does not read.
  function judge(input, value, all = null) {
    if (!hydrodrive) return;
    all = all || bands();
    const note = noteOf(input);
    const told = value === null ? null : verdict(input, value, all);
    if (told) L.set(note, told.key, told.args);
    else note.replaceChildren();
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

  return { attach, judge };
})();
