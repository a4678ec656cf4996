#!/usr/bin/python3
"""Peer of bench_svm_grid: scikit-learn GridSearchCV over the same 10 x 10
log grid of C and gamma, mean-centred X, RBF SVC, the same 5 contiguous
folds. Arguments: raw file (n*p doubles, row-major, then n labels), n, p,
n_jobs. Prints 'name seconds'."""
import sys
import time

import numpy as np
from sklearn.model_selection import GridSearchCV, PredefinedSplit
from sklearn.pipeline import make_pipeline
from sklearn.preprocessing import StandardScaler
from sklearn.svm import SVC

path, n, p, jobs = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
raw = np.fromfile(path, dtype="<f8")
X = raw[: n * p].reshape(n, p)
y = raw[n * p:]
q, r = divmod(n, 5)
seg = np.concatenate([[b] * (q + 1 if b < r else q) for b in range(5)])
grid = {"svc__C": 10.0 ** np.linspace(-2, 2, 10), "svc__gamma": 10.0 ** np.linspace(-5, -1, 10)}
start = time.perf_counter()
search = GridSearchCV(make_pipeline(StandardScaler(with_std=False), SVC(tol=1e-3, cache_size=100)), grid,
                      cv=PredefinedSplit(seg), n_jobs=jobs, refit=False).fit(X, y)
secs = time.perf_counter() - start
print("sklearn_n_jobs=%d %.4f best %.4f" % (jobs, secs, search.best_score_))
