#!/bin/sh
# The sizes of the built page (bench/web_sections.py splits the WebAssembly
# by section and function): the module script (with its compressed
# WebAssembly), the WebAssembly as linked, and the whole page folder.
#   bench/web_size.sh [BUILD-WEB-DIR]   (default: build-web)
set -eu
dir=${1:-build-web}
size() { wc -c < "$1" | tr -d ' '; }
echo "module script   $(size "$dir/page/hydrodrive.js") bytes (page/hydrodrive.js)"
echo "WebAssembly     $(size "$dir/web/linked/hydrodrive.wasm") bytes as linked, $(gzip -9n < "$dir/web/linked/hydrodrive.wasm" | wc -c | tr -d ' ') gzip-compressed"
echo "runtime script  $(size "$dir/web/linked/hydrodrive.js") bytes as linked"
total=0
for f in "$dir"/page/*; do total=$((total + $(size "$f"))); done
echo "page folder     $total bytes"
