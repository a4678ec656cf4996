#!/usr/bin/python3
"""Reference values for the pretreatment and distance tests, made with
Debian's numpy and scipy. Run from this folder to regenerate the fixtures in
../data/ref/. The tests read only the fixtures, never Python.

- savgol_gasoline.txt: scipy.signal.savgol_filter(mode='interp') of the first
  spectra of gasoline.csv, for several windows, orders and derivatives.
- whittaker_gasoline.txt: the Whittaker smoother (I + lambda D'D) z = x solved
  with scipy.sparse.linalg.spsolve.
- pdist_table.txt: scipy.spatial.distance.pdist of two small tables (one with
  more samples than variables, one with more variables than samples, where
  the Mahalanobis reference uses numpy.linalg.pinv of the covariance), and
  Spearman / Kendall distances from scipy.stats.
"""
import csv

import numpy as np
import scipy
from scipy import sparse, stats
from scipy.signal import savgol_filter
from scipy.sparse.linalg import spsolve
from scipy.spatial.distance import pdist, squareform

REF = "../data/ref/"
HEADER = "# numpy %s, scipy %s\n" % (np.__version__, scipy.__version__)

with open("../data/gasoline.csv") as f:
    rows = list(csv.reader(f))
X = np.array([[float(v) for v in r[2:]] for r in rows[1:]])


def fmt(values):
    return " ".join(repr(float(v)) for v in values)


# Savitzky-Golay: (window, polyorder, deriv) on the first 6 spectra.
with open(REF + "savgol_gasoline.txt", "w") as out:
    out.write(HEADER)
    out.write("# window polyorder deriv row values... (savgol_filter, mode='interp', delta=1)\n")
    for window, order, deriv in [(15, 2, 0), (15, 2, 1), (15, 2, 2), (11, 3, 0), (21, 4, 1), (7, 3, 3)]:
        Y = savgol_filter(X[:6], window, order, deriv=deriv, mode="interp", axis=1)
        for r in range(Y.shape[0]):
            out.write("%d %d %d %d %s\n" % (window, order, deriv, r, fmt(Y[r])))

# Whittaker smoother on the first 3 spectra.
with open(REF + "whittaker_gasoline.txt", "w") as out:
    out.write(HEADER)
    out.write("# lambda order row values... ((I + lambda D'D) z = x, spsolve)\n")
    n = X.shape[1]
    for lam, d in [(100.0, 2), (1e5, 3), (10.0, 1)]:
        D = sparse.csc_matrix(np.diff(np.eye(n), d, axis=0))
        A = sparse.identity(n, format="csc") + lam * (D.T @ D)
        for r in range(3):
            z = spsolve(A, X[r])
            out.write("%r %d %d %s\n" % (lam, d, r, fmt(z)))

# Distances. Table A: 8 samples x 5 variables of small integers (ties and
# zeros for Hamming, Jaccard and the rank measures) plus a non-integer column.
rng = np.random.default_rng(7)
A = rng.integers(0, 4, size=(8, 5)).astype(float)
A[:, 4] = rng.normal(size=8).round(3)
A[3, :] = [0, 0, 1, 2, -0.5]
# Table B: 4 samples x 6 variables (covariance singular).
B = rng.normal(size=(4, 6)).round(4)


def rank_distance(T, kind):
    n = T.shape[0]
    out = []
    for i in range(n):
        for j in range(i + 1, n):
            if kind == "spearman":
                c = stats.spearmanr(T[i], T[j]).correlation
            else:
                c = stats.kendalltau(T[i], T[j]).correlation
            out.append(1.0 - c)
    return np.array(out)


def all_codes(T):
    cov = np.cov(T.T)
    VI = np.linalg.inv(cov) if T.shape[0] > T.shape[1] else np.linalg.pinv(cov)
    maha = []
    for i in range(T.shape[0]):
        for j in range(i + 1, T.shape[0]):
            e = T[i] - T[j]
            maha.append(np.sqrt(e @ VI @ e))
    cos = pdist(T, "cosine")
    cor = pdist(T, "correlation")
    return [
        pdist(T, "euclidean"),
        pdist(T, "sqeuclidean"),
        pdist(T, "seuclidean"),
        np.array(maha),
        pdist(T, "cityblock"),
        pdist(T, "minkowski", p=3),
        pdist(T, "chebyshev"),
        cos,
        1.0 - np.abs(1.0 - cos),
        cor,
        1.0 - np.abs(1.0 - cor),
        pdist(T, "hamming"),
        pdist(T, "jaccard"),
        rank_distance(T, "spearman"),
        rank_distance(T, "kendall"),
        pdist(T, "braycurtis"),
    ]


with open(REF + "pdist_table.txt", "w") as out:
    out.write(HEADER)
    out.write("# table <name> <rows> <cols>, the rows, then 'code <k>' and the condensed distances\n")
    out.write("# (pairs (0,1), (0,2), ..., (n-2,n-1)); Minkowski with P = 3\n")
    for name, T in [("A", A), ("B", B)]:
        out.write("table %s %d %d\n" % (name, T.shape[0], T.shape[1]))
        for r in T:
            out.write(fmt(r) + "\n")
        for code, d in enumerate(all_codes(T)):
            out.write("code %d %s\n" % (code, fmt(d)))
