#pragma once

#include <QStandardItemModel>
#include <QTreeView>

// The tree of plot items of the property editor; each row's text is its
// key (a curve GUID or an entry name).
class PropertyTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit PropertyTreeView(QWidget* parent = nullptr);

    QStandardItemModel* itemModel() const { return m_model; }
    // Appends a row with the key text to the invisible root.
    void appendKey(const QString& key);
    void removeKey(const QString& key);
    // Key text of the current item, "" without one.
    QString currentText() const;

signals:
    void selectedIndex(QString key);

private:
    QStandardItemModel* m_model;
};
