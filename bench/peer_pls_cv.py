#!/usr/bin/python3
"""Peer figure for bench_pls: scikit-learn cross_val_predict(PLSRegression(20),
cv=KFold(10), n_jobs=jobs) on the data that bench_pls wrote (row-major
float64: X rows x cols, then y); jobs is the optional fifth argument (-1,
all cores, by default: scikit-learn's fastest setting). Prints
'sklearn <best seconds> RMSECV(20) <value> (<versions>, n_jobs=<jobs>)'."""
import sys
import time

import numpy as np
import sklearn
from sklearn.cross_decomposition import PLSRegression
from sklearn.model_selection import KFold, cross_val_predict

path, rows, cols, reps = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
jobs = int(sys.argv[5]) if len(sys.argv) > 5 else -1
raw = np.fromfile(path, dtype="<f8")
X = raw[: rows * cols].reshape(rows, cols)
y = raw[rows * cols:]
best = float("inf")
for _ in range(reps):
    t0 = time.perf_counter()
    pred = cross_val_predict(PLSRegression(20), X, y, cv=KFold(10), n_jobs=jobs)
    best = min(best, time.perf_counter() - t0)
rmsecv = np.sqrt(np.mean((np.ravel(pred) - y) ** 2))
print("sklearn %.4f RMSECV(20) %.10g (scikit-learn %s, numpy %s, n_jobs=%d)"
      % (best, rmsecv, sklearn.__version__, np.__version__, jobs))
