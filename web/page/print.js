// The printed report's own parts, which the screen does not show: the title
// block (the program and its version, the date, the project's fields) and the
// table of the answers the shown run was given, question by question with
// their quantities and units. The print style sheet (print.css) does the rest.
(function () {
  'use strict';

  const questions = window.hydroQuestions;
  const choices = window.hydroChoices;
  const { $, element } = window.hydroDom;
  const L = window.hydroLang;

  /// At most this many characters of an answer line go into the table: a line
  /// of a long file is cut, never the whole file in the page.
  const kLineShown = 120;

  /// A date as a document of the page's language writes it: 05.03.2026, 5 March 2026.
  function dateText(date) {
    const day = date.getDate();
    return L.t('print.date-format', { day: String(day).padStart(2, '0'), dayNumber: String(day),
      month: L.t(`month.${date.getMonth() + 1}`), year: String(date.getFullYear()) });
  }

  /// The rows of the inputs table for an answers text: one a number, with its
  /// question, name, the text as given and the unit; a choice by its label;
  /// a line that is not what its question takes, as given.
  function inputRows(text) {
    const lines = text.split('\n', questions.length + 1).map((l) => l.replace(/\r$/, ''));
    const kind = (lines[1] || '').trim() === '2' ? 'motor' : 'cylinder';
    const asked = questions.filter((q) => !q.actuator || q.actuator === kind);
    const rows = [];
    asked.forEach((q, i) => {
      const line = lines[i];
      if (line === undefined) return;
      const number = `${i + 1}. ${L.t(window.hydroQuestionKey(q))}`;
      if (q.choice) {
        const c = choices[q.choice].find((x) => x.answer === line.trim());
        rows.push([number, '', c ? L.t(`choice.${c.value}`) : line.slice(0, kLineShown), '']);
        return;
      }
      const words = line.trim() === '' ? [] : line.trim().split(/\s+/);
      q.fields.forEach((f, k) => rows.push([k === 0 ? number : '', f.name, (words[k] || '—').slice(0, kLineShown),
        f.unit ? L.t(`unit.${f.unit}`) : '']));
      if (words.length > q.fields.length) rows.push(['', '', words.slice(q.fields.length).join(' ').slice(0, kLineShown), '']);
    });
    return rows;
  }

  /// Fills the title block from the project's fields, the module's version and today.
  function fillTitle() {
    const version = document.body.dataset.version;
    $('print-version').textContent = version ? `hydrodrive ${version}` : 'hydrodrive';
    $('print-date').textContent = dateText(new Date());
    for (const [field, line] of [['name', 'print-name'], ['designer', 'print-designer'], ['note', 'print-note']]) {
      const value = $(`project-${field}`).value.trim();
      $(line).textContent = value;
      $(`${line}-line`).hidden = value === '';
    }
  }

  function fillInputs(text) {
    const body = $('print-inputs').tBodies[0];
    body.replaceChildren();
    for (const cells of inputRows(text)) body.append(element('tr', {}, ...cells.map((c) => element('td', { text: c }))));
  }

  let answers = '';
  document.addEventListener('hydro-run-shown', (event) => {
    answers = event.detail?.answers || '';
    fillInputs(answers);
    fillTitle();
  });
  // The labels, the units and the date in the language switched to; the answers as given.
  L.on(() => {
    fillInputs(answers);
    fillTitle();
  });
  // The project's fields may change after the run, and the date with the day.
  window.addEventListener('beforeprint', fillTitle);
  for (const id of ['project-name', 'project-designer', 'project-note']) $(id).addEventListener('input', fillTitle);
  fillTitle();
})();
