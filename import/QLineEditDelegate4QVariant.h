#pragma once

#include <QStyledItemDelegate>

// Item delegate whose editor is a line edit: it shows the cell's value as
// text and writes the edited text back to the model with the edit role.
class QLineEditDelegate4QVariant : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit QLineEditDelegate4QVariant(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
