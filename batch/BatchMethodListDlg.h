#pragma once

#include <QDialog>
#include <QModelIndex>

#include <functional>
#include <memory>
#include <vector>

#include "nodes/core/Msg.h"
#include "nodes/core/NodeProject.h"

class CommonOPAboutBatch;
class ProjectTreeModel;
class QBoxLayout;
class QGroupBox;
class QLabel;
class QListView;
class QPushButton;
class QTreeView;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
}

// What the Create Batch and Modify Batch dialogs share: the method catalogue
// on the left, an ordered list of command copies with Add, Remove, Move up
// and Move down, the parameter panel of the current command, a line for
// running information and the OK, Cancel and Apply buttons.
//
// Commands leaving the list stay alive until the dialog closes: a panel
// built on one may still refer to it.
class BatchMethodListDlg : public QDialog
{
    Q_OBJECT
public:
    ~BatchMethodListDlg() override;

    // The list of chosen methods (its children, in order).
    KVB::Interfaces::NodeBase* listNode() const { return m_list; }
    // Test access.
    QTreeView* methodTree() const { return m_tree; }
    QListView* listView() const { return m_listView; }
    QWidget* shownPanel() const { return m_panel; }
    QLabel* infoLabel() const { return m_info; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* removeButton() const { return m_remove; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* applyButton() const { return m_apply; }

signals:
    void singal_updataProject(QString guid);
    void singal_sendMSGAboutSort(KVB::Interfaces::Msg msg);

protected:
    BatchMethodListDlg(KVB::Interfaces::NodeBase* project, const QString& listTitle, QWidget* parent);

    // Lays the dialog out: listGroup (holding whatever the dialog puts above
    // the list, then the list with its buttons) over the parameter area and
    // the information line; extraButtons come before OK, Cancel and Apply.
    void buildLayout(QGroupBox* listGroup, QBoxLayout* listGroupLayout, const QList<QWidget*>& extraButtons);

    void resetList(const std::function<void()>& change);
    // Makes row current (none for -1) and shows its panel and move buttons.
    void selectListRow(int row);
    // Shows the parameter panel of the listed command at index (none
    // otherwise).
    void showPanelFor(const QModelIndex& index);
    void updateMoveButtons(const QModelIndex& index);
    // Enables Remove, OK and Apply (and what a dialog adds) for a non-empty
    // list.
    virtual void setListButtons(bool any);
    // Whether methods may be added at all (Modify Batch needs a batch).
    virtual bool mayAdd() const { return true; }
    void updateAddButton();

    // Appends a copy of the catalogue's current method; false when there is
    // none.
    bool addCurrentMethod();
    // Takes the current command out of the list and answers it.
    KVB::Interfaces::NodeBase* removeCurrent();
    void moveCurrentUp();
    void moveCurrentDown();
    // Takes every command out of the list.
    void emptyList();
    // The checks before the list becomes a batch, then the running order
    // (announced when it changed). False when a check failed.
    bool checkAndArrangeList();

    KVB::Interfaces::NodeBase* m_project = nullptr;
    CommonOPAboutBatch* m_common = nullptr;
    KVB::Interfaces::NodeProject* m_list = nullptr;
    std::vector<std::unique_ptr<KVB::Interfaces::NodeBase>> m_removed;

    QTreeView* m_tree = nullptr;
    QListView* m_listView = nullptr;
    QWidget* m_paraArea = nullptr;
    QWidget* m_panel = nullptr;
    QLabel* m_info = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_apply = nullptr;

private:
    void selectNextAddableMethod();

    KVB::Interfaces::NodeProject* m_catalogue = nullptr;
    ProjectTreeModel* m_treeModel = nullptr;
    ProjectTreeModel* m_listModel = nullptr;
};
