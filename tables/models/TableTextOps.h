#pragma once

#include <QModelIndex>
#include <QModelIndexList>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractItemModel;

// Text and search helpers shared by the table models: the clipboard layout
// of copied cells, the splitting of pasted text, and the wrap-order walk of
// the searches.
//
// Clipboard text: cells separated by one tab, lines by CR LF, no line end
// after the last line. Pasted text is split into lines at LF; a line's cells
// are split at the first of tab, ";" or "," that it contains.
class TableTextOps
{
public:
    // Display text of a cell (a number in its shortest round-trip form).
    static QString cellText(const QAbstractItemModel* model, int row, int col);
    // The display value of a cell read as a number; NaN when it is none.
    static double cellNumber(const QAbstractItemModel* model, int row, int col, bool* ok = nullptr);

    // The copy text of the bounding block of a selection: selected cells
    // hold their text, the others are empty. Empty for an empty selection.
    static QString copyText(const QAbstractItemModel* model, const QModelIndexList& selection);

    // Clipboard text as lines for a paste: split at LF with empty lines
    // kept, a CR left at a line end removed, and the one empty line that a
    // final line break leaves behind dropped (a spreadsheet copy always
    // ends with a line break).
    static QStringList pasteLines(const QString& text);
    // Cells of one pasted line.
    static QStringList splitCells(const QString& line);

    // A cell text as a number for a value cell: NaN for an empty text or
    // one that is no number.
    static double toNumber(const QVariant& value);

    // Bounding block of a selection; false when it is empty.
    static bool bounds(const QModelIndexList& selection, int& top, int& left, int& bottom, int& right);
    // Distinct rows / columns of a selection, ascending.
    static QList<int> distinctRows(const QModelIndexList& selection);
    static QList<int> distinctColumns(const QModelIndexList& selection);

    // Walks the cells of the model in wrap order from start (row r0 after
    // c0, the rows below, the rows above, row r0 up to and including c0; an
    // invalid start counts as (0, 0)) and returns the first cell that
    // matches, or every match when all is set.
    using CellTest = std::function<bool(int row, int col)>;
    static QModelIndex findFirst(const QAbstractItemModel* model, const QModelIndex& start, const CellTest& test);
    static QModelIndexList findEvery(const QAbstractItemModel* model, const QModelIndex& start,
                                     const CellTest& test);
};
