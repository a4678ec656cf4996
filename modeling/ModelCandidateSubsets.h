#pragma once

#include <QPair>
#include <QPointer>
#include <QString>
#include <QVector>

class ProjectTreeModel;
class QTreeView;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeMatrixSubSet;
}
}

// The marked/unmarked choices of a model being modified: subsets of the
// model's training matrix (marked, unmarked or all samples by marked,
// unmarked or all variables), added to the project while the dialog is
// open and taken out again when it closes. A choice without samples or
// without variables is never added.
class ModelCandidateSubsets
{
public:
    // Adds the choices of model (a NodeModelX; anything else adds none).
    void create(KVB::Interfaces::NodeBase* model, ProjectTreeModel* treeModel);
    // Takes the added subsets (and a subset folder made for them) out.
    void remove(ProjectTreeModel* treeModel);
    // Hides the added rows in view.
    void hideRows(KVB::Interfaces::NodeBase* model, ProjectTreeModel* treeModel, QTreeView* view) const;
    // The subset of the first ticked pair (variable choice, sample choice;
    // 0 marked, 1 unmarked, 2 all) that exists, or null.
    KVB::Interfaces::NodeMatrixSubSet* pick(const bool variable[3], const bool sample[3]) const;

private:
    // The subsets added, by name.
    QVector<QPair<QString, QPointer<KVB::Interfaces::NodeMatrixSubSet>>> m_candidates;
    QPointer<KVB::Interfaces::NodeBase> m_addedFolder;   // the subset folder, when it was made for them
};
