#include "plot2d/view/PlotPdfWriter.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QRectF>
#include <QSaveFile>
#include <QTemporaryFile>
#include <qwt_plot.h>
#include <qwt_plot_renderer.h>

namespace {

// Puts the finished document in place the way projects are saved: a file
// it replaces keeps its permissions, a new one gets those of any file the
// user writes (the temporary file is the owner's alone), and a failure
// leaves an earlier file as it was.
bool putInPlace(const QString& part, const QString& target)
{
    QFile in(part);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(block.data(), block.size());
        if (n == 0)
            break;
        if (n < 0 || out.write(block.constData(), n) != n) {
            out.cancelWriting();
            return false;
        }
    }
    return out.commit();
}

} // namespace

bool PlotPdfWriter::writePdf(QwtPlot* plot, const QString& file, const QSizeF& sizeMM, int dpi)
{
    if (!plot)
        return false;
    // The renderer says nothing when it cannot write; the size tells.
    QTemporaryFile part(QFileInfo(file).absolutePath() + QStringLiteral("/.exportXXXXXX.pdf"));
    if (!part.open())
        return false;
    const QString partName = part.fileName();
    part.close();
    QwtPlotRenderer renderer;
    renderer.renderDocument(plot, partName, QStringLiteral("pdf"), sizeMM, dpi);
    if (QFileInfo(partName).size() <= 0)
        return false;
    return putInPlace(partName, file);
}

bool PlotPdfWriter::writeA4Pdf(QwtPlot* plot, const QString& file)
{
    if (!plot)
        return false;
    QTemporaryFile part(QFileInfo(file).absolutePath() + QStringLiteral("/.exportXXXXXX.pdf"));
    if (!part.open())
        return false;
    const QString partName = part.fileName();
    part.close();
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setColorMode(QPrinter::Color);
        printer.setOutputFileName(partName);
        printer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter;
        if (!painter.begin(&printer))
            return false;
        QwtPlotRenderer renderer;
        renderer.render(plot, &painter, QRectF(30, 50, printer.width() - 60, 500));
        if (!painter.end())
            return false;
    }
    if (QFileInfo(partName).size() <= 0)
        return false;
    return putInPlace(partName, file);
}
