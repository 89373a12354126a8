// Answers that end a run with each kind of fault, at different stages. Those
// built on an example file change only the named answer line of it.
import { example } from './programs.mjs';

/// The example's answers with answer line `index` (from 0) replaced.
export function withAnswer(name, index, answer) {
  const lines = example(name).toString('latin1').split('\n');
  lines[index] = answer;
  return Buffer.from(lines.join('\n'), 'latin1');
}

/// The example's answers up to, not including, answer line `index`.
export function cutBefore(name, index) {
  return Buffer.from(example(name).toString('latin1').split('\n').slice(0, index).join('\n') + '\n', 'latin1');
}

export const faultRuns = [
  { name: 'zero pressure: division in the pump table', answers: withAnswer('motor', 0, '0') },
  { name: 'malformed real before the report opens', answers: Buffer.from('1.5.3\n') },
  { name: 'real beyond single precision', answers: Buffer.from('1E39\n') },
  { name: 'point in the type answer', answers: withAnswer('motor', 1, '1.') },
  { name: 'radix base out of range', answers: withAnswer('motor', 1, '40#1') },
  { name: 'second # in an integer', answers: withAnswer('motor', 1, '16#1#2') },
  { name: 'integer too large', answers: withAnswer('motor', 1, '2147483648') },
  { name: 'repeat count 0', answers: withAnswer('motor', 2, '0*1 2') },
  { name: 'second repeat count', answers: withAnswer('motor', 2, '2*3*4') },
  { name: 'bracketed value', answers: withAnswer('motor', 3, '(1 2)') },
  { name: 'value longer than the reader keeps', answers: withAnswer('motor', 4, '1' + '0'.repeat(300)) },
  { name: 'end of input after a rejected type answer', answers: Buffer.from('16\n3\n2\n') },
  { name: 'line ending in Ctrl-Z', answers: withAnswer('motor', 2, '0.5 10\x1a') },
  { name: 'end of input at the line lengths', answers: cutBefore('motor', 8) },
  { name: 'negative line speed: square root', answers: withAnswer('motor', 5, '-1.2 4 2') },
  { name: 'useful power beyond single precision', answers: withAnswer('cylinder', 2, '3e38 10') },
  { name: 'zero tube diameter', answers: withAnswer('motor', 6, '0 28 40') },
  { name: 'zero viscosity', answers: withAnswer('cylinder', 7, '900 0') },
  { name: 'losses above the pressure: square root in a cylinder row', answers: withAnswer('cylinder', 0, '0.05') },
  { name: 'zero motor shaft frequency', answers: withAnswer('motor', 2, '0.5 0') },
  { name: 'mode answer with a point', answers: withAnswer('cylinder', 10, '4.') },
];
