#pragma once

#include <QAbstractTableModel>

namespace QXlsx {

class Cell;
class Worksheet;

// Table model over one worksheet of an .xlsx workbook, shown unchanged with
// its cell formats: view cell (r, c) is worksheet cell (r + 1, c + 1).
class SheetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    SheetModel(Worksheet* sheet, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Spreadsheet column letters of a 0-based position: A..Z, AA, AB, ...
    static QString columnLetters(int position);
    // Display, edit, font, alignment and foreground of a stored cell; the
    // format's own fill for the background. Empty for other roles.
    static QVariant cellRole(const Worksheet& sheet, const Cell& cell, int row, int column, int role);

private:
    Worksheet* m_sheet = nullptr;
};

} // namespace QXlsx
