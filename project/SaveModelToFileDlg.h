#pragma once

#include <QDialog>
#include <QStringList>

class QDialogButtonBox;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

// "Select Sub-node to be Saved": before a model node is saved as a project
// file, the user picks which of its validation and prediction nodes go along.
class SaveModelToFileDlg : public QDialog
{
    Q_OBJECT
public:
    explicit SaveModelToFileDlg(KVB::Interfaces::NodeBase* model);

    // The names of the chosen sub-nodes, in list order.
    QStringList chosenNames() const;

    QTreeWidget* candidateTree() const { return m_tree; }
    QListWidget* chosenList() const { return m_list; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* removeButton() const { return m_remove; }
    QDialogButtonBox* buttonBox() const { return m_buttons; }

private slots:
    void slot_addItemBtn();
    void slot_deleteItemBtn();
    void slot_updateBtnState();

private:
    QListWidget* m_list = nullptr;
    QTreeWidget* m_tree = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    KVB::Interfaces::NodeBase* m_model = nullptr;
};
