#pragma once

#include <QStandardItemModel>
#include <QTreeView>

class StandardItem;

// The tree of a plot property dialog: a model of rows that each carry a key
// in Qt::UserRole (the displayed text is translated and never a key). The
// view owns its model; the keyboard moves only up and down, Return toggles a
// row's expansion, Delete and mouse presses are reported, and a change of
// selection announces the key of the current row.
class KeyedTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit KeyedTreeView(QWidget* parent);
    ~KeyedTreeView() override;

    QStandardItemModel* itemModel() const { return m_model; }
    // Key of the current row, "" without one.
    QString currentText() const;
    static QString keyOf(const QModelIndex& index);
    // A row that is not editable, with its key.
    static StandardItem* keyedItem(const QString& text, const QString& key);

    QStandardItemModel* m_model;

signals:
    // A mouse press in the tree, before it selects anything.
    void mousePressSignal();
    void deleteKeyPressSignal(QString key);

protected:
    // The current row changed: the dialog is told its key. (Not while the
    // view is being destroyed: the model goes then, and the dialog with it.)
    virtual void announceCurrentRow(const QString&) {}

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};
