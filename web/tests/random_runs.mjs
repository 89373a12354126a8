// Answers made at random from the example files, the same on every run of the
// tests: some answer lines replaced by odd values, some runs cut short.
import { example } from './programs.mjs';

/// A small generator of repeatable pseudo-random numbers in [0, 1).
function generator(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/// Values that move a run off its usual path: zeros, signs, extremes, faults,
/// null values and repeat counts.
const oddValues = ['0', '-1', '1e30', '3e38', '1e-30', '0.0001', '1.5.3', 'x', '2*0', '/', ',', '', '16#1F', '1,5', '7'];

function randomValue(next) {
  if (next() < 0.5) return oddValues[Math.floor(next() * oddValues.length)];
  return (next() * 10 ** Math.floor(next() * 6 - 2)).toPrecision(1 + Math.floor(next() * 5));
}

/// `count` answer texts; run i is the same for every call.
export function randomRuns(count) {
  const runs = [];
  for (let i = 0; i < count; ++i) {
    const next = generator(0x5eed + i);
    const name = next() < 0.5 ? 'cylinder' : 'motor';
    const lines = example(name).toString('latin1').split('\n');
    for (let k = 0; k < lines.length; ++k) {
      if (next() < 0.15) lines[k] = Array.from({ length: 1 + Math.floor(next() * 3) }, () => randomValue(next)).join(' ');
    }
    const kept = next() < 0.2 ? lines.slice(0, Math.floor(next() * lines.length)) : lines;
    runs.push({ name: `random run ${i} (${name})`, answers: Buffer.from(kept.join('\n') + '\n', 'latin1') });
  }
  return runs;
}
