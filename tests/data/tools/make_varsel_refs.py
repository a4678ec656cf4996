#!/usr/bin/python3
"""References of the variable-selection proof tests (tests/varsel_core).

Gasoline (tests/data/gasoline.csv): octane on the 401 wavelengths, X and y
mean-centred, no scaling.
  vip  (5 x 401): VIP of Wold's formula with a = 1..5 PLS components (NIPALS)
  sr   (5 x 401): selectivity ratio of the target-projected model with a
                  components (Rajalahti et al. 2009)
  splot_cov, splot_corr (3 x 401): O-PLS (Trygg & Wold 2002) with one
                  predictive and k = 0..2 orthogonal components; cov and corr
                  of the predictive score t_p with each centred X column
                  (Wiklund et al. 2006)
Run from the repository root: python3 tests/data/tools/make_varsel_refs.py
"""
import csv
import numpy as np

rows = list(csv.reader(open("tests/data/gasoline.csv")))[1:]
y = np.array([float(r[1]) for r in rows])
X = np.array([[float(v) for v in r[2:]] for r in rows])
Xc = X - X.mean(0)
yc = y - y.mean()
n, p = Xc.shape
A = 5

# PLS1 NIPALS
E, f = Xc.copy(), yc.copy()
W, T, P, Q = [], [], [], []
for a in range(A):
    w = E.T @ f
    w /= np.linalg.norm(w)
    t = E @ w
    tt = t @ t
    pa = E.T @ t / tt
    q = f @ t / tt
    E = E - np.outer(t, pa)
    f = f - q * t
    W.append(w); T.append(t); P.append(pa); Q.append(q)
W, T, P, Q = np.array(W).T, np.array(T).T, np.array(P).T, np.array(Q)

vip = np.zeros((A, p))
sr = np.zeros((A, p))
for a in range(1, A + 1):
    ss = Q[:a] ** 2 * np.sum(T[:, :a] ** 2, 0)
    wn = W[:, :a] / np.linalg.norm(W[:, :a], axis=0)
    vip[a - 1] = np.sqrt(p * (wn ** 2 @ ss) / ss.sum())
    b = W[:, :a] @ np.linalg.solve(P[:, :a].T @ W[:, :a], Q[:a])
    t = Xc @ (b / np.linalg.norm(b))
    ptp = Xc.T @ t / (t @ t)
    Xtp = np.outer(t, ptp)
    sr[a - 1] = np.sum(Xtp ** 2, 0) / np.sum((Xc - Xtp) ** 2, 0)

# O-PLS, one y
K = 3
w = Xc.T @ yc
w /= np.linalg.norm(w)
E = Xc.copy()
cov = np.zeros((K, p))
corr = np.zeros((K, p))
for k in range(K):
    t = E @ w
    tc = t - t.mean()
    cov[k] = tc @ Xc / (n - 1)
    corr[k] = cov[k] / (tc.std(ddof=1) * Xc.std(0, ddof=1))
    pk = E.T @ t / (t @ t)
    wo = pk - (w @ pk) * w
    wo /= np.linalg.norm(wo)
    to = E @ wo
    po = E.T @ to / (to @ to)
    E = E - np.outer(to, po)

with open("tests/data/ref/varsel_gasoline_numpy.txt", "w") as out:
    out.write("# VIP, SR (PLS1 NIPALS, 1..5 components) and S-plot (O-PLS, 0..2 orthogonal) of gasoline,\n")
    out.write("# mean-centred, no scaling; made by tests/data/tools/make_varsel_refs.py, numpy %s\n" % np.__version__)
    for name, m in (("vip", vip), ("sr", sr), ("splot_cov", cov), ("splot_corr", corr)):
        out.write("@%s %d %d\n" % (name, m.shape[0], m.shape[1]))
        for r in m:
            out.write(" ".join(repr(float(v)) for v in r) + "\n")
