#include "nodes/models/NodeModelX.h"

#include <QSet>

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/io/FileFormatError.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/ModelParameterLimits.h"

namespace KVB {
namespace Interfaces {

namespace {

QStringList modelListRest(const QStringList& all, const QStringList& marked)
{
    const QSet<QString> m(marked.begin(), marked.end());
    QStringList rest;
    for (const QString& g : all)
        if (!m.contains(g))
            rest << g;
    return rest;
}

QStringList modelListKeep(const QStringList& all, const QStringList& wanted)
{
    const QSet<QString> w(wanted.begin(), wanted.end());
    QStringList kept;
    for (const QString& g : all)
        if (w.contains(g))
            kept << g;
    return kept;
}

} // namespace

NodeModelX::NodeModelX(const QString& name, NodeBase* parent)
    : NodeBase(name, parent)
{
}

void NodeModelX::setMarked(const QStringList& samples, const QStringList& variables)
{
    m_samplesMarked = modelListKeep(m_samplesAll, samples);
    m_samplesUnmarked = modelListRest(m_samplesAll, m_samplesMarked);
    m_variablesMarked = modelListKeep(m_variablesAll, variables);
    m_variablesUnmarked = modelListRest(m_variablesAll, m_variablesMarked);
}

void NodeModelX::adoptSources(const NodeMatrix& train, const NodeBatchTreatment* batch)
{
    RemoveAllChildren();
    NodeBase* data = new NodeFolder(NodeType::FolderData, NodeFolder::defaultName(NodeType::FolderData));
    PushBackChildNode(data);
    NodeBase* copy = train.Clone();
    copy->SetName(train.GetName());
    data->PushBackChildNode(copy);
    if (batch)
        PushBackChildNode(batch->Clone());

    m_variables = int(train.getMat()->n_cols);
    m_samplesAll = train.getRowGUIDs();
    m_variablesAll = train.getColGUIDs();
    setMarked({}, {});
}

NodeMatrix* NodeModelX::getTrainMatrix() const
{
    NodeBase* data = const_cast<NodeModelX*>(this)->GetSubNode(NodeType::FolderData, false);
    if (!data)
        return nullptr;
    for (NodeBase* child : data->GetChildren())
        if (auto* m = qobject_cast<NodeMatrix*>(child))
            return m;
    return nullptr;
}

NodeBatchTreatment* NodeModelX::getBatch() const
{
    return qobject_cast<NodeBatchTreatment*>(const_cast<NodeModelX*>(this)->GetSubNode(NodeType::BatchTreatment, false));
}

NodeMatrix* NodeModelX::findResult(int folderType, const QString& tag) const
{
    const NodeBase* f = folderType == NodeType::FolderOverview
                            ? GetSubNodeByTag(NodeType::FolderOverview, QStringLiteral("Overview"), false)
                            : const_cast<NodeModelX*>(this)->GetSubNode(folderType, false);
    return f ? qobject_cast<NodeMatrix*>(f->GetSubNodeByTag(NodeType::MatrixDataRef, tag, false)) : nullptr;
}

void NodeModelX::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    // Models read from files older than these lists have none; they are
    // written back without the element, as they were read.
    if (m_variables == 0 && m_samplesAll.isEmpty())
        return;
    QDomElement e = doc.createElement(QStringLiteral("ModelSource"));
    e.setAttribute(QStringLiteral("variables"), m_variables);
    XMLIO::saveStringList(doc, e, QStringLiteral("SamplesAll"), m_samplesAll, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("SamplesMarked"), m_samplesMarked, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("SamplesUnmarked"), m_samplesUnmarked, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("VariablesAll"), m_variablesAll, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("VariablesMarked"), m_variablesMarked, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("VariablesUnmarked"), m_variablesUnmarked, true);
    content.appendChild(e);
}

void NodeModelX::ReadFromXML_Content(QDomElement& content)
{
    const QDomElement e = content.firstChildElement(QStringLiteral("ModelSource"));
    if (e.isNull())
        return;
    const int variables =
        NodeContentIO::readInt(e, QStringLiteral("variables"), 0, 0, ModelParameterLimits::kMaxCount);
    const QStringList sa = XMLIO::readStringList(e, QStringLiteral("SamplesAll"), true);
    const QStringList sm = XMLIO::readStringList(e, QStringLiteral("SamplesMarked"), true);
    const QStringList su = XMLIO::readStringList(e, QStringLiteral("SamplesUnmarked"), true);
    const QStringList va = XMLIO::readStringList(e, QStringLiteral("VariablesAll"), true);
    const QStringList vm = XMLIO::readStringList(e, QStringLiteral("VariablesMarked"), true);
    const QStringList vu = XMLIO::readStringList(e, QStringLiteral("VariablesUnmarked"), true);
    // The marked and unmarked lists split "all" between them.
    if (sm.size() + su.size() != sa.size() || vm.size() + vu.size() != va.size()
        || modelListKeep(sa, sm) != sm || modelListRest(sa, sm) != su || modelListKeep(va, vm) != vm
        || modelListRest(va, vm) != vu || (!va.isEmpty() && va.size() != variables))
        throw FileFormatError(NodeModelX::tr("Model: the sample and variable lists do not agree."));
    m_variables = variables;
    m_samplesAll = sa;
    m_samplesMarked = sm;
    m_samplesUnmarked = su;
    m_variablesAll = va;
    m_variablesMarked = vm;
    m_variablesUnmarked = vu;
}

} // namespace Interfaces
} // namespace KVB
