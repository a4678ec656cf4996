#pragma once

#include <armadillo>

#include "nodes/core/NodeGUIDRef.h"
#include "nodes/workflow/Pattern_NodeBase.h"

namespace KVB {
namespace Interfaces {

// Step 3: sample partition. Splits the normal samples of step 2 into a
// calibration set and a validation set, helped by a PCA model of the normal
// samples. The calibration selection is kept as sample (row) GUIDs; the
// outputs are the calibration and validation row sets.
class Pattern_SamplePartition : public Pattern_NodeBase
{
    Q_OBJECT
public:
    // Limits of the PCA settings.
    static constexpr int kMaxPCNum = 100000;
    static constexpr int kMinCenterMethod = -1, kMaxCenterMethod = 2;
    static constexpr int kMinScaleMethod = -1, kMaxScaleMethod = 4;

    explicit Pattern_SamplePartition(const QString& name = QStringLiteral("Sample Partition"),
                                     NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::StepSamplePartition; }
    QString GetIconPath() const override;
    int getStepNum() const override { return 3; }

    // Input: the row set of the normal samples. Records it and answers true
    // when guid names a row set of this project.
    bool get_NormalyDataMatrixRowSet_FromProjectTree(const QString& guid);
    NodeBase* getNormalyDataMatrixRowSet() const { return m_normalRowSet.resolve(this); }
    QString getNormalyDataMatrixRowSetGUID() const { return m_normalRowSet.guid(); }

    // Builds the PCA model of the normal samples with the step's PCA settings
    // and keeps it under this node in place of the one made before. False
    // without normal samples or when the model cannot be fitted.
    bool new_PCANode();
    // The PCA model of the normal samples and its settings.
    QString getPCAModelGUID() const { return m_pcaModel.guid(); }
    void setPCAModelGUID(const QString& guid) { m_pcaModel.setGUID(guid); }
    NodeBase* getPCAModel() const { return m_pcaModel.resolve(this); }
    int getPCNum() const { return m_pcNum; }
    bool setPCNum(int n);                 // 1..kMaxPCNum, else refused
    int getCenterMethod() const { return m_centerMethod; }
    bool setCenterMethod(int code);       // -1 none, 0 mean, 1 median, 2 min
    int getScaleMethod() const { return m_scaleMethod; }
    bool setScaleMethod(int code);        // -1 none, 0..4

    // The calibration selection, as row GUIDs of the normal-sample set.
    QStringList getselectedRowsGuid() const { return m_selectedRows; }
    // Restores the selection the outputs were made from.
    void resetCalibrationSample();
    // Replaces the selection by the samples at these rows (0-based) of the
    // normal-sample set, shown through markThisSignal; rows outside the set
    // are left out. False, with nothing changed, when none is left.
    bool setcomputedRowsGuid(const arma::Col<unsigned int>& rows);
    // Builds the outputs from the selection: the calibration set (the
    // selected normal samples) and the validation set (the other normal
    // samples), row sets of the normal samples' matrix kept under this node
    // in place of those made before. False, with the old outputs kept, when
    // either set would be empty.
    bool generatSubMatrix();
    QStringList getAppliedRowsGuid() const { return m_appliedRows; }
    void setAppliedRowsGuid(const QStringList& rows) { m_appliedRows = rows; }

    // Outputs.
    QString get_CalibrationMatrix_guid() const { return m_calibrationSet.guid(); }
    void set_CalibrationMatrix_guid(const QString& guid) { m_calibrationSet.setGUID(guid); }
    QString get_ValidationMatrix_guid() const { return m_validationSet.guid(); }
    void set_ValidationMatrix_guid(const QString& guid) { m_validationSet.setGUID(guid); }

    // No output yet, or a selection other than the one the output was made from.
    bool isSettingChanged() const override;
    QStringList getOutputNodeGUIDs() const override;

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;
    void UpdateNodeGUID2NodePtr() override;

public slots:
    // A new selection from marked samples; an equal one changes nothing.
    void changedSamplePartition(QStringList& rows);

signals:
    void markThisSignal(QStringList& guids, bool isRows);

protected:
    void RemapNodeGUIDs(const QHash<QString, QString>& oldToNew) override;

private:
    NodeGUIDRef m_normalRowSet;
    NodeGUIDRef m_pcaModel;
    NodeGUIDRef m_calibrationSet;
    NodeGUIDRef m_validationSet;
    int m_pcNum = 2;
    int m_centerMethod = 0;
    int m_scaleMethod = -1;
    QStringList m_selectedRows;
    QStringList m_appliedRows;
};

} // namespace Interfaces
} // namespace KVB
