#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QModelIndex>

#include <memory>

class ButtonWithNotDisappearMenu;
class CommonOPAboutBatch;
class QAbstractItemModel;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QTreeView;
class ValidationTabPage;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeBatchTreatment;
class NodeMatrix;
}
}

// "Apply Batch": runs a stored batch on data of the project. The user picks
// a batch (from the batch folder, or one attached to a matrix), a training
// data set and, for batches ending in models, validation and prediction
// sets, the dependent variables and the cross-validation of every
// cross-validated command (one tab each). The dialog checks the choices,
// writes the cross-validation into the commands, lets the parameter checks
// run, runs the batch in the background runner and adds the result to the
// project.
//
// The data sets it makes from the lists (clones, conversions) never enter
// the project; each lives only while it is needed.
class batchDlg : public QDialog
{
    Q_OBJECT
public:
    batchDlg(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* project);
    ~batchDlg() override;

    // Chooses the combo entry of batch (nothing changes for a batch it lacks).
    void setCurrentBatchNode(KVB::Interfaces::NodeBatchTreatment* batch);

    // Test access.
    QTreeView* projectView() const { return m_projectView; }
    QComboBox* batchCombo() const { return m_batchCombo; }
    QComboBox* yCombo() const { return m_yCombo; }
    ButtonWithNotDisappearMenu* yButton() const { return m_yButton; }
    QLabel* yLabel() const { return m_yLabel; }
    int yMode() const { return m_yMode; }
    QGroupBox* validationGroup() const { return m_validationGroup; }
    QGroupBox* predictionGroup() const { return m_predictionGroup; }
    QListWidget* trainList() const { return m_trainList; }
    QListWidget* validationList() const { return m_validationList; }
    QListWidget* predictionList() const { return m_predictionList; }
    // Add and Remove of training, validation, prediction, in that order.
    QList<QPushButton*> listButtons() const;
    QPushButton* okButton() const { return m_ok; }
    QPushButton* applyButton() const { return m_apply; }
    QTabWidget* tabs() const { return m_tabs; }
    // The cross-validation page of a model command (by its GUID), and the one
    // of the variable selection.
    ValidationTabPage* modelPage(const QString& commandGuid) const { return m_pageMap.value(commandGuid); }
    ValidationTabPage* varSelPage() const { return m_varSelPage; }
    // Runs the checks and the batch as OK and Apply do; true on success.
    bool apply();

signals:
    void matChanged();
    void matChanged(KVB::Interfaces::NodeMatrix* newNodeMatrix);
    void signal_selectedNewNode(QString guid);

public slots:
    void slotTrainListAddItem();
    void slotValidateListAddItem();
    void slotPredictionListAddItem();
    void slotTrainListRemoveItem();
    void slotValidateListRemoveItem();
    void slotPredictionListRemoveItem();
    void slotBatchTreatmentChanged(int currentIndex);
    void slot_isAbleAddBtn(const QModelIndex& index);
    void handleBtnWithManyYVar();
    void enableOKApplyBtnSlot(bool b);
    void slotOkBtn();
    void slotApplyBtn();

private:
    void setupUi();
    void fillBatchCombo();
    KVB::Interfaces::NodeBatchTreatment* currentBatch() const;
    void setYWidgets(KVB::Interfaces::NodeBatchTreatment* batch);
    void fillYFrom(KVB::Interfaces::NodeBase* node);
    void clearY();
    KVB::Interfaces::NodeBase* currentProjectNode() const;
    // The Add rule for one list and the project view's current node.
    bool mayAddTo(QListWidget* list, KVB::Interfaces::NodeBase* node, bool current) const;
    // The new item for list (null when nothing is to be added).
    QListWidgetItem* makeItem(QListWidget* list, bool compareColumns);
    // The node whose record describes what list holds, with joining added
    // where given (MakingMethods::listedSource); null for nothing.
    const KVB::Interfaces::NodeBase* listedSourceOf(QListWidget* list,
                                                    const KVB::Interfaces::NodeBase* joining = nullptr) const;
    // Why the validation or prediction list, with joining added, cannot
    // take the models the batch makes on the training list (ChosenSets;
    // a row set joining alone only for how it was made); empty when it
    // can, or without training data.
    QString setRefusal(QListWidget* list, const KVB::Interfaces::NodeBase* joining = nullptr) const;
    void removeFrom(QListWidget* list, QPushButton* add, QPushButton* remove);
    // The stand-alone matrix a list stands for, or null: the data of the
    // chosen matrix (computationCopy), or the matrix a result matrix or the
    // chosen sets convert to, with the methods that made it (a set's are its
    // matrix's). The pages and the run read no more.
    std::unique_ptr<KVB::Interfaces::NodeMatrix> dataSetOf(QListWidget* list) const;
    std::unique_ptr<KVB::Interfaces::NodeMatrix> plainDataSetOf(QListWidget* list) const;
    // Hands the pages a new data set of the training list.
    void emitTrainingSet();
    ValidationTabPage* addPage(KVB::Interfaces::NodeBase* command, const QString& title);
    void dropPages();
    // A "Warning!" box; why under the text where given.
    void warn(bool withParent, const QString& text, const QString& why = QString());
    void addResult(KVB::Interfaces::NodeBase* made, const QString& name);

    ValidationTabPage* m_varSelPage = nullptr;
    bool m_hasValidatedModel = false;
    bool m_hasModel = false;
    QTreeView* m_projectView = nullptr;
    QLabel* m_batchLabel = nullptr;
    QComboBox* m_batchCombo = nullptr;
    QLabel* m_yLabel = nullptr;
    QComboBox* m_yCombo = nullptr;
    ButtonWithNotDisappearMenu* m_yButton = nullptr;
    QLabel* m_yNote = nullptr;
    int m_yMode = 0;
    CommonOPAboutBatch* m_common = nullptr;
    QGroupBox* m_trainGroup = nullptr;
    QGroupBox* m_validationGroup = nullptr;
    QGroupBox* m_predictionGroup = nullptr;
    QListWidget* m_trainList = nullptr;
    QListWidget* m_validationList = nullptr;
    QListWidget* m_predictionList = nullptr;
    QPushButton* m_trainAdd = nullptr;
    QPushButton* m_trainRemove = nullptr;
    QPushButton* m_validationAdd = nullptr;
    QPushButton* m_validationRemove = nullptr;
    QPushButton* m_predictionAdd = nullptr;
    QPushButton* m_predictionRemove = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_cancel = nullptr;
    QList<KVB::Interfaces::NodeBase*> m_batches;
    KVB::Interfaces::NodeBase* m_project = nullptr;
    QAbstractItemModel* m_treeModel = nullptr;
    QTabWidget* m_tabs = nullptr;
    QWidget* m_firstPage = nullptr;
    QList<QWidget*> m_pages;
    QMap<QString, ValidationTabPage*> m_pageMap;
    // The data set of the training list that the pages were last given.
    std::unique_ptr<KVB::Interfaces::NodeMatrix> m_trainData;
};
