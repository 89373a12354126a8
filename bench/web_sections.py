#!/usr/bin/env python3
"""The WebAssembly module's sections, as linked and gzip-compressed, and with a
symbol map the code's bytes by part (the program's own, the libraries') and
its largest functions: where the module's size goes.

    bench/web_sections.py build-web/web/linked/hydrodrive.wasm [SYMBOLS [COUNT]]

SYMBOLS is the map that emscripten's --emit-symbol-map writes beside the
module: bench/web_symbols.sh links the module once more with it and names
that link's .wasm and map ("index:name" a line). That link's optimizer may
inline otherwise than the build's, so its functions are a guide to where the
code goes, not the build's own list.
"""
import gzip
import re
import subprocess
import sys

kSections = {0: 'custom', 1: 'type', 2: 'import', 3: 'function', 4: 'table', 5: 'memory', 6: 'global',
             7: 'export', 8: 'start', 9: 'element', 10: 'code', 11: 'data', 12: 'data count', 13: 'tag'}

# The parts a function's (mangled or plain) name tells, the first that matches:
# the program's design checks, its web entry, the rest of it, then the libraries.
kParts = [
    ('design checks and proposal', r'N2hd6design|hd::design'),
    ('web entry', r'N2hd3web|hd::web'),
    ('program core', r'N2hd|hd::'),
    ('JSON library', r'nlohmann'),
    ('fmt', r'N3fmt|fmt::'),
    ('embind', r'emscripten|embind'),
    ('C++ ABI and unwinding', r'cxxabi|__cxa|_Unwind|__gxx'),
    ('libc++', r'NSt3__2|std::__2|St3__2'),
    ('C library: printf, strtod, 128-bit floats',
     r'printf|pop_arg|fmt_fp|strto|floatscan|scanexp|shgetc|tf3$|tf2$|tfdf2|dftf2|fmodl|scalbnl|frexp'),
]


def part(name):
    for title, pattern in kParts:
        if re.search(pattern, name):
            return title
    return 'C library and the rest'


def leb(b, p):
    """An unsigned LEB128 number at p: (value, the offset after it)."""
    value, shift = 0, 0
    while True:
        byte = b[p]
        p += 1
        value |= (byte & 0x7f) << shift
        shift += 7
        if byte < 0x80:
            return value, p


def sections(wasm):
    p = 8
    while p < len(wasm):
        kind = wasm[p]
        size, p = leb(wasm, p + 1)
        yield kind, wasm[p:p + size]
        p += size


def imported_functions(body):
    """How many functions the import section brings (they come first in the index space)."""
    count, p = leb(body, 0)
    functions = 0
    for _ in range(count):
        for _ in range(2):  # module and field names
            n, p = leb(body, p)
            p += n
        kind = body[p]
        p += 1
        if kind == 0:
            functions += 1
            _, p = leb(body, p)
        elif kind == 1:  # table: element type, limits
            flags, p = leb(body, p + 1)
            _, p = leb(body, p)
            if flags & 1:
                _, p = leb(body, p)
        elif kind == 2:  # memory: limits
            flags, p = leb(body, p)
            _, p = leb(body, p)
            if flags & 1:
                _, p = leb(body, p)
        elif kind == 3:  # global: type, mutability
            p += 2
        elif kind == 4:  # tag: attribute, type
            _, p = leb(body, p + 1)
    return functions


def main():
    wasm = open(sys.argv[1], 'rb').read()
    names = {}
    if len(sys.argv) > 2:
        for line in open(sys.argv[2], encoding='utf-8'):
            index, name = line.rstrip('\n').split(':', 1)
            names[int(index)] = name
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 30
    imports, code = 0, None
    for kind, body in sections(wasm):
        print(f'{kSections.get(kind, kind):12} {len(body):8} bytes, {len(gzip.compress(body, 9)):7} gzip-compressed')
        if kind == 2:
            imports = imported_functions(body)
        if kind == 10:
            code = body
    if not names or code is None:
        return
    n, p = leb(code, 0)
    functions = []
    for i in range(n):
        size, p = leb(code, p)
        functions.append((size, names.get(imports + i, f'function {imports + i}')))
        p += size
    parts = {}
    for size, name in functions:
        parts[part(name)] = parts.get(part(name), 0) + size
    for title, size in sorted(parts.items(), key=lambda x: -x[1]):
        print(f'{size:8}  {title}')
    print()
    functions.sort(reverse=True)
    try:
        shown = subprocess.run(['c++filt'], input='\n'.join(f for _, f in functions[:count]),
                               capture_output=True, text=True, check=True).stdout.split('\n')
    except (OSError, subprocess.CalledProcessError):
        shown = [f for _, f in functions[:count]]
    for (size, _), name in zip(functions, shown):
        print(f'{size:8}  {name[:150]}')


main()
