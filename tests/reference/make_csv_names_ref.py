#!/usr/bin/python3
"""Writes the names of tests/data/gasoline.csv as Python's csv module reads
them to ref/gasoline_csv_python_names.txt: line 1 the header row, line 2 the
first column below it, fields separated by tabs."""
import csv
import os

here = os.path.dirname(os.path.abspath(__file__))
data = os.path.join(here, '..', 'data')

with open(os.path.join(data, 'gasoline.csv'), newline='') as f:
    rows = list(csv.reader(f))

with open(os.path.join(data, 'ref', 'gasoline_csv_python_names.txt'), 'w', newline='\n') as f:
    f.write('\t'.join(rows[0]) + '\n')
    f.write('\t'.join(r[0] for r in rows[1:]) + '\n')
