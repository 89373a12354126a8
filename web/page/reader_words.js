// What the program's reader makes of a typed value, told in words: the key of
// the reason and the way to write the value for each of its fault codes,
// and a read value written back as the shortest decimal of its binary32 value
// (as text, as a number, or rounded to four digits for a note).
/// Made by a named function, so that the paste view's worker can hold it too.
function hydroReaderWordsOf() {
  'use strict';

  /// The reader's fault codes with words (in the words table, as reader.<code>):
  /// what is wrong and how to write it.
  const kCodes = ['F6103', 'F6104', 'F6101', 'F6100', 'F6302', 'F6303', 'F6502', 'F6503', 'F6504', 'F6501'];

  /// The fault code a frame names ("F6103", "M6201"), or "".
  function codeOf(frame) {
    const m = /run-time error ([A-Z]\d{4})/.exec(frame || '');
    return m ? m[1] : '';
  }

  /// The words' key for a reader fault code, or null when it is not the reader's.
  function words(code, text) {
    if (code === 'F6103' && text !== undefined && text.trim().length > 100) return 'reader.too-long';
    return kCodes.includes(code) ? `reader.${code}` : null;
  }

  /// The words' key of a field's check by the module, { key, code, frame }:
  /// null when the value reads.
  function fieldMessage(check, text) {
    if (check.outcome === 'empty') return { key: 'reader.empty', code: '' };
    if (check.outcome === 'several') return { key: 'reader.several', code: '' };
    if (check.outcome !== 'fault') return null;
    const code = codeOf(check.frame);
    return { key: words(code, text) || 'reader.unread', code, frame: check.frame.replace(/\r\n/g, '\n') };
  }

  /// The shortest decimal that reads back to the same binary32 value, with
  /// the program's exponent letter: 0.001, 20, 1.5E-7.
  function shortest(value) {
    if (!Number.isFinite(value)) return String(value);
    let text = String(value);
    for (let digits = 1; digits <= 9; digits++) {
      const n = Number(value.toPrecision(digits));
      if (Math.fround(n) === Math.fround(value)) { text = String(n); break; }
    }
    return text.replace(/e\+?/, 'E');
  }

  /// A binary32 value as the number of its shortest decimal: a sentence's argument, a record's member.
  const decimal = (value) => Number(shortest(value));

  /// A figure as a note or the design panel shows it, a number of four significant digits: enough to judge by.
  const rounded = (value) => decimal(Number(Math.fround(value).toPrecision(4)));

  /// True when a field's text, as a person reads it, is not the value the
  /// program reads: a comma, an exponent without its letter (2+1), a lone
  /// point, a D exponent.
  function readsOtherwise(text, value) {
    const t = text.trim();
    if (!/^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(t)) return true;
    return Math.fround(Number(t)) !== Math.fround(value);
  }

  return { codeOf, words, fieldMessage, shortest, decimal, rounded, readsOtherwise };
}
window.hydroReaderWords = hydroReaderWordsOf();
