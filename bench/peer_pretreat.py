#!/usr/bin/python3
"""Peer figures for bench_pretreat: scipy's Savitzky-Golay filter and the
usual numpy expressions on the same rows x cols matrix (float64, C order,
same values). Prints one line per figure: '<name> <best seconds of 3>'.

  <op>           into a fresh output allocated as numpy allocates the
                 results of its expressions (np.empty: huge pages advised
                 for large arrays), as ours is
  <op>:touched   into an existing output written before (the computation
                 alone, no first touch of new memory)
  <op>:scipy     scipy.signal.savgol_filter as called, whose output comes
                 from np.zeros (calloc, no huge pages): mostly the first
                 touch of 4 KB pages. Only with --all; the filter has no
                 threads, so the run with BLAS on all cores skips it.

The Savitzky-Golay lines run what savgol_filter runs (convolve1d of the same
coefficients, mode "constant", then a polynomial fit on the window at each
end, here savgol_filter itself on the first and last window_length columns,
which gives the same values) with convolve1d's `output` argument.

With --check DIR --tag TAG, DIR holds our output of each operation as
<op>.f64 (float64, column after column): after timing a figure the peer
writes the largest difference of each row of its last output from ours to
DIR/<name>.TAG.diff (float64 per row, ':' in the name written '-'; NaN for
a row holding a value that is not finite; no file when the shapes differ)."""
import sys
import time

import numpy as np
from scipy.ndimage import convolve1d
from scipy.signal import savgol_coeffs, savgol_filter

rows, cols = int(sys.argv[1]), int(sys.argv[2])
everything = "--all" in sys.argv[3:]
check = sys.argv[sys.argv.index("--check") + 1] if "--check" in sys.argv[3:] else None
tag = sys.argv[sys.argv.index("--tag") + 1] if "--tag" in sys.argv[3:] else "peer"
# Same generator as the C++ side: value (r, c) = sin(r*0.001 + c*0.01) * (1 + 0.1 (r % 7)) + 0.001 r.
r = np.arange(rows, dtype=np.float64)[:, None]
c = np.arange(cols, dtype=np.float64)[None, :]
X = np.sin(r * 0.001 + c * 0.01) * (1.0 + 0.1 * (r % 7)) + 0.001 * r

WINDOW, ORDER = 15, 2
HALF = WINDOW // 2


def savgol_into(out, deriv):
    coeffs = savgol_coeffs(WINDOW, ORDER, deriv=deriv, use="conv")
    convolve1d(X, coeffs, axis=1, output=out, mode="constant")
    out[:, :HALF] = savgol_filter(X[:, :WINDOW], WINDOW, ORDER, deriv=deriv, axis=1, mode="interp")[:, :HALF]
    out[:, -HALF:] = savgol_filter(X[:, -WINDOW:], WINDOW, ORDER, deriv=deriv, axis=1, mode="interp")[:, -HALF:]
    return out


def snv(X):
    return (X - X.mean(axis=1, keepdims=True)) / X.std(axis=1, ddof=1, keepdims=True)


def msc(X):
    ref = X.mean(axis=0)
    rc = ref - ref.mean()
    b = (X @ rc) / (rc @ rc)
    a = X.mean(axis=1) - b * ref.mean()
    return (X - a[:, None]) / b[:, None]


touched = np.ones_like(X)
touchedDiff = np.ones((rows, cols - 1))
ops = [
    ("sg-smooth", lambda: savgol_into(np.empty_like(X), 0)),
    ("sg-smooth:touched", lambda: savgol_into(touched, 0)),
    ("sg-deriv1", lambda: savgol_into(np.empty_like(X), 1)),
    ("sg-deriv1:touched", lambda: savgol_into(touched, 1)),
    ("snv", lambda: snv(X)),
    ("msc", lambda: msc(X)),
    ("diff1", lambda: np.diff(X, axis=1)),
    ("diff1:touched", lambda: np.subtract(X[:, 1:], X[:, :-1], out=touchedDiff)),
]
if everything:
    ops += [
        ("sg-smooth:scipy", lambda: savgol_filter(X, WINDOW, ORDER, axis=1, mode="interp")),
        ("sg-deriv1:scipy", lambda: savgol_filter(X, WINDOW, ORDER, deriv=1, axis=1, mode="interp")),
    ]


def ours(op, shape):
    """Our output of op, None when its file does not hold a matrix of that shape."""
    try:
        values = np.fromfile("%s/%s.f64" % (check, op), dtype="<f8")
    except OSError:
        return None
    if values.size != shape[0] * shape[1]:
        return None
    return values.reshape(shape[1], shape[0]).T


def write_differences(name, out, ref):
    if ref is None or ref.shape != out.shape:
        return
    with np.errstate(invalid="ignore"):
        d = np.abs(out - ref).max(axis=1, initial=0.0)
    d[~(np.isfinite(out).all(axis=1) & np.isfinite(ref).all(axis=1))] = np.nan
    d.astype("<f8").tofile("%s/%s.%s.diff" % (check, name.replace(":", "-"), tag))


reference = (None, None)
for name, fn in ops:
    best = float("inf")
    out = None
    for _ in range(3):
        del out
        t0 = time.perf_counter()
        out = fn()
        best = min(best, time.perf_counter() - t0)
    print("%s %.4f" % (name, best))
    if check:
        op = name.split(":")[0]
        if reference[0] != op:
            reference = (None, None)
            reference = (op, ours(op, out.shape))
        write_differences(name, out, reference[1])
    del out
    sys.stdout.flush()
