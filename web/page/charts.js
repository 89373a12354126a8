// The two charts of a run, drawn with uPlot from the figures the module
// gathered: one point per table row, the values under the pointer, the chosen
// pump on the displacement chart and the chosen d/D on the bore chart, and a
// table of the same values beside each chart for those who do not see it.
(function () {
  'use strict';

  const L = window.hydroLang;
  const drawn = [];
  const kFont = '12px system-ui, -apple-system, "Segoe UI", Roboto, sans-serif';
  const kLabelSize = 30; // the axis title's band, as uPlot lays it
  const kTick = 10;
  const kGap = 5;
  let measure = null;
  let chosenFi = 0.5;

  /// The width in CSS pixels of a tick label in the axes' font.
  function textWidth(text) {
    if (!measure) measure = document.createElement('canvas').getContext('2d');
    measure.font = kFont;
    return measure.measureText(text).width;
  }

  /// Four significant digits in the page's language, not the browser's locale:
  /// the tables' and the pointer's numbers.
  function short(value) {
    if (value == null || Number.isNaN(value)) return '—';
    if (!Number.isFinite(value)) return String(value);
    return L.num(Number(value.toPrecision(4)));
  }

  /// Tick labels in the page's language, and short enough for any magnitude:
  /// plain numbers, or exponents with as few digits as tell the ticks apart.
  function ticks(u, splits) {
    const big = splits.some((v) => v !== 0 && (Math.abs(v) >= 1e6 || Math.abs(v) < 1e-3));
    if (!big) return splits.map((v) => L.num(Number(v.toPrecision(12))));
    for (let digits = 0; digits < 8; digits++) {
      const texts = splits.map((v) => v.toExponential(digits));
      if (new Set(texts).size === texts.length) return texts.map(L.num);
    }
    return splits.map((v) => L.num(v.toExponential(8)));
  }

  /// The room a vertical axis needs for its widest tick label.
  function axisSize(u, values) {
    const widest = Math.max(0, ...(values || []).map((t) => (t == null ? 0 : textWidth(String(t)))));
    return Math.ceil(kTick + kGap + widest + 4);
  }

  /// Room at the right for half the widest value along x, whose label centres on the edge.
  function rightRoom(x) {
    return Math.ceil(Math.max(12, ...ticks(null, x.filter(Number.isFinite)).map((t) => textWidth(t) / 2 + 4)));
  }

  function sizeFor(target) {
    const width = Math.max(240, target.clientWidth);
    return { width, height: Math.round(Math.min(320, width * 0.62)) };
  }

  /// The width of each chart's box on paper, in CSS pixels: A4's, the narrower
  /// of A4 and Letter, within print.css's margins of 12 mm (186 mm, 703 px); the
  /// displacement chart shares it with its table (at most 300 px of it).
  const kPrintWidth = { 'cylinder-chart': 700, 'pump-chart': 390 };

  function printSize(figure) {
    const width = kPrintWidth[figure];
    return { width, height: Math.round(Math.min(320, width * 0.62)) };
  }

  /// The box of a figure that holds its chart, before its table.
  function plotBox(figure) {
    let box = figure.querySelector('.plot');
    if (!box) {
      box = document.createElement('div');
      box.className = 'plot';
      figure.insertBefore(box, figure.querySelector('details.chart-table'));
    }
    return box;
  }

  function plot(figure, xLabel, yLabel, x, series, draw) {
    const target = plotBox(figure);
    const axis = (label, vertical) => ({
      label, values: ticks, font: kFont, labelFont: `bold ${kFont}`, labelSize: kLabelSize, gap: kGap, ticks: { size: kTick },
      ...(vertical ? { size: axisSize } : {}),
    });
    const options = {
      ...sizeFor(target),
      padding: [14, rightRoom(x), 0, 0],
      scales: { x: { time: false } },
      axes: [axis(xLabel, false), axis(yLabel, true)],
      // The values under the pointer, without the browser's locale.
      // Its markers take each line's dash, long or short, as the line does.
      legend: { live: true, markers: { dash: (u, i) => (u.series[i].dash ? (u.series[i].dash[0] > 4 ? 'dashed' : 'dotted') : 'solid') } },
      // A series without a value at the pointer's row shows the one at the same x, if any
      // (the chosen pump shares its shaft speed with a row of the table).
      cursor: {
        focus: { prox: 16 },
        dataIdx: (u, s, i) => {
          const xs = u.data[0], ys = u.data[s];
          if (ys[i] != null) return i;
          for (const j of [i - 1, i + 1]) if (ys[j] != null && xs[j] === xs[i]) return j;
          return i;
        },
      },
      series: [{ label: xLabel.split(',')[0], value: (u, v) => short(v) }, ...series.map((s) => ({
        label: s.label, stroke: s.color, width: s.line === false ? 0 : 2, spanGaps: true, dash: s.dash,
        value: (u, v) => short(v),
        points: { show: true, size: s.size || 7, fill: s.fill || s.color, stroke: s.color },
      }))],
      hooks: draw ? { draw: [draw] } : {},
    };
    return new window.uPlot(options, [x, ...series.map((s) => s.values)], target);
  }

  /// The text table of a chart: a caption, a head and rows; the marked row
  /// carries aria-current.
  function table(target, caption, head, rows, marked) {
    let box = target.querySelector('details.chart-table');
    if (!box) {
      box = document.createElement('details');
      box.className = 'chart-table';
      const summary = document.createElement('summary');
      summary.append(L.text('chart.table'));
      box.append(summary, document.createElement('table'));
      target.append(box);
    }
    const t = box.querySelector('table');
    t.replaceChildren();
    t.createCaption().textContent = caption;
    const headRow = t.createTHead().insertRow();
    for (const h of head) {
      const th = document.createElement('th');
      th.scope = 'col';
      th.textContent = h;
      headRow.append(th);
    }
    const body = t.createTBody();
    rows.forEach((cells, i) => {
      const row = body.insertRow();
      if (i === marked) {
        row.setAttribute('aria-current', 'true');
        row.className = 'chosen';
      }
      for (const c of cells) row.insertCell().textContent = c;
    });
  }

  let pumpFigures = null;
  let cylinderFigures = null;

  /// The displacement chart, with the chosen pump (GH in dm³, NHД in rev/s of
  /// the run) as a point of its own at the same units as the table.
  function showPump(target, figures) {
    const pump = figures.pumpTable;
    const v = figures.values || {};
    const chosen = Number.isFinite(v.gh) && Number.isFinite(v.nhd) ? { n: v.nhd * 60, g: v.gh * 1000 } : null;
    const x = pump.map((r) => r.nmin);
    const g = pump.map((r) => r.gcm);
    const mark = x.map(() => null);
    if (chosen) {
      let at = x.findIndex((n) => n > chosen.n);
      if (at < 0) at = x.length;
      x.splice(at, 0, chosen.n);
      g.splice(at, 0, null);
      mark.splice(at, 0, chosen.g);
    }
    const series = [{ label: L.t('chart.g'), color: '#1f5fa8', values: g }];
    if (chosen) series.push({ label: L.t('chart.chosen-pump'), color: '#b3412c', fill: '#fff', size: 11, line: false, values: mark });
    const u = plot(target, L.t('chart.rpm'), L.t('chart.g'), x, series);
    u.hydroMark = chosen;
    drawn.push(u);
    const rows = pump.map((r) => [short(r.nmin), short(r.gcm)]);
    if (chosen) rows.push([short(chosen.n), L.t('chart.chosen-row', { g: short(chosen.g) })]);
    table(target, L.t('chart.pump-table'), [L.t('chart.rpm'), L.t('chart.g')], rows, chosen ? rows.length - 1 : -1);
  }

  /// The bore chart, with a line at the chosen d/D and its row marked in the table.
  function showCylinder(target, figures) {
    const rows = figures.cylinderTable;
    const at = () => rows.findIndex((r) => Math.abs(r.fi - chosenFi) < 1e-6);
    const line = (u) => {
      const i = at();
      if (i < 0) return;
      const ctx = u.ctx;
      const left = Math.round(u.valToPos(rows[i].fi, 'x', true));
      ctx.save();
      ctx.strokeStyle = '#1b1e23';
      ctx.setLineDash([4, 4]);
      ctx.lineWidth = Math.max(1, devicePixelRatio);
      ctx.beginPath();
      ctx.moveTo(left, u.bbox.top);
      ctx.lineTo(left, u.bbox.top + u.bbox.height);
      ctx.stroke();
      ctx.restore();
    };
    const u = plot(target, 'FI = d/D', L.t('chart.dp'), rows.map((r) => r.fi), [
      // Told apart by the dash as well as the colour, for a print in grey.
      { label: L.t('chart.dp1'), color: '#b3412c', values: rows.map((r) => r.dp1) },
      { label: L.t('chart.dp2'), color: '#2c7a3f', dash: [8, 4], values: rows.map((r) => r.dp2) },
      { label: L.t('chart.dpcp'), color: '#555', dash: [2, 3], values: rows.map((r) => r.dpcp) },
    ], line);
    u.hydroChosenRow = at;
    drawn.push(u);
    table(target, L.t('chart.cylinder-table'), ['FI = d/D', ...['dp1', 'dsht1', 'dp2', 'dsht2', 'dpcp'].map((k) => L.t(`chart.${k}`))],
      rows.map((r) => [short(r.fi), short(r.dp1), short(r.dsht1), short(r.dp2), short(r.dsht2), short(r.dpcp)]), at());
  }

  function clearTable(target) {
    target.querySelector('details.chart-table')?.remove();
    target.querySelector('.plot')?.remove();
  }

  /// Replaces the charts with those of a run; the cylinder chart only for a
  /// cylinder. fi: the d/D to mark.
  function show(figures, pumpTarget, cylinderTarget, fi = chosenFi) {
    chosenFi = fi;
    while (drawn.length) drawn.pop().destroy();
    pumpFigures = figures.pumpTable.length ? { target: pumpTarget, figures } : null;
    cylinderFigures = figures.cylinderTable.length ? { target: cylinderTarget, figures } : null;
    pumpTarget.hidden = !pumpFigures;
    cylinderTarget.hidden = !cylinderFigures;
    if (pumpFigures) showPump(pumpTarget, figures);
    else clearTable(pumpTarget);
    if (cylinderFigures) showCylinder(cylinderTarget, figures);
    else clearTable(cylinderTarget);
  }

  /// Marks another d/D on the bore chart and in its table.
  function choose(fi) {
    if (pumpFigures || cylinderFigures) show((pumpFigures || cylinderFigures).figures, pumpFigures?.target ||
      document.getElementById('pump-chart'), cylinderFigures?.target || document.getElementById('cylinder-chart'), fi);
    else chosenFi = fi;
  }

  // The charts and their tables are drawn again in the language switched to.
  L.on(() => choose(chosenFi));
  // The d/D list's numbers in the language's style (their values stay the program's).
  const showChoices = () => {
    for (const o of document.querySelectorAll('#chosen-fi option')) o.textContent = L.num(o.value);
  };
  L.on(showChoices);
  showChoices();

  /// Draws each chart again at the width its box has now.
  const fit = () => {
    for (const u of drawn) u.setSize(sizeFor(u.root.parentElement));
  };
  let resizing = 0;
  window.addEventListener('resize', () => {
    cancelAnimationFrame(resizing);
    resizing = requestAnimationFrame(fit);
  });
  // Printed, each chart is drawn at the width it has on paper, its text at its
  // own size rather than a screen's chart scaled down; back on the screen, at the
  // screen's. The page is laid out for the paper only after the print has begun,
  // and the pages are counted then: the size is the paper's known in advance.
  window.addEventListener('beforeprint', () => {
    for (const u of drawn) u.setSize(printSize(u.root.closest('figure').id));
  });
  window.addEventListener('afterprint', fit);

  window.hydroCharts = { show, choose, drawn, ticks, short, font: kFont, labelSize: kLabelSize, tick: kTick, gap: kGap };
})();
