#!/usr/bin/env python3
"""A copyright file read as Debian's machine-readable format (DEP-5) reads it:
paragraphs of fields, continuation lines indented, empty lines inside a text
written " ."; a header with the format, the upstream name and its source;
Files paragraphs with their copyright and licence; every licence short name
given its text once, in its own field or a stand-alone License paragraph, and
every stand-alone paragraph used. The licences the package as a whole is under
are named in the header, and each source package of Built-Using is named in
the file. Prints one line a fault and exits 1 if there is any.

Usage: copyright_check.py COPYRIGHT-FILE LICENCE... [--built-using FIELD]
"""
import re
import sys

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
HEADER_FIELDS = {"Format", "Upstream-Name", "Upstream-Contact", "Source", "Disclaimer",
                 "Comment", "License", "Copyright", "Files-Excluded"}
FILES_FIELDS = {"Files", "Copyright", "License", "Comment"}
LICENSE_FIELDS = {"License", "Comment"}
FIELD = re.compile(r"^([!-9;-~][!-9;-~]*):(.*)$")  # a name of printable ASCII but the colon


def paragraphs(text, faults):
    """The file's paragraphs, each a dict of field name to its lines."""
    result, current, last = [], {}, None
    for number, line in enumerate(text.split("\n"), 1):
        if line == "":
            if current:
                result.append(current)
            current, last = {}, None
        elif line.strip() == "":
            faults.append(f"line {number}: blanks alone (an empty line in a text is ' .')")
        elif line[0] in " \t":
            if last is None:
                faults.append(f"line {number}: a continuation line with no field before it")
            else:
                current[last].append(line[1:])
        else:
            match = FIELD.match(line)
            if not match or match.group(1).startswith("-") or match.group(1).startswith("#"):
                faults.append(f"line {number}: neither a field nor a continuation: {line!r}")
                continue
            last = match.group(1)
            if last in current:
                faults.append(f"line {number}: the field {last} twice in a paragraph")
            current[last] = [match.group(2).strip()]
    if current:
        result.append(current)
    return result


def short_names(first_line):
    """The licence short names of a License field's first line."""
    return [name.strip() for name in re.split(r"\s+(?:and|or)\s+", first_line) if name.strip()]


def check(text, licences, built_using):
    faults = []
    if not text.endswith("\n"):
        faults.append("the file does not end with a line end")
    paras = paragraphs(text.rstrip("\n"), faults)
    if not paras:
        return faults + ["no paragraph"]
    header, rest = paras[0], paras[1:]
    for name in header.keys() - HEADER_FIELDS:
        faults.append(f"the header has the unknown field {name}")
    if header.get("Format", [""])[0] != FORMAT:
        faults.append(f"the header's Format is not {FORMAT}")
    for name in ("Upstream-Name", "Source"):
        if not "".join(header.get(name, [])).strip():
            faults.append(f"the header has no {name}")

    texts, used, stand_alone = {}, set(), []
    references = []  # (where, short name)
    if "License" in header:
        references += [("the header", n) for n in short_names(header["License"][0])]
        if len(header["License"]) > 1:
            faults.append("the header's License has a text: the header only names the licences")
    for index, para in enumerate(rest, 2):
        where = f"paragraph {index}"
        if "Files" in para:
            for name in para.keys() - FILES_FIELDS:
                faults.append(f"{where}: the unknown field {name} in a Files paragraph")
            for name in ("Copyright", "License"):
                if not "".join(para.get(name, [])).strip():
                    faults.append(f"{where}: a Files paragraph without {name}")
            if "License" in para:
                names = short_names(para["License"][0])
                if len(para["License"]) > 1 and len(names) == 1:
                    texts.setdefault(names[0], []).append(where)
                else:
                    references += [(where, n) for n in names]
        elif "License" in para:
            for name in para.keys() - LICENSE_FIELDS:
                faults.append(f"{where}: the field {name} in a stand-alone License paragraph")
            name = para["License"][0]
            if len(para["License"]) < 2:
                faults.append(f"{where}: the stand-alone licence {name} has no text")
            texts.setdefault(name, []).append(where)
            stand_alone.append((where, name))
        else:
            faults.append(f"{where}: neither a Files nor a License paragraph")

    for name, places in texts.items():
        if len(places) > 1:
            faults.append(f"the licence {name} has its text twice ({', '.join(places)})")
    for where, name in references:
        used.add(name)
        if name not in texts:
            faults.append(f"{where}: the licence {name} has no text")
    for where, name in stand_alone:
        if name not in used:
            faults.append(f"{where}: the stand-alone licence {name} is named nowhere")

    whole = set(short_names(header.get("License", [""])[0]))
    for name in licences:
        if name not in whole:
            faults.append(f"the header's License does not name {name}")
    flat = re.sub(r"\s+", " ", text)
    for package in re.findall(r"([a-z0-9][a-z0-9+.-]+) \(= [^)]*\)", built_using or ""):
        if f"source package {package}" not in flat:
            faults.append(f"the Built-Using source package {package} is not named")
    return faults


def main(argv):
    built_using = None
    if "--built-using" in argv:
        at = argv.index("--built-using")
        built_using = argv[at + 1]
        argv = argv[:at] + argv[at + 2:]
    with open(argv[1], encoding="utf-8") as f:
        text = f.read()
    faults = check(text, argv[2:], built_using)
    for fault in faults:
        print(f"copyright: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
