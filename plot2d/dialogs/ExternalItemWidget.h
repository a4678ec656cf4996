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
class SuperNodeMatrixSubSetPlotExternal;
} // namespace Interfaces
} // namespace KVB

// One item of an external custom plot in the custom plot dialog: a matrix
// taken from the project tree, whose rows or columns the item draws, and
// the item's name. Unticking the box removes the item.
class ExternalItemWidget : public QGroupBox
{
    Q_OBJECT
public:
    ExternalItemWidget(QTreeView* treeView, KVB::Interfaces::SuperNodeMatrixSubSetPlotExternal* node,
                       QWidget* parent);

    // Writes the item into the node under its key; false, leaving the node
    // as it was, when the item has no matrix or its matrix is gone.
    bool applyToNode();

    QLineEdit* nameEdit() const { return m_nameEdit; }
    QListWidget* matrixList() const { return m_matrixList; }
    QPushButton* addButton() const { return m_addButton; }
    QPushButton* removeButton() const { return m_removeButton; }
    QComboBox* priorityBox() const { return m_priorityBox; }
    QString key() const { return m_key; }
    QStringList matrixGuids() const { return m_guids; }

    // Type codes a list takes: data matrices, row, column and row-and-column
    // sets, result matrices.
    static bool isAcceptedType(int type);
    // The node current in the tree view, or null.
    static KVB::Interfaces::NodeBase* currentNode(const QTreeView* view);

private slots:
    void addMatrix();
    void deleteMatrix();
    void enableOrDisableAddBtn();

private:
    bool canAdd() const;
    void refreshButtons();

    QLineEdit* m_nameEdit;
    QListWidget* m_matrixList;
    QPushButton* m_addButton;
    QPushButton* m_removeButton;
    QComboBox* m_priorityBox;
    QString m_key;
    QStringList m_guids;
    QTreeView* m_treeView;
    KVB::Interfaces::SuperNodeMatrixSubSetPlotExternal* m_node;
};
