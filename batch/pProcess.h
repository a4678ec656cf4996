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
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListView;
class QPushButton;
class QTreeView;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
}

// "Create Batch": methods picked from the method catalogue are collected in
// an ordered list, each edited in its parameter panel, and a batch holding
// copies of them in running order is added to the project's batch folder.
// The list can be written to and read from a batch file.
class pProcess : public QDialog
{
    Q_OBJECT
public:
    explicit pProcess(KVB::Interfaces::NodeBase* project, QWidget* parent = nullptr);
    ~pProcess() override;

    // The list of chosen methods (its children, in order).
    KVB::Interfaces::NodeBase* listNode() const { return m_list; }
    // The batch file operations without their file dialogs (the dialog's
    // Save Batch and Load Batch buttons are hidden).
    void saveBatchTo(const QString& path);
    void loadBatchFrom(const QString& path);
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

public slots:
    void slotAddItem();
    void slotOkBtn();
    void slotApplyBtn();
    void slotMoveUp();
    void slotMoveDn();
    // Takes the current command out of the list (the dialog keeps it until
    // it closes, so a panel built on it never edits a deleted node).
    KVB::Interfaces::NodeBase* slotRemove();
    void slotSaveBatch();
    void slotLoadBatch();

private slots:
    void changedWidget(const QModelIndex& index);
    void slot_isDisableAddBtn(const QModelIndex& index);
    void slot_isDisableMoveUpMoveDownBtn(const QModelIndex& index);

private:
    void setupUi();
    void initMethodTree();
    void selectNextAddableMethod();
    bool createBatchFromList();
    void resetList(const std::function<void()>& change);
    void selectListRow(int row);
    void setListButtons(bool any);

    KVB::Interfaces::NodeBase* m_project = nullptr;
    CommonOPAboutBatch* m_common = nullptr;
    KVB::Interfaces::NodeProject* m_catalogue = nullptr;
    ProjectTreeModel* m_treeModel = nullptr;
    KVB::Interfaces::NodeProject* m_list = nullptr;
    ProjectTreeModel* m_listModel = nullptr;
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
    QPushButton* m_load = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_apply = nullptr;
};
