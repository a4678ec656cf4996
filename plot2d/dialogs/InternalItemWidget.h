#pragma once

#include <QGroupBox>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;

namespace KVB {
namespace Interfaces {
class NodeBase;
class SuperNodeMatrixSubSetPlotInternal;
} // namespace Interfaces
} // namespace KVB

// One item of an internal custom plot in the custom plot dialog: an X and a
// Y matrix taken from the project tree whose lines (rows or columns) are
// drawn against each other, so their lines must be equally long, and the
// item's name. Unticking the box removes the item.
class InternalItemWidget : public QGroupBox
{
    Q_OBJECT
public:
    InternalItemWidget(QTreeView* treeView, KVB::Interfaces::SuperNodeMatrixSubSetPlotInternal* node,
                       QWidget* parent);

    // Writes the item into the node under its key; false, leaving the node
    // as it was, unless both matrices are there.
    bool applyToNode();

    QLineEdit* nameEdit() const { return m_nameEdit; }
    QComboBox* priorityBox() const { return m_priorityBox; }
    QListWidget* xList() const { return m_xList; }
    QPushButton* addXButton() const { return m_addX; }
    QPushButton* removeXButton() const { return m_removeX; }
    QListWidget* yList() const { return m_yList; }
    QPushButton* addYButton() const { return m_addY; }
    QPushButton* removeYButton() const { return m_removeY; }
    QString key() const { return m_key; }
    QStringList xGuids() const { return m_xGuids; }
    QStringList yGuids() const { return m_yGuids; }

private slots:
    void addMatrixX();
    void deleteMatrixX();
    void enableOrDisableAddBtnX();
    void addMatrixY();
    void deleteMatrixY();
    void enableOrDisableAddBtnY();
    void slot_rowOrColCombobox();

private:
    // Whether node goes with the matrix already chosen: its lines as long as
    // the reference's (columns for rows, rows for columns).
    bool isCompatible(const KVB::Interfaces::NodeBase* node) const;
    bool canAdd(const QStringList& guids) const;
    void add(QListWidget* list, QStringList& guids);
    void remove(QListWidget* list, QStringList& guids);
    void refreshButtons();

    QLineEdit* m_nameEdit;
    QComboBox* m_priorityBox;
    QListWidget* m_xList;
    QPushButton* m_addX;
    QPushButton* m_removeX;
    QListWidget* m_yList;
    QPushButton* m_addY;
    QPushButton* m_removeY;
    QString m_key;
    QStringList m_xGuids;
    QStringList m_yGuids;
    QTreeView* m_treeView;
    KVB::Interfaces::SuperNodeMatrixSubSetPlotInternal* m_node;
};
