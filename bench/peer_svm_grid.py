#!/usr/bin/python3
"""Peer of bench_svm_grid: scikit-learn's RBF SVC over the same 10 x 10 log
grid of C and gamma, the same 5 contiguous folds, mean-centred X.

Arguments: raw file (n*p doubles, row-major, then n labels), n, p, n_jobs,
formulation, repetitions (optional, 3 by default):
  precomputed   the kernel computed by us and handed to SVC(kernel=
                "precomputed"), as bench_svm_grid's own search does: the
                squared distances once (centring does not change them), then
                per gamma and fold the kernel of the training rows and of the
                held-out rows, one fit per C. n_jobs=1 runs the 50
                gamma x fold tasks in a loop; n_jobs=-1 runs them through
                joblib, once with processes (loky) and once with threads.
  libsvm        the same kernels handed straight to scikit-learn's own
                libsvm (sklearn.svm._libsvm fit and predict, the calls SVC
                makes underneath), without SVC's Python wrapper: the solver
                alone, as ours calls libsvm. One thread, n_jobs=1 only.
  gridsearchcv  the usual GridSearchCV(make_pipeline(StandardScaler(
                with_std=False), SVC())): the RBF kernel recomputed from the
                1,000 variables in every fit. Timed once: it is slow.
Prints one line per way: 'name seconds best <accuracy %>'.
The caller pins the BLAS to one thread (OPENBLAS_NUM_THREADS and the like)
for n_jobs=1; the threads the BLAS reports are printed with the figures."""
import sys
import time

import numpy as np
import sklearn
from joblib import Parallel, delayed
from sklearn.metrics.pairwise import euclidean_distances
from sklearn.model_selection import GridSearchCV, PredefinedSplit
from sklearn.pipeline import make_pipeline
from sklearn.preprocessing import StandardScaler
from sklearn.svm import SVC, _libsvm
from threadpoolctl import threadpool_info

path, n, p, jobs, way = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
reps = int(sys.argv[6]) if len(sys.argv) > 6 else 3
raw = np.fromfile(path, dtype="<f8")
X = raw[: n * p].reshape(n, p)
y = raw[n * p:]
q, r = divmod(n, 5)
seg = np.concatenate([[b] * (q + 1 if b < r else q) for b in range(5)])
folds = [(np.flatnonzero(seg != s), np.flatnonzero(seg == s)) for s in range(5)]
Cs = 10.0 ** np.linspace(-2, 2, 10)
gammas = 10.0 ** np.linspace(-5, -1, 10)
blas = ",".join("%s %s" % (i["internal_api"], i["num_threads"]) for i in threadpool_info())
about = "(scikit-learn %s, n_jobs=%d, threads: %s)" % (sklearn.__version__, jobs, blas)


def cell_row(D, gamma, train, test):
    """Correct predictions of one gamma on one fold, for every C."""
    k_train = np.exp(-gamma * D[np.ix_(train, train)])
    k_test = np.exp(-gamma * D[np.ix_(test, train)])
    return [np.count_nonzero(SVC(kernel="precomputed", C=c, tol=1e-3, cache_size=100)
                             .fit(k_train, y[train]).predict(k_test) == y[test]) for c in Cs]


def cell_row_libsvm(D, gamma, train, test):
    """The same as cell_row through libsvm's own fit and predict."""
    k_train = np.exp(-gamma * D[np.ix_(train, train)])
    k_test = np.exp(-gamma * D[np.ix_(test, train)])
    y_train = y[train]
    row = []
    for c in Cs:
        support, sv, n_sv, sv_coef, intercept, prob_a, prob_b, status, _ = _libsvm.fit(
            k_train, y_train, svm_type=0, kernel="precomputed", C=c, tol=1e-3, cache_size=100)
        pred = _libsvm.predict(k_test, support, sv, n_sv, sv_coef, intercept, prob_a, prob_b, svm_type=0,
                               kernel="precomputed", cache_size=100)
        row.append(np.count_nonzero(pred == y[test]))
    return row


def straight_to_libsvm():
    _libsvm.set_verbosity_wrap(0)   # as SVC.fit sets it
    D = euclidean_distances(X, squared=True)
    correct = np.zeros((len(Cs), len(gammas)))
    for g in range(len(gammas)):
        for f in range(len(folds)):
            correct[:, g] += cell_row_libsvm(D, gammas[g], *folds[f])
    return 100.0 * correct.max() / n


def precomputed(backend):
    D = euclidean_distances(X, squared=True)
    tasks = [(g, f) for g in range(len(gammas)) for f in range(len(folds))]
    if backend is None:
        rows = [cell_row(D, gammas[g], *folds[f]) for g, f in tasks]
    else:
        rows = Parallel(n_jobs=jobs, backend=backend)(delayed(cell_row)(D, gammas[g], *folds[f]) for g, f in tasks)
    correct = np.zeros((len(Cs), len(gammas)))
    for (g, _), row in zip(tasks, rows):
        correct[:, g] += row
    return 100.0 * correct.max() / n


def timed(name, run, times):
    best, score = float("inf"), None
    for _ in range(times):
        t0 = time.perf_counter()
        score = run()
        best = min(best, time.perf_counter() - t0)
    print("%s %.4f best %.4f %s" % (name, best, score, about))
    sys.stdout.flush()


if way == "precomputed":
    if jobs == 1:
        timed("sklearn_precomputed", lambda: precomputed(None), reps)
    else:
        timed("sklearn_precomputed_loky", lambda: precomputed("loky"), reps)
        timed("sklearn_precomputed_threads", lambda: precomputed("threading"), reps)
elif way == "libsvm":
    timed("sklearn_libsvm_direct", straight_to_libsvm, reps)
elif way == "gridsearchcv":
    grid = {"svc__C": Cs, "svc__gamma": gammas}

    def search():
        s = GridSearchCV(make_pipeline(StandardScaler(with_std=False), SVC(tol=1e-3, cache_size=100)), grid,
                         cv=PredefinedSplit(seg), n_jobs=jobs, refit=False).fit(X, y)
        return 100.0 * s.best_score_

    timed("sklearn_GridSearchCV", search, 1)
else:
    sys.exit("unknown formulation " + way)
