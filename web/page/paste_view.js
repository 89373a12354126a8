// The pasted answers file: a short text stays in its text box and is checked
// as it is typed; a large one, pasted, dropped or opened, is held outside the page's
// elements (Chromium lays out every line of a text box, seconds for 200,000
// lines) and shown by its first and last lines and its line count, and it is
// checked in a worker of its own. Either way every line with a decimal comma,
// and every value that reads otherwise than written (2+1 reads as 20), is
// warned by its line; and the line of a paste's fault is found with its text.
window.hydroPasteView = (function () {
  'use strict';

  const { $, element } = window.hydroDom;
  const L = window.hydroLang;

  /// A text is held outside the text box from this many characters or lines.
  const kLargeChars = 20000;
  const kLargeLines = 500;
  const kHead = 10; // lines shown of a held text's start
  const kTail = 5; // and of its end
  const kShownWarnings = 50;

  let hydrodrive = null;
  let held = null; // the text held outside the text box, or null
  let heldName = null; // the name of the file it was opened from, or null
  let generation = 0; // the check of the latest text; older answers are dropped

  const isLarge = (text) => text.length >= kLargeChars || lineCount(text) >= kLargeLines;

  function lineCount(text) {
    let n = 0;
    for (let i = text.indexOf('\n'); i >= 0 && n < kLargeLines; i = text.indexOf('\n', i + 1)) n++;
    return n;
  }

  /// The module's reader of one value, a whole number or not: a text to its value, or null when it does not read.
  function readerOf(module, integer) {
    return (t) => {
      const c = module.checkValue(t, integer);
      return c.outcome === 'value' ? c.value : null;
    };
  }

  /// The paste's check, made alike in the page (a short text) and in the
  /// worker (a large one): the line count, the first and last lines, and the
  /// warnings by line. `module` gives checkValue; `words` and `paste` are
  /// the reader's words and the paste check.
  function checkText(module, words, paste, text, head, tail, shown) {
    const questionKey = window.hydroQuestionKey;
    const lines = text.split('\n');
    const ended = lines.length > 1 && lines.at(-1) === '';
    const count = ended ? lines.length - 1 : lines.length;
    const warnings = paste.commaWarnings(text, readerOf(module, false), readerOf(module, true), words.shortest).map((w) => ({
      kind: 'comma', ...w, reads: w.reads.map((r) => ({ name: r.name, read: r.read, number: r.number, label: questionKey(r.question) })) }));
    const commaLines = new Set(warnings.map((w) => w.line));
    for (const r of paste.requests(text, readerOf(module, true))) {
      r.values.forEach((v, k) => {
        if (v.skipped || v.text === null || commaLines.has(v.line)) return;
        const value = readerOf(module, Boolean(r.question.choice))(v.text);
        if (value === null || !words.readsOtherwise(v.text, value)) return;
        warnings.push({ kind: 'otherwise', line: v.line, text: (lines[v.line - 1] || '').replace(/\r$/, ''), value: v.text,
          name: r.names[k], number: r.number, label: questionKey(r.question), read: words.decimal(value) });
      });
    }
    warnings.sort((a, b) => a.line - b.line);
    const cut = (l) => (l.length > 200 ? `${l.slice(0, 200)} …` : l).replace(/\r$/, '');
    return {
      lines: count, head: lines.slice(0, Math.min(head, count)).map(cut),
      tail: count > head ? lines.slice(Math.max(head, count - tail), count).map(cut) : [],
      warnings: warnings.slice(0, shown), more: Math.max(0, warnings.length - shown),
    };
  }

  /// Where a paste's run stopped: the line and text of the value of its last
  /// question that does not read (a reader's fault), else of its first value.
  function locateFault(module, paste, text, lastQuestion) {
    const all = paste.requests(text, readerOf(module, true));
    const r = [...all].reverse().find((x) => x.question.id === lastQuestion);
    if (!r) return null;
    const read = readerOf(module, Boolean(r.question.choice));
    const bad = r.values.find((v) => !v.skipped && v.text !== null && read(v.text) === null);
    const at = bad || r.values.find((v) => v.line);
    if (!at) return { line: 0, text: '', question: r.number };
    const lines = text.split('\n');
    return { line: at.line, text: (lines[at.line - 1] || '').replace(/\r$/, ''), value: bad ? bad.text : '', question: r.number };
  }

  /// The worker's code: it holds its own module and the page's reader words and paste check.
  function workerMain(scope) {
    const ready = createHydrodrive(); // eslint-disable-line no-undef
    scope.onmessage = async (event) => {
      const { id, kind, text, lastQuestion, head, tail, shown } = event.data;
      const module = await ready;
      const words = scope.hydroReaderWords, paste = scope.hydroPasteCheck;
      /* eslint-disable no-undef */
      const answer = kind === 'check' ? checkText(module, words, paste, text, head, tail, shown)
        : locateFault(module, paste, text, lastQuestion);
      /* eslint-enable no-undef */
      scope.postMessage({ id, answer });
    };
  }

  let worker = null;
  let tried = false; // a worker was made, or could not be
  let next = 1;
  const waiting = new Map();

  function startWorker() {
    /* global hydrodriveModule, hydroReaderWordsOf, hydroPasteCheckOf */
    const source = `${hydrodriveModule}\nvar createHydrodrive = hydrodriveModule();\nself.window = self;\n` +
      `window.hydroQuestions = ${JSON.stringify(window.hydroQuestions)};\nwindow.hydroQuestionKey = ${window.hydroQuestionKey};\n` +
      `${hydroReaderWordsOf}\nwindow.hydroReaderWords = hydroReaderWordsOf();\n` +
      `${hydroPasteCheckOf}\nwindow.hydroPasteCheck = hydroPasteCheckOf();\n${readerOf}\n${checkText}\n${locateFault}\n(${workerMain})(self);\n`;
    try {
      worker = new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));
    } catch {
      worker = null;
      return;
    }
    worker.onmessage = (event) => {
      const done = waiting.get(event.data.id);
      waiting.delete(event.data.id);
      if (done) done.resolve(event.data.answer);
    };
    // A worker that fails leaves its questions and the next ones to the page.
    worker.onerror = (event) => {
      event.preventDefault();
      worker.terminate();
      worker = null;
      for (const [, done] of waiting) ask(done.message).then(done.resolve);
      waiting.clear();
    };
  }

  /// A question to the worker (a check or a fault's line); in the page when no worker can be made.
  function ask(message) {
    // Made at the first large text, not before: a page that never holds one starts none.
    if (!worker && !tried) {
      tried = true;
      startWorker();
    }
    if (!worker) {
      const words = window.hydroReaderWords, paste = window.hydroPasteCheck;
      return Promise.resolve(message.kind === 'check'
        ? checkText(hydrodrive, words, paste, message.text, message.head, message.tail, message.shown)
        : locateFault(hydrodrive, paste, message.text, message.lastQuestion));
    }
    const id = next++;
    document.body.dataset.pasteWorkerAsked = String(Number(document.body.dataset.pasteWorkerAsked || 0) + 1);
    return new Promise((resolve) => {
      waiting.set(id, { resolve, message });
      worker.postMessage({ id, ...message });
    });
  }

  /// The answers text the paste mode runs.
  function text() {
    return held !== null ? held : $('answers').value;
  }

  /// Shows the warnings of a check.
  function showWarnings(checked) {
    const list = $('paste-warnings');
    list.replaceChildren();
    for (const w of checked.warnings) {
      const item = element('li', { 'data-line': String(w.line), 'data-kind': w.kind });
      // A choice has no name of its own: #type and #mode are named in words.
      const nameOf = (n) => (n.startsWith('#') ? L.t(`paste.name.${n.slice(1)}`) : n);
      if (w.kind === 'comma') {
        const readOf = (r) => (r.read.value !== undefined ? L.num(Number(r.read.value)) : L.t(r.read.key, { text: r.read.text }));
        const read = () => w.reads.map((r) => `${nameOf(r.name)} = ${readOf(r)}`).join(', ');
        const to = () => [...new Set(w.reads.map((r) => `${r.number}. ${L.t(r.label)}`))].join('; ');
        item.append(L.text('paste.comma', { line: w.line, text: w.text }));
        if (w.reads.length) item.append(L.text('paste.comma-reads', { read, questions: to }));
        if (w.dropped) item.append(L.text('paste.comma-dropped', { dropped: w.dropped }));
        if (!w.reads.length) item.append(L.text('paste.comma-unread'));
        item.append('.');
      } else {
        item.append(L.text('paste.otherwise', { line: w.line, text: w.text, name: () => nameOf(w.name), value: w.value,
          read: w.read, number: w.number, label: () => L.t(w.label) }));
      }
      list.append(item);
    }
    if (checked.more) list.append(element('li', {}, L.text('paste.more', { more: checked.more })));
    list.hidden = list.childElementCount === 0;
  }

  /// Shows the held text by its first and last lines and its line count.
  function showHeld(checked) {
    $('paste-held').hidden = held === null;
    $('answers').hidden = held !== null;
    if (held === null || !checked) return;
    $('paste-head').textContent = checked.head.join('\n');
    const name = heldName;
    const what = () => (name === null ? L.t('paste.held-text') : L.t('paste.held-file', { name }));
    L.set($('paste-count'), 'paste.count', { what, lines: checked.lines, chars: held.length, head: checked.head.length,
      tail: checked.tail.length });
    $('paste-tail').textContent = checked.tail.join('\n');
    $('paste-tail').hidden = checked.tail.length === 0;
  }

  /// Checks the text now shown: a short one here at once, a held one in the worker.
  function refresh() {
    if (!hydrodrive) return Promise.resolve();
    const mine = ++generation;
    const request = { kind: 'check', text: text(), head: kHead, tail: kTail, shown: kShownWarnings };
    const done = (checked) => {
      if (mine !== generation) return;
      showHeld(checked);
      showWarnings(checked);
      document.body.dataset.pasteChecked = String(mine);
    };
    if (held === null) {
      done(checkText(hydrodrive, window.hydroReaderWords, window.hydroPasteCheck, request.text, kHead, kTail, kShownWarnings));
      return Promise.resolve();
    }
    showHeld(null);
    return ask(request).then(done);
  }

  /// Puts a text in: a large one is held, a short one goes into the text box.
  /// `name` is that of the file it was opened from, if any.
  function setText(value, name = null) {
    if (isLarge(value)) {
      held = value;
      heldName = name;
      $('answers').value = '';
    } else {
      held = null;
      heldName = null;
      $('answers').value = value;
    }
    showHeld(null);
    $('answers').dispatchEvent(new Event('input', { bubbles: true }));
  }

  /// A paste or a drop of a large text never reaches the text box.
  function intercept(event, value) {
    if (held === null && !isLarge(value)) return;
    event.preventDefault();
    const box = $('answers');
    // A paste into a short text replaces the selection, as the text box would.
    const whole = held !== null ? value : box.value.slice(0, box.selectionStart) + value + box.value.slice(box.selectionEnd);
    setText(whole);
  }

  function onPaste(event) {
    const value = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
    intercept(event, value);
  }

  function onDrop(event) {
    // A dropped file is opened as every opened file is (its encoding found),
    // where the drop reaches the page; it comes back here by setText.
    const files = event.dataTransfer ? event.dataTransfer.files : null;
    if (files && files.length) return;
    intercept(event, event.dataTransfer ? event.dataTransfer.getData('text/plain') : '');
  }

  /// The line and text where a paste's run stopped (see locateFault), or null.
  function faultLine(runText, lastQuestion) {
    if (!hydrodrive) return Promise.resolve(null);
    if (!isLarge(runText)) return Promise.resolve(locateFault(hydrodrive, window.hydroPasteCheck, runText, lastQuestion));
    return ask({ kind: 'locate', text: runText, lastQuestion });
  }

  function attach(module) {
    hydrodrive = module;
    refresh();
  }

  $('answers').addEventListener('paste', onPaste);
  $('answers').addEventListener('drop', onDrop);
  $('answers').addEventListener('input', refresh);
  $('paste-drop').addEventListener('click', () => { setText(''); $('answers').focus(); });

  return { attach, text, setText, refresh, faultLine, held: () => held };
})();
