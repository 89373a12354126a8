// The page: a run of the WebAssembly module on the form's answers or on a
// pasted answers file, and its screen, report, downloads and charts.
(function () {
  'use strict';

  const form = window.hydroForm;
  const $ = (id) => document.getElementById(id);
  let hydrodrive = null;
  const downloads = {};

  function utf8Text(cp866) {
    return new TextDecoder().decode(hydrodrive.utf8Of(cp866));
  }

  function offer(id, bytes) {
    if (downloads[id]) URL.revokeObjectURL(downloads[id]);
    downloads[id] = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
    const link = $(id);
    link.href = downloads[id];
    link.hidden = false;
  }

  function run(answers) {
    const result = hydrodrive.run({ args: ['report.txt'], answers });
    const fault = $('fault');
    fault.hidden = result.status === 0;
    if (result.status !== 0) {
      $('fault-frame').textContent = utf8Text(result.errors).replace(/^\r\n/, '').replace(/\r\n/g, '\n');
      const asked = form.sequence(result.figures.actuator || 'cylinder');
      const at = asked.findIndex((q) => q.id === result.lastQuestion);
      $('fault-question').textContent = at < 0 ? '' :
        `Расчёт остановлен на вопросе ${at + 1}: ${asked[at].label} (${asked[at].hint}), exit status ${result.status}`;
    }
    const report = result.report ? utf8Text(result.report.bytes) : '';
    $('report').textContent = result.report ? report.replace(/\r\n/g, '\n') : 'Отчёт не открыт (no report was written)';
    $('screen').textContent = utf8Text(result.screen).replace(/\r\n/g, '\n');
    if (result.report) {
      offer('download-report', result.report.bytes);
      offer('download-utf8', new TextEncoder().encode(report));
    } else {
      $('download-report').hidden = true;
      $('download-utf8').hidden = true;
    }
    offer('download-answers', answers);
    $('results').hidden = false;
    window.hydroCharts.show(result.figures, $('pump-chart'), $('cylinder-chart'));
    $('results-title').focus();
    return result;
  }

  function runForm(event) {
    event.preventDefault();
    if (form.checkAll()) run(new TextEncoder().encode(form.answers()));
  }

  function runPaste(event) {
    event.preventDefault();
    run(new TextEncoder().encode($('answers').value));
  }

  function switchInput() {
    const paste = document.querySelector('input[name="input-mode"]:checked').value === 'paste';
    if (paste && !$('answers').value) $('answers').value = form.answers();
    $('form').hidden = paste;
    $('paste').hidden = !paste;
  }

  // The motor's own fields from its example, then everything from the cylinder's.
  form.fillFrom(window.hydroExamples.motor);
  form.fillFrom(window.hydroExamples.cylinder);
  $('fill').addEventListener('click', () => form.fillFrom(window.hydroExamples[$('example').value]));
  $('form').addEventListener('submit', runForm);
  $('paste').addEventListener('submit', runPaste);
  for (const radio of document.querySelectorAll('input[name="input-mode"]')) radio.addEventListener('change', switchInput);
  for (const id of ['download-report', 'download-utf8', 'download-answers']) $(id).hidden = true;

  window.createHydrodrive().then((module) => {
    hydrodrive = module;
    form.attach(module);
    $('run-form').disabled = false;
    $('run-paste').disabled = false;
    document.body.dataset.ready = 'true';
  });
})();
