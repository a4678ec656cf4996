#pragma once

#include <QAbstractTableModel>
#include <QVector>

namespace QXlsx {

class Worksheet;

// Table model over one worksheet shown as it is or transposed, with the
// marks of an import preview (view positions) as background colours and
// header words.
class SheetModelExt : public QAbstractTableModel
{
    Q_OBJECT
public:
    SheetModelExt(Worksheet* sheet, bool transposed, QObject* parent = nullptr);

    QVector<int> excludedRows;
    QVector<int> excludedCols;
    QVector<int> nameRows;
    QVector<int> nameCols;
    QVector<int> axisRows;
    QVector<int> yCols;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    Worksheet* m_sheet = nullptr;
    bool m_transposed = false;
};

} // namespace QXlsx
