#include "nodes/workflow/Pattern_Pretreat.h"

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"

namespace KVB {
namespace Interfaces {

namespace {
const QString kAvailable = QStringLiteral("AvailableMethods");
const QString kSelected = QStringLiteral("SelectedMethods");
const QString kRecommended = QStringLiteral("RecommendedMethods");
const QString kOptimized = QStringLiteral("OptimizedParameters");
} // namespace

Pattern_Pretreat::Pattern_Pretreat(const QString& name, NodeBase* parent)
    : Pattern_NodeBase(name)
{
    ensureOwnedBatches();
    if (parent)
        parent->PushBackChildNode(this);
}

QString Pattern_Pretreat::GetIconPath() const
{
    return QStringLiteral(":/res/step4.png");
}

QList<QPair<QString, QString>> Pattern_Pretreat::ownedBatchSpecs() const
{
    return {{kAvailable, QStringLiteral("Available Methods")},
            {kSelected, QStringLiteral("Selected Methods")},
            {kRecommended, QStringLiteral("Recommended Methods")},
            {kOptimized, QStringLiteral("Optimized Parameters")}};
}

NodeBatchTreatment* Pattern_Pretreat::getAvailableMethods() const { return ownedBatch(kAvailable); }
NodeBatchTreatment* Pattern_Pretreat::getUserSelectedBatch() const { return ownedBatch(kSelected); }
NodeBatchTreatment* Pattern_Pretreat::getRecommendedMethods() const { return ownedBatch(kRecommended); }
NodeBatchTreatment* Pattern_Pretreat::getOptimizedParameters() const { return ownedBatch(kOptimized); }

NodeBase* Pattern_Pretreat::get_CalibrationMatrixRowSet_FromProjectTree(const QString& guid)
{
    NodeBase* set = findTyped(guid, {NodeType::RowSet});
    if (set)
        m_calibrationSet.setNode(set);
    return set;
}

void Pattern_Pretreat::setPretreatedMatrixGUID(const QString& guid)
{
    m_pretreated.setGUID(guid);
    if (!guid.isEmpty())
        m_chainChanged = false;
}

bool Pattern_Pretreat::setSearchMode(int mode)
{
    if (mode != RecommendMethods && mode != OptimizeParameters)
        return false;
    m_searchMode = mode;
    return true;
}

bool Pattern_Pretreat::RecoverMethod()
{
    NodeBatchTreatment* chain = getUserSelectedBatch();
    NodeBatchTreatment* recommended = getRecommendedMethods();
    if (!chain || !recommended || recommended->GetChildren().isEmpty())
        return false;
    chain->RemoveAllChildren();
    for (const NodeBase* m : recommended->GetChildren())
        if (NodeBase* copy = m->Clone())
            chain->PushBackChildNode(copy);
    m_chainChanged = true;
    return true;
}

bool Pattern_Pretreat::RecoverParameter()
{
    NodeBatchTreatment* chain = getUserSelectedBatch();
    NodeBatchTreatment* optimized = getOptimizedParameters();
    if (!chain || !optimized)
        return false;
    bool any = false;
    for (NodeBase* command : chain->GetChildren()) {
        NodeBase* best = optimized->GetSubNode(command->GetNodeType(), false);
        if (best && command->CloneFrom(best))
            any = true;
    }
    if (any)
        m_chainChanged = true;
    return any;
}

void Pattern_Pretreat::slot_UserSelected_Batch_Changed()
{
    m_chainChanged = true;
}

bool Pattern_Pretreat::isSettingChanged() const
{
    return m_pretreated.isEmpty() || !m_pretreated.resolve(this) || m_chainChanged;
}

QStringList Pattern_Pretreat::getOutputNodeGUIDs() const
{
    return m_pretreated.isEmpty() ? QStringList() : QStringList{m_pretreated.guid()};
}

void Pattern_Pretreat::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    content.setAttribute(QStringLiteral("CalibrationSet"), m_calibrationSet.guid());
    content.setAttribute(QStringLiteral("PretreatedMatrix"), m_pretreated.guid());
    content.setAttribute(QStringLiteral("SearchMode"), m_searchMode);
    content.setAttribute(QStringLiteral("ChainChanged"), NodeContentIO::boolText(m_chainChanged));
    XMLIO::saveStringList(doc, content, QStringLiteral("SearchCandidates"), m_searchCandidates, false);
}

void Pattern_Pretreat::ReadFromXML_Content(QDomElement& content)
{
    const int mode = NodeContentIO::readInt(content, QStringLiteral("SearchMode"), m_searchMode,
                                            RecommendMethods, OptimizeParameters);
    const bool changed = NodeContentIO::readBool(content, QStringLiteral("ChainChanged"), m_chainChanged);
    QStringList candidates = XMLIO::readStringList(content, QStringLiteral("SearchCandidates"), false);
    m_calibrationSet.setGUID(content.attribute(QStringLiteral("CalibrationSet")));
    m_pretreated.setGUID(content.attribute(QStringLiteral("PretreatedMatrix")));
    m_searchMode = mode;
    m_chainChanged = changed;
    m_searchCandidates = std::move(candidates);
}

void Pattern_Pretreat::UpdateNodeGUID2NodePtr()
{
    m_calibrationSet.update(this);
    m_pretreated.update(this);
    Pattern_NodeBase::UpdateNodeGUID2NodePtr();
}

void Pattern_Pretreat::RemapNodeGUIDs(const QHash<QString, QString>& oldToNew)
{
    m_calibrationSet.remap(oldToNew);
    m_pretreated.remap(oldToNew);
}

} // namespace Interfaces
} // namespace KVB
