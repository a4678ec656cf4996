"""Draws the same lines as bench_plot2d with matplotlib (Agg) into a PNG of
the same size: peer_plot_lines.py ROWS COLS W H OUT.png
Prints 'build <seconds>' (the figure and its LineCollection) and 'draw
<seconds>' (drawing it and writing the PNG), as bench_plot2d times the
widget's build apart from its drawing and saving.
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
t1 = time.perf_counter()
fig.savefig(out, dpi=100)
t2 = time.perf_counter()
plt.close(fig)
print("build %.4f" % (t1 - t0))
print("draw %.4f" % (t2 - t1))
