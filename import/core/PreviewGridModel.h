#pragma once

#include "import/core/CellGrid.h"

#include <QAbstractTableModel>

// Read-only table model that owns a grid of cells and shows it as it is or
// transposed (view cell (r, c) is grid cell (c, r)). Display gives the cell's
// value unchanged, so numbers keep their full precision for whoever reads
// the model; the view rounds only what it draws.
class PreviewGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit PreviewGridModel(CellGrid grid, bool transposed = false, QObject* parent = nullptr);

    const CellGrid& grid() const { return m_grid; }
    bool isTransposed() const { return m_transposed; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    CellGrid m_grid;
    bool m_transposed = false;
};
