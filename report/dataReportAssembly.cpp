// The report runs of the report dialog: what each item prints and the
// answers to the renderer's questions while it paints.
#include "report/dataReport.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTextEdit>

#include "base/MdiChild.h"
#include "base/WindowFactory.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "plot2d/view/QwtPlotEx.h"
#include "report/reportFram.h"
#include "ribbon/RibbonPage.h"

using namespace KVB::Interfaces;

namespace {

// Positions of `guids` in `all`.
QList<int> positionsIn(const QStringList& guids, const QStringList& all)
{
    // The result runs parallel to `guids`: one position for each GUID, in the same order, and -1
    // where `all` does not hold it. print_report strips those -1 entries before it uses the list.
    QList<int> positions;
    positions.reserve(guids.size());
    for (const QString& g : guids)
        positions << all.indexOf(g);
    return positions;
}

// Stands for a whole axis: zeroTo(3) gives 0, 1, 2 and zeroTo(0) an empty list.
QList<int> zeroTo(int n)
{
    QList<int> list;
    list.reserve(n);
    for (int i = 0; i < n; ++i)
        list << i;
    return list;
}

// Four significant digits, not four decimals: 0.123456 prints as 0.1235 and 12345.6 as 1.235e+04,
// which keeps values short enough for the fixed column width.
QString number(double value)
{
    return QString::number(value, 'g', 4);
}

} // namespace

// Builds a window for a plot item so that its QwtPlot exists to be painted. The result is never
// null, and the window and its ribbon page stay listed in members.
MdiChild* dataReport::plotWindowFor(NodeBase* node)
{
    auto* page = new Qtitan::RibbonPage;
    m_plotPages << page;
    MdiChild* window = WindowFactory::instance().create(node);
    // A plot node always has a plot window: the plain one when the registry
    // gives the node no plot window of its own.
    if (!qobject_cast<MdiChildMatrixPlot*>(window)) {
        // The window may be null or of another class here; deleting a null pointer does nothing.
        delete window;
        window = new MdiChildMatrixPlot(node);
    }
    // m_plots keeps a bare pointer to the plot inside this window, so closing the window must not
    // destroy it.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->createRibbonGroups(page);
    m_plotWindows << window;
    return window;
}

// Turns the list items into lookup lists, then lets a new reportFram paint them while it asks for
// texts, cells and plots through signals. Returns true only when the file was written.
bool dataReport::print_report()
{
    // The editor may hold text not yet stored in the current item; the loop below reads TextRole
    // only.
    if (m_items->count() > 0 && m_items->currentItem())
        m_items->currentItem()->setData(TextRole, m_itemText->toPlainText());
    // Three ways of counting are in use: m_itemKinds and m_information go by list row, the table
    // lists by table and m_plots by plot. For table, plot, table, the second table is row 2 but
    // table 1, and the plot is row 1 but plot 0. The renderer counts the same way, in row order.
    m_itemKinds.clear();
    m_rowIndices.clear();
    m_colIndices.clear();
    m_tableMatrices.clear();
    m_tableTranspose.clear();
    m_plots.clear();
    m_information.clear();

    for (int i = 0; i < m_items->count(); ++i) {
        QListWidgetItem* item = m_items->item(i);
        NodeBase* node = findNode(item->data(GuidRole).toString());
        if (auto* matrix = qobject_cast<NodeMatrix*>(node)) {
            m_tableMatrices << matrix;
            m_rowIndices << zeroTo(matrix->getRowGUIDs().size());
            m_colIndices << zeroTo(matrix->getColGUIDs().size());
            m_tableTranspose << item->data(TransposeRole).toBool();
            m_itemKinds.insert(i, QStringLiteral("table"));
        } else if (auto* plot = qobject_cast<NodeMatrixSubSetPlot*>(node)) {
            emit plot->savedObjPropertySignal();
            auto* window = qobject_cast<MdiChildMatrixPlot*>(plotWindowFor(plot));
            QwtPlot* drawn = window && window->plotWidget() ? window->plotWidget()->getPlot() : nullptr;
            // A null plot is still added, so that later plots keep their numbers; the renderer
            // then leaves its space blank.
            m_plots << drawn;
            m_itemKinds.insert(i, QStringLiteral("plot"));
        } else if (auto* subset = qobject_cast<NodeMatrixSubSet*>(node); subset && subset->getParentMatrix()) {
            NodeMatrix* parent = subset->getParentMatrix();
            QList<int> rows = positionsIn(subset->getRowGUIDs(), parent->getRowGUIDs());
            QList<int> cols = positionsIn(subset->getColGUIDs(), parent->getColGUIDs());
            // A GUID the parent lost prints nothing rather than a wrong line.
            rows.removeAll(-1);
            cols.removeAll(-1);
            // A set that names only rows prints them over all the parent's columns, and the
            // reverse holds below: 5 rows of a parent with 200 columns give a 5 by 200 table. If
            // both lists are empty, they stay so.
            if (!rows.isEmpty() && cols.isEmpty())
                cols = zeroTo(parent->getColGUIDs().size());
            if (rows.isEmpty() && !cols.isEmpty())
                rows = zeroTo(parent->getRowGUIDs().size());
            m_tableMatrices << parent;
            m_rowIndices << rows;
            m_colIndices << cols;
            m_tableTranspose << item->data(TransposeRole).toBool();
            m_itemKinds.insert(i, QStringLiteral("table"));
        }
        QString info = item->text();
        const QString text = item->data(TextRole).toString();
        if (!text.isEmpty())
            info += QStringLiteral("\n") + text;
        // Added for items of no printable kind too, because setInformation looks the text up by
        // list row. The renderer walks m_itemKinds, so such an item's text is not printed.
        m_information << info;
    }

    delete m_renderer;
    m_renderer = new reportFram;
    for (int k = 0; k < m_tableMatrices.size(); ++k) {
        NodeMatrix* m = m_tableMatrices.at(k);
        const bool transposed = m_tableTranspose.at(k);
        // Row and column counts go over untransposed, because drawTable swaps them itself in its
        // measuring pass. The fixed counts below are not swapped there, so they must be exchanged
        // here.
        m_renderer->m_tableRows << m_rowIndices.at(k).size();
        m_renderer->m_tableCols << m_colIndices.at(k).size();
        m_renderer->m_transpose << transposed;
        m_renderer->m_fixRows << (transposed ? m->getFixedColNum() : m->getFixedRowNum());
        // At most three header columns are printed, as they repeat in each block of a wide table.
        m_renderer->m_fixCols << std::min(3, transposed ? m->getFixedRowNum() : m->getFixedColNum());
    }
    // The slots answer through reference parameters, so they have to run before the emit returns,
    // as they do in a direct connection within one thread.
    connect(m_renderer, &reportFram::getTableValue, this, &dataReport::setTableValue);
    connect(m_renderer, &reportFram::getPlot, this, &dataReport::setPlot);
    connect(m_renderer, &reportFram::getHeader, this, &dataReport::setHeader);
    connect(m_renderer, &reportFram::getInformation, this, &dataReport::setInformation);
    m_status->setText(tr("Report Generation in Progress, Please Wait..."));
    // The renderer paints twice, first to count pages and then for real, so the lists above must
    // not change until this returns. Without an output file it asks the user for one.
    const bool written = m_outputFile.isEmpty() ? m_renderer->exportReport(m_itemKinds, m_projectName)
                                                : m_renderer->exportReportTo(m_itemKinds, m_projectName, m_outputFile);
    m_lastPageCount = written ? m_renderer->pageCount() : 0;
    if (written) {
        QMessageBox::information(nullptr, tr("Information"), tr("Report Generation Success!"), QMessageBox::Ok);
    } else if (!m_renderer->errorString().isEmpty()) {
        // A file that could not be written is said so; the earlier report,
        // if any, is untouched.
        QMessageBox::warning(nullptr, tr("Warning!"),
                             tr("Report Generation Failed!") + QStringLiteral("\n") + m_renderer->errorString(),
                             QMessageBox::Ok);
    }
    m_status->clear();
    return written;
}

// `row` and `col` count from the table's corner with header cells included, and `col` also counts
// the header columns repeated in each block. `colTable` is the `col` at which the current block
// starts. Cells without a value leave paraValue as it came.
void dataReport::setTableValue(int iTable, int fixRow, int fixCol, int row, int col, int colTable,
                               QString& paraValue)
{
    if (iTable < 0 || iTable >= m_tableMatrices.size() || !m_renderer)
        return;
    const NodeMatrix* M = m_tableMatrices.at(iTable);
    const QList<int>& R = m_rowIndices.at(iTable);
    const QList<int>& C = m_colIndices.at(iTable);
    const bool transposed = m_tableTranspose.at(iTable);
    const QVector<QStringList>& rowNames = M->getRowNames();
    const QVector<QStringList>& colNames = M->getColNames();
    const int NR = rowNames.size(), NC = colNames.size();
    const int P = std::max(1, m_renderer->columnsPerPage());
    const int b = colTable / P;
    const int j = col - colTable;
    // Takes off the header columns of this block and of those before it. With P = 8 and fixCol = 2
    // a block has 6 data columns; for colTable = 16 and col = 19, b is 2 and dc is 19 - 3 * 2 =
    // 13, the second data column of the third block.
    const int dc = col - (b + 1) * fixCol;
    const int dr = row - fixRow;
    // Reads outside the lists print nothing.
    auto at = [](const QList<int>& list, int i) { return i >= 0 && i < list.size() ? list.at(i) : -1; };
    auto name = [](const QVector<QStringList>& lists, int list, int i) {
        return list >= 0 && list < lists.size() && i >= 0 && i < lists.at(list).size() ? lists.at(list).at(i)
                                                                                          : QString();
    };
    // The corner where header rows and header columns meet stays blank.
    if (row < fixRow && j < fixCol)
        return;
    if (row < fixRow) {
        if (!transposed) {
            const int c = at(C, dc);
            if (c < 0)
                return;
            // Header rows show the name lists first and then numeric values: with NC = 2, row 1 is
            // the second name list and row 2 is getX(0, c).
            paraValue = row < NC ? name(colNames, row, c) : number(M->getX(row - NC, c));
        } else {
            const int r = at(R, dc);
            if (r < 0)
                return;
            paraValue = row < NR ? name(rowNames, row, r) : number(M->getY(r, row - NR));
        }
    } else if (j < fixCol) {
        if (!transposed) {
            const int r = at(R, dr);
            if (r < 0)
                return;
            paraValue = j < NR ? name(rowNames, j, r) : number(M->getY(r, j - NR));
        } else {
            const int c = at(C, dr);
            if (c < 0)
                return;
            paraValue = j < NC ? name(colNames, j, c) : number(M->getX(j - NC, c));
        }
    } else {
        // R and C always hold matrix rows and columns; only the page direction that walks them
        // changes. Transposed, with R = 4, 7 and C = 0, 1, 2, the cell at dr = 2, dc = 1 shows
        // getMat(7, 2).
        const int r = transposed ? at(R, dc) : at(R, dr);
        const int c = transposed ? at(C, dr) : at(C, dc);
        if (r >= 0 && c >= 0)
            paraValue = number(M->getMat(r, c));
    }
}

void dataReport::setPlot(int iPlot, QwtPlot*& paraPlot)
{
    paraPlot = iPlot >= 0 && iPlot < m_plots.size() ? m_plots.at(iPlot) : nullptr;
}

void dataReport::setHeader(QString& user, QString& company, QString& date, QString& purpose, QString& remarks)
{
    // The strings arrive holding their translated labels, so the values are appended; assigning
    // would drop the labels.
    user += m_user->text();
    company += m_company->text();
    date += m_date->date().toString(Qt::SystemLocaleShortDate);
    purpose += m_purpose->text();
    remarks += m_remarks->text();
}

void dataReport::setInformation(int order, QString& text)
{
    // Asked in both passes; the text has to be the same each time, or the page total from the
    // first pass would not fit the second.
    if (order >= 0 && order < m_information.size())
        text = m_information.at(order);
}
