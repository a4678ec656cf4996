"""Draws the score scatter of bench_result_windows with matplotlib (Agg) and
saves it as PNG into a memory buffer; prints the seconds taken:
peer_scatter.py SCORES.bin N WIDTH HEIGHT
SCORES.bin holds N x 2 doubles in column order (x then y); reading them is
not timed."""
import io
import sys
import time

import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

path, n, w, h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
xy = np.fromfile(path, dtype=np.float64).reshape((2, n))
x, y = xy[0], xy[1]

t0 = time.perf_counter()
fig = plt.figure(figsize=(w / 100.0, h / 100.0), dpi=100)
ax = fig.add_subplot(111)
ax.scatter(x, y, s=9, marker="o")
ax.set_title("Scores")
ax.set_xlabel("PC 1")
ax.set_ylabel("PC 2")
buf = io.BytesIO()
fig.savefig(buf, format="png", dpi=100)
plt.close(fig)
print("%.4f" % (time.perf_counter() - t0))
