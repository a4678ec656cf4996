#pragma once

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QSet>
#include <QStringList>

#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeView;
class ProjectTreeModel;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeBatchTreatment;
class NodeMatrix;
}
}

// Applies one stored model, with the methods recorded with it, to a data
// set that took no part in building it. The user lists the data (one matrix,
// result matrix or set, or a row set with a column set of the same matrix)
// and the model from the project tree, may untick recorded pre-processing
// methods, and runs; the new validation or prediction node is attached
// under the model and announced through singal_updataProject.
//
// This base runs a validation (reference y needed); the subclasses decide
// which model kinds are listed and the prediction dialogs run a prediction.
// Validation and prediction nodes are never listed as models, even those
// sharing a model's type code.
class predictBaseDlg : public QDialog
{
    Q_OBJECT
public:
    predictBaseDlg(ProjectTreeModel* treeModel, KVB::Interfaces::NodeBase* project, QWidget* parent = nullptr);
    ~predictBaseDlg() override;

    // The widgets, for whoever drives the dialog without a mouse (tests).
    QTreeView* treeView() const { return m_treeView; }
    QListWidget* dataList() const { return m_dataList; }
    QListWidget* modelList() const { return m_modelList; }
    QPushButton* dataAddButton() const { return m_dataAdd; }
    QPushButton* dataRemoveButton() const { return m_dataRemove; }
    QPushButton* modelAddButton() const { return m_modelAdd; }
    QPushButton* modelRemoveButton() const { return m_modelRemove; }
    QPushButton* methodButton() const { return m_methodBtn; }
    QPushButton* okButton() const { return m_okBtn; }
    QPushButton* applyButton() const { return m_applyBtn; }
    QPushButton* cancelButton() const { return m_cancelBtn; }
    // The method selection window (null until first opened) and its boxes.
    QDialog* methodDialog() const { return m_methodDlg; }
    const std::vector<QCheckBox*>& methodCheckBoxes() const { return m_checkBoxes; }
    // The methods ticked in the method selection (all until its "Ok").
    const KVB::Interfaces::NodeBatchTreatment* runBatch() const { return m_runBatch.get(); }
    // The methods the next run applies before the model: the ticked ones,
    // less those the listed data record already (NewSampleMethods).
    std::unique_ptr<KVB::Interfaces::NodeBatchTreatment> batchForRun() const;
    // What the dialog tells of the methods and the listed data (methods
    // already in the data, methods that cannot be repeated).
    QLabel* methodsNote() const { return m_methodsNote; }

    // The model type codes each kind of dialog takes.
    static const QSet<int>& classificationModelTypes();
    static const QSet<int>& regressionModelTypes();
    static const QSet<int>& exploratoryModelTypes();

signals:
    void singal_updataProject(QString guid);

protected slots:
    void slot_addMatrix();
    void slot_removeMatrix();
    virtual void slot_okBtn();
    virtual void slot_treeViewPressed(const QModelIndex& index);
    void slot_addModel();
    void slot_removeModel();
    void slot_pretreatBtn();
    void slot_createNewBatchNode();
    void slot_closeCheckBox();

protected:
    enum class RunKind { Validation, Prediction };

    // A new matrix of the listed data (owned by the caller), or null.
    KVB::Interfaces::NodeMatrix* buildDataMatrix() const;
    // The listed model (a model node or a transferred model), or null.
    KVB::Interfaces::NodeBase* selectedModel() const;
    // The tree reaction: the Add and Remove buttons for the tree's node.
    // modelTypes lists the model type codes the dialog takes (empty: any
    // model); setCurrent makes index the tree's current index first.
    void reactToTreeNode(const QModelIndex& index, const QSet<int>& modelTypes, bool setCurrent);
    // One validation or prediction run on the listed data and model.
    void runOnNewSamples(RunKind kind);


private:
    KVB::Interfaces::NodeBase* listedNode(const QListWidget* list, int row) const;
    void appendEntry(QListWidget* list, KVB::Interfaces::NodeBase* node);
    void clearMethods();
    void runTreeReactionAgain();
    // The node of the first data entry (a set's record is its matrix's), or
    // null.
    KVB::Interfaces::NodeBase* listedData() const;
    // Marks the boxes of the methods the listed data record already and
    // tells it under the method button; run on every change of data or
    // model.
    void refreshMethodsForData();

    QTreeView* m_treeView = nullptr;
    QListWidget* m_dataList = nullptr;
    QPushButton* m_dataAdd = nullptr;
    QPushButton* m_dataRemove = nullptr;
    QListWidget* m_modelList = nullptr;
    QPushButton* m_modelAdd = nullptr;
    QPushButton* m_modelRemove = nullptr;
    QPushButton* m_methodBtn = nullptr;
    QPushButton* m_applyBtn = nullptr;
    QPushButton* m_okBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    std::unique_ptr<KVB::Interfaces::NodeBatchTreatment> m_runBatch;
    std::unique_ptr<KVB::Interfaces::NodeBatchTreatment> m_fullBatch;
    // One box per selectable method, and the position of that method in
    // the full batch.
    std::vector<QCheckBox*> m_checkBoxes;
    std::vector<int> m_checkBoxPositions;
    // For each method of the full batch its place in the chain of methods
    // that made the model's data (NewSampleMethods::chain), -1 for those
    // outside it (the model's command).
    std::vector<int> m_chainIndex;
    // The boxes' ticks as of the last "Ok" of the method selection.
    std::vector<bool> m_ticked;
    // How many methods of the chain's start the listed data record.
    int m_alreadyApplied = 0;
    QLabel* m_methodsNote = nullptr;
    QDialog* m_methodDlg = nullptr;
    KVB::Interfaces::NodeBase* m_project = nullptr;
    ProjectTreeModel* m_treeModel = nullptr;
};
