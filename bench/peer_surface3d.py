"""Draws the 3-D surface of bench_plot3d with matplotlib (Agg, mplot3d
plot_surface over every point of the mesh) and saves it as PNG into a memory
buffer; prints the seconds taken: peer_surface3d.py ROWS COLS WIDTH HEIGHT
The values are made as bench_plot3d makes them (not timed)."""
import io
import sys
import time

import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

rows, cols, w, h = (int(a) for a in sys.argv[1:5])
i = np.arange(rows)[:, None]
j = np.arange(cols)[None, :]
z = np.sin(j * 0.01 + i * 0.02) + 0.001 * i
x, y = np.meshgrid(np.arange(1, cols + 1), np.arange(1, rows + 1))

t0 = time.perf_counter()
fig = plt.figure(figsize=(w / 100.0, h / 100.0), dpi=100)
ax = fig.add_subplot(111, projection="3d")
ax.plot_surface(x, y, z, rcount=rows, ccount=cols, cmap="viridis", linewidth=0, antialiased=False)
buf = io.BytesIO()
fig.savefig(buf, format="png", dpi=100)
plt.close(fig)
print("%.4f" % (time.perf_counter() - t0))
