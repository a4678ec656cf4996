#pragma once

#include <QCoreApplication>
#include <QModelIndex>

#include <memory>
#include <vector>

class CommonOPAboutBatch;
class ProjectTreeModel;
class QLabel;
class QListView;
class QPushButton;
class QTreeView;
class QWidget;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeBatchTreatment;
class NodeProject;
}
}

// The "Modeling Methods Change" tab of the model-modify dialog: the method
// catalogue, the list of chosen methods with Add, Remove, Move up and Move
// down, the parameter panel of the current method and the information
// line. The list holds copies of the working batch's commands; arranging
// puts it in running order and hands the batch copies back.
class ModelModifyMethods
{
    Q_DECLARE_TR_FUNCTIONS(ModelModifyDialog)
public:
    ModelModifyMethods();
    ~ModelModifyMethods();

    // Builds the tab; common makes the parameter panels.
    QWidget* build(CommonOPAboutBatch* common);
    // Lets go of the models before the views go.
    void detachViews();

    KVB::Interfaces::NodeProject* methods() const { return m_methods.get(); }
    ProjectTreeModel* methodModel() const { return m_methodModel; }
    QTreeView* catalogueView() const { return m_catalogueView; }
    QListView* methodView() const { return m_methodView; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* removeButton() const { return m_remove; }
    QPushButton* upButton() const { return m_up; }
    QPushButton* downButton() const { return m_down; }

    void clearPanel();
    // The list becomes copies of batch's commands; the first is current.
    void refill(KVB::Interfaces::NodeBatchTreatment* batch);
    void selectRow(int row);
    void updateMoveButtons();
    // Shows the parameter panel of the method at current.
    void showPanel(const QModelIndex& current);
    // Enables Add when the catalogue entry at index may join the list.
    void updateAddButton(const QModelIndex& index, bool hasBatch);
    // Appends a copy of the current catalogue entry; false when there is none.
    bool appendCurrent(bool hasBatch);
    // Moves the catalogue cursor to the next entry that may be added.
    void selectNextAddable();
    // Takes the current method out; false when there is none. The row to
    // make current next is left in nextRow (-1: the list is empty).
    bool removeCurrent(int& nextRow);
    void moveUp();
    void moveDown();
    // Puts the list in running order and hands batch copies of it.
    void arrange(KVB::Interfaces::NodeBatchTreatment* batch);

private:
    CommonOPAboutBatch* m_common = nullptr;
    std::unique_ptr<KVB::Interfaces::NodeProject> m_catalogue;
    std::unique_ptr<KVB::Interfaces::NodeProject> m_methods;
    ProjectTreeModel* m_catalogueModel = nullptr;
    ProjectTreeModel* m_methodModel = nullptr;
    std::vector<std::unique_ptr<KVB::Interfaces::NodeBase>> m_removed;
    QTreeView* m_catalogueView = nullptr;
    QListView* m_methodView = nullptr;
    QWidget* m_panelHost = nullptr;
    QWidget* m_panel = nullptr;
    QLabel* m_info = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
};
