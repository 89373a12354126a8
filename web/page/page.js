// The page: the form built from the question table, each field checked by the
// program's own reader as it is typed, a run in the WebAssembly module, and its
// screen, report, downloads and charts.
(function () {
  'use strict';

  const questions = window.hydroQuestions;
  const choices = window.hydroChoices;
  const $ = (id) => document.getElementById(id);
  let hydrodrive = null;
  const downloads = {};

  // --- The form -------------------------------------------------------------

  function element(tag, attributes, ...children) {
    const e = document.createElement(tag);
    for (const [k, v] of Object.entries(attributes || {})) {
      if (k === 'text') e.textContent = v;
      else e.setAttribute(k, v);
    }
    for (const c of children) e.append(c);
    return e;
  }

  function hint(text) {
    return element('span', { lang: 'en', class: 'hint', text });
  }

  /// The radio group of one choice; the first answer is checked.
  function choiceGroup(question) {
    const group = element('fieldset', { class: 'choice', 'data-question': question.id, 'data-choice': question.choice },
      element('legend', {}, element('span', { class: 'number' }), question.label + ' ', hint(question.hint)));
    choices[question.choice].forEach((c, i) => {
      const input = element('input', { type: 'radio', name: question.choice, value: c.value });
      if (i === 0) input.checked = true;
      group.append(element('label', {}, input, ` ${c.label} (${c.answer}) `, hint(c.hint)));
    });
    return group;
  }

  /// The fieldset of one question, one checked text field per number.
  function numberQuestion(question, index) {
    const set = element('fieldset', { class: 'question', 'data-question': question.id });
    if (question.actuator) set.dataset.actuator = question.actuator;
    set.append(element('legend', {}, element('span', { class: 'number' }), question.label + ' ', hint(question.hint)));
    const grid = element('div', { class: 'fields' });
    question.fields.forEach((field, k) => {
      const id = `q${index}-${k}`;
      const input = element('input', { id, type: 'text', inputmode: 'decimal', autocomplete: 'off', spellcheck: 'false',
        'aria-describedby': `${id}-fault` });
      input.addEventListener('input', () => checkField(input));
      const caption = [];
      if (field.label) caption.push(`${field.label} `);
      caption.push(element('span', { class: 'name', text: field.name }));
      if (field.unit) caption.push(`, ${field.unit}`);
      if (field.hint) caption.push(' ', hint(field.hint));
      grid.append(element('div', { class: 'field' }, element('label', { for: id }, ...caption), input,
        element('span', { class: 'fault', id: `${id}-fault` })));
    });
    set.append(grid);
    return set;
  }

  function buildForm() {
    questions.forEach((q, i) => {
      if (q.choice) $('choices').append(choiceGroup(q));
      else $('questions').append(numberQuestion(q, i));
    });
    for (const radio of document.querySelectorAll('input[name="actuator"]')) radio.addEventListener('change', showActuator);
    showActuator();
  }

  function actuator() {
    return document.querySelector('input[name="actuator"]:checked').value;
  }

  function choose(choice, value) {
    document.querySelector(`input[name="${choice}"][value="${value}"]`).checked = true;
  }

  /// The questions of a run of the given actuator, in the order it asks them.
  function sequence(kind) {
    return questions.filter((q) => !q.actuator || q.actuator === kind);
  }

  /// Shows the questions of the chosen actuator, numbered as the program asks them.
  function showActuator() {
    const kind = actuator();
    const asked = sequence(kind);
    for (const set of document.querySelectorAll('[data-question]')) {
      const on = !set.dataset.actuator || set.dataset.actuator === kind;
      set.hidden = !on;
      set.disabled = !on;
      const number = set.querySelector('.number');
      if (number && on) number.textContent = `${asked.findIndex((q) => q.id === set.dataset.question) + 1}. `;
    }
  }

  function fieldsOf(question) {
    const set = [...document.querySelectorAll('fieldset.question')]
      .find((s) => s.dataset.question === question.id && (!question.actuator || s.dataset.actuator === question.actuator));
    return [...set.querySelectorAll('input')];
  }

  /// A field's text as the module reads it: each field holds one number, so a
  /// decimal comma can only be a decimal point.
  function fieldText(input) {
    return input.value.replace(/,/g, '.');
  }

  /// Checks one field by the program's reader; the fault goes beside it.
  function checkField(input) {
    if (!hydrodrive) return true;
    const check = hydrodrive.checkValue(fieldText(input), false);
    const fault = $(`${input.id}-fault`);
    let message = '';
    if (check.outcome === 'empty') message = 'Введите число (a number is needed)';
    else if (check.outcome === 'several') message = 'Одно число в поле (one number per field)';
    else if (check.outcome === 'fault') message = check.frame;
    fault.textContent = message;
    input.setAttribute('aria-invalid', message ? 'true' : 'false');
    return !message;
  }

  /// Fills the form from an example answers file, one question a line.
  function fillFrom(text) {
    const lines = text.split(/\r?\n/);
    choose('actuator', (lines[1] || '').trim() === '2' ? 'motor' : 'cylinder');
    sequence(actuator()).forEach((q, i) => {
      const answer = (lines[i] || '').trim();
      if (q.choice === 'mode') choose('mode', answer === '4' ? 'pushing' : 'pulling');
      if (q.choice) return;
      const words = answer === '' ? [] : answer.split(/\s+/);
      fieldsOf(q).forEach((input, k) => { input.value = words[k] || ''; });
    });
    showActuator();
    if (hydrodrive) for (const input of activeFields()) checkField(input);
  }

  function activeFields() {
    return sequence(actuator()).filter((q) => !q.choice).flatMap(fieldsOf);
  }

  /// The answers file of the form: one line per question, in the program's order.
  function formAnswers() {
    return sequence(actuator()).map((q) => {
      if (q.choice) {
        const value = document.querySelector(`input[name="${q.choice}"]:checked`).value;
        return choices[q.choice].find((c) => c.value === value).answer;
      }
      return fieldsOf(q).map((input) => fieldText(input).trim()).join(' ');
    }).join('\n') + '\n';
  }

  // --- A run and its results ------------------------------------------------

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
      const asked = sequence(result.figures.actuator || 'cylinder');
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
    const bad = activeFields().filter((input) => !checkField(input));
    if (bad.length) {
      bad[0].focus();
      return;
    }
    run(new TextEncoder().encode(formAnswers()));
  }

  function runPaste(event) {
    event.preventDefault();
    run(new TextEncoder().encode($('answers').value));
  }

  function switchInput() {
    const paste = document.querySelector('input[name="input-mode"]:checked').value === 'paste';
    if (paste && !$('answers').value) $('answers').value = formAnswers();
    $('form').hidden = paste;
    $('paste').hidden = !paste;
  }

  buildForm();
  fillFrom(window.hydroExamples.motor);
  fillFrom(window.hydroExamples.cylinder);
  $('fill').addEventListener('click', () => fillFrom(window.hydroExamples[$('example').value]));
  $('form').addEventListener('submit', runForm);
  $('paste').addEventListener('submit', runPaste);
  for (const radio of document.querySelectorAll('input[name="input-mode"]')) radio.addEventListener('change', switchInput);
  for (const id of ['download-report', 'download-utf8', 'download-answers']) $(id).hidden = true;

  window.createHydrodrive().then((module) => {
    hydrodrive = module;
    for (const input of activeFields()) checkField(input);
    $('run-form').disabled = false;
    $('run-paste').disabled = false;
    document.body.dataset.ready = 'true';
  });
})();
