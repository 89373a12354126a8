// The design check of a run: the key figures with the verdict of the checks
// on each, every check in words (warnings first) with its source, why no
// standard design meets the load when none does, the answers file of the
// suggested design as a download, the standard choices, and
// the "suggest" controls beside the pump and tube fields, which fill the
// suggested choice and run again. A run without checks shows none of it.
window.hydroDesign = (function () {
  'use strict';

  const form = window.hydroForm;
  const questions = window.hydroQuestions;
  const { shortest, decimal, rounded } = window.hydroReaderWords;

  const { $, element } = window.hydroDom;
  const L = window.hydroLang;

  /// The verdicts' order: warnings first (their words are verdict.<name>).
  const kVerdicts = { warn: { rank: 0 }, ok: { rank: 1 }, 'needs-input': { rank: 1 }, 'not-reached': { rank: 2 } };

  const verdictOf = (check) => (kVerdicts[check.verdict] ? check.verdict : 'not-reached');

  /// The key figures of the panel: each takes the checks on its figures or
  /// with its id's words.
  /// A value cell's nodes: numbers in the language's style, joined by `between`.
  const numbers = (between, ...values) => values.flatMap((x, i) => (i ? [between, L.number(rounded(x))] : [L.number(rounded(x))]));
  const kRows = [
    { key: 'row.nh', figures: ['nh'], value: (v) => (v.nh === undefined ? undefined : numbers('', v.nh)) },
    // Beside the delivery, what pump.delivery holds it to (its low): the
    // chosen actuator's take, the need before the run reaches the choice.
    { key: 'row.delivery', figures: ['qhd', 'gh', 'nhd', 'nob'], ids: /^pump\b/,
      value: (v, f, checks) => {
        const take = checks.find((c) => c.id === 'pump.delivery');
        return v.qhd === undefined ? undefined
          : typeof take?.low === 'number' ? numbers(' / ', v.qhd, take.low) : numbers('', v.qhd);
      } },
    { key: 'row.v1', figures: ['v1', 'vbc', 're1', 'd1', 'dbc'], ids: /suction/,
      value: (v) => (v.v1 === undefined ? undefined : numbers('', v.v1)) },
    { key: 'row.v2', figures: ['v2', 'vhp', 're2', 'd2', 'dhp'], ids: /line\.pressure|tube\.pressure/,
      value: (v) => (v.v2 === undefined ? undefined : numbers('', v.v2)) },
    { key: 'row.v3', figures: ['v3', 'vcl', 're3', 'd3', 'dcl'], ids: /drain/,
      value: (v) => (v.v3 === undefined ? undefined : numbers('', v.v3)) },
    { key: 'row.losses', figures: ['php', 'pcl'], ids: /loss/,
      value: (v) => (v.php === undefined ? undefined : [L.text('row.losses-value', { losses: rounded(Math.fround(v.php + v.pcl)),
        share: rounded(Math.fround(Math.fround(Math.fround(v.php + v.pcl) / Math.fround(v.p * 1000000)) * 100)) })]) },
    { actuator: 'cylinder', key: 'row.cylinder', figures: ['dpcp', 'dp1', 'dp2', 'fi'], ids: /^cylinder/,
      value: (v, f) => ((f.cylinderTable || []).length
        ? numbers(' … ', f.cylinderTable[0].dpcp, f.cylinderTable.at(-1).dpcp) : undefined) },
    { actuator: 'motor', key: 'row.motor', figures: ['ggmcp', 'ggm1', 'ggm2'],
      ids: /^motor/, value: (v) => (v.ggmcp === undefined ? undefined : numbers('', v.ggmcp)) },
  ];

  function verdictBadge(verdict) {
    return element('span', { class: `verdict ${verdict}`, 'data-verdict': verdict }, L.text(`verdict.${verdict}`));
  }

  /// The checks' figure and limits in one line: v2 = 6.1 m/s (2 … 5); the
  /// figure by its name in the figures file, the unit and numbers in the language's style.
  function figureLine(check) {
    const out = [`${check.figure} = `, L.number(rounded(check.value))];
    if (check.unit) out.push(' ', L.text(`unit.${check.unit}`));
    if ([check.low, check.high].some((x) => typeof x === 'number')) {
      out.push(' (', ...(typeof check.low === 'number' ? [L.number(rounded(check.low))] : []), ' … ',
        ...(typeof check.high === 'number' ? [L.number(rounded(check.high))] : []), ')');
    }
    return out;
  }

  function showRows(figures, checks) {
    const body = $('design-figures').tBodies[0];
    body.replaceChildren();
    const v = figures.values || {};
    const claimed = new Set();
    for (const row of kRows) {
      if (row.actuator && row.actuator !== figures.actuator) continue;
      const mine = checks.filter((c) => !claimed.has(c) && (row.figures.includes(c.figure) || (row.ids && row.ids.test(c.id))));
      mine.forEach((c) => claimed.add(c));
      const value = row.value(v, figures, checks);
      const verdict = mine.length ? mine.map(verdictOf).sort((a, b) => kVerdicts[a].rank - kVerdicts[b].rank)[0] : null;
      body.append(element('tr', { 'data-checks': mine.map((c) => c.id).join(' ') },
        element('th', { scope: 'row' }, L.text(row.key)),
        element('td', {}, ...(value === undefined ? ['—'] : value)),
        element('td', {}, verdict ? verdictBadge(verdict) : '—')));
    }
  }

  /// The warnings in full; the other checks, those in order first, folded under a count.
  function showChecks(checks) {
    const warnings = $('design-checks');
    const others = $('design-passed');
    warnings.replaceChildren();
    others.replaceChildren();
    const ordered = [...checks].sort((a, b) => kVerdicts[verdictOf(a)].rank - kVerdicts[verdictOf(b)].rank);
    for (const c of ordered) {
      (verdictOf(c) === 'warn' ? warnings : others).append(element('li', { class: `check ${verdictOf(c)}`, 'data-check': c.id },
        verdictBadge(verdictOf(c)), ' ', element('span', { class: 'words' }, L.pair(c)), ' ',
        element('code', { class: 'figure' }, ...figureLine(c)),
        // The sources are cited as their titles are written, in the Latin alphabet.
        ...(typeof c.source === 'string' && c.source ? [' ', element('span', { class: 'source', lang: 'en', text: `(${c.source})` })] : [])));
    }
    warnings.hidden = warnings.childElementCount === 0;
    const passed = checks.filter((c) => verdictOf(c) === 'ok').length;
    $('design-more').hidden = others.childElementCount === 0;
    L.set($('design-more-title'), 'design.more', { others: others.childElementCount, passed });
  }

  function showSuggestions(suggestions) {
    const list = $('design-suggestions');
    list.replaceChildren();
    for (const s of suggestions) {
      list.append(element('li', { 'data-suggestion': s.id }, element('span', { class: 'words' }, L.pair(s))));
    }
    $('design-choices').hidden = suggestions.length === 0;
  }

  const namesOf = (id) => questions.find((q) => q.id === id).fields.map((f) => f.name);

  /// Fills the named fields and runs the form again; not while a run goes on.
  function choose(fill) {
    if ($('run-form').disabled) return;
    for (const [name, value] of fill) form.setField(name, shortest(value));
    $('form').requestSubmit();
  }

  /// The controls stand only beside the inputs of the run they came from:
  /// hidden while the results are stale, back when they are fresh again; so
  /// does the suggested design's download.
  function followStale() {
    const stale = $('results').dataset.stale === 'true';
    for (const box of document.querySelectorAll('.suggest')) box.hidden = stale || box.childElementCount === 0;
    $('design-suggested').hidden = stale || !suggestedUrl;
  }
  new MutationObserver(followStale).observe($('results'), { attributes: true, attributeFilter: ['data-stale'] });

  /// The suggest controls of the pump and tube fields, from the suggestions
  /// there are; a missing one leaves its control out.
  function showControls(suggestions) {
    const byId = new Map(suggestions.map((s) => [s.id, s.values || {}]));
    const pump = document.querySelector('.suggest[data-suggest="pump"]');
    pump.replaceChildren();
    const [gh, nhd] = namesOf('pump');
    for (const [id, values] of byId) {
      if (!/^pump\./.test(id) || typeof values.gh !== 'number' || typeof values.nhd !== 'number') continue;
      const speed = id.slice(5);
      pump.append(element('button', { type: 'button', class: 'suggest-choice', 'data-suggestion': id },
        L.text('suggest.pump', { gh, ghValue: decimal(values.gh), nhd, nhdValue: decimal(values.nhd), rpm: speed })));
      pump.lastChild.addEventListener('click', () => choose([[gh, values.gh], [nhd, values.nhd]]));
    }

    // A tube's suggestion may move the line's speed into its recommended range too.
    const tube = document.querySelector('.suggest[data-suggest="tube"]');
    tube.replaceChildren();
    const fill = [];
    const told = [];
    const read = form.valuesRead();
    const speeds = namesOf('speeds');
    namesOf('diameters').forEach((name, k) => {
      const v = byId.get(`tube.${['suction', 'pressure', 'drain'][k]}`);
      if (!v || typeof v.inner !== 'number') return;
      if (typeof v.speed === 'number') {
        fill.push([speeds[k], v.speed]);
        if (read[speeds[k]] === undefined || Math.fround(read[speeds[k]]) !== Math.fround(v.speed)) {
          told.push({ key: 'suggest.speed', args: { name: speeds[k], value: decimal(v.speed) } });
        }
      }
      fill.push([name, v.inner]);
      told.push(typeof v.outer === 'number' && typeof v.wall === 'number'
        ? { key: 'suggest.tube-wall', args: { name, inner: decimal(v.inner), outer: decimal(v.outer), wall: decimal(v.wall) } }
        : { key: 'suggest.tube', args: { name, inner: decimal(v.inner) } });
    });
    if (fill.length) {
      tube.append(element('button', { type: 'button', class: 'suggest-choice', 'data-suggestion': 'tube' },
        L.text('suggest.tubes', { list: () => told.map((x) => L.t(x.key, x.args)).join(', ') })));
      tube.lastChild.addEventListener('click', () => choose(fill));
    }
    followStale();
  }

  let suggestedUrl = null;

  /// Why no standard design meets the load, when the module says; the
  /// answers file of the suggested design, when it gives one.
  function showDesign(figures) {
    const none = figures.noDesign && typeof figures.noDesign.ru === 'string' ? figures.noDesign : null;
    $('design-no-design').replaceChildren(...(none ? [L.pair(none)] : []));
    $('design-no-design').hidden = !none;
    if (suggestedUrl) URL.revokeObjectURL(suggestedUrl);
    suggestedUrl = null;
    const link = $('download-suggested');
    link.removeAttribute('href');
    if (typeof figures.suggestedAnswers === 'string' && figures.suggestedAnswers) {
      suggestedUrl = URL.createObjectURL(new Blob([figures.suggestedAnswers], { type: 'text/plain' }));
      link.href = suggestedUrl;
    }
  }

  /// Shows the design check of a run's figures; hidden when it has no checks.
  function show(figures) {
    const checks = Array.isArray(figures.checks) ? figures.checks : [];
    const suggestions = Array.isArray(figures.suggestions) ? figures.suggestions : [];
    $('design').hidden = checks.length === 0 && suggestions.length === 0 && !figures.noDesign;
    showRows(figures, checks);
    showChecks(checks);
    showDesign(figures);
    showSuggestions(suggestions);
    showControls(suggestions);
  }

  return { show };
})();
