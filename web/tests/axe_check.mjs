// axe-core in a page: the version the lock file pins, put into the page as an
// inline script, so that nothing is loaded from outside.
import fs from 'node:fs';
import { createRequire } from 'node:module';

let script = null;

/// axe-core's script, read once; throws where axe-core is not installed.
export function axeScript() {
  script ??= fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
  return script;
}

/// The serious and critical violations axe finds in the page as it is now,
/// each with its first elements and why they fail.
export async function violations(page) {
  await page.addScriptTag({ content: axeScript() });
  return page.evaluate(async () => {
    const found = await window.axe.run(document);
    return found.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id} (${v.nodes.length}): ` +
        v.nodes.slice(0, 3).map((n) => `${n.target.join(' ')}: ${n.failureSummary}`).join('; '));
  });
}
