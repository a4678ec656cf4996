/*
 * Gives the workflow steps their shared services: finding the project-information node and the raw
 * data, keeping tagged batch children, and removing later steps with their outputs. Derived
 * classes name their batches in ownedBatchSpecs, and ensureOwnedBatches creates the missing ones.
 * That call belongs in the derived constructor, since during the base constructor the virtual call
 * would still reach the base version, which lists none.
 */
#include "nodes/workflow/Pattern_NodeBase.h"

#include "nodes/core/Msg.h"

#include <QPointer>
#include <QSet>

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

namespace KVB {
namespace Interfaces {

Pattern_NodeBase::Pattern_NodeBase(const QString& name)
    : NodeBase(name, nullptr)
{
}

Pattern_NodeProjectInfo* Pattern_NodeBase::getProjectInfoNode() const
{
    for (NodeBase* p = GetParent(); p; p = p->GetParent())
        if (auto* info = qobject_cast<Pattern_NodeProjectInfo*>(p))
            return info;
    return gPattern_NodeProjectInfo;
}

NodeBatchTreatment* Pattern_NodeBase::ownedBatch(const QString& tag) const
{
    for (NodeBase* c : GetChildren())
        if (c->GetTag() == tag)
            if (auto* b = qobject_cast<NodeBatchTreatment*>(c))
                return b;
    return nullptr;
}

void Pattern_NodeBase::ensureOwnedBatches()
{
    for (const auto& spec : ownedBatchSpecs()) {
        if (ownedBatch(spec.first))
            continue;
        auto* b = new NodeBatchTreatment(spec.second, this);
        b->SetTag(spec.first);
        b->SetDeleteEditAble(false);
        b->SetNameEditAble(false);
    }
}

// The old batches go before loading because ownedBatch returns the first match, so an empty one
// would hide the loaded one with the same tag. The last call puts back a batch the file did not
// contain.
void Pattern_NodeBase::ReadFromXML_Children(QDomElement& elem)
{
    // The constructor made empty method sets; the file brings its own.
    for (const auto& spec : ownedBatchSpecs())
        while (NodeBatchTreatment* b = ownedBatch(spec.first))
            RemoveChildNode(b);
    NodeBase::ReadFromXML_Children(elem);
    ensureOwnedBatches();
}

NodeBase* Pattern_NodeBase::findTyped(const QString& guid, std::initializer_list<int> types) const
{
    NodeBase* n = FindNodeInWholeTree(guid);
    if (!n)
        return nullptr;
    for (int t : types)
        if (n->GetNodeType() == t)
            return n;
    return nullptr;
}

NodeBase* Pattern_NodeBase::projectRawDataMatrix() const
{
    return GetRoot()->GetSubNode(NodeType::Matrix, false);
}

bool Pattern_NodeBase::sameGUIDs(const QStringList& a, const QStringList& b)
{
    // Compared as sets, {A, B, B} and {B, A} are equal, and so are two empty lists.
    return QSet<QString>(a.cbegin(), a.cend()) == QSet<QString>(b.cbegin(), b.cend());
}

void Pattern_NodeBase::slot_deleteUI_infoFile_LaterNode()
{
    NodeBase* parent = GetParent();
    if (!parent)
        return;
    const int mine = getStepNum();
    // Steps and outputs are collected first and removed afterwards, so the child list is not
    // changed while it is walked and outputs can still be looked up in the whole tree.
    QList<QPointer<NodeBase>> laterSteps;
    QList<QPointer<NodeBase>> outputs;
    for (NodeBase* c : parent->GetChildren()) {
        auto* step = qobject_cast<Pattern_NodeBase*>(c);
        // Called on step 2, this keeps the siblings numbered 3 and up; another step with the same
        // number stays.
        if (!step || step == this || step->getStepNum() <= mine)
            continue;
        laterSteps.append(step);
        for (const QString& guid : step->getOutputNodeGUIDs()) {
            NodeBase* out = step->FindNodeInWholeTree(guid);
            // Only plain output nodes: never the project root, this step or
            // what holds it, a step node or the project information.
            if (!out || !out->GetParent() || out == this || out->isAncestorOf(this)
                || qobject_cast<Pattern_NodeBase*>(out) || qobject_cast<Pattern_NodeProjectInfo*>(out))
                continue;
            outputs.append(out);
        }
    }
    // Deleting one node can take others with it; the guarded pointers tell.
    for (const QPointer<NodeBase>& out : outputs)
        if (out && out->GetParent())
            out->GetParent()->RemoveChildNode(out);
    for (const QPointer<NodeBase>& step : laterSteps)
        if (step && step->GetParent())
            step->GetParent()->RemoveChildNode(step);
}

int Pattern_NodeBase::runSearch(const KVB_OrvaneDLL_Control_Data& control)
{
    // A step that does not override this ends its run with a message and a failure code, so the
    // caller is not left with silence.
    Q_UNUSED(control)
    emit reportMsg(QSharedPointer<Msg>::create(tr("This step has no search."), 0, 0));
    return -1;
}

} // namespace Interfaces
} // namespace KVB
