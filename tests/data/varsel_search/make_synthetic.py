#!/usr/bin/python3
"""Writes synthetic.csv for the variable-search tests and prints the reference
of stepwise regression on it.

synthetic.csv: 40 samples x 120 independent standard normal variables (x1 ..
x120), then three responses:
  y      = 1.5 (x8 - x24 + x59 + x82 - x111) + N(0, 0.5^2)
  class  = 1 where y is below its median, else 2
  ywin   = x61 + x62 + x63 + x64 + x65 + N(0, 0.5^2)   (one region of 5)
(1-based column names; the 0-based indices are 7, 23, 58, 81, 110 and 60..64).
With 40 samples a noise variable often correlates with y as strongly as one
of the five; the seed (119) gives a set where the five stand clear of the
best chance correlate (|r| at least 0.48 against 0.33), so the tests judge the
methods rather than the luck of the draw.

The stepwise reference is Efroymson's procedure with an intercept, written
independently of the C++ (every RSS from a fresh least-squares fit with
numpy.linalg.lstsq, p values from scipy.stats.f.sf): after each entry, the
variable of the smallest partial F leaves while its p value exceeds alpha;
then the candidate of the largest partial F enters while its p value is below
alpha.
Run: /usr/bin/python3 make_synthetic.py   (numpy 1.24, scipy 1.10)
"""
import os
import sys

import numpy as np
from scipy import stats

here = os.path.dirname(os.path.abspath(__file__))
rng = np.random.default_rng(119)
n, p = 40, 120
X = rng.standard_normal((n, p))
true = [7, 23, 58, 81, 110]
coef = [1.5, -1.5, 1.5, 1.5, -1.5]
y = X[:, true] @ np.array(coef) + 0.5 * rng.standard_normal(n)
cls = np.where(y < np.median(y), 1.0, 2.0)
ywin = X[:, 60:65].sum(axis=1) + 0.5 * rng.standard_normal(n)

with open(os.path.join(here, "synthetic.csv"), "w") as f:
    f.write(",".join(["x%d" % (j + 1) for j in range(p)] + ["y", "class", "ywin"]) + "\n")
    for i in range(n):
        f.write(",".join(repr(float(v)) for v in list(X[i]) + [y[i], cls[i], ywin[i]]) + "\n")


def rss(cols, yy):
    D = np.column_stack([np.ones(n)] + [X[:, c] for c in cols])
    beta = np.linalg.lstsq(D, yy, rcond=None)[0]
    r = yy - D @ beta
    return float(r @ r)


def stepwise(yy, alpha):
    model, steps = [], []
    while len(steps) < 10 * p:
        k = len(model)
        df = n - k - 2
        if df < 1:
            break
        base = rss(model, yy)
        best, bestF = None, -1.0
        for j in range(p):
            if j in model:
                continue
            new = rss(model + [j], yy)
            F = (base - new) / (new / df)
            if F > bestF:
                best, bestF = j, F
        pv = stats.f.sf(bestF, 1, df)
        if not pv < alpha:
            break
        model.append(best)
        steps.append(("+", best, bestF, pv))
        while len(model) > 1:
            df2 = n - len(model) - 1
            full = rss(model, yy)
            Fs = [(rss([m for m in model if m != v], yy) - full) / (full / df2) for v in model]
            i = int(np.argmin(Fs))
            pv = stats.f.sf(Fs[i], 1, df2)
            if not pv > alpha:
                break
            steps.append(("-", model[i], Fs[i], pv))
            del model[i]
    return model, steps


for alpha in (0.01, 0.05):
    model, steps = stepwise(y, alpha)
    print("alpha", alpha, "selected", model)
    for s in steps:
        print("  %s %d F=%.12g p=%.12g" % s)
