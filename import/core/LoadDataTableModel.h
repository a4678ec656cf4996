#pragma once

#include "import/core/CellGrid.h"

#include <QAbstractTableModel>
#include <QVector>

namespace QXlsx {

// Table model over a grid of cells that it does not own (the import dialog's
// grid), shown as it is or transposed (view cell (r, c) is grid cell (c, r)).
// The six role lists hold view positions; the owner assigns them directly and
// resets the view afterwards. The model never changes the lists or the
// grid's shape; edits go into the grid at the mapped position.
class LoadDataTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    LoadDataTableModel(CellGrid* grid, bool transposed, QObject* parent = nullptr);

    QVector<int> excludedRows;
    QVector<int> excludedCols;
    QVector<int> nameRows;   // rows holding the column (variable) names
    QVector<int> nameCols;   // columns holding the row (sample) names
    QVector<int> axisRows;
    QVector<int> yCols;

    void setDataSource(CellGrid* grid) { m_grid = grid; }
    void setTransposed(bool transposed) { m_transposed = transposed; }
    bool isTransposed() const { return m_transposed; }
    CellGrid* dataSource() const { return m_grid; }
    // Tells attached views that grid, flag or lists changed (shape included).
    void announceReset()
    {
        beginResetModel();
        endResetModel();
    }

    // The grid cell behind view cell (row, column); empty outside the grid.
    const QVariant& cell(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // A cell is empty when it is null or its text, trimmed, is empty.
    static bool isEmptyCell(const QVariant& v);

private:
    CellGrid* m_grid = nullptr;
    bool m_transposed = false;
};

} // namespace QXlsx
