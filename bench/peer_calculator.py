#!/usr/bin/python3
"""Peer figures for bench_calculator: numpy's column sum X[:, 0] + X[:, 1] on
the same rows x cols matrix (float64, same values), and the same sum put in
as a new first column (np.insert). Prints one line per operation:
'<op> <best seconds>'."""
import sys
import time

import numpy as np

rows, cols, runs = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
# Same generator as the C++ side: value (r, c) = sin(r*0.001 + c*0.01) + 0.001 r.
r = np.arange(rows, dtype=np.float64)[:, None]
c = np.arange(cols, dtype=np.float64)[None, :]
X = np.sin(r * 0.001 + c * 0.01) + 0.001 * r

ops = [
    ("sum", lambda: X[:, 0] + X[:, 1]),
    ("sum+insert", lambda: np.insert(X, 0, X[:, 0] + X[:, 1], axis=1)),
]
for name, fn in ops:
    best = float("inf")
    for _ in range(runs):
        t0 = time.perf_counter()
        fn()
        best = min(best, time.perf_counter() - t0)
    print(name, best)
