#include "nodes/models/NodeCommandModelHCA.h"

#include "algorithms/models/ModelCodes.h"
#include "algorithms/Result.h"

namespace KVB {
namespace Interfaces {

NodeCommandModelHCA::NodeCommandModelHCA(NodeBase* parent)
    : NodeCommandModel(QStringLiteral("HCA"), parent)
{
    storeParameters(0, CV_Interleaved, CV_Y_Original, 10, 10, 1, {}, {}, {}, CDataPretreat::CenterMean,
                    CDataPretreat::ScaleNone);
    defineParm(QStringLiteral("Distance"), 0, 0, 15, true);
    defineParm(QStringLiteral("DistanceParameter"), 2, -100, 100, true);
    defineParm(QStringLiteral("Linkage"), 0, 0, 6, true);
}

NodeCommandModelHCA* NodeCommandModelHCA::createDefaultNode(NodeBase* parent)
{
    return new NodeCommandModelHCA(parent);
}

int NodeCommandModelHCA::run(NodeMatrix*, const QStringList&, const KVB_OrvaneDLL_Control_Data&)
{
    return fail(ResultError, QStringLiteral("This model is not available in this version; nothing was built."));
}

void NodeCommandModelHCA::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandModel::Save2XML_Content(doc, content);
    saveParms(doc, content);
}

void NodeCommandModelHCA::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandModel::ReadFromXML_Content(content);
    readParms(content, QStringLiteral("NodeCommandModelHCA"));
}

void NodeCommandModelHCA::CopyContentFrom(const NodeBase* other)
{
    NodeCommandModel::CopyContentFrom(other);
    if (const auto* src = qobject_cast<const NodeCommandModelHCA*>(other))
        copyParms(*src);
}

} // namespace Interfaces
} // namespace KVB
