#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPainter>
#include <QString>

#include <memory>

class QPrinter;
class QProgressDialog;
class QwtPlot;

// Lays out and prints one report as a PDF on A4 pages: a title, a header of
// four lines, then per item an information text followed by a table or a
// plot. It knows nothing of projects: it pulls every text, cell and plot
// through its signals while it paints (direct connections). The report is
// painted twice, first to count the pages and then for real, so that every
// page carries its number and the total. The file is written beside its
// destination first and only replaces it once complete, so a failed or
// cancelled run leaves an earlier report as it was.
class reportFram : public QObject
{
    Q_OBJECT
public:
    reportFram();
    ~reportFram() override;

    // One entry per table item, in report order (filled by the caller before
    // the run). Data counts are in the data's own orientation; header counts
    // in the printed orientation.
    QList<int> m_tableRows;
    QList<int> m_tableCols;
    QList<bool> m_transpose;
    QList<int> m_fixRows;
    QList<int> m_fixCols;

    // Asks for the file and prints the report of `itemKinds` (report
    // position -> "table" or "plot", in key order). False when the user
    // cancelled, or when the file could not be written (see errorString()).
    bool exportReport(QMap<int, QString>& itemKinds, const QString& baseName);
    // Prints into `fileName` without asking; the same run as exportReport.
    bool exportReportTo(QMap<int, QString>& itemKinds, const QString& baseName, const QString& fileName);
    // Why the last run wrote no file; empty after a success or a cancel.
    QString errorString() const { return m_error; }
    int columnsPerPage() const;
    int pageCount() const { return m_totalPages; }

signals:
    void getTableValue(int iTable, int fixRow, int fixCol, int row, int col, int colTable, QString& paraValue);
    void getPlot(int iPlot, QwtPlot*& plot);
    void getHeader(QString& user, QString& company, QString& date, QString& purpose, QString& remarks);
    void getInformation(int order, QString& text);

private:
    int paintReport(const QMap<int, QString>& itemKinds);
    // One pass over the whole report; false when cancelled.
    bool paintPass(const QMap<int, QString>& itemKinds, bool draw);
    void drawTitle(bool draw);
    void drawHeader(bool draw);
    void drawInformation(int order, bool draw);
    void drawTable(int table, bool draw);
    void drawPlot(int plot, bool draw);
    void drawPageNumber(bool draw);
    void newPage(bool draw);
    void drawCell(int x, int row, int j, int fixRow, int fixCol, const QString& text, bool draw);
    bool cancelled();
    int usableWidth() const { return m_pageWidth - m_leftMargin - m_rightMargin; }
    int usableBottom() const { return m_pageHeight - m_bottomMargin; }

    int m_pageHeight = 30;
    int m_pageWidth = 30;
    int m_topMargin = 30;
    int m_bottomMargin = 30;
    int m_leftMargin = 30;
    int m_rightMargin = 30;
    int m_cursor = 30;
    int m_currentPage = 1;
    int m_totalPages = 0;
    const int m_rowHeight = 20;
    const int m_columnWidth = 70;
    QPainter m_painter;
    std::unique_ptr<QPrinter> m_printer;
    QProgressDialog* m_progress = nullptr;
    QString m_baseName;
    QString m_error;
};
