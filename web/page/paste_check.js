// Decimal commas in a pasted answers file: the program's reader takes a comma
// for a separator, so 1,5 is the two values 1 and 5. For every line where a
// digit, a comma and a digit meet, this tells which question the line answers
// and what the program will read from it, by the reader's rules of values,
// separators and requests (each question a request of its own that starts on
// a new line and drops the rest of the line it ends in).
/// Made by a named function, so that the paste view's worker can hold it too.
function hydroPasteCheckOf() {
  'use strict';

  const questions = window.hydroQuestions;

  /// Where each line of the text starts.
  function lineStarts(text) {
    const starts = [0];
    for (let i = text.indexOf('\n'); i >= 0; i = text.indexOf('\n', i + 1)) starts.push(i + 1);
    return starts;
  }

  /// The line (from 1) that holds position i.
  function lineOf(starts, i) {
    let lo = 0, hi = starts.length - 1;
    while (lo < hi) {
      const mid = (lo + hi + 1) >> 1;
      if (starts[mid] <= i) lo = mid; else hi = mid - 1;
    }
    return lo + 1;
  }

  /// The values of one request, scanned from `text` at `start`: each value
  /// with the line it came from; `next` is where the next request starts.
  function scanRequest(text, starts, start, count) {
    let pos = start;
    let lastSeparator = 'comma';
    let owed = 0;
    let repeated = null;
    const values = [];
    const lineAt = (i) => lineOf(starts, i);

    function scanValue() {
      if (owed > 0) {
        owed -= 1;
        return { text: repeated, line: lineAt(pos) };
      }
      let value = '';
      let repeating = false;
      let line = lineAt(pos);
      for (;;) {
        if (pos >= text.length) return value === '' ? { end: true } : { text: value, line };
        const c = text[pos++];
        if (c === '\r' || c === '\n') {
          if (c === '\r' && text[pos] === '\n') pos++;
          if (value === '' && owed === 0) { line = lineAt(pos); continue; }
          lastSeparator = 'blank';
          break;
        }
        if (c === ' ' || c === '\t') {
          if (value === '' && owed === 0) continue;
          lastSeparator = 'blank';
          break;
        }
        if (c === ',') {
          if (value === '' && lastSeparator === 'blank' && owed === 0) { lastSeparator = 'comma'; continue; }
          lastSeparator = 'comma';
          break;
        }
        if (c === '/') { lastSeparator = 'slash'; break; }
        if (c === '*' && !repeating) {
          const r = Number(value);
          if (!(r >= 1)) return { end: true };
          owed = r - 1;
          repeating = true;
          value = '';
          continue;
        }
        value += c;
      }
      if (repeating) repeated = value === '' ? null : value;
      return { text: value === '' ? null : value, line };
    }

    for (let i = 0; i < count; i++) {
      if (lastSeparator === 'slash' && owed === 0) { values.push({ text: null, skipped: true }); continue; }
      const v = scanValue();
      if (v.end) return { values, next: text.length, end: true };
      values.push(v);
    }
    // Unless the last value ended with its line, the rest of that line is dropped.
    if (/[\r\n]/.test(text[pos - 1] || '')) return { values, next: pos, dropped: '', droppedLine: 0 };
    const lineEnd = text.indexOf('\n', pos);
    const next = lineEnd < 0 ? text.length : lineEnd + 1;
    const dropped = text.slice(pos, lineEnd < 0 ? text.length : lineEnd).replace(/\r$/, '');
    return { values, next, dropped, droppedLine: lineAt(pos) };
  }

  /// The requests of a run on the answers, in the program's order: the type
  /// question asked again until it reads 1 or 2.
  function requests(text, readInteger) {
    const starts = lineStarts(text);
    const out = [];
    let pos = 0;
    let actuator = null;
    const asked = (kind) => questions.filter((q) => !q.actuator || q.actuator === kind);
    let list = asked('cylinder');
    for (let i = 0; i < list.length && pos < text.length; i++) {
      const q = list[i];
      const names = q.fields ? q.fields.map((f) => f.name) : [q.choice === 'actuator' ? '#type' : '#mode'];
      const r = scanRequest(text, starts, pos, names.length);
      out.push({ question: q, number: i + 1, names, ...r });
      if (r.end) break;
      pos = r.next;
      if (q.choice === 'actuator') {
        const answer = r.values[0].text === null ? 0 : readInteger(r.values[0].text);
        if (answer !== 1 && answer !== 2) { if (answer === null) break; i--; continue; }
        actuator = answer === 2 ? 'motor' : 'cylinder';
        list = asked(actuator);
      }
    }
    return out;
  }

  /// The warnings for the answers: one for every line where a digit, a comma
  /// and a digit meet, with what each question reads from it. readReal and
  /// readInteger give the value the program reads from a value text, or null
  /// when it does not read. What a question reads is { value } (written by
  /// `format`), or the words' key of an empty value or of one that does not read.
  function commaWarnings(text, readReal, readInteger, format) {
    if (!/\d,\d/.test(text)) return [];
    const lines = text.split('\n');
    const all = requests(text, readInteger);
    const warnings = [];
    lines.forEach((line, index) => {
      if (!/\d,\d/.test(line)) return;
      const n = index + 1;
      const reads = [];
      let dropped = '';
      for (const r of all) {
        r.values.forEach((v, k) => {
          if (v.line !== n || v.skipped) return;
          const value = v.text === null ? null : (r.question.choice ? readInteger(v.text) : readReal(v.text));
          reads.push({ question: r.question, number: r.number, name: r.names[k],
            read: v.text === null ? { key: 'paste.read-empty' } : value === null ? { key: 'paste.read-not', text: v.text }
              : { value: format(value) } });
        });
        if (r.droppedLine === n && r.dropped && r.dropped.trim()) dropped = r.dropped.trim();
      }
      warnings.push({ line: n, text: line.replace(/\r$/, ''), reads, dropped });
    });
    return warnings;
  }

  return { commaWarnings, requests };
}
window.hydroPasteCheck = hydroPasteCheckOf();
