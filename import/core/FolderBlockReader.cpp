/*
 * Reads one table model of a folder import into numbers and names. A Layout says how many leading
 * rows and columns to skip and how many after them hold names; readBlock() and addNames() use the
 * same Layout, so names and values stay aligned. addNames() extends the bundle file by file, with
 * the file names as its first row list, whose length the other row lists are kept to. The axis
 * functions judge whether a row rises or falls evenly and build such a row.
 */
#include "import/core/FolderBlockReader.h"

#include "import/core/LoadModeMatrixBuilder.h"

#include <QAbstractItemModel>
#include <QCoreApplication>

#include <cmath>
#include <limits>

int FolderBlockReader::Layout::dataRows(const QAbstractItemModel& m) const
{
    // Can be zero or negative when the model is smaller than its skipped and name rows;
    // readBlock() then returns an empty matrix.
    return m.rowCount() - dr - hr;
}

int FolderBlockReader::Layout::dataCols(const QAbstractItemModel& m) const
{
    return m.columnCount() - dc - hc;
}

arma::mat FolderBlockReader::readBlock(const QAbstractItemModel& m, const Layout& l, int& notNumbers)
{
    const int nR = l.dataRows(m), nC = l.dataCols(m);
    if (nR <= 0 || nC <= 0 || l.dr < 0 || l.dc < 0 || l.hr < 0 || l.hc < 0)
        return arma::mat();
    arma::mat block(static_cast<arma::uword>(nR), static_cast<arma::uword>(nC));
    const int r0 = l.firstDataRow(), c0 = l.firstDataCol();
    for (int i = 0; i < nR; ++i)
        for (int j = 0; j < nC; ++j) {
            double v;
            // A cell that is no number becomes NaN and is counted; the count is added to the
            // caller's value, not reset here.
            if (!LoadModeMatrixBuilder::cellNumber(m.data(m.index(r0 + i, c0 + j), Qt::DisplayRole), v)) {
                v = std::numeric_limits<double>::quiet_NaN();
                ++notNumbers;
            }
            block(arma::uword(i), arma::uword(j)) = v;
        }
    return block;
}

bool FolderBlockReader::isAxisRow(const arma::rowvec& x)
{
    const arma::uword n = x.n_elem;
    if (n < 2 || !x.is_finite())
        return false;
    // The row is correlated with a straight line between its own ends. For 1, 2, 4 the line is 1,
    // 2.5, 4 and the correlation about 0.98, so it passes; a falling row passes as well, as its
    // line falls too.
    const arma::rowvec line = evenAxis(x[0], x[n - 1], int(n));
    const double mx = arma::mean(x), ml = arma::mean(line);
    const arma::rowvec a = x - mx, b = line - ml;
    const double den = std::sqrt(arma::dot(a, a) * arma::dot(b, b));
    // A row with equal ends has a flat line and no usable correlation; the negated test also
    // catches NaN.
    if (!(den > 0))
        return false;
    return arma::dot(a, b) / den > 0.9;
}

arma::rowvec FolderBlockReader::evenAxis(double start, double end, int n)
{
    if (n < 1)
        return arma::rowvec();
    // A single point has no step, and n - 1 would divide by zero; it takes the end value.
    if (n == 1)
        return arma::rowvec{end};
    arma::rowvec axis(static_cast<arma::uword>(n));
    const double step = (end - start) / double(n - 1);
    for (int i = 0; i < n; ++i)
        axis[arma::uword(i)] = start + step * i;
    // Set directly, since start plus the summed steps may miss the end by a rounding error.
    axis[arma::uword(n - 1)] = end;
    return axis;
}

QStringList FolderBlockReader::fileRowNames(const QString& fileName, int k)
{
    QStringList names;
    names.reserve(k);
    // Three rows of a file f are named f(1), f(2), f(3); a single row gets the plain name.
    for (int i = 0; i < k; ++i)
        names << (k > 1 ? fileName + QStringLiteral("(%1)").arg(i + 1) : fileName);
    return names;
}

void FolderBlockReader::addNames(FolderImportBundle& b, const QAbstractItemModel& m, const Layout& l,
                                 const QString& fileName, const QVector<int>& keptRows, int fileColumns)
{
    const auto text = [&m](int r, int c) { return m.data(m.index(r, c), Qt::DisplayRole).toString(); };

    const QStringList files = fileRowNames(fileName, keptRows.size());
    if (b.rowNames.isEmpty()) {
        b.rowNames.append(files);
        b.rowNamesTitles.append(QCoreApplication::translate("loadFileFromFoldDlg", "file"));
    } else {
        b.rowNames[0] += files;
    }

    for (int c = 1; c <= l.hc; ++c) {
        QStringList names;
        names.reserve(keptRows.size());
        // The kept rows are row numbers of the model, not of the block, so no offset is added
        // here.
        for (int r : keptRows)
            names << text(r, l.dc + c - 1);
        if (b.rowNames.size() > c) {
            b.rowNames[c] += names;
        } else {
            // A list this file is the first to have: the rows of earlier
            // files have no name in it.
            const int before = b.rowNames[0].size() - keptRows.size();
            // The file names were already appended above, hence the subtraction: 10 names after a
            // file with 4 rows mean 6 blanks.
            QStringList list;
            for (int i = 0; i < before; ++i)
                list << QString();
            list += names;
            b.rowNames.append(list);
            b.rowNamesTitles.append(l.hc == 1 ? QStringLiteral("#") : QStringLiteral("#%1").arg(c));
        }
    }
    // Files with fewer name columns than an earlier one leave theirs empty.
    for (int c = l.hc + 1; c < b.rowNames.size(); ++c)
        while (b.rowNames[c].size() < b.rowNames[0].size())
            b.rowNames[c] << QString();

    // Column name lists are appended, not merged: calling this for a further file with name rows
    // adds further lists.
    for (int r = 1; r <= l.hr; ++r) {
        QStringList names;
        names.reserve(fileColumns);
        for (int j = 0; j < fileColumns; ++j)
            names << text(l.dr + r - 1, l.dc + l.hc + j);
        b.colNames.append(names);
        b.colNamesTitles.append(l.hr == 1 ? QStringLiteral("V") : QStringLiteral("V%1").arg(r));
    }
}

void FolderBlockReader::addDefaultColumnNames(FolderImportBundle& b)
{
    // Names v1, v2 and so on are made only when no file gave any; the data must be in the bundle
    // by then, as its column count sets their number.
    if (!b.colNames.isEmpty())
        return;
    QStringList names;
    names.reserve(int(b.data.n_cols));
    for (arma::uword j = 0; j < b.data.n_cols; ++j)
        names << QStringLiteral("v%1").arg(j + 1);
    b.colNames.append(names);
    b.colNamesTitles.append(QStringLiteral("V"));
}
