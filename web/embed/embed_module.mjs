// Makes the page's module script from the linker's script and WebAssembly:
// the WebAssembly, gzip-compressed, goes into the script in base64, and the
// whole is wrapped in one function, hydrodriveModule, whose own source text
// starts the module again in a worker (the page builds the worker from it).
// The linker's script is minified by terser first (the linker leaves its local
// names whole): its top-level names, createHydrodrive among them, stay.
//   node embed_module.mjs LINKED.js LINKED.wasm OUT.js
import fs from 'node:fs';
import zlib from 'node:zlib';
import { minify } from 'terser';

const [linked, wasm, out] = process.argv.slice(2);
const placeholder = '@HYDRODRIVE_WASM_GZIP_BASE64@';
const script = (await minify(fs.readFileSync(linked, 'utf8'), { compress: true, mangle: true })).code;
if (script.split(placeholder).length !== 2) throw new Error(`${linked}: the loader's placeholder is not there once`);
// The gzip header of zlib carries no time or name: the same bytes give the same script.
const packed = zlib.gzipSync(fs.readFileSync(wasm), { level: 9 }).toString('base64');
fs.writeFileSync(out, `// Made by the build: the hydrodrive module with its WebAssembly.
function hydrodriveModule() {
${script.replace(placeholder, () => packed)}
return createHydrodrive;
}
var createHydrodrive = hydrodriveModule();
if (typeof module === 'object' && module.exports) module.exports = createHydrodrive;
`);
