#!/usr/bin/python3
"""Peer figure for bench_workflow: the modelling chain of the guided walk
written with numpy, SciPy and scikit-learn on the data bench_workflow wrote
(row-major float64: X rows x cols, then y): Kennard-Stone split of the
samples (Euclidean, ncal calibration samples), SNV then Savitzky-Golay first
derivative (window, order) of both sets, PLS (mean-centred, not scaled, as
the walk's model) with 10 contiguous cross-validation blocks over 1..15
components, the model of the best count refitted and the validation set
predicted. With a ninth argument, the walk's calibration rows (0-based, one
per line), the split is checked against it. Prints
'sklearn <best seconds> RMSECV <value> PC <n> RMSEP <value> split <same|differs|unchecked> (<versions>)'."""
import sys
import time

import numpy as np
import scipy
import sklearn
from scipy.signal import savgol_filter
from sklearn.cross_decomposition import PLSRegression
from sklearn.model_selection import KFold, cross_val_predict


def kennard_stone(X, k):
    sq = np.einsum("ij,ij->i", X, X)
    d = np.sqrt(np.maximum(sq[:, None] + sq[None, :] - 2.0 * X @ X.T, 0.0))
    i, j = np.unravel_index(np.argmax(d), d.shape)
    chosen = [i, j]
    mind = np.minimum(d[i], d[j])
    mind[chosen] = -1.0
    while len(chosen) < k:
        nxt = int(np.argmax(mind))
        chosen.append(nxt)
        mind = np.minimum(mind, d[nxt])
        mind[chosen] = -1.0
    return np.sort(np.array(chosen))


def snv(X):
    return (X - X.mean(axis=1, keepdims=True)) / X.std(axis=1, ddof=1, keepdims=True)


def walk(X, y, ncal, window, order, maxpc):
    cal = kennard_stone(X, ncal)
    val = np.setdiff1d(np.arange(X.shape[0]), cal)
    pre = lambda A: savgol_filter(snv(A), window, order, deriv=1, axis=1)
    Xc, Xv = pre(X[cal]), pre(X[val])
    yc, yv = y[cal], y[val]
    rmsecv = []
    for a in range(1, maxpc + 1):
        p = cross_val_predict(PLSRegression(a, scale=False), Xc, yc, cv=KFold(10))
        rmsecv.append(np.sqrt(np.mean((np.ravel(p) - yc) ** 2)))
    best = int(np.argmin(rmsecv)) + 1
    model = PLSRegression(best, scale=False).fit(Xc, yc)
    rmsep = np.sqrt(np.mean((np.ravel(model.predict(Xv)) - yv) ** 2))
    return rmsecv[best - 1], best, rmsep, cal


path, rows, cols, ncal, window, order, reps = sys.argv[1], *map(int, sys.argv[2:8])
theirs = np.loadtxt(sys.argv[8], dtype=np.int64, ndmin=1) if len(sys.argv) > 8 else None
best_t = float("inf")
for _ in range(reps):
    t0 = time.perf_counter()
    raw = np.fromfile(path, dtype="<f8")
    X = raw[: rows * cols].reshape(rows, cols)
    y = raw[rows * cols:]
    out = walk(X, y, ncal, window, order, 15)
    best_t = min(best_t, time.perf_counter() - t0)
split = "unchecked" if theirs is None else ("same" if np.array_equal(np.sort(theirs), out[3]) else "differs")
print("sklearn %.4f RMSECV %.10g PC %d RMSEP %.10g split %s (scikit-learn %s, scipy %s, numpy %s)"
      % (best_t, out[0], out[1], out[2], split, sklearn.__version__, scipy.__version__, np.__version__))
