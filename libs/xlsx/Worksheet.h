#pragma once

#include "xlsx/AbstractSheet.h"
#include "xlsx/Cell.h"
#include "xlsx/CellRange.h"

#include <QVariant>
#include <deque>
#include <utility>
#include <vector>

class QIODevice;

namespace QXlsx {

class Document;

// A worksheet: its cells, stored sparsely (only cells the file holds or that
// were written). Rows and columns are 1-based, up to 1048576 rows and 16384
// columns (XFD).
class Worksheet : public AbstractSheet
{
public:
    static constexpr int MaxRows = 1048576;
    static constexpr int MaxColumns = 16384;
    // Cells one worksheet may hold; reading a sheet with more fails.
    static constexpr int MaxCells = 10000000;

    explicit Worksheet(const QString &name);

    // The range spanned by the cells actually present (not what the file
    // declares); an empty range when the sheet has no cell.
    CellRange dimension() const;

    // The cell at (row, column), or null where the sheet holds none. The
    // pointer stays valid while the worksheet lives.
    const Cell *cellAt(int row, int column) const;

    // The cell's value as read: an empty variant where there is no cell, the
    // date-time (see Cell::dateTime) for a date-formatted number, the stored
    // value otherwise.
    QVariant read(int row, int column) const;

    // Stores a value in memory (the file is not changed). Numbers are kept
    // as double, other values as given. Fails for a position outside the
    // sheet or when the sheet is full.
    bool write(int row, int column, const QVariant &value, const Format &format = Format());

private:
    friend class Document;
    static quint64 key(int row, int column);
    static bool inSheet(int row, int column);
    // Reading: cells come in any order; finishReading() orders the index
    // (a cell given twice keeps the later value).
    bool append(int row, int column, Cell &&cell);
    void finishReading();
    bool insert(int row, int column, Cell &&cell);

    std::deque<Cell> m_cells; // grows without moving the cells it holds
    std::vector<std::pair<quint64, quint32>> m_index; // (position, cell), sorted by position
    CellRange m_dimension;
};

} // namespace QXlsx
