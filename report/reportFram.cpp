#include "report/reportFram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPrinter>
#include <QProgressDialog>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTime>
#include <algorithm>
#include <qwt_legend.h>
#include <qwt_plot.h>
#include <qwt_plot_renderer.h>

#include "nodes/settings/nodePreferenceValue.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

using namespace KVB::Interfaces;

namespace {

// The title and header face. SimHei is not on Linux desktops; the Chinese
// sans serif that is (WenQuanYi Micro Hei) stands in for it.
QFont reportFont(int pointSize, int weight)
{
    static const bool substituted = [] {
        for (const char* family : {"黑体", "SimHei"})
            QFont::insertSubstitutions(QString::fromUtf8(family),
                                       {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    Q_UNUSED(substituted);
    QFont font(QString::fromUtf8("黑体"), pointSize, weight, false);
    return font;
}

constexpr int PlotHeight = 500;
constexpr int PlotAdvance = 580;
constexpr int WrapLength = 115;

// A header label with what separates it from the value the dialog appends:
// a translation that ends in a colon keeps it, any other label gets ": "
// (a closing full stop gives way to it).
QString headerLabel(const QString& label)
{
    QString text = label.trimmed();
    if (text.endsWith(QChar(0xFF1A)))      // full-width colon
        return text;
    if (text.endsWith(QLatin1Char(':')))
        return text + QLatin1Char(' ');
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text + QStringLiteral(": ");
}

// How wide a line is drawn (tabs move to their stops).
int drawnWidth(const QFontMetrics& metrics, const QString& text)
{
    return metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 10), Qt::TextExpandTabs, text).width();
}

// The lines of one paragraph at most `width` wide in `metrics`, broken
// after a space, comma or semicolon where one is near the end, else where
// the width runs out; never more than WrapLength characters.
QStringList wrapLine(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    QString rest = text;
    while (!rest.isEmpty()) {
        int n = 0;
        while (n < rest.size() && n < WrapLength && drawnWidth(metrics, rest.left(n + 1)) <= width)
            ++n;
        if (n >= rest.size()) {
            lines << rest;
            break;
        }
        n = std::max(n, 1);
        int cut = n;
        for (int k = n; k > n / 2; --k) {
            const QChar c = rest.at(k - 1);
            if (c == QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('\t')) {
                cut = k;
                break;
            }
        }
        lines << rest.left(cut);
        rest = rest.mid(cut);
    }
    return lines;
}

} // namespace

reportFram::reportFram() = default;

reportFram::~reportFram()
{
    if (m_painter.isActive())
        m_painter.end();
}

int reportFram::columnsPerPage() const
{
    return usableWidth() / m_columnWidth;
}

bool reportFram::exportReport(QMap<int, QString>& itemKinds, const QString& baseName)
{
    preference_basicSet* basic = nodePreferenceValue::Instance()->getBasicSet();
    const QString proposed = basic->getSavePath() + QStringLiteral("/") + baseName + QStringLiteral(" report.pdf");
    const QString file = QFileDialog::getSaveFileName(nullptr, tr("Save as"), proposed, tr("pdf Files(*.pdf)"));
    if (file.isEmpty())
        return false;
    return exportReportTo(itemKinds, baseName, file);
}

bool reportFram::exportReportTo(QMap<int, QString>& itemKinds, const QString& baseName, const QString& fileName)
{
    m_error.clear();
    m_baseName = baseName;
    const QFileInfo target(fileName);
    // The report is painted into a private file beside its destination
    // (removed when the run ends) and copied into place only when complete.
    QTemporaryFile part(target.absolutePath() + QStringLiteral("/.report-XXXXXX.pdf"));
    if (!part.open()) {
        m_error = tr("The file \"%1\" cannot be written.").arg(QDir::toNativeSeparators(target.absoluteFilePath()));
        return false;
    }
    part.close();

    m_printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setColorMode(QPrinter::Color);
    m_printer->setOutputFileName(part.fileName());
    m_printer->setPageSize(QPrinter::A4);
    m_pageHeight = m_printer->height();
    m_pageWidth = m_printer->width();

    const int result = paintReport(itemKinds);
    if (m_painter.isActive())
        m_painter.end();
    m_printer.reset();     // flushes and closes the file
    if (result != 0)
        return false;
    // The finished report goes into place through a save file, as a project
    // file does: a new report is created under the process's umask, one
    // that is replaced keeps its permissions, and an earlier report stays
    // whole until the new one has been written.
    QSaveFile out(target.absoluteFilePath());
    QFile painted(part.fileName());
    bool copied = out.open(QIODevice::WriteOnly) && painted.open(QIODevice::ReadOnly);
    while (copied && !painted.atEnd()) {
        const QByteArray chunk = painted.read(qint64(1) << 20);
        copied = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    if (!copied || !out.commit()) {
        out.cancelWriting();
        m_error = tr("The file \"%1\" cannot be written.").arg(QDir::toNativeSeparators(target.absoluteFilePath()));
        return false;
    }
    nodePreferenceValue::Instance()->getBasicSet()->setSavePath(target.absolutePath());
    return true;
}

bool reportFram::cancelled()
{
    QCoreApplication::processEvents();
    return m_progress && m_progress->wasCanceled();
}

int reportFram::paintReport(const QMap<int, QString>& itemKinds)
{
    const int n = itemKinds.size();
    QProgressDialog progress;
    progress.setRange(0, 2 * n + 9);
    progress.setModal(true);
    progress.setWindowTitle(tr("Report"));
    progress.setCancelButtonText(tr("Cancel"));
    progress.setMinimumDuration(0);
    m_progress = &progress;
    for (int v = 0; v <= 4; ++v)
        progress.setValue(v);
    int result = 0;
    if (cancelled()) {
        result = -1;
    } else if (!paintPass(itemKinds, false)) {
        result = -1;
    } else {
        m_totalPages = m_currentPage;
        if (cancelled() || !paintPass(itemKinds, true))
            result = -1;
    }
    m_progress = nullptr;
    return result;
}

bool reportFram::paintPass(const QMap<int, QString>& itemKinds, bool draw)
{
    if (m_painter.isActive())
        m_painter.end();
    // Beginning again starts the file anew: only the drawing pass's pages
    // remain in it.
    if (!m_painter.begin(m_printer.get())) {
        m_error = tr("The file \"%1\" cannot be written.").arg(QDir::toNativeSeparators(m_printer->outputFileName()));
        return false;
    }
    m_currentPage = 1;
    m_cursor = m_topMargin;
    if (!draw)
        m_progress->setValue(5);
    drawTitle(draw);
    if (cancelled())
        return false;
    drawHeader(draw);
    if (cancelled())
        return false;
    if (draw) {
        drawPageNumber(draw);
        if (cancelled())
            return false;
    }
    int table = 0, plot = 0;
    for (auto it = itemKinds.cbegin(); it != itemKinds.cend(); ++it) {
        drawInformation(it.key(), draw);
        if (cancelled())
            return false;
        if (it.value() == QLatin1String("table")) {
            drawTable(table++, draw);
            if (cancelled())
                return false;
        } else if (it.value() == QLatin1String("plot")) {
            drawPlot(plot++, draw);
            if (cancelled())
                return false;
        }
        m_progress->setValue(m_progress->value() + 1);
    }
    if (!draw && m_painter.isActive())
        m_painter.end();
    return true;
}

void reportFram::newPage(bool draw)
{
    m_printer->newPage();
    ++m_currentPage;
    m_cursor = m_topMargin;
    drawPageNumber(draw);
}

void reportFram::drawTitle(bool draw)
{
    const QRect box(m_leftMargin, m_cursor, usableWidth(), 100);
    const QFont saved = m_painter.font();
    m_painter.setFont(reportFont(20, 99));
    if (draw) {
        QString title = tr("Model build results report");
        if (gPattern_NodeProjectInfo && gPattern_NodeProjectInfo->isValiditon())
            title = tr("Model validation report");
        else if (gPattern_NodeProjectInfo && gPattern_NodeProjectInfo->isPrediction())
            title = tr("New sample prediction results report");
        m_painter.drawText(box, Qt::AlignCenter, title);
    }
    m_cursor += 100;
    m_painter.setFont(saved);
}

void reportFram::drawHeader(bool draw)
{
    const QFont saved = m_painter.font();
    m_painter.setFont(reportFont(10, 80));
    QString user = headerLabel(tr("User Name")), company = headerLabel(tr("Company Name")),
            date = headerLabel(tr("Date"));
    const QString time = headerLabel(tr("Time")) + QTime::currentTime().toString(Qt::TextDate);
    QString purpose = headerLabel(tr("Purpose for Data Processing.")), remarks = headerLabel(tr("Remarks"));
    const int W = usableWidth(), H = W / 2;
    if (draw) {
        emit getHeader(user, company, date, purpose, remarks);
        const int flags = Qt::AlignLeft | Qt::AlignBottom;
        m_painter.drawText(QRect(m_leftMargin, m_cursor, H, m_rowHeight), flags, user);
        m_painter.drawText(QRect(m_leftMargin + H, m_cursor, H, m_rowHeight), flags, date);
        m_painter.drawText(QRect(m_leftMargin, m_cursor + m_rowHeight, H, m_rowHeight), flags, company);
        m_painter.drawText(QRect(m_leftMargin + H, m_cursor + m_rowHeight, H, m_rowHeight), flags, time);
        m_painter.drawText(QRect(m_leftMargin, m_cursor + 2 * m_rowHeight, W, m_rowHeight), flags, purpose);
        m_painter.drawText(QRect(m_leftMargin, m_cursor + 3 * m_rowHeight, W, m_rowHeight), flags, remarks);
    }
    m_cursor += 4 * m_rowHeight;
    m_painter.setFont(saved);
}

void reportFram::drawInformation(int order, bool draw)
{
    QString text;
    emit getInformation(order, text);
    const int lineHeight = m_painter.font().pointSize() + 5;
    // Lines are broken where the page's width runs out (measured in the
    // painter's font, tabs as drawn), so none is cut at the right margin.
    const QFontMetrics metrics(m_painter.font(), m_painter.device());
    QStringList lines;
    for (const QString& part : text.split(QLatin1Char('\n'))) {
        if (part.isEmpty()) {
            lines << part;
            continue;
        }
        lines << wrapLine(part, metrics, usableWidth());
    }
    for (const QString& line : qAsConst(lines)) {
        if (m_cursor + lineHeight > usableBottom())
            newPage(draw);
        if (draw)
            m_painter.drawText(QRect(m_leftMargin, m_cursor, usableWidth(), lineHeight),
                               Qt::AlignJustify | Qt::TextExpandTabs, line);
        m_cursor += lineHeight;
    }
    m_cursor += lineHeight;
}

void reportFram::drawCell(int x, int row, int j, int fixRow, int fixCol, const QString& text, bool draw)
{
    if (!draw)
        return;
    const QRect cell(x, m_cursor, m_columnWidth, m_rowHeight);
    const QPen kept = m_painter.pen();
    QPen hairline;
    hairline.setWidth(0);
    if (row < fixRow && j >= fixCol)
        m_painter.fillRect(cell, QColor(238, 232, 170));
    if (row >= fixRow && j < fixCol)
        m_painter.fillRect(cell, QColor(192, 220, 192));
    m_painter.setPen(hairline);
    m_painter.drawRect(cell);
    m_painter.setPen(kept);
    m_painter.drawText(cell, Qt::AlignHCenter | Qt::AlignBottom, text);
}

void reportFram::drawTable(int t, bool draw)
{
    if (t < 0 || t >= m_tableRows.size() || t >= m_tableCols.size() || t >= m_fixRows.size()
        || t >= m_fixCols.size())
        return;
    if (m_cursor > usableBottom())
        newPage(draw);
    if (!draw && t < m_transpose.size() && m_transpose.at(t))
        std::swap(m_tableRows[t], m_tableCols[t]);
    const int R = m_tableRows.at(t), C = m_tableCols.at(t), FR = m_fixRows.at(t), FC = m_fixCols.at(t);
    const int P = columnsPerPage();
    auto printBlock = [&](int colTable, int width) {
        for (int r = 0; r < FR + R; ++r) {
            if (m_cursor + m_rowHeight > usableBottom())
                newPage(draw);
            for (int j = 0; j < width; ++j) {
                QString text;
                if (draw)
                    emit getTableValue(t, FR, FC, r, colTable + j, colTable, text);
                drawCell(m_leftMargin + m_columnWidth * j, r, j, FR, FC, text, draw);
            }
            if (draw)
                QCoreApplication::processEvents();
            m_cursor += m_rowHeight;
        }
    };
    if (FC + C <= P) {
        printBlock(0, FC + C);
        m_cursor += 2 * m_rowHeight;
        return;
    }
    // Wider than a page: blocks of P columns, each repeating the header
    // columns. A page too narrow for one data column beside the header
    // columns prints one data column per block.
    const int D = std::max(1, P - FC);
    const int blockWidth = FC + D;
    const int full = C / D, rest = C % D;
    for (int b = 0; b < full; ++b) {
        printBlock(b * blockWidth, blockWidth);
        m_cursor += m_rowHeight;
    }
    if (rest == 0) {
        m_cursor += m_rowHeight;
        return;
    }
    printBlock(full * blockWidth, FC + rest);
    m_cursor += 2 * m_rowHeight;
}

void reportFram::drawPlot(int i, bool draw)
{
    if (m_cursor > usableBottom())
        newPage(draw);
    if (usableBottom() - m_cursor < PlotHeight)
        newPage(draw);
    if (draw) {
        QwtPlot* plot = nullptr;
        emit getPlot(i, plot);
        if (plot) {
            const QRectF box(m_leftMargin, m_cursor, usableWidth(), PlotHeight);
            QwtPlotRenderer renderer;
            // A legend taller than the plot (the numbers of dozens of spectra)
            // would run down the page over what follows: it is left out.
            if (auto* legend = qobject_cast<QwtLegend*>(plot->legend()))
                if (legend->heightForWidth(legend->sizeHint().width()) > PlotHeight)
                    renderer.setDiscardFlag(QwtPlotRenderer::DiscardLegend, true);
            // Nothing of the plot is drawn outside its box.
            m_painter.save();
            m_painter.setClipRect(box);
            renderer.render(plot, &m_painter, box);
            m_painter.restore();
        }
    }
    m_cursor += PlotAdvance;
}

void reportFram::drawPageNumber(bool draw)
{
    if (!draw)
        return;
    const int x = (m_pageWidth - 2 * m_rightMargin) / 2 + 30;
    m_painter.drawText(QRect(x, usableBottom(), 100, 30), Qt::AlignHCenter | Qt::AlignTop,
                       QStringLiteral("%1 / %2").arg(m_currentPage).arg(m_totalPages));
}
