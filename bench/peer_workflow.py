#!/usr/bin/python3
"""Peer figure for bench_workflow: the chain of the guided walk written with
numpy, SciPy and scikit-learn on the data bench_workflow wrote (row-major
float64: X rows x cols, then y), step by step as the walk does it:

  steps 1-2  a PCA of all samples (mean-centred, 10 components or fewer)
             with 10 interleaved cross-validation segments; the PRESS of the
             held-out rows (each element predicted from the other variables
             of its row) suggests a component count (its first local
             minimum); the samples above the 95 % Hotelling T2 limit (F form)
             at that count are the outliers, the others the normal samples
  step 3     a PCA of the normal samples (2 components, no cross-validation,
             which the step shows) and a Kennard-Stone split of them
             (Euclidean, 80 % calibration)
  step 4     SNV then Savitzky-Golay first derivative (window, order) of both
             sets
  step 6     PLS (mean-centred, not scaled) with 10 contiguous blocks, each
             fitted once with 15 components and predicted at every count
  step 7     the model of the best count on all calibration samples, the
             validation set predicted

The PCAs take the eigenvectors of the cross-product matrix of the smaller
side (scipy's eigh of the top components only): their fastest exact form here.
With a last argument, a file of the walk's outlier rows and calibration rows
(0-based rows of the data; one line each, space-separated), both are checked
against the walk's. Prints
'sklearn <best seconds> RMSECV <value> PC <n> RMSEP <value> split <same|differs|unchecked> outliers <k>
 steps <s12> <s3> <s4> <s6> <s7> (<versions>)'."""
import sys
import time

import numpy as np
import scipy
import scipy.linalg
import scipy.stats
import sklearn
from scipy.signal import savgol_filter
from sklearn.cross_decomposition import PLSRegression


def pca(Xc, a):
    """Scores and loadings of the a largest components of centred Xc."""
    n, p = Xc.shape
    if p <= n:
        C = Xc.T @ Xc
        _, V = scipy.linalg.eigh(C, subset_by_index=[p - a, p - 1], check_finite=False)
        P = V[:, ::-1]
        return Xc @ P, P
    K = Xc @ Xc.T
    w, U = scipy.linalg.eigh(K, subset_by_index=[n - a, n - 1], check_finite=False)
    U, s = U[:, ::-1], np.sqrt(np.maximum(w[::-1], 0.0))
    P = (Xc.T @ U) / s
    return U * s, P


def ekf_press(Xv, P):
    """PRESS of the held-out rows Xv for 0..A components: each element
    predicted from the other variables of its row, e / (1 - h)."""
    A = P.shape[1]
    press = np.empty(A + 1)
    E = Xv.copy()
    T = Xv @ P
    h = np.zeros(P.shape[0])
    for a in range(A + 1):
        press[a] = np.sum((E / np.clip(1.0 - h, 1e-12, 1.0)) ** 2)
        if a < A:
            E -= np.outer(T[:, a], P[:, a])
            h += P[:, a] ** 2
    return press


def first_local_minimum(c):
    for a in range(1, len(c) - 1):
        if c[a] <= c[a - 1] and c[a] < c[a + 1]:
            return a
    return -1


def outliers_by_t2(X, A, folds):
    n = X.shape[0]
    A = min(A, X.shape[1], n - 1)
    T, _ = pca(X - X.mean(axis=0), A)
    seg = np.arange(n) % folds
    press = np.zeros(A + 1)
    for f in range(folds):
        train = seg != f
        mean = X[train].mean(axis=0)
        _, Pf = pca(X[train] - mean, A)
        press += ekf_press(X[~train] - mean, Pf)
    suggested = first_local_minimum(press)
    a = suggested if suggested > 0 else 1
    sd = np.linalg.norm(T[:, :a], axis=0) / np.sqrt(n - 1)
    t2 = np.sum((T[:, :a] / sd) ** 2, axis=1)
    limit = a * (n - 1) / (n - a) * scipy.stats.f.ppf(0.95, a, n - a)
    return np.flatnonzero(t2 > limit)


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


def predictions(model, X, counts):
    """Predictions of a fitted PLSRegression at 1..counts components."""
    Xc = (X - model._x_mean) / model._x_std
    T = Xc @ model.x_rotations_[:, :counts]
    return model._y_mean + np.cumsum(T * (model.y_loadings_[0, :counts] * model._y_std[0]), axis=1)


def walk(X, y, window, order, maxpc, laps):
    t0 = time.perf_counter()
    out = outliers_by_t2(X, 10, 10)
    normal = np.setdiff1d(np.arange(X.shape[0]), out)
    t1 = time.perf_counter()
    Xn = X[normal]
    pca(Xn - Xn.mean(axis=0), 2)   # the step's score plot
    ncal = int(0.8 * len(normal))
    cal = kennard_stone(Xn, ncal)
    val = np.setdiff1d(np.arange(len(normal)), cal)
    t2 = time.perf_counter()
    pre = lambda A: savgol_filter(snv(A), window, order, deriv=1, axis=1)
    Xc, Xv = pre(Xn[cal]), pre(Xn[val])
    yc, yv = y[normal][cal], y[normal][val]
    t3 = time.perf_counter()
    blocks = np.array_split(np.arange(len(cal)), 10)
    cvpred = np.empty((len(cal), maxpc))
    for held in blocks:
        train = np.setdiff1d(np.arange(len(cal)), held)
        model = PLSRegression(maxpc, scale=False).fit(Xc[train], yc[train])
        cvpred[held] = predictions(model, Xc[held], maxpc)
    rmsecv = np.sqrt(np.mean((cvpred - yc[:, None]) ** 2, axis=0))
    best = int(np.argmin(rmsecv)) + 1
    t4 = time.perf_counter()
    model = PLSRegression(best, scale=False).fit(Xc, yc)
    rmsep = np.sqrt(np.mean((np.ravel(model.predict(Xv)) - yv) ** 2))
    t5 = time.perf_counter()
    laps[:] = [t1 - t0, t2 - t1, t3 - t2, t4 - t3, t5 - t4]
    return rmsecv[best - 1], best, rmsep, out, normal[cal]


path, rows, cols, window, order, reps = sys.argv[1], *map(int, sys.argv[2:7])
theirs = None
if len(sys.argv) > 7:
    with open(sys.argv[7]) as f:
        lines = f.read().split("\n")
    theirs = [np.array(sorted(int(v) for v in line.split()), dtype=np.int64) for line in lines[:2]]
best_t, best_laps = float("inf"), None
for _ in range(reps):
    t0 = time.perf_counter()
    raw = np.fromfile(path, dtype="<f8")
    X = raw[: rows * cols].reshape(rows, cols)
    y = raw[rows * cols:]
    laps = []
    out = walk(X, y, window, order, 15, laps)
    t = time.perf_counter() - t0
    if t < best_t:   # steps 1-2 include reading the data
        best_t, best_laps = t, [t - sum(laps[1:])] + laps[1:]
if theirs is None:
    split = "unchecked"
else:
    split = "same" if np.array_equal(theirs[0], out[3]) and np.array_equal(theirs[1], out[4]) else "differs"
print("sklearn %.4f RMSECV %.10g PC %d RMSEP %.10g split %s outliers %d steps %s (scikit-learn %s, scipy %s, numpy %s)"
      % (best_t, out[0], out[1], out[2], split, len(out[3]), " ".join("%.3f" % v for v in best_laps),
         sklearn.__version__, scipy.__version__, np.__version__))
