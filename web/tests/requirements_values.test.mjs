// The requirements the page hands to the module as plain values, against the
// native --design reading the same requirements as JSON: the same design's
// answers, or the same refusal in the same words, for every kind of member
// (numbers with their bands, a whole number, the names), the defaults of the
// members left out, and every way a member is refused.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { loadHydrodrive } from '../module.mjs';
import { cp866Spelling, exampleRequirements, nativeDesign, pageDir, repo } from './programs.mjs';

const hydrodrive = await loadHydrodrive(path.join(pageDir, 'hydrodrive.js'));

const { cylinder, motor } = exampleRequirements;
const pushing = { ...cylinder, p: 16, mode: 'pushing', f: 30, v: 0.2 };
const without = (r, ...names) => Object.fromEntries(Object.entries(r).filter(([k]) => !names.includes(k)));

// [name, requirements, the native status: 0 a design, 1 refused, 3 none meets the load].
const kCases = [
  ['the cylinder example', cylinder, 0],
  ['the motor example', motor, 0],
  ['a pushing cylinder with its stroke, fixed at both ends, a tank and a suction height',
    { ...pushing, stroke: 0.5, mounting: 'fixed-fixed', tank: 5000, suctionHeight: -0.5 }, 0],
  ['the defaults of kzu, kzc, nob, rpm, mode and mounting', without(cylinder, 'kzu', 'kzc', 'nob', 'rpm', 'mode', 'mounting'), 0],
  ['the motor without a pressure, chosen by the load', without(motor, 'p'), 0],
  ['decimals the reader rounds to binary32', { ...cylinder, v: 0.123456789, nyu: 33.3, lhp: 5.55e0 }, 0],
  ['a force beyond the largest pump', { ...cylinder, p: 2.5, f: 90000, v: 5 }, 3],
  // The design options decide: a tank too small for the heat, a pump too high
  // above the oil, a long stroke that only a rod fixed at both ends holds.
  ['a pushing cylinder on a 200 l tank', { ...pushing, tank: 200 }, 3],
  ['a pushing cylinder 4 m above the oil', { ...pushing, suctionHeight: 4 }, 3],
  ['a stroke of 1.5 m fixed at one end only', { ...pushing, stroke: 1.5, mounting: 'fixed-free' }, 3],
  ['a stroke of 3 m fixed at both ends', { ...pushing, stroke: 3, mounting: 'fixed-fixed' }, 0],
  // Each band at and beyond its ends.
  ['a density under its band', { ...cylinder, rg: 100 }, 1],
  // At the reader's low end it is read, and the density check then finds no design.
  ['a density at its low end', { ...cylinder, rg: 500 }, 3],
  ['a density over its band', { ...motor, rg: 2000.5 }, 1],
  ['a viscosity under its band', { ...cylinder, nyu: 0.4 }, 1],
  ['a zero force, the open end', { ...cylinder, f: 0 }, 1],
  ['a negative speed', { ...cylinder, v: -0.1 }, 1],
  ['a speed over 10 m/s', { ...cylinder, v: 11 }, 1],
  ['a torque over its band', { ...motor, m: 1e21 }, 1],
  ['a zero shaft speed', { ...motor, nm: 0 }, 1],
  ['kzu under 1', { ...cylinder, kzu: 0.9 }, 1],
  ['kzc over 5', { ...motor, kzc: 6 }, 1],
  ['an efficiency over 1', { ...cylinder, nob: 1.5 }, 1],
  ['a zero suction line', { ...cylinder, lbc: 0 }, 1],
  ['a pressure line over 1000 m', { ...cylinder, lhp: 1001 }, 1],
  ['a negative drain line', { ...motor, lcl: -3 }, 1],
  ['a negative sum of resistances', { ...cylinder, kmhp: -1 }, 1],
  ['a drain resistance over its band', { ...cylinder, kmcl: 1e4 }, 1],
  ['a pressure under 0.1 MPa', { ...cylinder, p: 0.05 }, 1],
  ['a pressure over 250 MPa', { ...motor, p: 320 }, 1],
  ['a driving speed under its band', { ...cylinder, rpm: 50 }, 1],
  ['a driving speed not whole', { ...cylinder, rpm: 1450.5 }, 1],
  ['a zero stroke', { ...cylinder, stroke: 0 }, 1],
  ['a suction height over 10 m', { ...cylinder, suctionHeight: 12 }, 1],
  ['a zero tank', { ...motor, tank: 0 }, 1],
  // Members missing, misplaced, of the wrong kind or unknown.
  ['no density', without(cylinder, 'rg'), 1],
  ['no load', without(motor, 'm'), 1],
  ['no actuator', without(cylinder, 'actuator'), 1],
  ['an actuator no drive has', { ...cylinder, actuator: 'pump' }, 1],
  ['a cylinder member for a motor', { ...motor, stroke: 1 }, 1],
  ['a motor member for a cylinder', { ...cylinder, nm: 10 }, 1],
  ['a mode no cylinder has', { ...cylinder, mode: 'both' }, 1],
  ['a mounting no cylinder has', { ...cylinder, mounting: 'welded' }, 1],
  ['a mode as a number', { ...cylinder, mode: 1 }, 1],
  ['a number as a name', { ...cylinder, f: '50' }, 1],
  ['a number that is not finite', { ...cylinder, f: NaN }, 1],
  ['a number as a boolean', { ...cylinder, nyu: true }, 1],
  ['a member that is an object', { ...cylinder, lbc: { m: 1 } }, 1],
  ['a member that is an array', { ...motor, kmhp: [1, 2] }, 1],
  ['a member that is no requirement', { ...cylinder, lhb: 5 }, 1],
];

/// Asserts the module's outcome of the requirements the same as --design's:
/// the same design's answers, or none and the same refusal in both languages,
/// or none and the same words why no design meets them. `status`, when given,
/// is the native status the case expects. Returns the native status.
function assertSame(name, requirements, status = undefined) {
  const native = nativeDesign(requirements);
  if (status !== undefined) assert.equal(native.status, status, `${name}: native --design's status: ${native.said.join(' / ')}`);
  const got = hydrodrive.proposeDesign(requirements);
  if (native.status === 0) {
    assert.equal(got.answers, native.answers, `${name}: the design's answers`);
  } else if (native.status === 1) {
    assert.equal(got.answers, null, name);
    assert.equal(cp866Spelling(got.whyNotEn), native.said[0], `${name}: the refusal`);
    assert.equal(cp866Spelling(got.whyNotRu), `Требования не прочитаны: ${native.said[0]}`, `${name}: the refusal, in Russian`);
  } else {
    assert.equal(got.answers, null, name);
    assert.deepEqual([got.whyNotRu, got.whyNotEn].map(cp866Spelling), native.said.slice(0, 2), `${name}: why no design`);
  }
  return native.status;
}

test('the module reads the requirements as --design reads them: the same design or the same words', () => {
  for (const [name, requirements, status] of kCases) assertSame(name, requirements, status);
});

// Every member of the requirements' schema, at each end of its band and just
// beyond it, and left out: so that a band, an open end, a default or a
// member that the module reads otherwise than --design is found whichever it is.
test('every member of the schema, at and beyond the ends of its band and left out, read as --design reads it', () => {
  const schema = JSON.parse(fs.readFileSync(path.join(repo, 'doc', 'requirements.schema.json'), 'utf8'));
  const motorOnly = ['m', 'nm'];
  const cylinderOnly = ['f', 'v', 'mode', 'stroke', 'mounting'];
  const statuses = {};
  for (const [member, rule] of Object.entries(schema.properties)) {
    const base = motorOnly.includes(member) ? motor : cylinder;
    const values = [];
    if (rule.type === 'number' || rule.type === 'integer') {
      const step = rule.type === 'integer' ? 1 : 0.001;
      const low = rule.minimum ?? rule.exclusiveMinimum;
      values.push(low, low - step, rule.maximum, rule.maximum + step, rule.maximum * 10);
      if (rule.type === 'integer') values.push(low + 0.5);
    } else {
      values.push(...rule.enum, 'none of them', 7);
    }
    for (const value of values) {
      const name = `${member} = ${JSON.stringify(value)}`;
      const status = assertSame(name, { ...base, [member]: value });
      statuses[status] = (statuses[status] || 0) + 1;
    }
    assertSame(`${member} left out`, without(base, member));
    // A member of one actuator's given for the other.
    if (motorOnly.includes(member)) assertSame(`${member} for a cylinder`, { ...cylinder, [member]: base[member] });
    if (cylinderOnly.includes(member)) assertSame(`${member} for a motor`, { ...motor, [member]: values[0] });
  }
  // The ends themselves were read (a design or none that meets them), what lies beyond refused.
  assert.ok(statuses[0] > 0 && statuses[1] > 0, JSON.stringify(statuses));
});

test('what is not an object of members is refused in words', () => {
  for (const given of [null, undefined, 5, 'cylinder', [cylinder]]) {
    const got = hydrodrive.proposeDesign(given);
    assert.equal(got.answers, null, String(given));
    assert.equal(got.whyNotEn, 'the requirements are an object of members', String(given));
  }
});
