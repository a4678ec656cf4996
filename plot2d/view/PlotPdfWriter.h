#pragma once

#include <QSizeF>
#include <QString>

class QwtPlot;

// Writes a plot to a PDF file the way projects are saved: into a temporary
// file beside the target, renamed over it only when complete, so a failed
// export keeps an earlier file. The plot widget forwards its PDF writers
// here.
class PlotPdfWriter
{
public:
    // The plot at the given size (mm) and resolution; false when the file
    // cannot be written.
    static bool writePdf(QwtPlot* plot, const QString& file, const QSizeF& sizeMM, int dpi);
    // The plot on an A4 page at screen resolution, as safely.
    static bool writeA4Pdf(QwtPlot* plot, const QString& file);
};
