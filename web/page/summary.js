// The key results of a run in a few short lines above the report, so that a
// phone shows them without the report's 75 columns: powers, the pump delivery,
// the tubes with their speeds, the line losses and the actuator's size.
window.hydroSummary = (function () {
  'use strict';

  /// Four significant digits, written without the locale: 0.736, 156800, 1.5e+30.
  function short(value) {
    if (!Number.isFinite(value)) return String(value);
    return String(Number(value.toPrecision(4)));
  }

  /// The lines of the summary: { name, label, text } with the values as the
  /// figures hold them; a value the run did not reach is left out.
  function lines(figures, fi) {
    const v = figures.values || {};
    const out = [];
    const add = (name, label, unit, ...names) => {
      if (names.some((n) => v[n] === undefined)) return;
      out.push({ name, label, text: names.map((n) => short(v[n])).join(' / ') + (unit ? ` ${unit}` : '') });
    };
    const cylinder = figures.actuator === 'cylinder';
    add(cylinder ? 'NГЦ' : 'NГМ', 'полезная мощность', 'кВт', 'ng');
    add('NH', 'мощность насоса', 'кВт', 'nh');
    add('QHД', 'подача насоса', 'дм³/с', 'qhd');
    add('D1 / D2 / D3', 'трубы по ГОСТ 8734-75', 'мм', 'd1', 'd2', 'd3');
    add('V1 / V2 / V3', 'скорости в трубах', 'м/с', 'v1', 'v2', 'v3');
    add('PHП / PCЛ', 'потери давления', 'Па', 'php', 'pcl');
    if (cylinder) {
      const row = (figures.cylinderTable || []).find((r) => Math.abs(r.fi - fi) < 1e-6);
      if (row) out.push({ name: 'DПCP', label: `диаметр поршня при d/D = ${short(row.fi)}`, text: `${short(row.dpcp)} мм` });
    } else {
      add('GГMCP', 'рабочий объём гидромотора', 'дм³', 'ggmcp');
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
      term.append(name, ` ${line.label}`);
      const value = document.createElement('dd');
      value.textContent = line.text;
      const pair = document.createElement('div');
      pair.className = 'line';
      pair.dataset.name = line.name;
      pair.append(term, value);
      list.append(pair);
    }
  }

  return { show, lines, short };
})();
