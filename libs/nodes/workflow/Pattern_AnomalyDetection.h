#pragma once

#include "nodes/core/NodeGUIDRef.h"
#include "nodes/models/ModelParms.h"
#include "nodes/workflow/Pattern_NodeBase.h"

namespace KVB {
namespace Interfaces {

class NodeMatrix;
class NodeModelX;

// The PCA of x that the early workflow steps show their samples in (a model
// node with its result nodes and plots, not in any tree), fitted with parms;
// the number of components is brought down to what x allows. Null when the
// fit fails, with the reason in *why.
NodeModelX* fitWorkflowPCA(NodeMatrix* x, ModelParms parms, const QString& name, QString* why);

// Step 2: anomaly (outlier) detection on the raw data with a PCA-MD model.
// The user marks anomalous samples; the step's output is the row set of the
// samples that are not marked (the normal samples).
class Pattern_AnomalyDetection : public Pattern_NodeBase
{
    Q_OBJECT
public:
    explicit Pattern_AnomalyDetection(const QString& name = QStringLiteral("Anomaly Detection"),
                                      NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::StepAnomalyDetection; }
    QString GetIconPath() const override;
    int getStepNum() const override { return 2; }

    // Input: the project's raw data matrix, found and recorded.
    NodeBase* getRawDataMatrixFromProjectTree();
    NodeBase* getRawDataMatrix() const { return m_rawData.resolve(this); }
    QString getRawDataMatrixGUID() const { return m_rawData.guid(); }

    // Builds the step's anomaly model on the raw data and keeps it under this
    // node (the step's model, apart from the project's own models): the PCA
    // with the PCA-MD defaults, whose Hotelling T² is the Mahalanobis
    // distance of each sample to the centre of all samples in the score
    // space. A model made before is replaced. False when there is no raw
    // data matrix or the model cannot be fitted.
    bool new_PCAMDNode();
    // The step's PCA-MD model.
    QString getModelGUID() const { return m_model.guid(); }
    void setModelGUID(const QString& guid) { m_model.setGUID(guid); }
    NodeBase* getModel() const { return m_model.resolve(this); }

    // The marked (anomalous) samples, as row GUIDs.
    QStringList getselectedRowsGuid() const { return m_selectedRows; }
    // Restores the marks the output was made from.
    void resetAnomalySample();
    // The marks the current output was made from (recorded with the output).
    QStringList getAppliedRowsGuid() const { return m_appliedRows; }
    void setAppliedRowsGuid(const QStringList& rows) { m_appliedRows = rows; }

    // Builds the output from the present marks: the row set of the raw data's
    // samples that are not marked, kept under this node in place of the one
    // made before. False, with the old output kept, when no raw data matrix
    // is found or every sample is marked.
    bool generatSubMatrix();

    // Output: the row set of the normal samples.
    QString get_NormalyMatrix_guid() const { return m_normalRowSet.guid(); }
    void set_NormalyMatrix_guid(const QString& guid) { m_normalRowSet.setGUID(guid); }

    // No output yet, or marks other than those the output was made from.
    bool isSettingChanged() const override;
    QStringList getOutputNodeGUIDs() const override;

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;
    void UpdateNodeGUID2NodePtr() override;

public slots:
    // New marks from a result window; the other windows follow through
    // markThisSignal. Marks equal to the present ones change nothing.
    void changedAnomalySample(QStringList& rows);

signals:
    void markThisSignal(QStringList& guids, bool isRows);

protected:
    void RemapNodeGUIDs(const QHash<QString, QString>& oldToNew) override;

private:
    NodeGUIDRef m_rawData;
    NodeGUIDRef m_model;
    NodeGUIDRef m_normalRowSet;
    QStringList m_selectedRows;
    QStringList m_appliedRows;
};

} // namespace Interfaces
} // namespace KVB
