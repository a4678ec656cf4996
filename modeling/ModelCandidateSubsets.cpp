/*
 * Builds temporary subsets of a model's training matrix, one for each usable pairing of marked,
 * unmarked or all variables with marked, unmarked or all samples, so that one of them can be
 * picked as training data. The create step puts them into the project tree and records them in
 * m_candidates, which pick, hideRows and remove then work from. Hiding has to follow creation,
 * because a model reset makes a QTreeView forget its hidden rows. Removal takes the subsets out
 * again, along with a subset folder that was added only for them.
 */
#include "modeling/ModelCandidateSubsets.h"

#include <QTreeView>

#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/NodeModelX.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

namespace {

// The order is shared: entry i here, rows[i] with cols[i] in create, and pairs[i] in pick describe
// the same candidate. Reordering one without the others would attach a name to the wrong data.
const char* const kCandidateSubsetNames[] = {"MarkVarMarkSample",     "MarkVarUnmarkSample", "UnmarkVarMarkSample",
                                             "UnmarkVarUnmarkSample", "AllVarMarkSample",    "AllVarUnmarkSample",
                                             "AllVarAllSample",       "MarkVarAllSample",    "UnmarkVarAllSample"};

} // namespace

void ModelCandidateSubsets::create(NodeBase* modelNode, ProjectTreeModel* treeModel)
{
    auto* model = qobject_cast<NodeModelX*>(modelNode);
    if (!model)
        return;
    NodeBase* folder = model->GetSubNode(NodeType::FolderData, false);
    auto* matrix = folder ? qobject_cast<NodeMatrix*>(folder->GetSubNode(NodeType::Matrix, false)) : nullptr;
    if (!matrix)
        return;
    const QStringList allS = model->getAllSampleGUIDs(), allV = model->getAllVariableGUIDs();
    const QStringList markS = model->getMarkedSampleGUIDs(), markV = model->getMarkedVariableGUIDs();
    // With nothing marked, the unmarked list is the full list. If neither samples nor variables
    // are marked, candidates 0, 1, 2, 4 and 7 are skipped below, while 3, 5, 6 and 8 each cover
    // the whole matrix.
    const QStringList unS = markS.isEmpty() ? allS : model->getUnmarkedSampleGUIDs();
    const QStringList unV = markV.isEmpty() ? allV : model->getUnmarkedVariableGUIDs();
    const QStringList* rows[9] = {&markS, &unS, &markS, &unS, &markS, &unS, &allS, &allS, &allS};
    const QStringList* cols[9] = {&markV, &markV, &unV, &unV, &allV, &allV, &allV, &markV, &unV};
    // Read before the loop, since the loop itself may add the folder and the answer would then be
    // lost.
    const bool hadFolder = matrix->GetSubNode(NodeType::FolderSubSets, false) != nullptr;
    if (treeModel)
        treeModel->beginResetModel();
    for (int i = 0; i < 9; ++i) {
        // A choice without samples or without variables cannot be trained
        // on; it never enters the project.
        if (rows[i]->isEmpty() || cols[i]->isEmpty())
            continue;
        auto* subset =
            new NodeMatrixSubSet(QLatin1String(kCandidateSubsetNames[i]), matrix, *rows[i], *cols[i], nullptr);
        // Requested only once a candidate is known to be usable, so a run that skips all nine adds
        // no empty folder.
        NodeBase* subsets = matrix->GetSubNode(NodeType::FolderSubSets, true);
        if (!hadFolder)
            m_addedFolder = subsets;
        subsets->PushBackChildNode(subset);
        m_candidates.push_back({QLatin1String(kCandidateSubsetNames[i]), subset});
    }
    if (treeModel)
        treeModel->endResetModel();
}

void ModelCandidateSubsets::remove(ProjectTreeModel* treeModel)
{
    // A replacing run deleted the model with its training matrix; the
    // pointers are then gone and nothing is left to remove.
    if (m_candidates.isEmpty())
        return;
    if (treeModel)
        treeModel->beginResetModel();
    for (auto& c : m_candidates)
        if (c.second && c.second->GetParent())
            c.second->GetParent()->RemoveChildNode(c.second);
    m_candidates.clear();
    // The folder stays if other subsets have been put into it meanwhile.
    if (m_addedFolder && m_addedFolder->GetChildren().isEmpty() && m_addedFolder->GetParent())
        m_addedFolder->GetParent()->RemoveChildNode(m_addedFolder);
    if (treeModel)
        treeModel->endResetModel();
}

// Index 0 of both arrays stands for marked, 1 for unmarked, 2 for all. The first allowed pair that
// has a candidate wins: with variable {true, false, true} and sample {false, true, false},
// MarkVarUnmarkSample is tried first, and AllVarUnmarkSample is the fallback when no variable is
// marked.
NodeMatrixSubSet* ModelCandidateSubsets::pick(const bool variable[3], const bool sample[3]) const
{
    // Variable choice, sample choice, candidate, in the order they are tried.
    static const int pairs[9][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {0, 2}, {1, 2}};
    for (int i = 0; i < 9; ++i) {
        if (!variable[pairs[i][0]] || !sample[pairs[i][1]])
            continue;
        NodeMatrixSubSet* subset = nullptr;
        for (const auto& c : m_candidates)
            if (c.first == QLatin1String(kCandidateSubsetNames[i]))
                subset = c.second;
        if (subset)
            return subset;
    }
    return nullptr;
}

void ModelCandidateSubsets::hideRows(NodeBase* modelNode, ProjectTreeModel* treeModel, QTreeView* view) const
{
    auto* model = qobject_cast<NodeModelX*>(modelNode);
    NodeBase* folder = model ? model->GetSubNode(NodeType::FolderData, false) : nullptr;
    NodeBase* matrix = folder ? folder->GetSubNode(NodeType::Matrix, false) : nullptr;
    NodeBase* subsets = matrix ? matrix->GetSubNode(NodeType::FolderSubSets, false) : nullptr;
    const QModelIndex folderIndex = subsets && treeModel ? treeModel->indexOfNode(subsets) : QModelIndex();
    if (!folderIndex.isValid())
        return;
    // A folder added by create is hidden whole; in one that was there before, only the candidates'
    // rows are hidden, so the other subsets stay visible.
    if (subsets == m_addedFolder) {
        view->setRowHidden(folderIndex.row(), folderIndex.parent(), true);
        return;
    }
    for (const auto& c : m_candidates)
        if (c.second)
            view->setRowHidden(subsets->indexOfChild(c.second), folderIndex, true);
}
