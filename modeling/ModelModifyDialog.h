#pragma once

#include <QDialog>
#include <QModelIndex>
#include <QPointer>
#include <QVector>

#include <memory>

#include "modeling/ModelCandidateSubsets.h"
#include "modeling/ModelModifyMethods.h"
#include "modeling/ModifyYChoice.h"

class ButtonWithNotDisappearMenu;
class CommonOPAboutBatch;
class ProjectTreeModel;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListView;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeView;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeBatchTreatment;
class NodeMatrix;
class NodeMatrixSubSet;
class NodeProject;
}
} // namespace KVB

// Builds a model again from its own chain of methods, possibly changed, on
// other training data: the marked or unmarked samples and variables of the
// model's training matrix, or any matrix, set or subset of the project, with
// an optional validation and prediction set. The new model goes under the
// project root, optionally in place of the one the dialog was opened on.
//
// The marked/unmarked choices are subsets of the model's training matrix
// that the dialog adds while it is open (only those with rows and columns);
// closing removes them again unless a replacing run took the model with
// them. The dialog edits copies of the model's commands, never the model.
class ModelModifyDialog : public QDialog
{
    Q_OBJECT
public:
    ModelModifyDialog(ProjectTreeModel* treeModel, KVB::Interfaces::NodeProject* root,
                      KVB::Interfaces::NodeBase* model, QWidget* parent = nullptr);
    ~ModelModifyDialog() override;

    // Test access.
    QTreeView* dataTree() const { return m_dataTree; }
    QComboBox* dataSelectionBox() const { return m_useData; }
    QRadioButton* variableRadio(int i) const { return m_varRadio[i]; }   // 0 marked, 1 unmarked, 2 all
    QRadioButton* sampleRadio(int i) const { return m_sampleRadio[i]; }
    QListWidget* trainList() const { return m_lists[0]; }
    QListWidget* validationList() const { return m_lists[1]; }
    QListWidget* predictionList() const { return m_lists[2]; }
    QPushButton* dataAddButton(int list) const { return m_dataAdd[list]; }
    QPushButton* dataRemoveButton(int list) const { return m_dataRemove[list]; }
    QGroupBox* validationGroup() const { return m_groups[1]; }
    QGroupBox* predictionGroup() const { return m_groups[2]; }
    QComboBox* yBox() const { return m_y.combo(); }
    ButtonWithNotDisappearMenu* multiYButton() const { return m_y.multiButton(); }
    QTreeView* catalogueView() const { return m_methodsTab.catalogueView(); }
    QListView* methodListView() const { return m_methodsTab.methodView(); }
    KVB::Interfaces::NodeBase* methodList() const;
    KVB::Interfaces::NodeBatchTreatment* workingBatch() const { return m_batch.get(); }
    QCheckBox* replaceBox() const { return m_replace; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* applyButton() const { return m_apply; }
    QPushButton* methodAddButton() const { return m_methodsTab.addButton(); }
    QPushButton* methodRemoveButton() const { return m_methodsTab.removeButton(); }
    QPushButton* moveUpButton() const { return m_methodsTab.upButton(); }
    QPushButton* moveDownButton() const { return m_methodsTab.downButton(); }

signals:
    void matChanged();
    void methodInBathChangedSignal();
    void signal_selectedNewNode(QString guid);

public slots:
    void doWhenUseDataChanged();
    void doWhenRadioBtnCheckStateChanged();
    void slot_isAbleAddBtn(const QModelIndex& index);
    void handleBtnWithManyYVar();
    void doWhenMethodInBathChanged();
    void slot_addItem();
    void slot_RemoveItem();
    void slot_moveUpBtn();
    void slot_moveDnBtn();
    void changedWidget(const QModelIndex& current);
    void slot_isDisableAddBtn(const QModelIndex& index);
    void enableOrDisableOKAndApplyBtn();
    void slotOkBtn();

private:
    enum DataList { Train = 0, Validation = 1, Prediction = 2 };

    void setupUi();
    QWidget* buildDataTab();
    void createCandidateSubsets();
    void removeCandidateSubsets();
    void enableOrDisableRadioBtn();
    void addMarkedOrUnmarkedDataToTrainList();
    void hideCandidateRows();

    void addDataItem(int list);
    void removeDataItem(int list);
    void updateDataAddButton(KVB::Interfaces::NodeBase* node, int list);
    bool checkCandidateSize(KVB::Interfaces::NodeBase* node);
    bool checkTrainingSize();
    void fillYChoices(const QString& guid);
    void clearYChoices();
    KVB::Interfaces::NodeMatrix* matrixFromList(QListWidget* list) const;
    int listColumnCount(QListWidget* list) const;
    // Why the validation or prediction list, with joining added, cannot
    // take the models the methods make on the training list (ChosenSets;
    // a row set joining alone only for how it was made): run is what the
    // run will do (without it, worked out from the
    // working batch); empty when it can, without training data, or where
    // the run is refused for the training data.
    QString setRefusal(int list, const KVB::Interfaces::NodeBase* joining = nullptr,
                       const KVB::Interfaces::NodeBatchTreatment* run = nullptr) const;

    void refillMethodList();
    void selectMethodRow(int row);
    void clearPanel();
    void updateMoveButtons();
    void arrangeMethods();
    void updateYWidgets();
    // Fits the cross-validation of every command to n samples; false
    // (after a warning) when a command's division cannot be rebuilt.
    bool fitCrossValidation(int nSamples);
    void placeResult(KVB::Interfaces::NodeBase* result);

    ProjectTreeModel* m_treeModel;
    KVB::Interfaces::NodeProject* m_root;
    QPointer<KVB::Interfaces::NodeBase> m_model;
    std::unique_ptr<KVB::Interfaces::NodeBatchTreatment> m_batch;
    bool m_hasBatch = false;

    // The marked/unmarked subsets this dialog added.
    ModelCandidateSubsets m_candidates;

    CommonOPAboutBatch* m_common = nullptr;
    QTreeView* m_dataTree = nullptr;
    ModifyYChoice m_y;
    QComboBox* m_useData = nullptr;
    QGroupBox* m_radioGroup = nullptr;
    QRadioButton* m_varRadio[3] = {};
    QRadioButton* m_sampleRadio[3] = {};
    QGroupBox* m_groups[3] = {};
    QListWidget* m_lists[3] = {};
    QPushButton* m_dataAdd[3] = {};
    QPushButton* m_dataRemove[3] = {};

    struct SavedItem
    {
        QString text;
        QString guid;
        int type;
    };
    QVector<SavedItem> m_savedTrain;
    int m_savedTrainRow = -1;

    bool m_useValidation = false;
    bool m_usePrediction = false;

    ModelModifyMethods m_methodsTab;

    QCheckBox* m_replace = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_apply = nullptr;
};
