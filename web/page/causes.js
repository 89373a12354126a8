// The likely cause of a run's trouble, from its design checks: a check that
// names a slip of units or a value far outside its band points at the field
// typed wrong, and leads the fault box and the summary with a link to it; the
// fields a fault names are ordered by how likely each is the cause; a summary
// figure that fails a check is marked beside it.
window.hydroCauses = (function () {
  'use strict';

  const questions = window.hydroQuestions;
  const { element } = window.hydroDom;
  const L = window.hydroLang;

  /// A field's name by its question and place, as the form shows it.
  const fieldOf = (id, k) => questions.find((q) => q.id === id).fields[k].name;

  /// The checks whose warning names the field typed wrong: the unit slips of
  /// the pump (by the sentence the check chose) and the plausibility of its
  /// efficiency and of the fluid. A surplus the check cannot pin to a slip of
  /// one figure names no cause.
  const kCauses = [
    { id: 'pump.units', sentence: /\.gh$/, fields: [['pump', 0]] },
    { id: 'pump.units', sentence: /\.nhd$/, fields: [['pump', 1]] },
    { id: 'pump.units', sentence: /\.nob$/, fields: [['pump', 2]] },
    { id: 'pump.efficiency', fields: [['pump', 2]] },
    { id: 'fluid.density', fields: [['fluid', 0]] },
    { id: 'fluid.viscosity', fields: [['fluid', 1]] },
  ];

  /// The warnings that bear on a field less directly: a line speed chosen
  /// outside its band, a tube too narrow for its speed, a pressure off the row.
  const kBearings = [
    { id: 'line.suction.range', fields: [['speeds', 0]] },
    { id: 'line.pressure.range', fields: [['speeds', 1]] },
    { id: 'line.drain.range', fields: [['speeds', 2]] },
    { id: 'line.suction.speed', fields: [['diameters', 0]] },
    { id: 'line.pressure.speed', fields: [['diameters', 1]] },
    { id: 'line.drain.speed', fields: [['diameters', 2]] },
    { id: 'pressure.standard', fields: [['pressure', 0]] },
  ];

  /// The summary's figures and the checks on each (by the summary's name).
  const kSummaryChecks = [
    { names: ['QHД'], ids: /^pump\.(delivery|units)$/ },
    { names: ['NH'], ids: /^drive\.motor\.power$/ },
    { names: ['V1 / V2 / V3'], ids: /^line\.(suction|pressure|drain)\.speed$/ },
    { names: ['PHП / PCЛ'], ids: /^losses\.total$/ },
    { names: ['DПCP'], ids: /^cylinder\.(force|speed)$/ },
    { names: ['GГMCP'], ids: /^motor\./ },
  ];

  const warned = (figures) => (Array.isArray(figures.checks) ? figures.checks : []).filter((c) => c.verdict === 'warn');

  function matching(table, checks) {
    const out = [];
    for (const c of checks) {
      for (const row of table) {
        if (row.id !== c.id || (row.sentence && !row.sentence.test(c.sentence || ''))) continue;
        out.push({ check: c, fields: row.fields.map(([id, k]) => fieldOf(id, k)) });
        break;
      }
    }
    return out;
  }

  /// The checks of a run that name the cause: [{ check, fields }], the
  /// likeliest first.
  function causes(figures) {
    return matching(kCauses, warned(figures));
  }

  /// The fields a fault names, likeliest first: those a cause names (added
  /// when the fault's stage did not name them), then those a warning bears
  /// on, then the rest in the stage's order.
  function ordered(fields, figures) {
    const rank = new Map();
    const checks = warned(figures);
    matching(kCauses, checks).forEach((m) => m.fields.forEach((f) => { if (!rank.has(f)) rank.set(f, 0); }));
    matching(kBearings, checks).forEach((m) => m.fields.forEach((f) => { if (!rank.has(f)) rank.set(f, 1); }));
    const all = [...new Set([...[...rank.keys()].filter((f) => rank.get(f) === 0), ...fields])];
    return all.map((f, i) => ({ f, i, r: rank.has(f) ? rank.get(f) : 2 }))
      .sort((a, b) => a.r - b.r || a.i - b.i).map((x) => x.f);
  }

  /// A link to a field: focuses it; a field not shown is named only.
  function fieldLink(name, input) {
    const link = element(input ? 'a' : 'span', { class: 'field-link', text: name });
    if (input) {
      link.href = `#${input.id}`;
      link.addEventListener('click', (event) => { event.preventDefault(); input.focus(); });
    }
    return link;
  }

  /// The lead of the fault box or the summary: each cause's sentence and a
  /// link to its field; null when no check names one.
  function lead(figures, fieldNamed) {
    const found = causes(figures);
    if (!found.length) return null;
    const box = element('div', { class: 'cause', 'data-cause': found.map((m) => m.check.id).join(' ') });
    // Each field is linked once, after the first sentence that names it.
    const linked = new Set();
    for (const m of found) {
      const p = element('p', {}, element('strong', {}, L.text('causes.likely')), L.pair(m.check));
      const fresh = m.fields.filter((f) => !linked.has(f));
      if (fresh.length) p.append(L.text('causes.mend'));
      for (const f of fresh) p.append(fieldLink(f, fieldNamed(f)), ' ');
      fresh.forEach((f) => linked.add(f));
      box.append(p);
    }
    return box;
  }

  /// Marks each summary line whose figure fails a check, beside the figure.
  function markSummary(list, figures) {
    const checks = warned(figures);
    for (const line of list.querySelectorAll('.line')) {
      const row = kSummaryChecks.find((r) => r.names.includes(line.dataset.name));
      const failing = row ? checks.filter((c) => row.ids.test(c.id)) : [];
      if (!failing.length) continue;
      line.dataset.checks = failing.map((c) => c.id).join(' ');
      const mark = element('dd', { class: 'mark' }, L.text('causes.mark'));
      L.attribute(mark, 'title', { ru: failing.map((c) => c.ru).join(' '), en: failing.map((c) => c.en).join(' ') });
      line.append(mark);
    }
  }

  return { ordered, lead, markSummary, fieldLink };
})();
