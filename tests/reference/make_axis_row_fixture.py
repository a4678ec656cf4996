#!/usr/bin/python3
"""Makes import/axis_row.xlsx: a sheet whose first row is an axis from
4000.123456 to 9999.5 (values that need more than six digits) above two rows
of data. Debian: python3-openpyxl."""
import os

import openpyxl

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, '..', 'data', 'import')

wb = openpyxl.Workbook()
ws = wb.active
ws.title = 'axis'
n = 5
axis = [4000.123456 + (9999.5 - 4000.123456) * i / (n - 1) for i in range(n)]
axis[-1] = 9999.5
ws.append(axis)
ws.append([0.1 * (i + 1) for i in range(n)])
ws.append([0.123456789 * (i + 1) for i in range(n)])
wb.save(os.path.join(out, 'axis_row.xlsx'))
