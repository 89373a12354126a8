// "Подобрать по нагрузке": a whole design from the load already on the form.
// The load, the safety factors, the pump's efficiency and driving speed, the
// fluid, the lengths and fittings, the pressure typed and the design fields go
// to the worker as the requirements --design reads (plain values, no JSON
// text between); the engine's design fills every field, is run, and beside
// each chosen field the page tells what was taken and why (the recommended
// band, the standard's row). Where no standard design meets the load, the
// reason is told and no field changes.
window.hydroPropose = (function () {
  'use strict';

  const form = window.hydroForm;
  const { $, element } = window.hydroDom;
  const shortest = (v) => window.hydroReaderWords.shortest(v);
  /// A figure as a note shows it: four significant digits.
  const rounded = (v) => shortest(Number(Math.fround(v).toPrecision(4)));
  const hint = (text) => element('span', { lang: 'en', class: 'hint', text });
  /// A binary32 value as the shortest decimal that reads back to it.
  const decimal = (v) => Number(shortest(v));

  /// The requirements' members by question and field: what the engineer gives.
  const kMembers = {
    pressure: ['p'],
    load: { cylinder: ['f', 'v'], motor: ['m', 'nm'] },
    safety: ['kzu', 'kzc'],
    pump: [null, 'rpm', 'nob'],
    fluid: ['rg', 'nyu'],
    lengths: ['lbc', 'lhp', 'lcl'],
    coefficients: ['kmhp', 'kmcl'],
  };
  const kLines = ['всасывающей', 'напорной', 'сливной'];

  /// The field of a question's k-th number, on the shown form.
  const fieldOf = (id, k) => {
    const q = form.sequence(form.actuator()).find((x) => x.id === id && x.fields);
    return q && q.fields[k] ? form.fieldNamed(q.fields[k].name) : null;
  };

  /// The requirements object of the form: the fields that read, in the
  /// members' own units (the driving speed in rev/min when it is a whole one).
  function requirements() {
    const kind = form.actuator();
    const read = form.valuesRead();
    const out = { actuator: kind };
    for (const q of form.sequence(kind)) {
      const members = q.id === 'load' ? kMembers.load[kind] : kMembers[q.id];
      if (!members || !q.fields) continue;
      q.fields.forEach((f, k) => {
        const member = members[k];
        const value = read[f.name];
        if (!member || value === undefined) return;
        if (member === 'rpm') {
          const rpm = Math.round(value * 60);
          if (Math.abs(rpm - value * 60) < 1e-3) out.rpm = rpm;
        } else out[member] = decimal(value);
      });
    }
    const fields = window.hydroDesignFields.values();
    if (kind === 'cylinder') {
      out.mode = document.querySelector('input[name="mode"]:checked').value;
      if (fields.stroke !== undefined) out.stroke = decimal(fields.stroke);
      out.mounting = fields.mounting;
    }
    if (fields.suctionHeight !== undefined) out.suctionHeight = decimal(fields.suctionHeight);
    if (fields.tank !== undefined) out.tank = decimal(fields.tank);
    return out;
  }

  /// Beside a field, what was proposed and why.
  function note(input, text) {
    if (!input) return;
    const box = element('span', { class: 'proposed', 'data-proposed': input.dataset.name, text });
    input.parentElement.append(box);
  }

  function clearNotes() {
    for (const n of document.querySelectorAll('.proposed')) n.remove();
    $('propose-why').hidden = true;
    $('propose-why').replaceChildren();
    $('propose-summary').hidden = true;
    $('propose-summary').replaceChildren();
  }

  /// The notes of a design (the engine's Design, see proposeDesign).
  function showNotes(d) {
    note(fieldOf('pressure', 0), d.pressureReplaced === null
      ? `номинальное давление ${rounded(d.p)} МПа по ГОСТ 12445-80`
      : `${rounded(d.p)} МПа по ГОСТ 12445-80 вместо ${rounded(d.pressureReplaced)} МПа`);
    note(fieldOf('pump', 0), `насос ${rounded(d.pump.gh * 1000)} см³ по ГОСТ 13824-80: наименьший, чья подача ` +
      `${rounded(d.pump.qhd)} дм³/с не меньше нужной ${rounded(d.need)} дм³/с`);
    note(fieldOf('pump', 1), `${d.pump.rpm} об/мин = ${rounded(d.pump.nhd)} об/с`);
    d.lines.forEach((l, k) => {
      note(fieldOf('speeds', k), `${rounded(l.speed)} м/с в рекомендованных для ${kLines[k]} линии ` +
        `${rounded(l.low)} … ${rounded(l.high)} м/с` +
        (l.replaced === null ? '' : `; заданные ${rounded(l.replaced)} м/с вне этих пределов`));
      const widened = l.narrowest === null ? ''
        : `; шире нужных по скорости ${rounded(l.narrowest)} мм ${l.widenedForLosses ? 'ради потерь' : 'ради проверок'}`;
      note(fieldOf('diameters', k), `труба ${rounded(l.outer)}×${rounded(l.wall)} по ГОСТ 8734-75, внутри ` +
        `${rounded(l.inner)} мм (для скорости нужно ${rounded(l.needed)} мм)${widened}; стенка ${rounded(l.wall)} мм ` +
        `держит наибольшее давление линии ${rounded(l.pressure)} МПа (нужна не тоньше ${rounded(l.wallNeeded)} мм)`);
    });
    const summary = $('propose-summary');
    if (d.pair) {
      summary.append(`Гидроцилиндр по ГОСТ 6540-68: поршень ${rounded(d.pair.piston)} мм, шток ${rounded(d.pair.rod)} мм ` +
        `(FI = ${rounded(d.pair.fi)}): усилие ${rounded(d.pair.force)} кН, скорость штока ${rounded(d.pair.speed)} м/с`);
    } else if (d.motor) {
      summary.append(`Гидромотор ${rounded(d.motor.gm * 1000)} см³ по ГОСТ 13824-80: момент ` +
        `${rounded(d.motor.torque)} кН·м, частота вала ${rounded(d.motor.speed)} об/с`);
    }
    summary.hidden = !summary.childNodes.length;
  }

  let busy = false;

  async function propose() {
    // One at a time, and not while a run goes on: its results would come after the design's.
    if (busy || document.body.dataset.run === 'running') return;
    busy = true;
    $('propose').disabled = true;
    document.body.dataset.propose = 'running';
    clearNotes();
    let proposal;
    try {
      ({ proposal } = await window.hydroRunner.propose(requirements()));
    } catch (e) {
      proposal = { answers: null, whyNotRu: `подбор не удался: ${e && e.message ? e.message : e}`, whyNotEn: '' };
    } finally {
      busy = false;
      $('propose').disabled = false;
    }
    document.body.dataset.proposedIn = proposal.inWorker ? 'worker' : 'page';
    if (proposal.answers === null) {
      const why = $('propose-why');
      why.append(element('span', { class: 'words', text: proposal.whyNotRu }), ' ', hint(proposal.whyNotEn));
      why.hidden = false;
      document.body.dataset.propose = 'none';
      return;
    }
    form.fillFrom(proposal.answers);
    showNotes(proposal.design);
    document.body.dataset.propose = 'made';
    document.body.dataset.proposals = String(Number(document.body.dataset.proposals || 0) + 1);
    $('form').requestSubmit();
  }

  $('propose').addEventListener('click', propose);
  // A note is of the value proposed: it goes when its field is edited, and all go with an example.
  $('questions').addEventListener('input', (event) => {
    const told = event.target.parentElement && event.target.parentElement.querySelector('.proposed');
    if (told) told.remove();
  });
  $('fill').addEventListener('click', clearNotes);
  return { requirements };
})();
