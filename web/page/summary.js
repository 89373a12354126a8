// The key results of a run in a few short lines above the report, so that a
// phone shows them without the report's 75 columns: powers, the pump delivery,
// the tubes with their speeds, the line losses and the actuator's size.
window.hydroSummary = (function () {
  'use strict';

  const L = window.hydroLang;

  /// Four significant digits, as a number: 0.736, 156800, 1.5e+30.
  function short(value) {
    if (!Number.isFinite(value)) return value;
    return Number(value.toPrecision(4));
  }

  /// The lines of the summary: { name, label: [key, args], values, unit } with
  /// the values as the figures hold them, four digits; a value the run did not
  /// reach is left out.
  function lines(figures, fi) {
    const v = figures.values || {};
    const out = [];
    const add = (name, label, unit, ...names) => {
      if (names.some((n) => v[n] === undefined)) return;
      out.push({ name, label: [label], values: names.map((n) => short(v[n])), unit });
    };
    const cylinder = figures.actuator === 'cylinder';
    add(cylinder ? 'NГЦ' : 'NГМ', 'summary.ng', 'kW', 'ng');
    add('NH', 'summary.nh', 'kW', 'nh');
    add('QHД', 'summary.qhd', 'dm3/s', 'qhd');
    add('D1 / D2 / D3', 'summary.tubes', 'mm', 'd1', 'd2', 'd3');
    add('V1 / V2 / V3', 'summary.speeds', 'm/s', 'v1', 'v2', 'v3');
    add('PHП / PCЛ', 'summary.losses', 'Pa', 'php', 'pcl');
    if (cylinder) {
      const row = (figures.cylinderTable || []).find((r) => Math.abs(r.fi - fi) < 1e-6);
      if (row) out.push({ name: 'DПCP', label: ['summary.piston', { fi: short(row.fi) }], values: [short(row.dpcp)], unit: 'mm' });
    } else {
      add('GГMCP', 'summary.ggmcp', 'dm3', 'ggmcp');
    }
    return out;
  }

  /// Shows the summary of a run in the list element.
  function show(list, figures, fi) {
    list.replaceChildren();
    for (const line of lines(figures, fi)) {
      const term = document.createElement('dt');
      const name = document.createElement('span');
      name.className = 'name';
      name.textContent = line.name;
      term.append(name, ' ', L.text(...line.label));
      const value = document.createElement('dd');
      line.values.forEach((x, i) => value.append(...(i ? [' / '] : []), L.number(x)));
      value.append(' ', L.text(`unit.${line.unit}`));
      const pair = document.createElement('div');
      pair.className = 'line';
      pair.dataset.name = line.name;
      pair.append(term, value);
      list.append(pair);
    }
  }

  return { show, lines, short };
})();
