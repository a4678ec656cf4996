#!/usr/bin/python3
"""Peer figures for bench_pretreat: scipy.signal.savgol_filter and the usual
numpy expressions on the same rows x cols matrix (float64, C order, same
values). Prints one line per operation: '<op> <best seconds of 3>'."""
import sys
import time

import numpy as np
from scipy.signal import savgol_filter

rows, cols = int(sys.argv[1]), int(sys.argv[2])
# Same generator as the C++ side: value (r, c) = sin(r*0.001 + c*0.01) * (1 + 0.1 (r % 7)) + 0.001 r.
r = np.arange(rows, dtype=np.float64)[:, None]
c = np.arange(cols, dtype=np.float64)[None, :]
X = np.sin(r * 0.001 + c * 0.01) * (1.0 + 0.1 * (r % 7)) + 0.001 * r


def snv(X):
    return (X - X.mean(axis=1, keepdims=True)) / X.std(axis=1, ddof=1, keepdims=True)


def msc(X):
    ref = X.mean(axis=0)
    rc = ref - ref.mean()
    b = (X @ rc) / (rc @ rc)
    a = X.mean(axis=1) - b * ref.mean()
    return (X - a[:, None]) / b[:, None]


ops = [
    ("sg-smooth", lambda: savgol_filter(X, 15, 2, axis=1, mode="interp")),
    ("sg-deriv1", lambda: savgol_filter(X, 15, 2, deriv=1, axis=1, mode="interp")),
    ("snv", lambda: snv(X)),
    ("msc", lambda: msc(X)),
    ("diff1", lambda: np.diff(X, axis=1)),
]
for name, fn in ops:
    best = float("inf")
    for _ in range(3):
        t0 = time.perf_counter()
        out = fn()
        best = min(best, time.perf_counter() - t0)
        del out
    print("%s %.4f" % (name, best))
    sys.stdout.flush()
