#!/usr/bin/python3
"""Writes the Chinese texts of zh_texts.py into a Chinese .ts file that
lupdate has just brought up to date (see update.sh):
    fill_zh.py translations/orvaneqt_zh.ts
Every message gets the table's text and counts as finished; a message the
table lacks, or whose Chinese text drops or adds a placeholder, stays
unfinished (it shows in English) and is listed. Exit status 1 when any is."""
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from zh_texts import ZH, ZH_IN  # noqa: E402

PLACEHOLDER = re.compile(r"%(?:n|L?\d+)")


def chinese(context, source, comment):
    for key in ((context, source, comment), (context, source)):
        if key in ZH_IN:
            return ZH_IN[key]
    return ZH.get(source)


def escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


def element(tag, text, indent):
    return "%s<%s>%s</%s>\n" % (indent, tag, escape(text or ""), tag)


def main(path):
    root = ET.parse(path).getroot()
    out = ['<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n']
    attrs = "".join(' %s="%s"' % (k, escape(v)) for k, v in root.attrib.items())
    out.append("<TS%s>\n" % attrs)
    missing = []
    for context in root.findall("context"):
        name = context.findtext("name") or ""
        out.append("<context>\n" + element("name", name, "    "))
        for message in context.findall("message"):
            source = message.findtext("source") or ""
            comment = message.findtext("comment") or ""
            numerus = message.get("numerus") == "yes"
            text = chinese(name, source, comment)
            if text is not None and sorted(set(PLACEHOLDER.findall(text))) != sorted(set(PLACEHOLDER.findall(source))):
                missing.append("%s: %r: placeholders differ in %r" % (name, source, text))
                text = None
            elif text is None:
                missing.append("%s: %r%s" % (name, source, " (%s)" % comment if comment else ""))
            out.append('    <message%s>\n' % (' numerus="yes"' if numerus else ""))
            for child in message:
                if child.tag != "translation":
                    out.append(element(child.tag, child.text, "        "))
            state = "" if text is not None else ' type="unfinished"'
            if numerus:
                out.append("        <translation%s>\n" % state)
                out.append(element("numerusform", text, "            "))
                out.append("        </translation>\n")
            else:
                out.append('        <translation%s>%s</translation>\n' % (state, escape(text or "")))
            out.append("    </message>\n")
        out.append("</context>\n")
    out.append("</TS>\n")
    with open(path, "w", encoding="utf-8") as f:
        f.write("".join(out))
    for line in missing:
        print("%s: no Chinese text: %s" % (os.path.basename(path), line), file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
