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
class QCheckBox;
class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class QTreeView;

namespace KVB {
namespace Interfaces {
class NodeBatchTreatment;
}
}

// "Modify Batch": copies of a chosen batch's commands are edited as in
// Create Batch (add, remove, re-order, parameters), then replace the
// batch's commands or become a new batch beside it.
class modifyBatchNodeDlg : public QDialog
{
    Q_OBJECT
public:
    explicit modifyBatchNodeDlg(KVB::Interfaces::NodeBase* project, QWidget* parent = nullptr);
    ~modifyBatchNodeDlg() override;

    // Chooses batch in the combo box; nothing changes for a batch it lacks.
    void setCurrentBatchNode(KVB::Interfaces::NodeBatchTreatment* batch);

    // Test access.
    KVB::Interfaces::NodeBase* listNode() const { return m_list; }
    QComboBox* batchCombo() const { return m_combo; }
    QCheckBox* addAsNewCheck() const { return m_asNew; }
    QTreeView* methodTree() const { return m_tree; }
    QListView* listView() const { return m_listView; }
    QWidget* shownPanel() const { return m_panel; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* applyButton() const { return m_apply; }

signals:
    void singal_sendMSGAboutSort(KVB::Interfaces::Msg msg);
    void singal_updataProject(QString guid);

public slots:
    void slot_comBoxBatchNodeChanged(int index);
    void slot_moveUpBtn();
    void slot_moveDnBtn();
    void slot_addItem();
    KVB::Interfaces::NodeBase* slot_RemoveItem();
    void slot_okBtn();
    void slot_applyBtn();

private slots:
    void changedWidget(const QModelIndex& index);
    void slot_isDisableAddBtn(const QModelIndex& index);
    void slot_isDisableMoveUpMoveDownBtn(const QModelIndex& index);

private:
    void setupUi();
    void initMethodTree();
    void selectNextAddableMethod();
    bool applyListToBatch();
    void resetList(const std::function<void()>& change);
    void selectListRow(int row);
    // Takes every command out of the list, keeping it alive while panels
    // built on it may live.
    void emptyList();

    KVB::Interfaces::NodeBase* m_project = nullptr;
    CommonOPAboutBatch* m_common = nullptr;
    KVB::Interfaces::NodeProject* m_catalogue = nullptr;
    ProjectTreeModel* m_treeModel = nullptr;
    KVB::Interfaces::NodeProject* m_list = nullptr;
    ProjectTreeModel* m_listModel = nullptr;
    std::vector<std::unique_ptr<KVB::Interfaces::NodeBase>> m_removed;

    QTreeView* m_tree = nullptr;
    QComboBox* m_combo = nullptr;
    QListView* m_listView = nullptr;
    QWidget* m_paraArea = nullptr;
    QWidget* m_panel = nullptr;
    QLabel* m_info = nullptr;
    QCheckBox* m_asNew = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_apply = nullptr;
};
