#pragma once

#include <QDialog>

#include <armadillo>

#include "algorithms/CenterScaleCodes.h"

class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace KVB {
namespace Interfaces {
class CommandModelRecord;
class NodeCommandModel;
class NodeMatrix;
}
}

// The base of the dialogs that edit the parameters of a model command
// already in a workflow project: the cross-validation division of the
// training samples (kind, number of segments, samples per segment, starting
// sample) shown as one table row per segment, the maximum number of latent
// variables, and the centring and scaling codes carried from the command
// back to it unchanged.
//
// The kinds offered are leave-one-out, random and the two systematic ones
// (0 to 3). A command that holds a custom division (kind 4) opens on
// "Custom" with its stored segments in the table, and the user may edit
// them as in the set-up dialogs: a sample belongs to one segment only, and
// OK stays disabled while a sample is in none.
//
// OK asks whether the later workflow results may be discarded (how much
// depends on the project's current step and the pretreatment step's
// recommended methods), then writes the command and accepts. The dialog
// owns neither the matrix nor the command.
class ModelParameterBaseDlg : public QDialog
{
    Q_OBJECT
public:
    ModelParameterBaseDlg(KVB::Interfaces::NodeMatrix* matrix, QWidget* parent = nullptr);
    ~ModelParameterBaseDlg() override;

    QSize sizeHint() const override;

    // The segment of every sample (entry i for sample i + 1); under the
    // custom kind read from the table.
    arma::Col<unsigned int> getCVIndex();
    // Selects the kind: 1 to 3 as given, 4 the custom kind, anything else
    // leave-one-out.
    void setCrossValidationMethod(int type);

    QTabWidget* tabWidget() const { return m_tabs; }
    QComboBox* methodCombo() const { return m_methodCombo; }
    QSpinBox* segmentSpin() const { return m_segSpin; }
    QSpinBox* samplesPerSegmentSpin() const { return m_samplesPerSegSpin; }
    QSpinBox* startSpin() const { return m_startSpin; }
    QTableWidget* segmentTable() const { return m_table; }
    QLineEdit* sampleEdit() const { return m_sampleEdit; }
    QLineEdit* notFoundEdit() const { return m_notFoundEdit; }
    QPushButton* selectButton() const { return m_selectBtn; }
    QSpinBox* maxLVSpin() const { return m_maxLVSpin; }
    QDialogButtonBox* buttonBox() const { return m_buttons; }
    QPushButton* okButton() const;

    // Index of the custom kind in the method list.
    static constexpr int CustomMethod = 4;

signals:
    void matChanged();
    void writeCol3Succ();
    void updateNotFoundLineEditSignal();
    void updateRangeOfMaxPCSignal();

protected:
    virtual void writeParametersToNode() = 0;
    virtual void readParametersFromNode() = 0;

    // What every model command shares: centring and scaling codes, the kind
    // of division, the number of segments (a custom division: its stored
    // segments) and, with withMaxLV, the maximum number of latent variables.
    void readCommonParameters(const KVB::Interfaces::NodeCommandModel* node, bool withMaxLV);
    // The same from a default record; the centring and scaling codes only
    // with withCenterScale.
    void readDefaultRecord(const KVB::Interfaces::CommandModelRecord* record, bool withCenterScale);

    // Adds the page as the first tab.
    void insertFirstTab(QWidget* page, const QString& text);
    // Hides the maximum number of latent variables (the SVM dialogs).
    void hideMaxLV();

    KVB::Interfaces::NodeMatrix* m_trainMatrix = nullptr;
    int m_trainRows = 0;
    int m_trainCols = 0;
    arma::Col<unsigned int> m_cvIndex;
    int m_currentSegmentRow = -1;
    KVB::Interfaces::NodeCommandModel* m_commandNode = nullptr;
    KVB::CDataPretreat::CenterMethod m_centerMethod = KVB::CDataPretreat::CenterMean;
    KVB::CDataPretreat::ScaleMethod m_scaleMethod = KVB::CDataPretreat::ScaleNone;

protected slots:
    void on_pushButton_Cancel_clicked();
    virtual void on_pushButton_OK_clicked();
    int getRowsColsMinValue();
    bool checkParaAndPromptTheUser();
    void doWhenMatChanged();
    void setSamplesPerSegValue(int segments);
    void setSegValue(int samplesPerSegment);
    void showTable(int);
    void showTabPage2(int);
    void showDefineRowRangeDlg(bool);
    void readCol3ToLineEdit(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void writeLineEditToCol3();
    void updateNotFoundLineEdit();
    void updateWholeTableWiget();
    void updateRangeOfMaxPC();

private:
    void buildUi();
    void fillTableFromCVIndex();
    // One row per distinct value of index, ascending.
    void fillTableFromVector(const arma::Col<unsigned int>& index);
    // Adds "Custom" to the method list when it is not there yet.
    void offerCustomMethod();
    // Shows a stored custom division: its segments when it has one entry
    // per sample, else `segments` empty rows.
    void showCustomDivision(const arma::Col<unsigned int>& index, int segments);
    int getMaxSamplesInSegment() const;
    QString listText(int row) const;
    void setCell(int row, int column, const QString& text);
    // The confirmation of OK; true when the parameters may be written.
    bool confirmChange();

    QTabWidget* m_tabs = nullptr;
    QComboBox* m_validationCombo = nullptr;
    QGroupBox* m_cvGroup = nullptr;
    QGroupBox* m_mccvGroup = nullptr;
    QGroupBox* m_noneGroup = nullptr;
    QGroupBox* m_testSetGroup = nullptr;
    QComboBox* m_methodCombo = nullptr;
    QSpinBox* m_startSpin = nullptr;
    QSpinBox* m_segSpin = nullptr;
    QSpinBox* m_samplesPerSegSpin = nullptr;
    QTableWidget* m_table = nullptr;
    QLineEdit* m_sampleEdit = nullptr;
    QPushButton* m_selectBtn = nullptr;
    QLineEdit* m_notFoundEdit = nullptr;
    QWidget* m_maxLVRow = nullptr;
    QSpinBox* m_maxLVSpin = nullptr;
    QPushButton* m_defaultBtn = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    // The division a custom command held, offered again when the user
    // returns to "Custom".
    arma::Col<unsigned int> m_customIndex;
};
