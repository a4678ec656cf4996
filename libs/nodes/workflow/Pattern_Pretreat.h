#pragma once

#include <memory>
#include <vector>

#include "algorithms/KVB_OrvaneDLL_CallBackFun_Data.h"
#include "nodes/core/NodeGUIDRef.h"
#include "nodes/workflow/Pattern_NodeBase.h"

namespace KVB {
namespace Interfaces {

class NodeBatchTreatment;
class NodeMatrix;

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
    ~Pattern_Pretreat() override;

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

    // Fills the available-method set, when it is empty, with the methods the
    // step offers (scatter corrections, smoothing, derivatives), each with
    // the default parameters kept for its method.
    void InitPretreatDefaultParameters();

    // Takes matrix (a result of the chosen chain, or the calibration set
    // itself when pretreatment was skipped) as the step's output: its GUID
    // is recorded, and a copy of the chosen chain, with what its commands
    // fitted, goes under it as the batch that made it, so later steps and
    // new samples repeat the same chain. skipped: the matrix gets no batch.
    void takePretreatedMatrix(NodeMatrix* matrix, bool skipped);

    // The search of the "Recommend Method" and "Optimize Parameter" buttons,
    // as the search mode says (see the .cpp); fills the recommended or the
    // optimised set only when it succeeds.
    int runSearch(const KVB_OrvaneDLL_Control_Data& control) override;
    // Copies, for the search, the calibration set (as a matrix), the offered
    // methods, the chosen chain, the search mode and candidates, and the
    // project's model command with the model kind; GUI thread.
    void prepareSearch() override;
    void endSearch() override;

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
    struct SearchCopies;
    std::unique_ptr<SearchCopies> m_search;
    NodeGUIDRef m_calibrationSet;
    NodeGUIDRef m_pretreated;
    int m_searchMode = RecommendMethods;
    QStringList m_searchCandidates;
    bool m_chainChanged = false;
    // Progress records of the running search (valid until the next one).
    std::vector<std::unique_ptr<KVB_OrvaneDLL_CallBackFun_Data>> m_progress;

    int recommend(class StepSearch& search);
    int optimize(class StepSearch& search);
};

} // namespace Interfaces
} // namespace KVB
