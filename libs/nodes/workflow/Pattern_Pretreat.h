#pragma once

#include "nodes/core/NodeGUIDRef.h"
#include "nodes/workflow/Pattern_NodeBase.h"

namespace KVB {
namespace Interfaces {

class NodeBatchTreatment;

// Step 4: pretreatment of the calibration set. The step keeps four method
// sets as batch children: the methods it offers (with the step's default
// parameters), the chosen chain that is computed, and the results of the last
// method recommendation and parameter optimisation. Its output is the
// pretreated matrix.
class Pattern_Pretreat : public Pattern_NodeBase
{
    Q_OBJECT
public:
    // Search modes of the node library's search.
    enum SearchMode { RecommendMethods = 0, OptimizeParameters = 1 };

    explicit Pattern_Pretreat(const QString& name = QStringLiteral("Pretreat Partition"), NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::StepPretreat; }
    QString GetIconPath() const override;
    int getStepNum() const override { return 4; }

    // Input: the calibration row set of step 3; recorded when guid names a
    // row set of this project, else null.
    NodeBase* get_CalibrationMatrixRowSet_FromProjectTree(const QString& guid);
    NodeBase* getCalibrationMatrixRowSet() const { return m_calibrationSet.resolve(this); }
    QString getCalibrationMatrixRowSetGUID() const { return m_calibrationSet.guid(); }

    // Method sets (null only when someone removed them from the tree).
    NodeBatchTreatment* getAvailableMethods() const;
    NodeBatchTreatment* getUserSelectedBatch() const;
    NodeBatchTreatment* getRecommendedMethods() const;
    NodeBatchTreatment* getOptimizedParameters() const;

    // Output: the pretreated matrix; recording one marks the chain as the one
    // it was made with.
    QString getPretreatedMatrixGUID() const { return m_pretreated.guid(); }
    void setPretreatedMatrixGUID(const QString& guid);
    NodeBase* getPretreatedMatrix() const { return m_pretreated.resolve(this); }

    int getSearchMode() const { return m_searchMode; }
    bool setSearchMode(int mode);         // 0 or 1, else refused
    QStringList getSearchCandidates() const { return m_searchCandidates; }
    void setSearchCandidates(const QStringList& names) { m_searchCandidates = names; }

    // The chosen chain becomes a copy of the recommended methods; false (the
    // chain unchanged) when nothing was recommended.
    bool RecoverMethod();
    // Every command of the chain takes the parameters of the optimised
    // command of its type, where there is one; false when none had one.
    bool RecoverParameter();

    // No output yet, or the chain changed since the output was made.
    bool isSettingChanged() const override;
    QStringList getOutputNodeGUIDs() const override;

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;
    void UpdateNodeGUID2NodePtr() override;

public slots:
    // A method was added to or removed from the chosen chain.
    void slot_UserSelected_Batch_Changed();

protected:
    QList<QPair<QString, QString>> ownedBatchSpecs() const override;
    void RemapNodeGUIDs(const QHash<QString, QString>& oldToNew) override;

private:
    NodeGUIDRef m_calibrationSet;
    NodeGUIDRef m_pretreated;
    int m_searchMode = RecommendMethods;
    QStringList m_searchCandidates;
    bool m_chainChanged = false;
};

} // namespace Interfaces
} // namespace KVB
