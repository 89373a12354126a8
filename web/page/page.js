// The page: a run of the WebAssembly module on the form's answers or on a
// pasted answers file, and its screen, report, downloads, charts and design
// check; what stopped a faulted run, and the decimal commas of a paste. The run
// goes on in a worker; its results are marked stale as soon as the inputs change.
(function () {
  'use strict';

  const form = window.hydroForm;
  const words = window.hydroReaderWords;
  const $ = (id) => document.getElementById(id);
  const L = window.hydroLang;
  let hydrodrive = null;
  const downloads = {};

  function offer(id, bytes) {
    if (downloads[id]) URL.revokeObjectURL(downloads[id]);
    downloads[id] = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
    const link = $(id);
    link.href = downloads[id];
    link.hidden = false;
  }

  /// What stopped a run, in words: the last question it asked, and for an
  /// arithmetic fault the stage, the quantity and links to the likely fields.
  function tellFault(result, frame, inputs, input) {
    const asked = form.sequence(result.figures.actuator || 'cylinder');
    const at = asked.findIndex((q) => q.id === result.lastQuestion);
    const code = words.codeOf(frame);
    const reader = words.words(code);
    const label = at < 0 ? '' : window.hydroQuestionKey(asked[at]);
    const question = () => {
      if (at < 0) return '';
      const args = { number: at + 1, label: () => L.t(label), status: result.status, why: () => L.t(reader) };
      return L.t(reader ? 'fault.unread' : 'fault.last', args);
    };
    $('fault-question').replaceChildren(L.text('text.as-is', { text: question }));
    delete $('fault-question').dataset.line;
    // A paste's fault is found by its line and that line's text.
    if (input && input.mode === 'paste') {
      window.hydroPasteView.faultLine(input.text, result.lastQuestion).then((at) => {
        if (!at || !at.line || !last || last.text !== input.text) return;
        const where = () => L.t('fault.line', { line: at.line, text: at.text }) + (at.value ? L.t('fault.line-value', { value: at.value }) : '');
        $('fault-question').replaceChildren(L.text('fault.where', { where, text: question }));
        $('fault-question').dataset.line = String(at.line);
      });
    }
    showCause($('fault-cause'), result.figures);
    const stage = $('fault-stage');
    stage.replaceChildren();
    const told = window.hydroFaultStages.explain({ code, lastQuestion: result.lastQuestion, figures: result.figures }, inputs);
    stage.hidden = !told;
    if (!told) return;
    const p = (...children) => { const e = document.createElement('p'); e.append(...children); return e; };
    stage.append(p(L.text('fault.stage', { kind: told.kind, code, stage: told.stage })));
    stage.append(p(L.text('fault.cause', { cause: told.cause })));
    // The fields likeliest to be the cause, by the run's checks, come first.
    const links = p(L.text('fault.check'));
    for (const name of window.hydroCauses.ordered(told.fields, result.figures)) {
      links.append(window.hydroCauses.fieldLink(name, inputs ? form.fieldNamed(name) : null), ' ');
    }
    stage.append(links);
  }

  /// The last run: the input mode and answers text it ran on, and its result.
  let last = null;
  let running = false;

  /// The paste view's answers, a large one held apart from the text box among them.
  function pasteText() {
    return window.hydroPasteView.text();
  }

  /// The answers text that the chosen input mode would run now, and the
  /// design check's own options as one text.
  function currentInput() {
    const mode = document.querySelector('input[name="input-mode"]:checked').value;
    return { mode, text: mode === 'paste' ? pasteText() : form.answers(), design: window.hydroDesignFields.key() };
  }

  /// Why the worker or the run failed: the page's words for its own reasons
  /// (keys worker.<why>), else the error's message as it came.
  const reasonOf = (reason) => () => (/^worker\.[a-z-]+$/.test(reason) ? L.t(reason) : reason);

  /// The status line: a key and its values, or a function that gives the text.
  function status(key, args) {
    if (typeof key === 'function') $('run-status').replaceChildren(L.text('text.as-is', { text: key }));
    else L.set($('run-status'), key, args);
  }

  /// Shows a shown text of the worker, with a note when it is cut.
  function showText(id, shown) {
    $(id).textContent = shown.text;
    const note = $(`${id}-cut`);
    note.hidden = !shown.cut;
    if (shown.cut) L.set(note, 'text.cut', { lines: shown.lines });
    else note.replaceChildren();
  }

  /// Marks the results stale when the inputs no longer give the answers they
  /// came from (and fresh again when they do): the downloads are withdrawn meanwhile.
  function checkStale() {
    if (!last || running) return;
    const now = currentInput();
    const stale = now.text !== last.text || now.design !== last.design;
    if (stale === ($('results').dataset.stale === 'true')) return;
    $('results').dataset.stale = String(stale);
    $('stale').hidden = !stale;
    for (const id of Object.keys(downloads)) {
      const link = $(id);
      if (stale) link.removeAttribute('href');
      else link.href = downloads[id];
      link.hidden = stale || !last.offered.includes(id);
    }
    if (stale) status('status.stale');
    else status(last.status);
  }

  function clearResults() {
    for (const id of Object.keys(downloads)) {
      URL.revokeObjectURL(downloads[id]);
      delete downloads[id];
      $(id).removeAttribute('href');
      $(id).hidden = true;
    }
    window.hydroCharts.show({ pumpTable: [], cylinderTable: [] }, $('pump-chart'), $('cylinder-chart'));
    $('results').hidden = true;
    $('results').dataset.stale = 'false';
    $('stale').hidden = true;
    last = null;
    status('status.cleared');
    // The button that had the focus is gone with the results: the run button of the inputs takes it.
    const mode = document.querySelector('input[name="input-mode"]:checked').value;
    $(mode === 'paste' ? 'run-paste' : 'run-form').focus();
  }

  /// The checks that name the cause of a run's trouble, with links to their fields.
  function showCause(box, figures) {
    const lead = window.hydroCauses.lead(figures, (name) => form.fieldNamed(name));
    box.replaceChildren(...(lead ? [lead] : []));
    box.hidden = !lead;
  }

  function showSummary() {
    if (!last) return;
    window.hydroSummary.show($('summary-list'), last.result.figures, Number($('chosen-fi').value));
    window.hydroCauses.markSummary($('summary-list'), last.result.figures);
    showCause($('summary-cause'), last.result.figures);
  }

  async function run(answers, inputs = null) {
    if (running) return null; // one run at a time; its buttons are off meanwhile
    const input = currentInput();
    const from = document.activeElement;
    running = true;
    document.body.dataset.run = 'running';
    $('run-form').disabled = true;
    $('run-paste').disabled = true;
    status('status.running');
    let done;
    try {
      done = await window.hydroRunner.run({ args: ['report.txt'], answers, design: window.hydroDesignFields.values() });
    } catch (e) {
      // Neither the worker nor the page could run it: said plainly, the last results kept as they were.
      status('status.failed', { reason: reasonOf(String(e && e.message ? e.message : e)) });
      document.body.dataset.run = 'failed';
      return null;
    } finally {
      running = false;
      $('run-form').disabled = false;
      $('run-paste').disabled = false;
    }
    const { result, text, fallback } = done;
    const fault = $('fault');
    fault.hidden = result.status === 0;
    if (result.status !== 0) {
      const frame = text.errors.replace(/^\r\n/, '').replace(/\r\n/g, '\n');
      $('fault-frame').textContent = frame;
      tellFault(result, frame, inputs, input);
    }
    window.hydroDesign.show(result.figures);
    if (text.report) showText('report', text.report);
    else {
      // No report: said in the page's words where the program's would stand.
      showText('report', { text: '', lines: 0, cut: false });
      L.set($('report'), 'text.no-report');
    }
    showText('screen', text.screen);
    const offered = ['download-screen', 'download-answers'];
    if (result.report) offered.push('download-report', 'download-utf8');
    // What this run does not offer is withdrawn for good: no edit and undo brings an earlier run's file back.
    for (const id of Object.keys(downloads)) {
      if (offered.includes(id)) continue;
      URL.revokeObjectURL(downloads[id]);
      delete downloads[id];
      $(id).removeAttribute('href');
      $(id).hidden = true;
    }
    offer('download-screen', result.screen);
    if (result.report) {
      offer('download-report', result.report.bytes);
      offer('download-utf8', text.reportUtf8);
    }
    offer('download-answers', answers);
    const warnings = (result.figures.checks || []).filter((c) => c.verdict === 'warn').length;
    const kind = `kind.${result.figures.actuator === 'motor' ? 'motor' : 'cylinder'}`;
    // A run that ends but whose design the checks warn on is not told as done.
    const told = () => (result.status === 0
      ? L.t(warnings ? 'status.warned' : 'status.done', { kind: () => L.t(kind), warnings })
      : L.t('status.stopped', { status: result.status })) + (fallback ? L.t('status.in-page', { reason: reasonOf(fallback) }) : '');
    last = { ...input, result, offered, status: told };
    showSummary();
    $('results').dataset.stale = 'false';
    $('stale').hidden = true;
    $('results').hidden = false;
    window.hydroCharts.show(result.figures, $('pump-chart'), $('cylinder-chart'), Number($('chosen-fi').value));
    status(told);
    // The results get the focus unless the user has gone on to something else meanwhile.
    const moved = document.activeElement !== from && document.activeElement !== document.body;
    if (!moved || document.activeElement === $('run-form') || document.activeElement === $('run-paste')) $('results-title').focus();
    document.body.dataset.run = 'done';
    document.body.dataset.runs = String(Number(document.body.dataset.runs || 0) + 1);
    document.dispatchEvent(new CustomEvent('hydro-run-shown', { detail: { figures: result.figures, answers: input.text } }));
    // The inputs may have changed while the run went on.
    checkStale();
    return result;
  }

  function runForm(event) {
    event.preventDefault();
    if (form.checkAll()) run(new TextEncoder().encode(form.answers()), form.valuesRead());
  }

  function runPaste(event) {
    event.preventDefault();
    run(new TextEncoder().encode(pasteText()));
  }

  function switchInput() {
    const paste = document.querySelector('input[name="input-mode"]:checked').value === 'paste';
    if (paste && !pasteText()) window.hydroPasteView.setText(form.answers());
    $('form').hidden = paste;
    $('paste').hidden = !paste;
    window.hydroPasteView.refresh();
  }

  // The motor's own fields from its example, then everything from the cylinder's.
  form.fillFrom(window.hydroExamples.motor);
  form.fillFrom(window.hydroExamples.cylinder);
  $('fill').addEventListener('click', () => form.fillFrom(window.hydroExamples[$('example').value]));
  $('form').addEventListener('submit', runForm);
  $('paste').addEventListener('submit', runPaste);
  for (const radio of document.querySelectorAll('input[name="input-mode"]')) radio.addEventListener('change', switchInput);
  for (const id of ['download-report', 'download-utf8', 'download-screen', 'download-answers']) $(id).hidden = true;
  // Any change of the inputs, by typing, a choice, an example or a suggestion, is checked against the last run.
  for (const kind of ['input', 'change', 'click']) $('input-title').parentElement.addEventListener(kind, checkStale);
  $('rerun').addEventListener('click', () => {
    const mode = document.querySelector('input[name="input-mode"]:checked').value;
    $(mode === 'paste' ? 'paste' : 'form').requestSubmit();
  });
  $('clear-results').addEventListener('click', clearResults);
  // An opened file or a kept design read in changes the inputs too.
  document.addEventListener('hydro-design-changed', checkStale);
  $('chosen-fi').addEventListener('change', () => {
    showSummary();
    window.hydroCharts.choose(Number($('chosen-fi').value));
  });

  window.hydroPage = { switchInput };

  // Ready once the module is loaded and every script of the page has run (the
  // kept design read in, the proposal's control wired): a module compiled from
  // the browser's cache can be loaded before the scripts after this one are.
  const parsed = new Promise((resolve) => {
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', resolve, { once: true });
    else resolve();
  });
  Promise.all([window.createHydrodrive(), parsed]).then(([module]) => {
    hydrodrive = module;
    document.body.dataset.version = module.version();
    form.attach(module);
    window.hydroDesignFields.attach(module);
    window.hydroRanges.attach(module);
    window.hydroRunner.attach(module);
    window.hydroPasteView.attach(module);
    $('run-form').disabled = false;
    $('run-paste').disabled = false;
    $('propose').disabled = false;
    document.body.dataset.ready = 'true';
  });
})();
