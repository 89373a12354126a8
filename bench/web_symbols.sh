#!/bin/sh
# Links the page's module once more, as the build links it, with a symbol map
# beside it, for bench/web_sections.py to split the code by part and function:
#   bench/web_symbols.sh [BUILD-WEB-DIR [OUT-DIR]]   (default: build-web, BUILD-WEB-DIR/symbols)
#   bench/web_sections.py OUT-DIR/hydrodrive.wasm OUT-DIR/hydrodrive.js.symbols
set -eu
dir=$(cd "${1:-build-web}" && pwd)
out=${2:-$dir/symbols}
mkdir -p "$out"
out=$(cd "$out" && pwd)
cd "$dir/web"
link=$(cat CMakeFiles/hydrodrive_web.dir/link.txt)
case "$link" in
  *" -o linked/hydrodrive.js "*) ;;
  *) echo "web_symbols.sh: the link command names no linked/hydrodrive.js" >&2; exit 1 ;;
esac
eval "$(printf '%s\n' "$link" | sed "s| -o linked/hydrodrive.js | -o $out/hydrodrive.js --emit-symbol-map |")"
echo "$out/hydrodrive.wasm $out/hydrodrive.js.symbols"
