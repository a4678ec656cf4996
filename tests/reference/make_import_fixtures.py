#!/usr/bin/python3
"""Makes the import test fixtures from tests/data/gasoline.csv.

- import/gasoline.xlsx (openpyxl) and import/gasoline.xls (xlwt): the same
  table as the CSV file (transposed in the .xls, which holds 256 columns at
  most), numbers as numbers, texts as texts;
- ref/gasoline_csv_python.txt: the table as Python's csv module reads it, the
  numbers as repr() of float (round-trip exact), one row per line, tab-separated;
- damaged .xlsx files for the reader's refusal paths.

Debian: python3-openpyxl, python3-xlwt.
"""
import csv
import io
import os
import random
import zipfile

here = os.path.dirname(os.path.abspath(__file__))
data = os.path.join(here, '..', 'data')
out = os.path.join(data, 'import')
os.makedirs(out, exist_ok=True)

with open(os.path.join(data, 'gasoline.csv'), newline='') as f:
    rows = list(csv.reader(f))


def cell(text):
    try:
        return float(text)
    except ValueError:
        return text


with open(os.path.join(data, 'ref', 'gasoline_csv_python.txt'), 'w') as f:
    for r in rows[1:]:
        f.write('\t'.join(repr(float(v)) for v in r[1:]) + '\n')

import openpyxl
wb = openpyxl.Workbook()
ws = wb.active
ws.title = 'gasoline'
for r in rows:
    ws.append([cell(v) for v in r])
wb.create_sheet('empty')
wb.save(os.path.join(out, 'gasoline.xlsx'))

# An .xls sheet holds at most 256 columns: the table goes in transposed
# (variables down, samples across), as such tables often are.
import xlwt
book = xlwt.Workbook()
sheet = book.add_sheet('gasoline')
for i, r in enumerate(rows):
    for j, v in enumerate(r):
        sheet.write(j, i, cell(v))
book.save(os.path.join(out, 'gasoline.xls'))

# Damaged workbooks.
random.seed(7)
with zipfile.ZipFile(os.path.join(out, 'random_parts.xlsx'), 'w') as z:
    z.writestr('[Content_Types].xml', bytes(random.getrandbits(8) for _ in range(300)))
    z.writestr('xl/workbook.xml', bytes(random.getrandbits(8) for _ in range(300)))

src = zipfile.ZipFile(os.path.join(out, 'gasoline.xlsx'))


def rewrite(name, change):
    with zipfile.ZipFile(os.path.join(out, name), 'w', zipfile.ZIP_DEFLATED) as z:
        for item in src.infolist():
            content = src.read(item.filename)
            content = change(item.filename, content)
            if content is not None:
                z.writestr(item.filename, content)


SHEET = 'xl/worksheets/sheet1.xml'


def small_sheet(cells, dimension):
    body = ''.join('<c r="%s" t="n"><v>%s</v></c>' % (ref, v) for ref, v in cells)
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
            '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
            '<dimension ref="%s"/><sheetData><row r="1">%s</row></sheetData></worksheet>'
            % (dimension, body)).encode()


# Shared strings referenced by the sheet but the part left out.
shared = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
          '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
          '<sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1"><v>1</v></c></row>'
          '</sheetData></worksheet>').encode()
rewrite('missing_shared_strings.xlsx',
        lambda n, c: None if n == 'xl/sharedStrings.xml' else (shared if n == SHEET else c))
rewrite('beyond_xfd.xlsx', lambda n, c: small_sheet([('A1', 1), ('XFE1', 2)], 'A1:XFE1') if n == SHEET else c)
rewrite('huge_dimension.xlsx',
        lambda n, c: small_sheet([('A1', 1), ('B1', 2), ('C1', 3)], 'A1:XFD1048576') if n == SHEET else c)
rewrite('far_corner.xlsx',
        lambda n, c: ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
                      '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
                      '<sheetData><row r="1"><c r="A1"><v>1</v></c></row>'
                      '<row r="1048576"><c r="XFD1048576"><v>2</v></c></row></sheetData></worksheet>').encode()
        if n == SHEET else c)
with open(os.path.join(out, 'not_a_zip.xlsx'), 'wb') as f:
    f.write(bytes(random.getrandbits(8) for _ in range(2000)))
with open(os.path.join(out, 'not_an_xls.xls'), 'wb') as f:
    f.write(bytes(random.getrandbits(8) for _ in range(2000)))
