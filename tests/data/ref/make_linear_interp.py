#!/usr/bin/python3
"""Reference values for LinearInterp: numpy.interp on the first gasoline
spectrum, at targets that run past both ends of the axis. Points outside the
measured range are NaN (left=right=nan). Run from this folder to regenerate."""
import csv
import numpy as np

with open("../gasoline.csv") as f:
    rows = list(csv.reader(f))
x = np.array([float(h.split()[0]) for h in rows[0][2:]])
y = np.array([float(v) for v in rows[1][2:]])
t = np.concatenate([np.arange(850.0, 1750.0, 3.7), x[::50], [x[0], x[-1]]])
v = np.interp(t, x, y, left=np.nan, right=np.nan)
with open("linear_interp_gasoline.txt", "w") as out:
    out.write("# target value (numpy %s, numpy.interp, first gasoline spectrum)\n" % np.__version__)
    for a, b in zip(t, v):
        out.write("%r %r\n" % (float(a), float(b)))
