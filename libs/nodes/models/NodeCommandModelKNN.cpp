#include "nodes/models/NodeCommandModelKNN.h"

#include "algorithms/models/ModelCodes.h"
#include "algorithms/Result.h"

namespace KVB {
namespace Interfaces {

NodeCommandModelKNN::NodeCommandModelKNN(NodeBase* parent)
    : NodeCommandModel(QStringLiteral("KNN"), parent)
{
    storeParameters(0, CV_Interleaved, CV_Y_Original, 10, 10, 1, {}, {}, {}, CDataPretreat::CenterMean,
                    CDataPretreat::ScaleNone);
    defineParm(QStringLiteral("K"), 3, 1, 10000000, true);
    defineParm(QStringLiteral("Distance"), 0, 0, 15, true);
    defineParm(QStringLiteral("DistanceParameter"), 2, -100, 100, true);
}

NodeCommandModelKNN* NodeCommandModelKNN::createDefaultNode(NodeBase* parent)
{
    return new NodeCommandModelKNN(parent);
}

int NodeCommandModelKNN::run(NodeMatrix*, const QStringList&, const KVB_OrvaneDLL_Control_Data&)
{
    return fail(ResultError, QStringLiteral("This model is not available in this version; nothing was built."));
}

void NodeCommandModelKNN::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandModel::Save2XML_Content(doc, content);
    saveParms(doc, content);
}

void NodeCommandModelKNN::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandModel::ReadFromXML_Content(content);
    readParms(content, QStringLiteral("NodeCommandModelKNN"));
}

void NodeCommandModelKNN::CopyContentFrom(const NodeBase* other)
{
    NodeCommandModel::CopyContentFrom(other);
    if (const auto* src = qobject_cast<const NodeCommandModelKNN*>(other))
        copyParms(*src);
}

} // namespace Interfaces
} // namespace KVB
