"""Writes a PDF of PAGES A4 pages with matplotlib (PdfPages, Agg): gasoline's
spectra as a line plot on every other page and a page of its values as a
table on the others; prints the seconds taken: peer_report.py PAGES CSV
Reading the CSV is not timed."""
import io
import sys
import time

import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib.backends.backend_pdf import PdfPages  # noqa: E402
import numpy as np  # noqa: E402

pages = int(sys.argv[1])
data = np.genfromtxt(sys.argv[2], delimiter=",", skip_header=1)[:, 2:]

t0 = time.perf_counter()
buf = io.BytesIO()
with PdfPages(buf) as pdf:
    for p in range(pages):
        fig = plt.figure(figsize=(8.27, 11.69))
        if p % 2 == 0:
            ax = fig.add_axes([0.1, 0.4, 0.85, 0.45])
            ax.plot(data.T, linewidth=0.8)
        else:
            ax = fig.add_axes([0.05, 0.05, 0.9, 0.9])
            ax.axis("off")
            cells = [["%.4g" % v for v in row[:10]] for row in data[:40]]
            ax.table(cellText=cells, loc="upper center")
        fig.text(0.5, 0.02, "%d / %d" % (p + 1, pages), ha="center")
        pdf.savefig(fig)
        plt.close(fig)
print("%.4f" % (time.perf_counter() - t0))
