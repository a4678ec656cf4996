#pragma once

#include "base/NumberCellDelegate.h"

// Cell editor of tables whose cells hold numbers or texts: a number is
// stored as a number, any other text as the trimmed text, an empty entry as
// an empty (invalid) value.
class QLineEditDelegate4QVariant : public NumberCellDelegate
{
    Q_OBJECT
public:
    explicit QLineEditDelegate4QVariant(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};
