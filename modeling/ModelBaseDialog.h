#pragma once

#include <QDialog>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

#include <armadillo>

#include "algorithms/CenterScaleCodes.h"
#include "algorithms/models/ModelCodes.h"
#include "modeling/CenterScaleChoice.h"
#include "modeling/ModelDataPanel.h"
#include "modeling/ModelDataSelection.h"

class CVSegmentTable;
class QAbstractItemModel;
class QComboBox;
class QDialogButtonBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QModelIndex;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTreeView;

namespace KVB {
namespace Interfaces {
class CommandModelRecord;
class NodeBase;
class NodeCommandModel;
class NodeMatrix;
}
}

// The base of the dialogs that set up a new model: the training data taken
// from the project tree (one matrix or subset, or a row set with a column
// set of the same matrix), the dependent variable y, centring and scaling,
// the maximum number of latent variables, the cross-validation division of
// the training samples (leave-one-out, random, the two systematic kinds or
// segments composed by hand), and optional validation and prediction sets.
//
// The dialog computes nothing: after Accepted its opener asks it for the
// command it describes (createCommand) and the data, and runs the command.
// A matrix converted from sets stays alive as long as the dialog, so every
// matrix a getter handed out remains valid until the dialog goes.
class ModelBaseDialog : public QDialog
{
    Q_OBJECT
public:
    enum Panel { TrainingPanel = 1, TestPanel = 2, ValidationPanel = 3, PredictionPanel = 4 };

    ModelBaseDialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);
    ~ModelBaseDialog() override;

    QSize sizeHint() const override;

    // The data of a panel as one matrix (the project's own node, or one the
    // dialog made and keeps); null when nothing fitting is listed.
    KVB::Interfaces::NodeMatrix* getTrainingMatrix();
    KVB::Interfaces::NodeMatrix* getValidationMatrix();
    KVB::Interfaces::NodeMatrix* getPredictionMatrix();
    QString getYVariableName() const;
    // The segment (0-based) of every training sample; under "Custom" read
    // from the table.
    arma::Col<unsigned int> getCVIndex();
    KVB::CDataPretreat::CenterMethod getCenterMethod() const;
    KVB::CDataPretreat::ScaleMethod getScaleMethod() const;
    KVB::CV_Type getCVType() const;
    int getSegmentCount() const;
    int getStartingSample() const;
    int getMaxLV() const;

    // The model command the dialog describes, new and owned by the caller;
    // read after Accepted.
    virtual KVB::Interfaces::NodeCommandModel* createCommand() = 0;
    // The y columns the model is built on (empty: the method takes none).
    virtual QStringList yNamesForRun() const;

    // Puts a node of the project tree into the training list: makes index
    // current in the training tree view, then clicks its Add button.
    void setTreeViewCurrentIndex(const QModelIndex& index);
    void clickAddDataSet();

    void setCrossValidationMethod(int type);
    void setCenterMethod(int code);
    void setScaleMethod(int code);

    // The checks of OK: columns matching the training data (withColumns),
    // a chosen y when one is needed, no empty segment. Warns and returns
    // false on the first failure.
    bool checkInputAndPromptTheUser(bool withColumns);
    // Whether the listed validation and prediction sets can take the model
    // fitted to the training data (ChosenSets), as when they were listed;
    // warns for each that cannot. Part of the checks above (withColumns).
    bool setsTakeTheModel();
    // The largest and smallest sample count of the segment table; -1 when
    // it has no rows.
    int getMaxSamplesInSegment() const;
    int getMinSamplesInSegment() const;

    QTabWidget* tabWidget() const { return m_tabs; }
    QTreeView* treeView(Panel p) const { return m_panels[p - 1].tree; }
    QPushButton* addButton(Panel p) const { return m_panels[p - 1].add; }
    QPushButton* removeButton(Panel p) const { return m_panels[p - 1].remove; }
    QListWidget* listWidget(Panel p) const { return m_panels[p - 1].list; }
    QComboBox* yCombo() const { return m_yCombo; }
    QComboBox* validationYCombo() const { return m_validationYCombo; }
    QSpinBox* maxLVSpin() const { return m_maxLVSpin; }
    CVSegmentTable* segments() const { return m_segments; }
    QComboBox* methodCombo() const;
    QSpinBox* segmentSpin() const;
    QSpinBox* samplesPerSegmentSpin() const;
    QSpinBox* startSpin() const;
    QTableWidget* segmentTable() const;
    QLineEdit* sampleEdit() const;
    QLineEdit* notFoundEdit() const;
    QPushButton* okButton() const;
    QPushButton* defaultButton() const { return m_defaultBtn; }

    static constexpr int CustomMethod = 4;

signals:
    void matChanged();

public slots:
    void addMatrix(bool checked = false);
    void deleteMatrix(bool checked = false);

protected slots:
    void on_pushButton_Cancel_clicked();
    virtual void on_pushButton_OK_clicked();
    virtual void setParaDefaultValue() = 0;
    void on_treeView_index_clicked();
    void doWhenMatChanged();
    void showTabPage2(int);
    void changeYVariableTabPage3Text(const QString& text);
    void updateRangeOfMaxPC();

protected:
    using DataPanel = ModelDataPanel;

    bool getSelectedMatrix(Panel p, KVB::Interfaces::NodeMatrix*& out);
    bool getSelectedMatrixRowsAndYTitlte(Panel p, int& rows, QVector<QString>& yNames) const;
    bool getSelectedMatrixCols(Panel p, int& cols) const;
    // Refreshes m_trainRows and m_trainYTitles; false without training data.
    bool refreshTraining();
    int getRowsColsMinValue();
    // The five values of a latent-variable default record.
    void applyLatentRecord(const KVB::Interfaces::CommandModelRecord* record);
    // Removes the tab showing page (the page goes with it).
    void removeTabOf(QWidget* page);
    // Hides the "Parameters Setting." group of the data tab (y and LVs).
    void hideParameterGroup();
    void hideMaxLV();
    void hideYVariable();

    QWidget* cvPage() const { return m_cvPage; }
    QWidget* validationPage() const { return m_validationPage; }
    QWidget* predictionPage() const { return m_predictionPage; }
    QGroupBox* validationParamGroup() const { return m_validationParamGroup; }
    QGroupBox* parameterGroup() const { return m_paramGroup; }
    QGridLayout* parameterGrid() const { return m_paramGrid; }
    QGroupBox* centerGroup() const { return m_centerScale.centerGroup(); }
    QGroupBox* scaleGroup() const { return m_centerScale.scaleGroup(); }

    bool m_needYVariable = true;
    int m_currentPanel = 0;
    QAbstractItemModel* m_treeModel = nullptr;
    KVB::Interfaces::NodeBase* m_rootNode = nullptr;
    QVector<QString> m_trainYTitles;
    int m_trainRows = 0;
    int m_trainCols = 0;

private:
    void buildUi();
    QWidget* buildDataPanel(DataPanel& panel, bool withY, QComboBox** yOut, QGroupBox** paramGroup);
    Panel panelOfSender(bool addButtons) const;
    void addDataSetToList(DataPanel& panel);
    void addDataSetMatchingTraining(Panel p);
    void removeCurrentDataSet(DataPanel& panel);
    bool isColumnCountMismatch(Panel p);
    // Whether node's data were made as the training data were (the same
    // record of methods): only such sets must have the training set's
    // variables when listed.
    bool madeAsTraining(const KVB::Interfaces::NodeBase* node) const;
    // Why the data of a validation or prediction panel, with joining
    // added, cannot take the model fitted to the training data
    // (ChosenSets); empty when they can, or without training data.
    QString setRefusal(Panel p, const KVB::Interfaces::NodeBase* joining = nullptr) const;
    // A "Warning!" box; why under the text where given.
    void warn(const QString& text, const QString& why = QString());

    DataPanel m_panels[4];
    QTabWidget* m_tabs = nullptr;
    QWidget* m_cvPage = nullptr;
    QWidget* m_validationPage = nullptr;
    QWidget* m_predictionPage = nullptr;
    QGroupBox* m_paramGroup = nullptr;
    QGridLayout* m_paramGrid = nullptr;
    CenterScaleChoice m_centerScale;
    QGroupBox* m_validationParamGroup = nullptr;
    QLabel* m_yLabel = nullptr;
    QComboBox* m_yCombo = nullptr;
    QComboBox* m_testYCombo = nullptr;
    QComboBox* m_validationYCombo = nullptr;
    QLabel* m_maxLVLabel = nullptr;
    QSpinBox* m_maxLVSpin = nullptr;
    QComboBox* m_validationCombo = nullptr;
    QGroupBox* m_cvGroup = nullptr;
    QGroupBox* m_mccvGroup = nullptr;
    QGroupBox* m_noneGroup = nullptr;
    QGroupBox* m_testSetGroup = nullptr;
    CVSegmentTable* m_segments = nullptr;
    QPushButton* m_defaultBtn = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    // What the panels hold; keeps the matrices converted from sets while
    // the dialog lives.
    ModelDataSelection m_selection;
};
