#pragma once

#include "base/NumberCellDelegate.h"

// Cell editor of value tables: a frameless line edit. An empty entry stores
// NaN (an empty cell), a number stores the number, any other text is
// dropped and the cell keeps its value. Numbers are drawn to fit the cell.
class QLineEditDelegate : public NumberCellDelegate
{
    Q_OBJECT
public:
    explicit QLineEditDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};
