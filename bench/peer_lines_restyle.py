"""Restyles the same lines as bench_property_lines with matplotlib (Agg): every
line gets a new colour and width, then the figure is drawn into a PNG of the
same size; prints the seconds taken by the restyle and the redraw:
peer_lines_restyle.py ROWS COLS W H OUT.png
Making the data and the figure with its lines is not timed."""
import sys
import time

import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

rows, cols, w, h, out = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
i = np.arange(rows)[:, None]
j = np.arange(cols)[None, :]
y = np.sin(j * 0.01 + i * 0.001) + 0.0005 * i
x = np.arange(1, cols + 1, dtype=float)

fig = plt.figure(figsize=(w / 100.0, h / 100.0), dpi=100)
ax = fig.add_subplot(111)
lines = ax.plot(x, y.T, linewidth=1.0, color="blue")
ax.autoscale()
fig.canvas.draw()

t0 = time.perf_counter()
for line in lines:
    line.set_color("#b4463c")
    line.set_linewidth(2.0)
fig.savefig(out, dpi=100)
print("%.4f" % (time.perf_counter() - t0))
plt.close(fig)
