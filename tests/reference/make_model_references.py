#!/usr/bin/python3
"""Reference values of the model tests from scikit-learn, numpy and scipy
(Debian python3-sklearn 1.2, python3-numpy, python3-scipy). Run from this
folder with /usr/bin/python3; make_model_references.R makes the R pls part.
Writes small text fixtures into ../data/ref/ (format: fixture_io.py)."""
import warnings

import numpy as np
import scipy
import scipy.stats as st
import sklearn
from sklearn.cross_decomposition import PLSRegression
from sklearn.decomposition import PCA

from fixture_io import read_csv, write_fixture

warnings.filterwarnings("ignore", category=FutureWarning)

VERSIONS = "numpy %s, scipy %s, scikit-learn %s" % (np.__version__, scipy.__version__, sklearn.__version__)


def load(name, ycols):
    header, rows = read_csv("../data/%s.csv" % name)
    first = max(ycols) + 1
    y = np.array([[float(r[c]) for c in ycols] for r in rows])
    x = np.array([[float(v) for v in r[first:]] for r in rows])
    return x, y


def pls_per_components(x, y, amax, **kw):
    """Coefficients (a*m + j rows, p + intercept columns), fitted values
    (column a*m + j) and RMSEC (amax x m) of sklearn PLSRegression(scale=False)
    for 1..amax components, and the scores of the amax model."""
    n, m = y.shape
    coef, fits, rmsec = [], [], []
    for a in range(1, amax + 1):
        pls = PLSRegression(n_components=a, scale=False, **kw).fit(x, y)
        b = pls.coef_.reshape(x.shape[1], m)          # (p, m) in 1.2
        b0 = y.mean(axis=0) - x.mean(axis=0) @ b
        coef += [np.append(b[:, j], b0[j]) for j in range(m)]
        yh = pls.predict(x).reshape(n, m)
        fits.append(yh)
        rmsec.append(np.sqrt(((yh - y) ** 2).mean(axis=0)))
    return np.array(coef), np.hstack(fits), np.array(rmsec), pls.x_scores_


# PLS1, gasoline: octane on 401 wavelengths, 10 components, mean-centred.
x, y = load("gasoline", [1])
coef, fits, rmsec, scores = pls_per_components(x, y, 10)
write_fixture("../data/ref/pls1_gasoline_sklearn.txt",
              "PLS1 gasoline (octane), PLSRegression(n_components=a, scale=False), a = 1..10\n" + VERSIONS,
              [("coefficients", coef), ("fitted", fits), ("rmsec", rmsec), ("scores", scores)])

# PLS2, tecator: water, fat, protein on 100 wavelengths, 8 components. The
# NIPALS inner loop is run to convergence (sklearn's default stops at 1e-6).
x, y = load("tecator", [1, 2, 3])
coef, fits, rmsec, scores = pls_per_components(x, y, 8, max_iter=100000, tol=1e-15)
write_fixture("../data/ref/pls2_tecator_sklearn.txt",
              "PLS2 tecator (water, fat, protein), PLSRegression(n_components=a, scale=False, tol=1e-15), a = 1..8\n"
              + VERSIONS,
              [("coefficients", coef), ("fitted", fits), ("rmsec", rmsec), ("scores", scores)])

# PCA, tecator X, 10 components, mean-centred, full SVD.
pca = PCA(n_components=10, svd_solver="full").fit(x)
write_fixture("../data/ref/pca_tecator_sklearn.txt",
              "PCA tecator X, PCA(n_components=10, svd_solver='full')\n" + VERSIONS,
              [("scores", pca.transform(x)), ("loadings", pca.components_.T),
               ("eigenvalues", pca.explained_variance_), ("explained_ratio", pca.explained_variance_ratio_)])

# Hotelling T² limits: a (n-1)/(n-a) F.ppf(1-alpha; a, n-a) and
# (n-1)^2/n beta.ppf(1-alpha; a/2, (n-a-1)/2).
table = []
for n in (5, 10, 28, 60, 215, 2000):
    for a in (1, 2, 3, 5, 10, 20):
        if a >= n - 1:
            continue
        for alpha in (0.001, 0.005, 0.01, 0.05, 0.10, 0.25):
            f = a * (n - 1) / (n - a) * st.f.ppf(1 - alpha, a, n - a)
            b = (n - 1) ** 2 / n * st.beta.ppf(1 - alpha, a / 2, (n - a - 1) / 2)
            table.append([a, n, alpha, f, b])
write_fixture("../data/ref/t2_limits_scipy.txt",
              "Hotelling T2 limits: columns a, n, alpha, F form, beta form (scipy.stats f.ppf, beta.ppf)\n" + VERSIONS,
              [("limits", table)])

# MLR, gasoline: octane on every 40th wavelength (11 variables), least
# squares with and without intercept, 10 contiguous segments.
from fixture_io import consecutive_segments
x, y = load("gasoline", [1])
xs = x[:, ::40]
seg = consecutive_segments(len(y), 10)
out = []
for intercept in (True, False):
    design = np.hstack([xs, np.ones((len(y), 1))]) if intercept else xs
    b = np.linalg.lstsq(design, y, rcond=None)[0][:, 0]
    coef = np.append(b, 0.0) if not intercept else b
    cv = np.empty(len(y))
    for s in range(10):
        cal, val = seg != s, seg == s
        bs = np.linalg.lstsq(design[cal], y[cal], rcond=None)[0][:, 0]
        cv[val] = design[val] @ bs
    tag = "with" if intercept else "without"
    out += [("coefficients_" + tag, coef[None, :]), ("fitted_" + tag, (design @ b)[:, None]), ("cvpred_" + tag, cv[:, None])]
write_fixture("../data/ref/mlr_gasoline_numpy.txt",
              "MLR gasoline (octane on wavelengths 0, 40, ..., 400), numpy.linalg.lstsq; coefficients: "
              "11 slopes then the intercept\n" + VERSIONS, out)

# PCA-MD, gasoline: classes from octane tertiles (1 below the first tertile,
# 3 above the second, else 2); PCA of the mean-centred spectra (sklearn PCA),
# class centres and the pooled within-class covariance (n - classes degrees
# of freedom) of the first a scores; a sample goes to the class of the
# smallest Mahalanobis distance. Cross-validation: 5 contiguous segments,
# every step (centring, PCA, centres, covariance) refitted without the segment.
x, y = load("gasoline", [1])
q1, q2 = np.quantile(y[:, 0], [1 / 3, 2 / 3])
cls = np.where(y[:, 0] < q1, 1.0, np.where(y[:, 0] > q2, 3.0, 2.0))


def pcamd_fit(xc, yc, amax):
    pca = PCA(n_components=amax, svd_solver="full").fit(xc)
    t = pca.transform(xc)
    classes = np.unique(yc)
    models = []
    for a in range(1, amax + 1):
        ta = t[:, :a]
        centres = np.array([ta[yc == c].mean(axis=0) for c in classes])
        w = np.vstack([ta[yc == c] - centres[k] for k, c in enumerate(classes)])
        s = w.T @ w / (len(yc) - len(classes))
        models.append((centres, np.linalg.pinv(s)))
    return pca, classes, models


def pcamd_classify(pca, classes, models, xn):
    t = pca.transform(xn)
    out = np.empty((len(xn), len(models)))
    for a, (centres, sinv) in enumerate(models, start=1):
        d = np.array([np.einsum("ij,jk,ik->i", t[:, :a] - c, sinv, t[:, :a] - c) for c in centres]).T
        out[:, a - 1] = classes[np.argmin(d, axis=1)]
    return out


A = 6
pca, classes, models = pcamd_fit(x, cls, A)
fit = pcamd_classify(pca, classes, models, x)
seg = consecutive_segments(len(cls), 5)
cv = np.empty_like(fit)
for s in range(5):
    cal, val = seg != s, seg == s
    p_s, c_s, m_s = pcamd_fit(x[cal], cls[cal], A)
    cv[val] = pcamd_classify(p_s, c_s, m_s, x[val])
write_fixture("../data/ref/pcamd_gasoline_numpy.txt",
              "PCA-MD gasoline, octane tertile classes, mean-centred, a = 1..6, 5 contiguous segments;\n"
              "sklearn PCA and numpy Mahalanobis distances with the pooled covariance\n" + VERSIONS,
              [("classes", cls[:, None]), ("fit", fit), ("cv", cv)])
