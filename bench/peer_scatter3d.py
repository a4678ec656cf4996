"""Draws the 3-D scatter of bench_scatter3d with matplotlib (Agg, mplot3d
scatter, one call per series), as bench_scatter3d times its own:
  first   the figure and its series built, drawn, the pixels read back
  frame   a rotation of the existing figure: view_init, draw, pixels read
          back; the mean of FRAMES frames
No PNG is written (ours writes none in its timings).
Usage: peer_scatter3d.py ROWS GROUPS WIDTH HEIGHT [FRAMES]; prints
'first <seconds>' and 'frame <seconds>'.
The points are made as bench_scatter3d makes them (not timed)."""
import sys
import time

import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

rows, groups, w, h = (int(a) for a in sys.argv[1:5])
frames = int(sys.argv[5]) if len(sys.argv) > 5 else 10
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
fig.canvas.draw()
pixels = np.array(fig.canvas.buffer_rgba())
print("first %.4f" % (time.perf_counter() - t0))

t0 = time.perf_counter()
for f in range(1, frames + 1):
    ax.view_init(20, 36 * f)
    fig.canvas.draw()
    pixels = np.array(fig.canvas.buffer_rgba())
print("frame %.4f" % ((time.perf_counter() - t0) / frames))
plt.close(fig)
