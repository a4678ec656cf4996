#!/usr/bin/python3
"""Peer of bench_hca: scipy.cluster.hierarchy.linkage on the observations
(Euclidean distances taken inside, as ours), for each linkage method.
Arguments: raw file (n*p doubles, row-major), n, p, repetitions, methods
(comma-separated scipy names). For each method prints
'<method> <best seconds>' and writes the linkage matrix (n-1 x 4, row-major
float64) to '<file>.<method>.z'."""
import sys
import time

import numpy as np
import scipy
from scipy.cluster.hierarchy import linkage

path, n, p, reps, methods = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
X = np.fromfile(path, dtype="<f8")[: n * p].reshape(n, p)
for method in methods.split(","):
    best = float("inf")
    for _ in range(reps):
        t0 = time.perf_counter()
        Z = linkage(X, method=method, metric="euclidean")
        best = min(best, time.perf_counter() - t0)
    np.ascontiguousarray(Z, dtype="<f8").tofile("%s.%s.z" % (path, method))
    print("%s %.4f (scipy %s)" % (method, best, scipy.__version__))
