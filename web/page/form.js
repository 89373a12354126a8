// The form: built from the question table in the program's order, each field
// checked by the program's own reader as it is typed (what is wrong told in
// words, a value that reads otherwise shown as read), filled from an example
// answers file, and its answers file in the program's order.
window.hydroForm = (function () {
  'use strict';

  const questions = window.hydroQuestions;
  const choices = window.hydroChoices;
  const words = window.hydroReaderWords;
  let hydrodrive = null;

  const { $, element } = window.hydroDom;
  const L = window.hydroLang;

  /// The radio group of one choice; the first answer is checked.
  function choiceGroup(question) {
    const group = element('fieldset', { class: 'choice', 'data-question': question.id, 'data-choice': question.choice },
      element('legend', {}, element('span', { class: 'number' }), L.text(window.hydroQuestionKey(question))));
    if (question.actuator) group.dataset.actuator = question.actuator;
    choices[question.choice].forEach((c, i) => {
      const input = element('input', { type: 'radio', name: question.choice, value: c.value });
      if (i === 0) input.checked = true;
      group.append(element('label', {}, input, ' ', L.text(`choice.${c.value}`), ` (${c.answer})`));
    });
    return group;
  }

  /// The fieldset of one question, one checked text field per number.
  function numberQuestion(question, index) {
    const set = element('fieldset', { class: 'question', 'data-question': question.id });
    if (question.actuator) set.dataset.actuator = question.actuator;
    set.append(element('legend', {}, element('span', { class: 'number' }), L.text(window.hydroQuestionKey(question))));
    const grid = element('div', { class: 'fields' });
    question.fields.forEach((field, k) => {
      const id = `q${index}-${k}`;
      const input = element('input', { id, type: 'text', inputmode: 'decimal', autocomplete: 'off', spellcheck: 'false',
        'aria-describedby': `${id}-fault ${id}-read`, 'data-name': field.name });
      input.addEventListener('input', () => checkField(input));
      const caption = [];
      if (!field.bare) caption.push(L.text(`field.${field.name}`), ' ');
      caption.push(element('span', { class: 'name', text: field.name }));
      if (field.unit) caption.push(', ', L.text(`unit.${field.unit}`));
      if (field.range) caption.push(' ', element('span', { class: 'range' }, '(', L.text(field.range.key, field.range.args), ')'));
      grid.append(element('div', { class: 'field' }, element('label', { for: id }, ...caption), input,
        element('span', { class: 'read', id: `${id}-read` }),
        element('span', { class: 'fault', id: `${id}-fault` })));
    });
    set.append(grid);
    // Filled from the design checks of a run, by the design panel.
    if (question.suggest) set.append(element('div', { class: 'suggest', 'data-suggest': question.suggest, hidden: '' }));
    return set;
  }

  function buildForm() {
    questions.forEach((q, i) => $('questions').append(q.choice ? choiceGroup(q) : numberQuestion(q, i)));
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
    if (hydrodrive) for (const input of activeFields()) checkField(input);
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

  /// Checks one field by the program's reader: what is wrong goes beside it in
  /// words, with the reader's code and its frame; a value that reads otherwise
  /// than it is written is shown as read.
  function checkField(input) {
    if (!hydrodrive) return true;
    const text = fieldText(input);
    const check = hydrodrive.checkValue(text, false);
    const message = words.fieldMessage(check, text);
    const fault = $(`${input.id}-fault`);
    fault.replaceChildren();
    if (message) {
      fault.append(element('span', { class: 'words' }, L.text(message.key)));
      if (message.code) fault.append(' ', element('code', { class: 'code program-text', title: message.frame, text: message.code }));
    }
    const read = $(`${input.id}-read`);
    read.replaceChildren();
    if (!message && words.readsOtherwise(input.value, check.value)) {
      read.append(L.text('reader.reads-as', { value: words.decimal(check.value) }));
    }
    input.setAttribute('aria-invalid', message ? 'true' : 'false');
    // Its value against the usual band and what the program can run with.
    if (window.hydroRanges) window.hydroRanges.judge(input, message ? null : check.value);
    return !message;
  }

  /// The input of the shown question's field for a quantity (P, GH, D1, ...), or null.
  function fieldNamed(name) {
    return activeFields().find((input) => input.dataset.name === name) || null;
  }

  /// Writes a value into a field and checks it.
  function setField(name, text) {
    const input = fieldNamed(name);
    if (!input) return false;
    input.value = text;
    checkField(input);
    return true;
  }

  /// The value the program reads from each shown field, by quantity name;
  /// a field that does not read has none.
  function valuesRead() {
    const out = {};
    if (!hydrodrive) return out;
    for (const input of activeFields()) {
      const check = hydrodrive.checkValue(fieldText(input), false);
      if (check.outcome === 'value') out[input.dataset.name] = check.value;
    }
    return out;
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

  /// Checks every shown field; the first bad one gets the focus. True when all are good.
  function checkAll() {
    const bad = activeFields().filter((input) => !checkField(input));
    if (bad.length) bad[0].focus();
    return bad.length === 0;
  }

  /// From now on the fields are checked by the module's reader.
  function attach(module) {
    hydrodrive = module;
    showActuator();
  }

  buildForm();
  return { attach, checkAll, fillFrom, answers: formAnswers, sequence, fieldNamed, setField, valuesRead, actuator };
})();
