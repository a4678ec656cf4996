#pragma once

#include <QStandardItemModel>
#include <QTreeView>

// The tree of plot items of the property editor. A row's key is its user
// data when it has one (a row showing an item's name keeps the item's GUID
// there), else its text (a curve GUID or an entry name).
class PropertyTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit PropertyTreeView(QWidget* parent = nullptr);

    QStandardItemModel* itemModel() const { return m_model; }
    // Appends a row with the key text to the invisible root.
    void appendKey(const QString& key);
    void removeKey(const QString& key);
    // Key of the current item, "" without one.
    QString currentText() const;
    static QString keyOf(const QModelIndex& index);

signals:
    void selectedIndex(QString key);

private:
    QStandardItemModel* m_model;
};
