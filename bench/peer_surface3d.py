"""Draws the 3-D surface of bench_plot3d with matplotlib (Agg, mplot3d
plot_surface over every point of the mesh), as bench_plot3d times its own:
  first   the figure and the surface built, drawn, the pixels read back
  frame   a rotation of the existing figure: view_init, draw, pixels read
          back; the mean of FRAMES frames
No PNG is written (ours writes none in its timings).
Usage: peer_surface3d.py ROWS COLS WIDTH HEIGHT [FRAMES]; prints
'first <seconds>' and 'frame <seconds>'.
The values are made as bench_plot3d makes them (not timed)."""
import sys
import time

import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

rows, cols, w, h = (int(a) for a in sys.argv[1:5])
frames = int(sys.argv[5]) if len(sys.argv) > 5 else 3
i = np.arange(rows)[:, None]
j = np.arange(cols)[None, :]
z = np.sin(j * 0.01 + i * 0.02) + 0.001 * i
x, y = np.meshgrid(np.arange(1, cols + 1), np.arange(1, rows + 1))

t0 = time.perf_counter()
fig = plt.figure(figsize=(w / 100.0, h / 100.0), dpi=100)
ax = fig.add_subplot(111, projection="3d")
ax.plot_surface(x, y, z, rcount=rows, ccount=cols, cmap="viridis", linewidth=0, antialiased=False)
fig.canvas.draw()
pixels = np.array(fig.canvas.buffer_rgba())
print("first %.4f" % (time.perf_counter() - t0))
sys.stdout.flush()

t0 = time.perf_counter()
for f in range(1, frames + 1):
    ax.view_init(30, 15 + 3 * f)
    fig.canvas.draw()
    pixels = np.array(fig.canvas.buffer_rgba())
print("frame %.4f" % ((time.perf_counter() - t0) / frames))
plt.close(fig)
