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
  const { decimal, rounded } = window.hydroReaderWords;
  const L = window.hydroLang;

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
  function note(input, key, args) {
    if (!input) return;
    const box = element('span', { class: 'proposed', 'data-proposed': input.dataset.name }, L.text(key, args));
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
    if (d.pressureReplaced === null) note(fieldOf('pressure', 0), 'propose.pressure', { p: rounded(d.p) });
    else note(fieldOf('pressure', 0), 'propose.pressure-replaced', { p: rounded(d.p), replaced: rounded(d.pressureReplaced) });
    note(fieldOf('pump', 0), 'propose.pump', { gcm: rounded(d.pump.gh * 1000), qhd: rounded(d.pump.qhd), need: rounded(d.need) });
    note(fieldOf('pump', 1), 'propose.rpm', { rpm: d.pump.rpm, nhd: rounded(d.pump.nhd) });
    d.lines.forEach((l, k) => {
      const replaced = l.replaced === null ? '' : () => L.t('propose.speed-replaced', { replaced: rounded(l.replaced) });
      note(fieldOf('speeds', k), 'propose.speed-note', { speed: () => L.t('propose.speed', { speed: rounded(l.speed),
        line: () => L.t(`propose.line.${k}`), low: rounded(l.low), high: rounded(l.high) }), replaced });
      const widened = l.narrowest === null ? ''
        : () => L.t(l.widenedForLosses ? 'propose.widened-losses' : 'propose.widened-checks', { narrowest: rounded(l.narrowest) });
      note(fieldOf('diameters', k), 'propose.tube', { outer: rounded(l.outer), wall: rounded(l.wall), inner: rounded(l.inner),
        needed: rounded(l.needed), widened, pressure: rounded(l.pressure), wallNeeded: rounded(l.wallNeeded) });
    });
    const summary = $('propose-summary');
    if (d.pair) {
      summary.append(L.text('propose.cylinder', { piston: rounded(d.pair.piston), rod: rounded(d.pair.rod), fi: rounded(d.pair.fi),
        force: rounded(d.pair.force), speed: rounded(d.pair.speed) }));
    } else if (d.motor) {
      summary.append(L.text('propose.motor', { gcm: rounded(d.motor.gm * 1000), torque: rounded(d.motor.torque),
        speed: rounded(d.motor.speed) }));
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
      const reason = String(e && e.message ? e.message : e);
      proposal = { answers: null, whyNot: () => L.t('propose.failed', { reason }) };
    } finally {
      busy = false;
      $('propose').disabled = false;
    }
    document.body.dataset.proposedIn = proposal.inWorker ? 'worker' : 'page';
    if (proposal.answers === null) {
      const why = $('propose-why');
      const words = proposal.whyNot ? L.text('text.as-is', { text: proposal.whyNot })
        : L.pair({ ru: proposal.whyNotRu, en: proposal.whyNotEn });
      why.append(element('span', { class: 'words' }, words));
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
