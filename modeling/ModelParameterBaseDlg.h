#pragma once

#include <QDialog>
#include <QString>

#include <armadillo>

#include "algorithms/CenterScaleCodes.h"

class CVSegmentTable;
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
    CVSegmentTable* segments() const { return m_segments; }
    QComboBox* methodCombo() const;
    QSpinBox* segmentSpin() const;
    QSpinBox* samplesPerSegmentSpin() const;
    QSpinBox* startSpin() const;
    QTableWidget* segmentTable() const;
    QLineEdit* sampleEdit() const;
    QLineEdit* notFoundEdit() const;
    QPushButton* selectButton() const;
    QSpinBox* maxLVSpin() const { return m_maxLVSpin; }
    QDialogButtonBox* buttonBox() const { return m_buttons; }
    QPushButton* okButton() const;

    // Index of the custom kind in the method list.
    static constexpr int CustomMethod = 4;

signals:
    void matChanged();

public slots:
    // Shows the method's stored default parameters (the kinds with a
    // default record; nothing here).
    virtual void setParaDefaultValue();

protected:
    virtual void writeParametersToNode() = 0;
    // The common parameters with the maximum number of latent variables.
    virtual void readParametersFromNode();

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
    KVB::Interfaces::NodeCommandModel* m_commandNode = nullptr;
    KVB::CDataPretreat::CenterMethod m_centerMethod = KVB::CDataPretreat::CenterMean;
    KVB::CDataPretreat::ScaleMethod m_scaleMethod = KVB::CDataPretreat::ScaleNone;

protected slots:
    void on_pushButton_Cancel_clicked();
    virtual void on_pushButton_OK_clicked();
    int getRowsColsMinValue();
    bool checkParaAndPromptTheUser();
    void doWhenMatChanged();
    void showTabPage2(int);

private:
    void buildUi();
    // The confirmation of OK; true when the parameters may be written.
    bool confirmChange();

    QTabWidget* m_tabs = nullptr;
    QComboBox* m_validationCombo = nullptr;
    QGroupBox* m_cvGroup = nullptr;
    QGroupBox* m_mccvGroup = nullptr;
    QGroupBox* m_noneGroup = nullptr;
    QGroupBox* m_testSetGroup = nullptr;
    CVSegmentTable* m_segments = nullptr;
    QWidget* m_maxLVRow = nullptr;
    QSpinBox* m_maxLVSpin = nullptr;
    QPushButton* m_defaultBtn = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};
