#pragma once

#include "import/core/FolderImportBundle.h"

#include <QString>
#include <QVector>

#include <armadillo>

class QAbstractItemModel;

// The pieces of the folder import that turn one previewed file into rows of
// an import bundle: the preview's regions (deleted rows and columns, header
// rows, name columns, the data block), the test that a row is an axis, the
// evenly spaced axes and the names of the rows read.
class FolderBlockReader
{
public:
    // dr, dc: leading rows and columns discarded; hr: header rows (variable
    // names) after them; hc: name columns (sample names) after them.
    struct Layout
    {
        int dr = 0, dc = 0, hr = 0, hc = 0;
        int dataRows(const QAbstractItemModel& m) const;    // may be 0 or less
        int dataCols(const QAbstractItemModel& m) const;
        int firstDataRow() const { return dr + hr; }
        int firstDataCol() const { return dc + hc; }
    };

    // The data block (nR x nC from the layout); cells that hold no number
    // become NaN and are counted in notNumbers.
    static arma::mat readBlock(const QAbstractItemModel& m, const Layout& l, int& notNumbers);
    // A row is an axis when it correlates (Pearson) above 0.9 with the
    // straight line from its first to its last value; rising and falling
    // axes both pass, a constant row, a single value or a NaN fails.
    static bool isAxisRow(const arma::rowvec& x);
    // n values evenly spaced from start to end, the last exactly end; one
    // value (end) for n = 1, none for n < 1.
    static arma::rowvec evenAxis(double start, double end, int n);
    // Row names of k rows read from one file: the file name, numbered
    // "name(1)", "name(2)", ... when there is more than one.
    static QStringList fileRowNames(const QString& fileName, int k);
    // Adds the names of the rows just appended to the bundle: the file names
    // (first name list, titled "file"), the name columns (one list each) and
    // the header rows (one new label list each); keptRows are the model rows
    // of the samples read, fileColumns the file's data columns.
    static void addNames(FolderImportBundle& b, const QAbstractItemModel& m, const Layout& l,
                         const QString& fileName, const QVector<int>& keptRows, int fileColumns);
    // Variable names v1, v2, ... titled "V" when the bundle has none.
    static void addDefaultColumnNames(FolderImportBundle& b);
};
