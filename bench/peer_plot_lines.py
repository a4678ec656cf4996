"""Draws the same lines as bench_plot2d with matplotlib (Agg) into a PNG of
the same size and prints the seconds taken: peer_plot_lines.py ROWS COLS W H OUT.png
The values are the same formula as the C++ side; generating them is not timed."""
import sys
import time

import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib.collections import LineCollection  # noqa: E402
import numpy as np  # noqa: E402

rows, cols, w, h, out = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
i = np.arange(rows)[:, None]
j = np.arange(cols)[None, :]
y = np.sin(j * 0.01 + i * 0.001) + 0.0005 * i
x = np.arange(1, cols + 1, dtype=float)
segments = np.empty((rows, cols, 2))
segments[:, :, 0] = x
segments[:, :, 1] = y

t0 = time.perf_counter()
fig = plt.figure(figsize=(w / 100.0, h / 100.0), dpi=100)
ax = fig.add_subplot(111)
ax.add_collection(LineCollection(segments, linewidths=1.0))
ax.autoscale()
fig.savefig(out, dpi=100)
plt.close(fig)
print("%.4f" % (time.perf_counter() - t0))
