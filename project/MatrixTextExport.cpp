#include "project/MatrixTextExport.h"

#include <QSaveFile>
#include <QTextStream>

#include <cmath>
#include <functional>

#include "nodes/core/NodeText.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"

using namespace KVB::Interfaces;

namespace {

// A text cell of the export: quoted (RFC 4180) when it holds the separator,
// a double quote or a line break, so that every reader keeps the columns.
QString textCell(const QString& text, const QString& separator)
{
    if (!text.contains(separator) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A number cell: the shortest text that reads back to the same double; a
// cell without a number (NaN) is empty, as in the tables.
QString numberCell(double v)
{
    if (std::isnan(v))
        return QString();
    return NodeMatrix::numberText(v);
}

// The title the table shows above fixed column c of m: a name column's,
// then a Y column's.
QString fixedColumnTitle(const NodeMatrix* m, int c)
{
    const int names = m->getRowNamesTitles().size();
    const QString stored = c < names ? m->getRowNamesTitles().value(c) : m->getY_Title().value(c - names);
    return NodeText::shown(stored);
}

// Lines of the exported table layout, one cell per entry.
struct ExportLayout
{
    int fixedRows = 0;     // label rows + X rows
    int fixedCols = 0;     // name columns + Y columns
    int labelRows = 0;
    int nameCols = 0;
    int rows = 0;
    int cols = 0;
    std::function<QString(int fixedCol)> title;   // name column titles, then Y titles
    std::function<QString(int labelRow, int col)> label;
    std::function<double(int xRow, int col)> x;
    std::function<QString(int row, int nameCol)> name;
    std::function<double(int row, int yCol)> y;
    std::function<double(int row, int col)> value;
};

bool writeLayout(const QString& fileName, const QString& sep, const ExportLayout& l, QString* error)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QTextStream out(&file);
    out.setCodec("UTF-8");
    const int lines = l.fixedRows + l.rows;
    const int cells = l.fixedCols + l.cols;
    for (int t = 0; t < lines; ++t) {
        QString line;
        for (int c = 0; c < cells; ++c) {
            QString cell;
            if (t < l.fixedRows) {
                // The first line carries the titles the table shows above
                // the name and Y columns.
                if (c < l.fixedCols && t == 0)
                    cell = textCell(l.title(c), sep);
                else if (c >= l.fixedCols) {
                    const int j = c - l.fixedCols;
                    cell = t < l.labelRows ? textCell(l.label(t, j), sep) : numberCell(l.x(t - l.labelRows, j));
                }
            } else {
                const int r = t - l.fixedRows;
                if (c < l.nameCols)
                    cell = textCell(l.name(r, c), sep);
                else if (c < l.fixedCols)
                    cell = numberCell(l.y(r, c - l.nameCols));
                else
                    cell = numberCell(l.value(r, c - l.fixedCols));
            }
            line += cell;
            // Every cell but the last value cell of a line is followed by the
            // separator (a line without value cells keeps its last one).
            if (c < cells - 1 || c < l.fixedCols)
                line += sep;
        }
        line += QLatin1Char('\n');
        out << line;
    }
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

bool MatrixTextExport::write(const QString& fileName, const QString& sChar, NodeMatrix* m, QString* error)
{
    if (!m)
        return false;
    ExportLayout l;
    l.fixedRows = m->getFixedRowNum();
    l.fixedCols = m->getFixedColNum();
    l.labelRows = m->getColNames().size();
    l.nameCols = m->getRowNames().size();
    l.rows = m->getMat() ? int(m->getMat()->n_rows) : 0;
    l.cols = m->getMat() ? int(m->getMat()->n_cols) : 0;
    l.title = [m](int c) { return fixedColumnTitle(m, c); };
    l.label = [m](int t, int j) { return m->getColNames().at(t).value(j); };
    l.x = [m](int t, int j) { return m->getX(t, j); };
    l.name = [m](int r, int i) { return m->getRowNames().at(i).value(r); };
    l.y = [m](int r, int k) { return m->getY(r, k); };
    l.value = [m](int r, int j) { return m->getMat(r, j); };
    return writeLayout(fileName, sChar, l, error);
}

bool MatrixTextExport::write(const QString& fileName, const QString& sChar, NodeMatrixSubSet* s, QString* error)
{
    NodeMatrix* p = s ? s->getParentMatrix() : nullptr;
    if (!s || !p)
        return false;
    ExportLayout l;
    l.fixedRows = s->getFixedRowNum();
    l.fixedCols = s->getFixedColNum();
    l.labelRows = p->getColNames().size();
    l.nameCols = p->getRowNames().size();
    l.rows = s->getMatRowNum();
    l.cols = s->getMatColNum();
    // Every cell comes from the parent at the set's rows and columns.
    l.title = [p](int c) { return fixedColumnTitle(p, c); };
    l.label = [s, p](int t, int j) { return p->getColNames().at(t).value(s->parentCol(j)); };
    l.x = [s, p](int t, int j) { return p->getX(t, s->parentCol(j)); };
    l.name = [s, p](int r, int i) { return p->getRowNames().at(i).value(s->parentRow(r)); };
    l.y = [s, p](int r, int k) { return p->getY(s->parentRow(r), k); };
    l.value = [s, p](int r, int j) { return p->getMat(s->parentRow(r), s->parentCol(j)); };
    return writeLayout(fileName, sChar, l, error);
}
