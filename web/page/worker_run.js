// Runs of the module in a Web Worker, so that a long run (a paste of 200,000
// answers, say) leaves the page free to answer the user. The worker is made
// from the module's own source text and a Blob URL, which Chromium allows a
// page opened from file:// as from a server; where no worker can be made, the
// run goes on in the page. The screen and the report are turned into text and
// the shown text cut to a readable length; the whole bytes come back for the
// downloads.
window.hydroRunner = (function () {
  'use strict';

  /// A text cut to its first and last lines; { text, lines, cut }.
  function shown(text) {
    const kHead = 200; // lines shown from the start of a long text
    const kTail = 100; // and from its end
    const kLine = 400; // characters shown of a long line
    const lines = text.split('\n');
    const ended = lines.at(-1) === ''; // the last line ended by its line break
    if (ended) lines.pop();
    const total = lines.length;
    const cutLine = (l) => (l.length > kLine ? `${l.slice(0, kLine)} …` : l);
    let kept = lines;
    if (total > kHead + kTail) {
      kept = [...lines.slice(0, kHead), `… ${total - kHead - kTail} …`, ...lines.slice(total - kTail)];
    }
    const cut = kept !== lines || kept.some((l) => l.length > kLine);
    return { text: kept.map(cutLine).join('\n') + (ended ? '\n' : ''), lines: total, cut };
  }

  /// The texts of a run's result (see run below), and the buffers that can move.
  function textsOf(module, result) {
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
    return { text, transfer };
  }

  /// The worker's code; its source text goes into the worker after the module's
  /// and the two functions above.
  function workerMain(scope) {
    const ready = createHydrodrive(); // eslint-disable-line no-undef
    const told = (e) => String((e && e.message) || e);
    // A failure the page would not hear of otherwise (a promise rejected in here
    // raises no error event at the page) is told to it.
    scope.addEventListener('unhandledrejection', (event) => scope.postMessage({ failed: told(event.reason) }));
    scope.onmessage = async (event) => {
      const { id, request } = event.data;
      try {
        const module = await ready;
        if (request.propose !== undefined) {
          // A design from the load: the engine's proposal, made here, off the page's thread.
          const proposal = module.proposeDesign(request.propose);
          scope.postMessage({ id, proposal: { ...proposal, inWorker: typeof WorkerGlobalScope !== 'undefined' } });
          return;
        }
        const result = module.run(request);
        const { text, transfer } = textsOf(module, result); // eslint-disable-line no-undef
        scope.postMessage({ id, result, text }, transfer);
      } catch (e) {
        scope.postMessage({ id, failed: told(e) });
      }
    };
  }

  let worker = null;
  let inPage = false; // no worker here: runs go on in the page's own module
  let pageModule = null;
  let next = 1;
  const waiting = new Map();

  /// A run in the page's own module; `fallback` tells why it is not in the worker.
  function runInPage(request, fallback = '') {
    return new Promise((resolve) => setTimeout(resolve, 0)).then(() => {
      if (!pageModule) throw new Error('worker.not-loaded');
      if (request.propose !== undefined) return { proposal: { ...pageModule.proposeDesign(request.propose), inWorker: false } };
      const result = pageModule.run(request);
      return { result, text: textsOf(pageModule, result).text, ...(fallback ? { fallback } : {}) };
    });
  }

  /// Falls back to the page for the runs waiting and the next ones: the worker
  /// failed (`reason`: the error's own message, or the key of the page's words
  /// worker.<why>), or none could be made.
  function giveUp(reason) {
    inPage = true;
    if (worker) worker.terminate();
    worker = null;
    const why = typeof reason === 'string' ? reason : (reason && reason.message) || 'worker.stopped';
    for (const [, done] of waiting) runInPage(done.request, why).then(done.resolve, done.reject);
    waiting.clear();
  }

  function start() {
    /* global hydrodriveModule */
    const source = `${hydrodriveModule}\nvar createHydrodrive = hydrodriveModule();\n${shown}\n${textsOf}\n(${workerMain})(self);\n`;
    const url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
    try {
      worker = new Worker(url);
    } catch {
      giveUp('');
      return;
    }
    worker.onmessage = (event) => {
      const { id, result, text, failed, proposal } = event.data;
      if (failed !== undefined) {
        giveUp(failed);
        return;
      }
      const done = waiting.get(id);
      if (!done) return;
      waiting.delete(id);
      done.resolve(proposal ? { proposal } : { result, text });
    };
    worker.onerror = (event) => {
      event.preventDefault();
      giveUp(event.message || 'worker.failed');
    };
    worker.onmessageerror = () => giveUp('worker.unreadable');
  }

  /// The page's own module, for runs where no worker can be made.
  function attach(module) {
    pageModule = module;
  }

  /// One run in the worker: { args, answers } as the module's run takes it.
  /// Resolves to { result, text }: the module's result, and text = { screen,
  /// report: shown texts { text, lines, cut } (report null when none), errors,
  /// reportUtf8: the report's UTF-8 bytes }. A request { propose } is a
  /// design proposed instead (see propose below).
  function run(request) {
    if (!worker && !inPage) start();
    if (inPage) return runInPage(request, '');
    const id = next++;
    return new Promise((resolve, reject) => {
      waiting.set(id, { resolve, reject, request });
      worker.postMessage({ id, request });
    });
  }

  /// A design from the load in the worker: `json` the requirements as --design
  /// reads them; resolves to { proposal } (see the module's proposeDesign).
  const propose = (json) => run({ propose: json });

  return { run, attach, propose };
})();
