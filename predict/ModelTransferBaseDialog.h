#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QVector>

class QAbstractItemModel;
class QComboBox;
class QDialogButtonBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeView;
class QWidget;

namespace KVB {
namespace Interfaces {
class NewSampleMethods;
class NodeBase;
class NodeMatrix;
class NodeModelX;
}
}

// The common window of the model transfer and model update dialogs. From the
// project tree the user picks the master-instrument data, the slave-
// instrument data, one stored model, and optionally a validation set and a
// prediction set; each method adds its parameters to the "Parameters
// Setting." grid (from row 1 on) and its own check before OK.
//
// A data list holds either one whole data set (a matrix, a result matrix or
// a subset) or one row set and one column set of the same matrix. The lists
// keep node GUIDs; the getters hand the holder each list's selection as a
// matrix after the dialog was accepted. Matrices the dialog builds (from
// sets) stay the dialog's and are released by the next call of the same
// getter or with the dialog; a project matrix is handed out as it is.
//
// OK is refused, with a message saying why, until the choice can be run:
// a model, a slave set with the model's variables, a validation set with
// the model's variables and responses, a prediction set with its variables,
// and whatever the method checks itself.
class ModelTransferBaseDialog : public QDialog
{
    Q_OBJECT
public:
    ModelTransferBaseDialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* project,
                            QWidget* parent = nullptr);
    ~ModelTransferBaseDialog() override;

    KVB::Interfaces::NodeMatrix* getMasterMatrix();
    KVB::Interfaces::NodeMatrix* getSlaveMatrix();
    // Null whenever the "Validation Set" tab is not shown (a model without y).
    KVB::Interfaces::NodeMatrix* getValidationMatrix();
    KVB::Interfaces::NodeMatrix* getPredictionMatrix();
    QStringList getModelYNames() const { return m_modelYNames; }
    // The node of a list's first entry (its record is the selection's: a
    // pair of sets shares its matrix's), or null.
    KVB::Interfaces::NodeBase* listedData(int list) const;
    // What the samples go through before the model (the methods that made
    // its data, see NewSampleMethods), as the window tells it.
    QLabel* methodsLabel() const { return m_methodsLabel; }
    // The chosen model, or null.
    KVB::Interfaces::NodeModelX* chosenModel() const { return m_model; }

    // The widgets, for whoever drives the dialog without a mouse (tests).
    enum List { Master = 0, Slave = 1, Validation = 2, Prediction = 3 };
    QTreeView* treeView(int tree) const { return m_trees[tree]; }
    QListWidget* listWidget(List list) const { return m_lists[list].widget; }
    QPushButton* addButton(List list) const { return m_lists[list].add; }
    QPushButton* removeButton(List list) const { return m_lists[list].remove; }
    QPushButton* modelAddButton() const { return m_modelAdd; }
    QPushButton* modelRemoveButton() const { return m_modelRemove; }
    QListWidget* modelList() const { return m_modelList; }
    QTabWidget* tabWidget() const { return m_tabs; }
    QWidget* validationTab() const { return m_validationTab; }
    QComboBox* yBox() const { return m_yBox; }
    QComboBox* validationYBox() const { return m_validationYBox; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }
    QPushButton* okButton() const { return m_okButton; }

signals:
    void matChanged();

public slots:
    void on_pushButton_Cancel_clicked();
    virtual void on_pushButton_OK_clicked();
    void on_pushButton_DefaultParam_clicked(bool checked);
    void on_treeView_index_clicked();
    void on_treeView_clicked_ModelEnabled();
    void addMatrix(bool checked);
    void deleteMatrix(bool checked);
    void addTransferModel(bool checked);
    void deleteTransferModel(bool checked);
    int getRowsColsMinValue();
    void doWhenMatChanged();
    void changeYVariableValidationText(QString text);
    virtual void setParaDefaultValue() = 0;

protected:
    // The checks before OK; full false stops after the model and slave ones.
    // Every refusal shows one message (warn) unless one was shown already
    // for this press of OK.
    virtual bool checkSelectedData(bool full);
    // A "Warning!" box; why under the text where given.
    void warn(const QString& text, const QString& why = QString());
    // Whether the slave's spectra must hold the model's variables as they
    // are (a model update refits the model on them) rather than meet them
    // through the transfer, which holds the slave set against the model
    // only for how it was made.
    virtual bool slaveMeetsModel() const { return false; }
    // Master and slave of the same shape: the check of the spectral
    // transfers (and of slope/bias without the slave's own y).
    bool checkMasterSlaveMatch();
    // Whether a message was shown since OK was pressed.
    bool warnedThisTime() const { return m_warned; }

    // A list's selection as a matrix into matrix (see the class comment);
    // false when the list holds no usable selection.
    bool getSelectedMatrix(QListWidget* list, QStringList& guids, KVB::Interfaces::NodeMatrix*& matrix,
                           bool* owned);
    // Rows and Y titles, or columns, of a list's selection; false when the
    // list holds no usable selection.
    bool getSelectedMatrixRowsAndYTitlte(QListWidget* list, QStringList& guids, int& rows, QVector<QString>& yNames);
    bool getSelectedMatrixCols(QListWidget* list, QStringList& guids, int& cols);
    bool masterRowsAndYTitles(int& rows, QVector<QString>& yTitles);
    bool slaveRowsAndYTitles(int& rows, QVector<QString>& yTitles);
    bool masterCols(int& cols);
    bool slaveCols(int& cols);

    // The grid of the first tab's "Parameters Setting." group.
    QGridLayout* parameterGrid() const { return m_parameterGrid; }
    QGroupBox* masterGroup() const { return m_masterGroup; }
    QList<int> m_allowedModelTypes;

private:
    struct DataList
    {
        QListWidget* widget = nullptr;
        QStringList guids;
        QPushButton* add = nullptr;
        QPushButton* remove = nullptr;
        QTreeView* tree = nullptr;
        KVB::Interfaces::NodeMatrix* matrix = nullptr;
        bool owned = false;
        int group = 1;
    };

    void buildWindow();
    QGroupBox* makeListGroup(const QString& title, DataList& list, int minimumHeight);
    DataList* listOf(QObject* button);
    DataList* listOf(QListWidget* widget);
    KVB::Interfaces::NodeBase* nodeOf(const QString& guid) const;
    KVB::Interfaces::NodeBase* currentNode(QTreeView* tree) const;
    bool accepts(const DataList& list, KVB::Interfaces::NodeBase* node) const;
    void applyAddRule(DataList& list);
    // Rows and columns the list would have with node added.
    bool candidateSize(const DataList& list, KVB::Interfaces::NodeBase* node, int& rows, int& cols) const;
    void showValidationTab();
    // Whether the list's selection is in the form of the model's data (its
    // record holds all the methods that made them): only then can its
    // columns be held against the model's before a run treats it.
    bool inModelForm(int list) const;
    // The node whose record describes a list's data, with joining added
    // where given (MakingMethods::listedSource); null for nothing.
    const KVB::Interfaces::NodeBase* sourceWith(int list, const KVB::Interfaces::NodeBase* joining = nullptr) const;
    // Why a list's data, with joining added, cannot go into the run, as
    // the run holds that list (ChosenSets); empty when they can, or
    // without a model.
    QString setRefusal(int list, const KVB::Interfaces::NodeBase* joining = nullptr) const;
    void showMethods();
    // What the window says of a slave set whose variables are not the
    // model's: the transfer takes them as the other instrument's.
    QString slaveRemark(const KVB::Interfaces::NewSampleMethods& methods) const;
    void setYWidgetsVisible(bool visible);
    KVB::Interfaces::NodeMatrix* listMatrix(DataList& list);
    static void releaseMatrix(DataList& list);

    KVB::Interfaces::NodeBase* m_project = nullptr;
    QAbstractItemModel* m_treeModel = nullptr;
    QTreeView* m_trees[3] = {nullptr, nullptr, nullptr};
    DataList m_lists[4];
    QListWidget* m_modelList = nullptr;
    QPushButton* m_modelAdd = nullptr;
    QPushButton* m_modelRemove = nullptr;
    KVB::Interfaces::NodeModelX* m_model = nullptr;
    QStringList m_modelYNames;
    bool m_hasY = true;
    int m_lastGroup = 1;
    bool m_warned = false;
    QTabWidget* m_tabs = nullptr;
    QWidget* m_validationTab = nullptr;
    QGroupBox* m_masterGroup = nullptr;
    QGridLayout* m_parameterGrid = nullptr;
    QLabel* m_yLabel = nullptr;
    QComboBox* m_yBox = nullptr;
    QLabel* m_validationYLabel = nullptr;
    QComboBox* m_validationYBox = nullptr;
    QPushButton* m_defaultBtn = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    QPushButton* m_okButton = nullptr;
    QLabel* m_methodsLabel = nullptr;
};
