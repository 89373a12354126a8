// Loads the WebAssembly build of hydrodrive under Node.
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const require = createRequire(import.meta.url);
const here = path.dirname(fileURLToPath(import.meta.url));

/// The built module: the file HYDRODRIVE_MODULE names, else the one the
/// documented build writes (build-web/page/hydrodrive.js).
export function modulePath() {
  return process.env.HYDRODRIVE_MODULE || path.join(here, '..', 'build-web', 'page', 'hydrodrive.js');
}

/// The module's calls: run, checkValue, utf8Of and version.
export async function loadHydrodrive(file = modulePath()) {
  const create = require(path.resolve(file));
  return create();
}
