#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
r"""Fills the Qt Linguist files in i18n/ from the translation memories.

Each language's memory, i18n/memory/<ABBR>.tsv, holds one row per English source text:
"source<TAB>translation", or for a text with %n "source<TAB>form 1<TAB>form 2[<TAB>form 3]"
(a backslash is written \\, a tab \t, a line break \n). Every message of
i18n/ambrel-q7.<ABBR>.ts whose source is in the memory gets that translation and is
finished; the others are left empty and unfinished (the program then shows the English),
and are listed on stdout. i18n/untranslated-sources.tsv lists every source that at least
one memory lacks ("source<TAB>contexts<TAB>plural", plural is "yes" or "no").

The English file (ENU) gets every source as its own translation, so that choosing English
after another language brings the built-in texts back.

Usage: fill-translations.py [--check] [--quiet]
  --check  exit with status 1 when any message is left untranslated
  --quiet  print only the counts, not the untranslated sources
"""

import os
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
I18N = os.path.join(ROOT, "i18n")
MEMORY = os.path.join(I18N, "memory")

# Abbreviation (as the program names the files), the .ts language, plural forms in Qt's order.
LANGUAGES = [
    ("DEU", "de_DE", 2),
    ("FRA", "fr_FR", 2),
    ("ITA", "it_IT", 2),
    ("PLK", "pl_PL", 3),
    ("SRL", "sr_Latn_RS", 3),
]
ENGLISH = ("ENU", "en", 2)


def ts_path(abbr):
    return os.path.join(I18N, "ambrel-q7.%s.ts" % abbr)


def unescape(field):
    out = []
    i = 0
    while i < len(field):
        c = field[i]
        if c == "\\" and i + 1 < len(field):
            nxt = field[i + 1]
            if nxt in ("\\", "t", "n"):
                out.append({"\\": "\\", "t": "\t", "n": "\n"}[nxt])
                i += 2
                continue
        out.append(c)
        i += 1
    return "".join(out)


def escape(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def read_memory(abbr, problems):
    """source -> list of forms (one for plain texts)."""
    memory = {}
    path = os.path.join(MEMORY, abbr + ".tsv")
    if not os.path.exists(path):
        return memory
    with open(path, encoding="utf-8", newline="\n") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n").rstrip("\r")
            if not line:
                continue
            fields = [unescape(x) for x in line.split("\t")]
            if len(fields) < 2:
                problems.append("%s.tsv:%d: no translation" % (abbr, number))
                continue
            source, forms = fields[0], fields[1:]
            if source in memory:
                problems.append("%s.tsv:%d: %r is there twice" % (abbr, number, source))
                continue
            memory[source] = forms
    return memory


class Message:
    def __init__(self, element):
        self.source = element.findtext("source") or ""
        self.comment = element.findtext("comment")
        self.extracomment = element.findtext("extracomment")
        self.numerus = element.get("numerus") == "yes"

    def key(self):
        return (self.source, self.comment or "")


def read_catalog(path):
    """[(context, [Message])] as lupdate wrote them, contexts sorted, messages sorted."""
    tree = ET.parse(path)
    contexts = []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name") or ""
        messages = [Message(m) for m in context.iter("message")]
        messages.sort(key=Message.key)
        contexts.append((name, messages))
    contexts.sort(key=lambda c: c[0])
    return contexts


def xml_text(text):
    for c in text:
        if ord(c) < 0x20 and c not in "\n\t":
            raise SystemExit("control character %r in %r: not representable in a .ts file" % (c, text))
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


def write_ts(path, language, contexts, translate, forms_count):
    """translate(message) -> list of forms, or None when untranslated."""
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             '<TS version="2.1" language="%s">' % language]
    for name, messages in contexts:
        lines.append("<context>")
        lines.append("    <name>%s</name>" % xml_text(name))
        for m in messages:
            lines.append('    <message numerus="yes">' if m.numerus else "    <message>")
            lines.append("        <source>%s</source>" % xml_text(m.source))
            if m.comment:
                lines.append("        <comment>%s</comment>" % xml_text(m.comment))
            if m.extracomment:
                lines.append("        <extracomment>%s</extracomment>" % xml_text(m.extracomment))
            forms = translate(m)
            unfinished = "" if forms else ' type="unfinished"'
            if m.numerus:
                lines.append("        <translation%s>" % unfinished)
                for i in range(forms_count):
                    lines.append("            <numerusform>%s</numerusform>" % xml_text(forms[i] if forms else ""))
                lines.append("        </translation>")
            else:
                lines.append("        <translation%s>%s</translation>" % (unfinished, xml_text(forms[0] if forms else "")))
            lines.append("    </message>")
        lines.append("</context>")
    lines.append("</TS>")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main(argv):
    check = "--check" in argv
    quiet = "--quiet" in argv
    # Every language file holds the same messages (lupdate wrote them all in one run);
    # the English one is always there, so it is the catalogue.
    contexts = read_catalog(ts_path(ENGLISH[0]))
    total = sum(len(messages) for _, messages in contexts)
    problems = []

    abbr, language, forms_count = ENGLISH
    write_ts(ts_path(abbr), language, contexts, lambda m: [m.source] * (forms_count if m.numerus else 1), forms_count)

    missing_sources = {}  # source -> (contexts, numerus), in catalogue order
    left_total = 0
    for abbr, language, forms_count in LANGUAGES:
        memory = read_memory(abbr, problems)
        used = set()
        left = []

        def translate(m):
            forms = memory.get(m.source)
            if forms is None:
                return None
            used.add(m.source)
            wanted = forms_count if m.numerus else 1
            if len(forms) != wanted or any(not f for f in forms):
                problems.append("%s.tsv: %r needs %d non-empty form(s), has %d" % (abbr, m.source, wanted, len(forms)))
                return None
            return forms

        def translate_and_note(m, context):
            forms = translate(m)
            if forms is None:
                left.append(m.source)
                entry = missing_sources.setdefault(m.source, ([], m.numerus))
                if context not in entry[0]:
                    entry[0].append(context)
            return forms

        # write_ts asks message by message; the list wants each message's context.
        context_of = {}
        for name, messages in contexts:
            for m in messages:
                context_of[id(m)] = name
        write_ts(ts_path(abbr), language, contexts, lambda m: translate_and_note(m, context_of[id(m)]), forms_count)

        unused = [s for s in memory if s not in used]
        left_total += len(left)
        print("%s: %d of %d messages translated, %d left%s" % (
            abbr, total - len(left), total, len(left),
            ", %d memory rows match no source" % len(unused) if unused else ""))
        if not quiet:
            for source in dict.fromkeys(left):
                print("    " + escape(source))

    # Contexts and messages come sorted, so the list keeps one stable order.
    ordered = {}
    for name, messages in contexts:
        for m in messages:
            if m.source in missing_sources:
                ordered.setdefault(m.source)
    with open(os.path.join(I18N, "untranslated-sources.tsv"), "w", encoding="utf-8", newline="\n") as f:
        for source in ordered:
            names, numerus = missing_sources[source]
            f.write("%s\t%s\t%s\n" % (escape(source), " ".join(names), "yes" if numerus else "no"))
    print("%d sources are missing in at least one memory: i18n/untranslated-sources.tsv" % len(ordered))

    for p in dict.fromkeys(problems):
        print("problem: " + p, file=sys.stderr)
    if check and (left_total or problems):
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
