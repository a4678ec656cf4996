#!/usr/bin/python3
"""Peer figure for bench_projectfile: numpy writes and reads the same matrix
(rows x cols float64, same values) with np.save / np.load, fsync'd like our
save. Prints one line per operation: '<op> <seconds> <MB/s>'."""
import os
import sys
import time

import numpy as np

rows, cols, folder = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
# Same generator as the C++ side: value (r, c) = sin(r * 0.001 + c * 0.01) + r.
r = np.arange(rows, dtype=np.float64)[:, None]
c = np.arange(cols, dtype=np.float64)[None, :]
m = np.sin(r * 0.001 + c * 0.01) + r
mb = m.nbytes / 1e6
path = os.path.join(folder, "peer.npy")

t0 = time.perf_counter()
with open(path, "wb") as f:
    np.save(f, m)
    f.flush()
    os.fsync(f.fileno())
t1 = time.perf_counter()
del m
t2 = time.perf_counter()
m2 = np.load(path)
t3 = time.perf_counter()
assert m2.shape == (rows, cols)
print("numpy-save %.3f %.0f" % (t1 - t0, mb / (t1 - t0)))
print("numpy-load %.3f %.0f" % (t3 - t2, mb / (t3 - t2)))
os.remove(path)
