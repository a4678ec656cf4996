"""Writes the reference fixtures read by tests/algorithms/ModelFixture.h:
a '#' comment block, then for every matrix a header line '@name rows cols'
followed by one line per row (values in %.17g, 'nan' for NaN)."""
import csv

import numpy as np


def read_csv(path):
    """Header row and the data rows of one of the NIR csv files."""
    with open(path) as f:
        rows = list(csv.reader(f))
    return rows[0], rows[1:]


def write_fixture(path, comment, matrices):
    with open(path, "w") as out:
        for line in comment.strip().splitlines():
            out.write("# " + line + "\n")
        for name, value in matrices:
            m = np.asarray(value, dtype=float)
            m = m.reshape(-1, 1) if m.ndim == 1 else np.atleast_2d(m)   # vectors as columns
            out.write("@%s %d %d\n" % (name, m.shape[0], m.shape[1]))
            for row in m:
                out.write(" ".join("%.17g" % v for v in row) + "\n")


def consecutive_segments(n, k):
    """Segment of every sample for k contiguous blocks, the larger blocks
    first (the division of makeCVindex code 2)."""
    q, rem = divmod(n, k)
    seg = []
    for b in range(k):
        seg += [b] * (q + 1 if b < rem else q)
    return np.array(seg)
