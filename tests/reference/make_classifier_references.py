#!/usr/bin/python3
"""Reference values of the discriminant, SVM and clustering tests from
scikit-learn and scipy (Debian python3-sklearn 1.2, python3-scipy). Run from
this folder with /usr/bin/python3. Writes ../data/ref/classifiers_sklearn.txt
(format: fixture_io.py)."""
import warnings

import numpy as np
import scipy
from scipy.cluster.hierarchy import linkage
import sklearn
from sklearn.cluster import KMeans
from sklearn.cross_decomposition import PLSRegression
from sklearn.model_selection import PredefinedSplit, cross_val_predict
from sklearn.neighbors import KNeighborsClassifier
from sklearn.pipeline import make_pipeline
from sklearn.preprocessing import StandardScaler
from sklearn.svm import SVC, SVR

from fixture_io import consecutive_segments, read_csv, write_fixture

warnings.filterwarnings("ignore", category=FutureWarning)
VERSIONS = "numpy %s, scipy %s, scikit-learn %s" % (np.__version__, scipy.__version__, sklearn.__version__)


def load(name, ycols):
    header, rows = read_csv("../data/%s.csv" % name)
    first = max(ycols) + 1
    y = np.array([[float(r[c]) for c in ycols] for r in rows])
    x = np.array([[float(v) for v in r[first:]] for r in rows])
    return x, y


out = []
# Two classes of tecator: fat above its median (1) or not (0).
xt, yt = load("tecator", [1, 2, 3])
fat = yt[:, 1]
cls = (fat > np.median(fat)).astype(float)
out.append(("tecator_class", cls))

# PLS-DA: PLSRegression(scale=False) on the class column, a = 1..8.
fits = [PLSRegression(n_components=a, scale=False).fit(xt, cls).predict(xt).ravel() for a in range(1, 9)]
out.append(("plsda_fitted", np.column_stack(fits)))
out.append(("plsda_scores", PLSRegression(n_components=8, scale=False).fit(xt, cls).x_scores_))
# PLS2-DA: the dummy matrix (class 0, class 1), NIPALS run to convergence.
dummy = np.column_stack([cls == 0, cls == 1]).astype(float)
fits = [PLSRegression(n_components=a, scale=False, max_iter=100000, tol=1e-15).fit(xt, dummy).predict(xt)
        for a in range(1, 9)]
out.append(("pls2da_fitted", np.hstack(fits)))

# SVC (tecator classes) and SVR (gasoline octane): mean-centred X, RBF,
# 5 contiguous segments, predictions pooled over the segments.
seg_t = consecutive_segments(len(cls), 5)
svc_grid_c = np.linspace(-1, 2, 4)
svc_grid_g = np.linspace(-2, 0, 3)
acc = np.zeros((len(svc_grid_c), len(svc_grid_g)))
for i, c in enumerate(svc_grid_c):
    for j, g in enumerate(svc_grid_g):
        model = make_pipeline(StandardScaler(with_std=False), SVC(C=10 ** c, gamma=10 ** g, tol=1e-3))
        pred = cross_val_predict(model, xt, cls, cv=PredefinedSplit(seg_t))
        acc[i, j] = 100.0 * np.mean(pred == cls)
        if i == 1 and j == 1:
            out.append(("svc_cv_pred", pred))
out.append(("svc_grid_c", svc_grid_c))
out.append(("svc_grid_gamma", svc_grid_g))
out.append(("svc_grid_accuracy", acc))

xg, yg = load("gasoline", [1])
yg = yg.ravel()
seg_g = consecutive_segments(len(yg), 5)
svr_grid_c = np.linspace(0, 2, 3)
svr_grid_g = np.linspace(-1, 1, 3)
rmse = np.zeros((len(svr_grid_c), len(svr_grid_g)))
for i, c in enumerate(svr_grid_c):
    for j, g in enumerate(svr_grid_g):
        model = make_pipeline(StandardScaler(with_std=False), SVR(C=10 ** c, gamma=10 ** g, epsilon=0.1, tol=1e-3))
        pred = cross_val_predict(model, xg, yg, cv=PredefinedSplit(seg_g))
        rmse[i, j] = np.sqrt(np.mean((pred - yg) ** 2))
        if i == 1 and j == 1:
            out.append(("svr_cv_pred", pred))
out.append(("svr_grid_c", svr_grid_c))
out.append(("svr_grid_gamma", svr_grid_g))
out.append(("svr_grid_rmse", rmse))

# KNN: three classes of tecator by fat tertiles; the first 150 samples
# train, the other 65 are predicted, K = 1..7, uniform and distance weights.
cls3 = np.digitize(fat, np.quantile(fat, [1 / 3, 2 / 3])).astype(float)
out.append(("tecator_class3", cls3))
for w in ("uniform", "distance"):
    preds = [KNeighborsClassifier(n_neighbors=k, weights=w, algorithm="brute").fit(xt[:150], cls3[:150]).predict(xt[150:])
             for k in range(1, 8)]
    out.append(("knn_%s" % w, np.column_stack(preds)))

# K-means of tecator X, 3 clusters from samples 1, 51 and 101, to convergence.
km = KMeans(n_clusters=3, init=xt[[0, 50, 100]], n_init=1, tol=0, max_iter=1000, algorithm="lloyd").fit(xt)
out.append(("kmeans_labels", km.labels_.astype(float)))
out.append(("kmeans_centers", km.cluster_centers_))
# The same stopped by the iteration limit after one and two updates of the
# centres; the labels and the inertia are those of the centres returned.
for it in (1, 2):
    km = KMeans(n_clusters=3, init=xt[[0, 50, 100]], n_init=1, tol=0, max_iter=it, algorithm="lloyd").fit(xt)
    out.append(("kmeans_limit%d_labels" % it, km.labels_.astype(float)))
    out.append(("kmeans_limit%d_centers" % it, km.cluster_centers_))
    out.append(("kmeans_limit%d_inertia" % it, np.array([km.inertia_])))

# HCA of gasoline X (Euclidean).
for method in ("single", "complete", "average", "median", "ward"):
    out.append(("hca_%s" % method, linkage(xg, method=method, metric="euclidean")))

write_fixture("../data/ref/classifiers_sklearn.txt",
              "PLS-DA, PLS2-DA, SVC/SVR grids, KNN, K-means and HCA references on tecator and gasoline\n" + VERSIONS,
              out)
