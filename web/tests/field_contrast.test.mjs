// The border of every field a user types in or chooses from (text inputs,
// lists, text boxes) stands out at least 3:1 against the colours beside it,
// outside and inside (WCAG 2.1, 1.4.11 non-text contrast), in the fresh page,
// with stale results, with a field that does not read, after a fault run and
// in print; and a focused field shows a ring of 3:1 against the page. axe-core
// does not check borders: the colours are worked out here from the computed
// styles, with the relative luminance and contrast ratio of WCAG 2.1, the
// ancestors' backgrounds laid under, their filters and opacity applied. Run
// directly (not under --test): without Chromium it ends with status 77, which
// CTest counts as skipped.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { fieldAt, openPage, pageSuite, runForm, typeInto } from './page_driver.mjs';

const suite = pageSuite();

/// WCAG 2.1's relative luminance of an sRGB colour [r, g, b] (0 to 255).
function luminance([r, g, b]) {
  const linear = (c) => {
    const s = c / 255;
    return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

/// WCAG 2.1's contrast ratio of two colours, the lighter over the darker.
function contrast(a, b) {
  const [x, y] = [luminance(a), luminance(b)];
  return (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05);
}

// Worked by hand: white is L = 1, black L = 0, so 21:1; the grey #777777
// (s = 0.4667, ((s + 0.055) / 1.055)^2.4 = 0.1845) gives 1.05 / 0.2345 = 4.48:1.
test('the luminance and the contrast ratio are WCAG 2.1\'s', () => {
  assert.equal(contrast([255, 255, 255], [0, 0, 0]), 21);
  assert.equal(contrast([0x77, 0x77, 0x77], [255, 255, 255]).toFixed(2), '4.48');
  assert.equal(contrast([255, 255, 255], [0x77, 0x77, 0x77]).toFixed(2), '4.48');
  // The old border #c9ced6 on white, the 1.58:1 that the page was found at.
  assert.equal(contrast([0xc9, 0xce, 0xd6], [255, 255, 255]).toFixed(2), '1.58');
});

/// The colours as seen, worked out in the page from the computed styles: for
/// each field shown, its four borders, its fill and the backdrop outside it,
/// as opaque sRGB [r, g, b] (an effect that is not worked out here is named,
/// so that it fails rather than passes unseen); with `focus`, the ring of
/// each field focused as from the keyboard.
async function fieldColours(page, focus) {
  if (focus) await page.keyboard.press('Tab'); // the keyboard's focus, which shows the ring
  return page.evaluate((withFocus) => {
    const parse = (text) => {
      const m = /^rgba?\((\d+(?:\.\d+)?), (\d+(?:\.\d+)?), (\d+(?:\.\d+)?)(?:, (\d*\.?\d+))?\)$/.exec(text);
      if (!m) throw new Error(`a colour not worked out here: ${text}`);
      return [Number(m[1]), Number(m[2]), Number(m[3]), m[4] === undefined ? 1 : Number(m[4])];
    };
    // Source-over compositing of a colour with alpha over another.
    const over = ([r, g, b, a], [R, G, B, A]) => {
      const out = a + A * (1 - a);
      if (out === 0) return [0, 0, 0, 0];
      const mix = (c, C) => (c * a + C * A * (1 - a)) / out;
      return [mix(r, R), mix(g, G), mix(b, B), out];
    };
    // The grayscale filter (Filter Effects 1, its matrix, on the sRGB values as Chromium applies it).
    const grayscale = (s, [r, g, b, a]) => {
      const t = 1 - s;
      return [
        (0.2126 + 0.7874 * t) * r + (0.7152 - 0.7152 * t) * g + (0.0722 - 0.0722 * t) * b,
        (0.2126 - 0.2126 * t) * r + (0.7152 + 0.2848 * t) * g + (0.0722 - 0.0722 * t) * b,
        (0.2126 - 0.2126 * t) * r + (0.7152 - 0.7152 * t) * g + (0.0722 + 0.9278 * t) * b, a];
    };
    // What an element's own group does to what it paints: its filter, then its opacity.
    const effects = (style, colour) => {
      let c = colour;
      if (style.filter !== 'none') {
        const m = /^grayscale\((\d*\.?\d+)\)$/.exec(style.filter);
        if (!m) throw new Error(`a filter not worked out here: ${style.filter}`);
        c = grayscale(Number(m[1]), c);
      }
      return [c[0], c[1], c[2], c[3] * Number(style.opacity)];
    };
    // A colour painted inside `e` (after its own effects) as seen on the
    // screen: each ancestor's background laid under, its effects applied, and
    // at last the canvas, which is white.
    const seen = (e, colour) => {
      let c = colour;
      for (let a = e.parentElement; a; a = a.parentElement) {
        const style = getComputedStyle(a);
        if (style.backgroundImage !== 'none' && a !== document.documentElement) {
          throw new Error(`a background image not worked out here: ${a.tagName}#${a.id}`);
        }
        c = effects(style, over(c, parse(style.backgroundColor)));
      }
      return over(c, [255, 255, 255, 1]).slice(0, 3).map((x) => Math.round(x));
    };
    const fields = [...document.querySelectorAll('input, select, textarea')]
      .filter((e) => !['radio', 'checkbox', 'file', 'hidden'].includes(e.type))
      .filter((e) => e.getClientRects().length && e.offsetWidth > 0 && getComputedStyle(e).visibility === 'visible');
    return fields.map((e) => {
      const style = getComputedStyle(e);
      const fill = parse(style.backgroundColor);
      const sides = ['Top', 'Right', 'Bottom', 'Left'].map((side) => {
        const width = parseFloat(style[`border${side}Width`]);
        const none = style[`border${side}Style`] === 'none' || style[`border${side}Style`] === 'hidden' || width === 0;
        // The fill is under the border unless it is clipped to the padding.
        const under = style.backgroundClip === 'border-box' ? fill : [0, 0, 0, 0];
        return none ? null : seen(e, effects(style, over(parse(style[`border${side}Color`]), under)));
      });
      const out = {
        field: `${e.tagName.toLowerCase()}#${e.id || e.name || '?'}`,
        sides,
        fill: seen(e, effects(style, fill)),
        outside: seen(e, [0, 0, 0, 0]),
      };
      if (withFocus) {
        e.focus();
        const focused = getComputedStyle(e);
        out.ring = {
          shown: e.matches(':focus-visible'),
          style: focused.outlineStyle,
          width: parseFloat(focused.outlineWidth),
          offset: parseFloat(focused.outlineOffset),
          colour: focused.outlineStyle === 'none' ? null : seen(e, effects(focused, parse(focused.outlineColor))),
        };
        e.blur();
      }
      return out;
    });
  }, focus);
}

// The states the page is seen in: fresh, results made stale by a field typed
// after the run, a field whose value does not read, a run stopped by a fault
// (GH in cm³, 32, stops on M6201), and the printed results of a run (the
// form is not printed: what is printed of the fields, if any, is checked). A
// state names the fields it must at least show, so that none passes empty.
const kStates = [
  { name: 'fresh', width: 1280, make: async () => {}, shows: ['textarea#project-note', 'select#example'] },
  { name: 'fresh on a phone', width: 360, make: async () => {}, shows: ['input#project-name'] },
  { name: 'stale', width: 1280, make: async (page) => {
    await runForm(page);
    await typeInto(page, await fieldAt(page, 'load', 0), '51');
    assert.equal(await page.$eval('#results', (e) => e.dataset.stale), 'true');
  }, shows: ['select#chosen-fi'] },
  { name: 'a field that does not read', width: 1280, make: async (page) => {
    const field = await fieldAt(page, 'load', 1);
    await typeInto(page, field, '0.1.2');
    assert.equal(await page.$eval(field, (e) => e.getAttribute('aria-invalid')), 'true');
  }, shows: [] },
  { name: 'fault', width: 1280, make: async (page) => {
    await typeInto(page, await fieldAt(page, 'pump', 0), '32');
    await runForm(page);
    assert.equal(await page.$eval('#fault', (e) => e.hidden), false);
  }, shows: ['select#example'] },
  { name: 'print', width: 1280, print: true, make: async (page) => {
    await runForm(page);
    await page.emulateMediaType('print');
  }, shows: [] },
];

for (const s of kStates) {
  test(`every field's border is 3:1 against its surroundings, and its focus ring shows: ${s.name}`, async (t) => {
    const page = await openPage(suite.browser, s.width);
    await s.make(page);
    const fields = await fieldColours(page, !s.print);
    const names = fields.map((f) => f.field);
    for (const want of s.shows) assert.ok(names.includes(want), `${s.name}: ${want} is among the fields shown: ${names}`);
    const weak = [];
    let weakest = Infinity;
    for (const f of fields) {
      f.sides.forEach((side, k) => {
        if (side === null) return weak.push(`${f.field}: no border on side ${k}`);
        const ratio = Math.min(contrast(side, f.outside), contrast(side, f.fill));
        weakest = Math.min(weakest, ratio);
        if (ratio < 3) weak.push(`${f.field}: border rgb(${side}) ${ratio.toFixed(2)}:1 against rgb(${f.outside}) outside, rgb(${f.fill}) inside`);
      });
      if (!f.ring) continue;
      const r = f.ring;
      if (!r.shown || r.style === 'none' || r.width < 2 || r.offset < 0) {
        weak.push(`${f.field}: focus ring ${JSON.stringify(r)}`);
      } else if (contrast(r.colour, f.outside) < 3) {
        weak.push(`${f.field}: focus ring rgb(${r.colour}) ${contrast(r.colour, f.outside).toFixed(2)}:1 against rgb(${f.outside})`);
      }
    }
    t.diagnostic(`${fields.length} fields, the weakest border ${weakest.toFixed(2)}:1`);
    assert.deepEqual(weak, [], `${s.name}: ${fields.length} fields`);
    await page.close();
  });
}
