// The design check's own fields, apart from the dialogue's questions: the rod's
// stroke and mounting, the suction height and the tank. They reach the checks
// alone, never the run's screen or report. Each number is read by the
// program's reader as it is typed, and what is wrong is told at the field; a
// field that does not read is left out of the run, which goes on without it.
window.hydroDesignFields = (function () {
  'use strict';

  const words = window.hydroReaderWords;
  const { $, element } = window.hydroDom;
  let hydrodrive = null;

  /// The number fields: the request's member and whether it must be above zero
  /// (as the command line's --stroke and --tank; a suction height may be negative).
  const kNumbers = [
    { id: 'design-stroke', member: 'stroke', positive: true },
    { id: 'design-suction-height', member: 'suctionHeight', positive: false },
    { id: 'design-tank', member: 'tank', positive: true },
  ];

  const L = window.hydroLang;
  const kNotAboveZero = { key: 'reader.above-zero' };
  const kTooLarge = { key: 'reader.F6104' };

  /// What a field holds: { value } when it reads, { message } when it does not,
  /// {} when it is empty (the option not given).
  function readField(field) {
    const text = $(field.id).value.replace(/,/g, '.');
    if (text.trim() === '' || !hydrodrive) return {};
    const check = hydrodrive.checkValue(text, false);
    const message = words.fieldMessage(check, text);
    if (message) return { message };
    if (!Number.isFinite(check.value)) return { message: kTooLarge };
    if (field.positive && !(check.value > 0)) return { message: kNotAboveZero };
    return { value: check.value };
  }

  /// Tells beside the field what is wrong with it; true when it is good.
  function checkField(field) {
    const read = readField(field);
    const fault = $(`${field.id}-fault`);
    fault.replaceChildren();
    if (read.message) {
      fault.append(element('span', { class: 'words' }, L.text(read.message.key)));
      if (read.message.code) fault.append(' ', element('code', { class: 'code program-text', title: read.message.frame, text: read.message.code }));
    }
    $(field.id).setAttribute('aria-invalid', read.message ? 'true' : 'false');
    return !read.message;
  }

  /// The request's design member: the fields that read, and the mounting.
  function values() {
    const out = { mounting: $('design-mounting').value };
    for (const field of kNumbers) {
      const read = readField(field);
      if (read.value !== undefined) out[field.member] = read.value;
    }
    return out;
  }

  /// The design options as one text, to tell whether they changed since a run.
  function key() {
    return JSON.stringify(values());
  }

  /// From now on the fields are checked by the module's reader.
  function attach(module) {
    hydrodrive = module;
    for (const field of kNumbers) checkField(field);
  }

  for (const field of kNumbers) $(field.id).addEventListener('input', () => checkField(field));

  return { attach, values, key };
})();
