#!/usr/bin/python3
"""Writes the .xlsx fixtures of the xlsx reader tests into this folder.

workbook.xlsx is written by openpyxl (Debian's python3-openpyxl); the others
are assembled from hand-written XML, since openpyxl writes neither inline
strings nor cached formula results, and the hostile files are damaged on
purpose. Run: /usr/bin/python3 make_fixtures.py (the system Python, which has openpyxl)
"""
import datetime
import os
import random
import struct
import zipfile

from openpyxl import Workbook
from openpyxl.chart import BarChart, Reference
from openpyxl.styles import Alignment, Color, Font, PatternFill

HERE = os.path.dirname(os.path.abspath(__file__))


def path(name):
    return os.path.join(HERE, name)


def workbook():
    wb = Workbook()
    ws = wb.active
    ws.title = "Spectra"
    # Used range B3:E6: rows 1-2 and column A stay empty.
    ws["B3"] = "sample"
    ws["C3"] = 4000.5
    ws["D3"] = 4002.25
    ws["E3"] = "octane"
    ws["B4"] = "S1"
    ws["C4"] = 0.123456789012345
    ws["D4"] = -1.5e-7
    ws["E4"] = 87
    ws["B5"] = "S2"
    ws["C5"] = 1e300
    # D5 left empty
    ws["E5"] = 88.5
    ws["B6"] = "Mélange 混合"
    ws["E6"] = True

    dates = wb.create_sheet("Dates")
    dates["A1"] = datetime.date(2020, 1, 31)          # number format 14
    dates["A1"].number_format = "mm-dd-yy"
    dates["A2"] = datetime.datetime(2021, 6, 15, 13, 45, 30)
    dates["A2"].number_format = "yyyy-mm-dd hh:mm:ss"
    dates["A3"] = datetime.time(6, 30)
    dates["A3"].number_format = "hh:mm"                # custom time
    dates["A4"] = datetime.datetime(1999, 12, 31, 18, 0)
    dates["A4"].number_format = "m/d/yy h:mm"          # number format 22
    dates["A5"] = 0.5
    dates["A5"].number_format = "0.00"                 # a number, not a date
    dates["A6"] = datetime.date(2019, 3, 4)
    dates["A6"].number_format = '[$-409]d"."mmm" "yyyy;@'
    dates["A7"] = 1.25
    dates["A7"].number_format = "[h]:mm:ss"            # elapsed time

    styled = wb.create_sheet("Styled")
    styled["A1"] = "bold"
    styled["A1"].font = Font(name="Arial", size=14, bold=True, color="FFFF0000")
    styled["A1"].fill = PatternFill("solid", fgColor="FFFFFF00")
    styled["A1"].alignment = Alignment(horizontal="center", vertical="bottom")
    styled["A2"] = 2
    styled["A2"].alignment = Alignment(horizontal="right", vertical="top")
    styled["A2"].fill = PatternFill("solid", fgColor="FF00B050")
    styled["A3"] = 3                                    # the default look
    styled["A4"] = "palette"                            # indexed and theme colours
    styled["A4"].font = Font(color=Color(indexed=10))
    styled["A4"].fill = PatternFill("solid", fgColor=Color(theme=4, tint=0.3999755851924192))

    chart = wb.create_chartsheet("Chart", 1)            # between the worksheets
    bar = BarChart()
    bar.add_data(Reference(styled, min_col=1, min_row=2, max_row=3))
    chart.add_chart(bar)

    wb.create_sheet("Empty")
    wb.save(path("workbook.xlsx"))


CONTENT_TYPES = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
</Types>"""
ROOT_RELS = """<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>"""
WORKBOOK = """<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<workbookPr date1904="{date1904}"/>
<sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets>
</workbook>"""
WORKBOOK_RELS = """<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
{shared}
</Relationships>"""
SHARED_REL = '<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="/xl/sharedStrings.xml"/>'
STYLES = """<?xml version="1.0" encoding="UTF-8"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>
<fills count="1"><fill><patternFill patternType="none"/></fill></fills>
<cellXfs count="2"><xf numFmtId="0" fontId="0" fillId="0"/><xf numFmtId="14" fontId="0" fillId="0" applyNumberFormat="1"/></cellXfs>
</styleSheet>"""
SHARED = """<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="2" uniqueCount="2">
<si><t>plain</t></si>
<si><r><t>rich </t></r><r><rPr><b/></rPr><t>text</t></r><rPh sb="0" eb="1"><t>PHONETIC</t></rPh></si>
</sst>"""


def sheet(rows, dimension="A1:XFD1048576"):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
            '<dimension ref="%s"/><sheetData>%s</sheetData></worksheet>' % (dimension, rows))


class FixedTimeZip(zipfile.ZipFile):
    """Entries with a fixed time, so that regenerating gives the same bytes."""

    method = zipfile.ZIP_DEFLATED

    def writestr(self, part, data):
        info = zipfile.ZipInfo(part, date_time=(2026, 1, 1, 0, 0, 0))
        super().writestr(info, data, compress_type=self.method)


def package(name, sheet_xml, shared=True, date1904=0, extra=None, shared_xml=SHARED, stored=False):
    with FixedTimeZip(path(name), "w") as z:
        if stored:
            z.method = zipfile.ZIP_STORED
        z.writestr("[Content_Types].xml", CONTENT_TYPES)
        z.writestr("_rels/.rels", ROOT_RELS)
        z.writestr("xl/workbook.xml", WORKBOOK.format(date1904=date1904))
        z.writestr("xl/_rels/workbook.xml.rels",
                   WORKBOOK_RELS.format(shared=SHARED_REL if shared else ""))
        if "xl/styles.xml" not in (extra or {}):
            z.writestr("xl/styles.xml", STYLES)
        if shared:
            z.writestr("xl/sharedStrings.xml", shared_xml)
        z.writestr("xl/worksheets/sheet1.xml", sheet_xml)
        for part, data in (extra or {}).items():
            z.writestr(part, data)


def handmade():
    # Declares A1:XFD1048576 but holds a few cells; cached formula results,
    # inline strings, rows and cells without references, a bad style index.
    rows = (
        '<row r="1">'
        '<c r="A1" t="s"><v>0</v></c>'
        '<c r="B1" t="s"><v>1</v></c>'
        '<c r="C1" t="inlineStr"><is><t>inline</t></is></c>'
        '<c r="D1"><f>1+1</f><v>2</v></c>'
        '<c r="E1" t="str"><f>"a"&amp;"b"</f><v>ab</v></c>'
        '<c r="F1" t="b"><v>1</v></c>'
        '<c r="G1" t="e"><f>1/0</f><v>#DIV/0!</v></c>'
        '<c r="H1" s="7"><v>1.5</v></c>'
        '<c r="I1" s="1"/>'
        '</row>'
        '<row><c><v>10</v></c><c><v>11</v></c><c r="E2" s="1"><v>0</v></c></row>'
        '<row r="5"><c r="C5"><f>A9</f></c></row>'
    )
    package("handmade.xlsx", sheet(rows), date1904=1)
    # The same uncompressed: damaging its bytes damages the XML itself.
    package("handmade_stored.xlsx", sheet(rows), date1904=1, stored=True)
    # Rows and cells out of order, one cell given twice (the later counts).
    package("unordered.xlsx", sheet(
        '<row r="3"><c r="B3"><v>3</v></c></row>'
        '<row r="1"><c r="C1"><v>1</v></c><c r="A1"><v>2</v></c><c r="C1"><v>9</v></c></row>'))


def hostile():
    rng = random.Random(20261212)
    with open(path("random.xlsx"), "wb") as f:
        f.write(bytes(rng.getrandbits(8) for _ in range(4096)))

    package("no_shared_strings.xlsx",
            sheet('<row r="1"><c r="A1"><v>1</v></c><c r="B1" t="s"><v>0</v></c></row>'),
            shared=False)
    package("beyond_xfd.xlsx",
            sheet('<row r="1"><c r="A1"><v>1</v></c><c r="XFE1"><v>2</v></c></row>'))
    package("huge_string_index.xlsx",
            sheet('<row r="1"><c r="A1" t="s"><v>2147483647</v></c></row>'))
    package("huge_row.xlsx",
            sheet('<row r="99999999999"><c><v>1</v></c></row>'))
    package("bad_xml.xlsx", sheet('<row r="1"><c r="A1"><v>1</v></row>'))

    # Nested entities that would expand to a billion characters.
    lol = ('<?xml version="1.0"?>\n<!DOCTYPE lolz [<!ENTITY lol0 "lollollollollollollollollollol">'
           + "".join('<!ENTITY lol%d "%s">' % (i, ("&lol%d;" % (i - 1)) * 10) for i in range(1, 10))
           + ']><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
           '<si><t>&lol9;</t></si></sst>')
    package("entity_expansion.xlsx", sheet('<row r="1"><c r="A1" t="s"><v>0</v></c></row>'),
            shared_xml=lol)
    # Elements nested a hundred thousand deep, in a sheet and in the styles.
    package("deep_sheet.xlsx", sheet('<row r="1"><c r="A1"><v>1</v></c>' + "<x>" * 100000 + "</row>"))
    package("deep_styles.xlsx", sheet(""), extra={"xl/styles.xml": STYLES.replace(
        "<fonts", "<dxfs>" + "<x>" * 100000 + "</dxfs><fonts")})

    # A dialog sheet: listed, but not a sheet with cells.
    with FixedTimeZip(path("dialogsheet.xlsx"), "w") as z:
        z.writestr("_rels/.rels", ROOT_RELS)
        z.writestr("xl/workbook.xml", WORKBOOK.format(date1904=0))
        z.writestr("xl/_rels/workbook.xml.rels", WORKBOOK_RELS.format(shared="").replace(
            "relationships/worksheet", "relationships/dialogsheet"))
        z.writestr("xl/worksheets/sheet1.xml", sheet(""))

    # A zip bomb in two forms: a part that says it inflates to 4 GB, and one
    # that says 200 bytes but inflates to 20 MB of text.
    package("bomb_declared.xlsx", sheet('<row r="1"><c r="A1"><v>1</v></c></row>'))
    patch_declared_size("bomb_declared.xlsx", "xl/worksheets/sheet1.xml", 0xFFFFFFF0)
    big = sheet('<row r="1"><c r="A1"><v>1</v></c></row>' + "<!--" + "x" * 20000000 + "-->")
    package("bomb_lying.xlsx", big)
    patch_declared_size("bomb_lying.xlsx", "xl/worksheets/sheet1.xml", 200)
    # And one that says what it holds: 20 MB of the same cells, deflated to
    # a three-hundredth of that (1.3 million valid cells).
    package("bomb_cells.xlsx", sheet(("<row>" + "<c><v>1</v></c>" * 100 + "</row>") * 13000))

    with open(path("handmade.xlsx"), "rb") as f:
        whole = f.read()
    with open(path("truncated.xlsx"), "wb") as f:
        f.write(whole[: len(whole) // 2])


def patch_declared_size(name, part, size):
    """Writes another uncompressed size into the local and central headers."""
    with open(path(name), "rb") as f:
        data = bytearray(f.read())
    with zipfile.ZipFile(path(name)) as z:
        info = z.getinfo(part)
    local = info.header_offset
    struct.pack_into("<I", data, local + 22, size)
    central = data.rfind(b"PK\x01\x02" + data[local + 4:local + 6], 0)
    pos = data.find(b"PK\x01\x02")
    while pos >= 0:
        name_len = struct.unpack_from("<H", data, pos + 28)[0]
        if data[pos + 46:pos + 46 + name_len] == part.encode():
            struct.pack_into("<I", data, pos + 24, size)
        pos = data.find(b"PK\x01\x02", pos + 4)
    with open(path(name), "wb") as f:
        f.write(data)


if __name__ == "__main__":
    workbook()
    handmade()
    hostile()
