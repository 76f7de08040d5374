#!/usr/bin/env python3
"""Fills the translation catalogues (language_*.ts, update_*.ts) from phrases.txt.

phrases.txt holds blocks of one English source text and its translations:

    = Do you want to leave?
    de = Möchten Sie ... ?
    fr = ...

"[Context]" on a line of its own limits the following blocks to that context until the next
"[*]" (any context). Context-specific blocks win over general ones. In source texts and
translations "\\n" stands for a line break. A translation of a text with a count (%n) may give
its plural forms in the catalogue's order, separated by " || "; the last one serves any further
form. Language keys are the catalogues' suffixes
(ae cn da du en fr de gr it jp no pr ru sp sw tk).

Only unfinished messages are filled, so translations edited in the .ts files stay; --force
refills every message that the table knows. The .ts files remain the source of truth.
update-catalogues.sh runs this helper after lupdate, so the table is applied on every refresh.

usage: fill-translations.py [--force] [--missing]
"""
import os
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
SUFFIXES = "ae cn da du en fr de gr it jp no pr ru sp sw tk".split()


def unescape(text):
    return text.replace("\\n", "\n")


def read_table(path):
    table = {}  # (context or "*", source) -> {suffix: text}
    context = "*"
    source = None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if line.startswith("[") and line.endswith("]"):
                context = line[1:-1] or "*"
                continue
            if line.startswith("= "):
                source = unescape(line[2:])
                table.setdefault((context, source), {})
                continue
            key, sep, text = line.partition(" = ")
            key = key.strip()
            if not sep or key not in SUFFIXES or source is None:
                sys.exit(f"{path}:{number}: cannot read this line")
            table[(context, source)][key] = unescape(text)
    return table


def fill(ts_path, suffix, table, force):
    tree = ET.parse(ts_path)
    filled, missing = 0, []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("obsolete", "vanished"):
                continue
            done = translation.get("type") != "unfinished"
            if done and not force:
                continue
            entry = table.get((name, source)) or table.get(("*", source)) or {}
            text = entry.get(suffix)
            if text is None:
                if not done and suffix != "en":
                    missing.append(f"{name}: {source!r}")
                continue
            if message.get("numerus") == "yes":
                forms = translation.findall("numerusform") or [ET.SubElement(translation, "numerusform")]
                given = text.split(" || ")
                for index, form in enumerate(forms):
                    form.text = given[min(index, len(given) - 1)]
            else:
                translation.text = text.split(" || ")[0]
            translation.attrib.pop("type", None)
            filled += 1
    if not filled:
        return filled, missing
    with open(ts_path, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)
        f.write(b"\n")
    return filled, missing


def main():
    force = "--force" in sys.argv
    show_missing = "--missing" in sys.argv
    table = read_table(os.path.join(HERE, "phrases.txt"))
    for kind in ("language", "update"):
        for suffix in SUFFIXES:
            path = os.path.join(HERE, f"{kind}_{suffix}.ts")
            if not os.path.exists(path):
                continue
            filled, missing = fill(path, suffix, table, force)
            print(f"{kind}_{suffix}.ts: {filled} filled, {len(missing)} untranslated")
            if show_missing:
                for m in missing:
                    print("    " + m)


if __name__ == "__main__":
    main()
