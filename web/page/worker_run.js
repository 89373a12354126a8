// Runs of the module in a Web Worker, so that a long run (a paste of 200,000
// answers, say) leaves the page free to answer the user. The worker is made
// from the module's own source text and a Blob URL, which Chromium allows a
// page opened from file:// as from a server. The worker turns the screen and
// the report into text and cuts the shown text to a readable length; the whole
// bytes come back for the downloads.
window.hydroRunner = (function () {
  'use strict';

  /// The worker's code; its source text goes into the worker after the module's.
  function workerMain(scope) {
    const kHead = 200; // lines shown from the start of a long text
    const kTail = 100; // and from its end
    const kLine = 400; // characters shown of a long line
    const ready = createHydrodrive(); // eslint-disable-line no-undef

    /// A text cut to its first and last lines; { text, lines, cut }.
    function shown(text) {
      const lines = text.split('\n');
      if (lines.at(-1) === '') lines.pop();
      const total = lines.length;
      const cutLine = (l) => (l.length > kLine ? `${l.slice(0, kLine)} …` : l);
      let kept = lines;
      if (total > kHead + kTail) {
        kept = [...lines.slice(0, kHead), `… ${total - kHead - kTail} …`, ...lines.slice(total - kTail)];
      }
      const cut = kept !== lines || kept.some((l) => l.length > kLine);
      return { text: kept.map(cutLine).join('\n') + (total ? '\n' : ''), lines: total, cut };
    }

    scope.onmessage = async (event) => {
      const module = await ready;
      const { id, request } = event.data;
      const result = module.run(request);
      const utf8 = (bytes) => new TextDecoder().decode(module.utf8Of(bytes));
      const screen = utf8(result.screen).replace(/\r\n/g, '\n');
      const text = { screen: shown(screen), errors: utf8(result.errors), report: null, reportUtf8: null };
      const transfer = [result.screen.buffer];
      if (result.report) {
        const report = utf8(result.report.bytes);
        text.report = shown(report.replace(/\r\n/g, '\n'));
        text.reportUtf8 = new TextEncoder().encode(report);
        transfer.push(result.report.bytes.buffer, text.reportUtf8.buffer);
      }
      scope.postMessage({ id, result, text }, transfer);
    };
  }

  let worker = null;
  let next = 1;
  const waiting = new Map();

  function start() {
    /* global hydrodriveModule */
    const source = `${hydrodriveModule}\nvar createHydrodrive = hydrodriveModule();\n(${workerMain})(self);\n`;
    const url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
    worker = new Worker(url);
    worker.onmessage = (event) => {
      const { id, result, text } = event.data;
      const done = waiting.get(id);
      waiting.delete(id);
      done.resolve({ result, text });
    };
    worker.onerror = (event) => {
      for (const done of waiting.values()) done.reject(new Error(event.message || 'the worker failed'));
      waiting.clear();
    };
  }

  /// One run in the worker: { args, answers } as the module's run takes it.
  /// Resolves to { result, text }: the module's result, and text = { screen,
  /// report: shown texts { text, lines, cut } (report null when none), errors,
  /// reportUtf8: the report's UTF-8 bytes }.
  function run(request) {
    if (!worker) start();
    const id = next++;
    return new Promise((resolve, reject) => {
      waiting.set(id, { resolve, reject });
      worker.postMessage({ id, request });
    });
  }

  return { run, start };
})();
