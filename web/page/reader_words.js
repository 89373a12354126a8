// What the program's reader makes of a typed value, told in words: the
// Russian reason and the way to write the value for each of its fault codes,
// and a read value written back as the shortest decimal of its binary32 value.
/// Made by a named function, so that the paste view's worker can hold it too.
function hydroReaderWordsOf() {
  'use strict';

  /// The reader's fault codes: what is wrong and how to write it.
  const kWords = {
    F6103: { ru: 'не число: цифры и точка, 1.5 или 1.5E-3', en: 'not a number: digits and a point, 1.5 or 1.5E-3' },
    F6104: { ru: 'слишком большое число: по модулю не больше 3.4E38', en: 'too large: at most 3.4E38 in magnitude' },
    F6101: { ru: 'не целое число: только цифры, без точки и порядка, 1 или 2', en: 'not an integer: digits only, 1 or 2' },
    F6100: { ru: 'слишком большое целое: не больше 2147483647', en: 'integer too large: at most 2147483647' },
    F6302: { ru: 'второй знак # в целом: одно основание, 16#1F', en: 'a second #: one base, as in 16#1F' },
    F6303: { ru: 'основание перед # от 2 до 36: 16#1F', en: 'the base before # is 2 to 36: 16#1F' },
    F6502: { ru: 'число повторов перед * меньше 1: пишите одно число', en: 'a repeat count below 1: write one number' },
    F6503: { ru: 'вторая * в значении: одно число без повторов', en: 'a second *: one number, no repeats' },
    F6504: { ru: 'скобки и апострофы не допускаются: только число, 1.5', en: 'no brackets or quotes: just the number, 1.5' },
    F6501: { ru: 'ответы кончились (или строка кончается на Ctrl-Z): допишите ответ', en: 'end of input (or a line ending in Ctrl-Z): add the answer' },
  };

  const kTooLong = { ru: 'длиннее 100 знаков: сократите запись числа', en: 'longer than 100 characters: write it shorter' };
  const kEmpty = { ru: 'введите число, например 1.5', en: 'a number is needed, for example 1.5' };
  const kSeveral = { ru: 'одно число в поле: без пробелов, «/» и «*»', en: 'one number per field: no blanks, / or *' };

  /// The fault code a frame names ("F6103", "M6201"), or "".
  function codeOf(frame) {
    const m = /run-time error ([A-Z]\d{4})/.exec(frame || '');
    return m ? m[1] : '';
  }

  /// The words for a reader fault code, or null when it is not the reader's.
  function words(code, text) {
    if (code === 'F6103' && text !== undefined && text.trim().length > 100) return kTooLong;
    return kWords[code] || null;
  }

  /// The words for a field's check by the module: null when the value reads.
  function fieldMessage(check, text) {
    if (check.outcome === 'empty') return { ...kEmpty, code: '' };
    if (check.outcome === 'several') return { ...kSeveral, code: '' };
    if (check.outcome !== 'fault') return null;
    const code = codeOf(check.frame);
    const w = words(code, text) || { ru: 'значение не читается', en: 'the value does not read' };
    return { ...w, code, frame: check.frame.replace(/\r\n/g, '\n') };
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

  /// True when a field's text, as a person reads it, is not the value the
  /// program reads: a comma, an exponent without its letter (2+1), a lone
  /// point, a D exponent.
  function readsOtherwise(text, value) {
    const t = text.trim();
    if (!/^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(t)) return true;
    return Math.fround(Number(t)) !== Math.fround(value);
  }

  return { codeOf, words, fieldMessage, shortest, readsOtherwise };
}
window.hydroReaderWords = hydroReaderWordsOf();
