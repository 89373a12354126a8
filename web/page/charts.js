// The two charts of a run, drawn with uPlot from the figures the module
// gathered: one point per table row.
(function () {
  'use strict';

  const drawn = [];

  /// Tick values as plain numbers (uPlot would write them by the locale).
  const plain = (u, ticks) => ticks.map((v) => String(v));

  function plot(target, title, xLabel, yLabel, x, series) {
    const width = Math.max(240, target.clientWidth);
    const options = {
      width,
      height: Math.round(Math.min(320, width * 0.62)),
      title,
      scales: { x: { time: false } },
      // Tick labels and the legend without the browser's locale: the numbers
      // of a run are the report's, and the charts only show their course.
      axes: [{ label: xLabel, values: plain }, { label: yLabel, values: plain }],
      legend: { live: false },
      series: [{ label: xLabel }, ...series.map((s) => ({
        label: s.label, stroke: s.color, width: 2, points: { show: true, size: 7, fill: s.color },
      }))],
    };
    return new window.uPlot(options, [x, ...series.map((s) => s.values)], target);
  }

  /// Replaces the charts with those of a run; the cylinder chart only for a cylinder.
  function show(figures, pumpTarget, cylinderTarget) {
    while (drawn.length) drawn.pop().destroy();
    const pump = figures.pumpTable;
    pumpTarget.hidden = pump.length === 0;
    if (pump.length) {
      drawn.push(plot(pumpTarget, '', 'Частота вращения вала N, об/мин', 'Рабочий объём G, см³',
        pump.map((r) => r.nmin), [{ label: 'G, см³', color: '#1f5fa8', values: pump.map((r) => r.gcm) }]));
    }
    const rows = figures.cylinderTable;
    cylinderTarget.hidden = rows.length === 0;
    if (rows.length) {
      drawn.push(plot(cylinderTarget, '', 'FI = d/D', 'Диаметр поршня, мм', rows.map((r) => r.fi), [
        { label: 'DП1, мм', color: '#b3412c', values: rows.map((r) => r.dp1) },
        { label: 'DП2, мм', color: '#2c7a3f', values: rows.map((r) => r.dp2) },
        { label: 'DПCP, мм', color: '#555', values: rows.map((r) => r.dpcp) },
      ]));
    }
  }

  let resizing = 0;
  window.addEventListener('resize', () => {
    cancelAnimationFrame(resizing);
    resizing = requestAnimationFrame(() => {
      for (const u of drawn) {
        const width = Math.max(240, u.root.parentElement.clientWidth);
        u.setSize({ width, height: Math.round(Math.min(320, width * 0.62)) });
      }
    });
  });

  window.hydroCharts = { show, drawn };
})();
