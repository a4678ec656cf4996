#!/usr/bin/python3
"""Writes the small seed files of the table readers' fuzz targets:

- seeds/text/: delimited text tables in the separators, quotings, line ends
  and encodings the text import reads;
- seeds/xls/: Excel 97-2003 workbooks (numbers, texts, dates, times,
  booleans, formulas, several sheets, an empty one), written with xlwt, and
  two workbooks kept from fuzzing cut down (see the end).

Small on purpose: the fuzzer mutates short inputs many times faster, and the
real files of tests/data/ are seeds too. Debian: python3-xlwt (deps-bench.txt).
"""
import datetime
import os

here = os.path.dirname(os.path.abspath(__file__))


def write(folder, name, data):
    os.makedirs(os.path.join(here, folder), exist_ok=True)
    with open(os.path.join(here, folder, name), 'wb') as f:
        f.write(data)


# Delimited text.
table = [['name', '900', '902', '904', 'octane'],
         ['s1', '0.0502', '0.0459', '0.0427', '85.3'],
         ['s2', '-0.0442', '-0.0469', '-0.0475', '85.25'],
         ['s3', '1e-3', '2.5E+2', '+7', '88.45']]
write('text', 'comma.csv', '\n'.join(','.join(r) for r in table).encode() + b'\n')
write('text', 'tab_crlf.txt', '\r\n'.join('\t'.join(r) for r in table).encode())
write('text', 'semicolon_cr.csv', '\r'.join(';'.join(r) for r in table).encode() + b'\r')
write('text', 'spaces.dat', '\n'.join('  '.join(r) for r in table).encode())
write('text', 'quoted.csv',
      b'"name","x, y","say ""hi"""\n"a,b",1,"2"\n"unclosed,3,4\n,,\n"",5,6e0\n')
write('text', 'ragged.csv', b'a,b,c,d,e,f\n1\n1,2\n\n1,2,3,4,5,6,7,8\n;x;y\n')
write('text', 'special_numbers.csv', b'inf,-inf,nan,NaN\n1e308,1e-320,-0,0x10\n.5,5.,1e,--1\n')
utf8 = '样品,波长 900,波长 902\n甲,0.1,0.2\n乙,0.3,0.4\n'
write('text', 'utf8_bom.csv', b'\xef\xbb\xbf' + utf8.encode('utf-8'))
write('text', 'utf16le_bom.txt', b'\xff\xfe' + utf8.replace(',', '\t').encode('utf-16-le'))
write('text', 'gbk.csv', utf8.encode('gbk'))

# Excel 97-2003.
import xlwt

book = xlwt.Workbook()
sheet = book.add_sheet('numbers')
for i, r in enumerate(table):
    for j, v in enumerate(r):
        try:
            sheet.write(i, j, float(v))
        except ValueError:
            sheet.write(i, j, v)
book.save(os.path.join(here, 'xls', 'numbers.xls'))

book = xlwt.Workbook(encoding='utf-8')
sheet = book.add_sheet('样品')
dates = xlwt.easyxf(num_format_str='YYYY-MM-DD')
times = xlwt.easyxf(num_format_str='HH:MM:SS')
stamps = xlwt.easyxf(num_format_str='YYYY-MM-DD HH:MM')
sheet.write(0, 0, '日期')
sheet.write(0, 1, datetime.date(2026, 12, 16), dates)
sheet.write(1, 0, 'time')
sheet.write(1, 1, datetime.time(13, 45, 30), times)
sheet.write(2, 0, 'stamp')
sheet.write(2, 1, datetime.datetime(2026, 12, 16, 8, 30), stamps)
sheet.write(3, 0, True)
sheet.write(3, 1, 12345678)
sheet.write(4, 0, xlwt.Formula('B4*2'))
sheet.write(4, 1, -1.5e-300)
sheet.write(6, 3, 'far')
book.add_sheet('empty')
other = book.add_sheet('more')
for i in range(3):
    other.write(i, i, i + 0.25)
book.save(os.path.join(here, 'xls', 'kinds_and_sheets.xls'))

# Two workbooks kept from fuzzing (tests/data/fuzz/xls/, read by the reader
# tests) end a sheet's page setup with a DIMENSION record of no length, for
# which FreeXL takes the page setup's own bytes: 65537 x 131 cells, which it
# allocates and the reader walks at each of an input's reads, seconds each
# under the sanitizers. As seeds they declare 1025 x 131: the page setup's
# first page number and fit-to-width (the rows' bytes) set to 1025 and 0.
for name in ('declares-65537x131-empty-cells', 'freexl-declares-8m-cells'):
    with open(os.path.join(here, '..', '..', 'data', 'fuzz', 'xls', name + '.xls'), 'rb') as f:
        book = bytearray(f.read())
    assert book[2559:2563] == bytes([1, 0, 1, 0]), name
    book[2559:2563] = (1025).to_bytes(4, 'little')
    write('xls', name.replace('65537', '1025').replace('8m', '134k') + '-cut-down.xls', bytes(book))
