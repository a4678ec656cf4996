"""Draws the 3-D scatter of bench_scatter3d with matplotlib (Agg, mplot3d
scatter, one call per series) and saves it as PNG into a memory buffer;
prints the seconds taken: peer_scatter3d.py ROWS GROUPS WIDTH HEIGHT
The points are made as bench_scatter3d makes them (not timed)."""
import io
import sys
import time

import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

rows, groups, w, h = (int(a) for a in sys.argv[1:5])
i = np.arange(rows)
x = np.sin(i * 0.001) + 0.1 * (i % groups)
y = np.cos(i * 0.0013)
z = np.sin(i * 0.0007) * np.cos(i * 0.0003)
cls = i % groups

t0 = time.perf_counter()
fig = plt.figure(figsize=(w / 100.0, h / 100.0), dpi=100)
ax = fig.add_subplot(111, projection="3d")
for g in range(groups):
    sel = cls == g
    ax.scatter(x[sel], y[sel], z[sel], s=4, label=str(g + 1))
ax.legend()
buf = io.BytesIO()
fig.savefig(buf, format="png", dpi=100)
plt.close(fig)
print("%.4f" % (time.perf_counter() - t0))
