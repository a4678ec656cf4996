#include "nodes/models/NodeCommandModelKMeans.h"

#include "algorithms/models/ModelCodes.h"
#include "algorithms/Result.h"

namespace KVB {
namespace Interfaces {

NodeCommandModelKMeans::NodeCommandModelKMeans(NodeBase* parent)
    : NodeCommandModel(QStringLiteral("K-means"), parent)
{
    storeParameters(0, CV_Interleaved, CV_Y_Original, 10, 10, 1, {}, {}, {}, CDataPretreat::CenterMean,
                    CDataPretreat::ScaleNone);
    defineParm(QStringLiteral("Classes"), 2, 2, 10000000, true);
    defineParm(QStringLiteral("MaxIterations"), 100, 1, 10000000, true);
    defineParm(QStringLiteral("RunningTimes"), 1, 1, 10000000, true);
    defineParm(QStringLiteral("OverClustering"), 1, 1, 5, false);
    defineParm(QStringLiteral("Percentage"), 1, 0.0001, 1, false);
    defineParm(QStringLiteral("AllowEmptyClusters"), 0, 0, 1, true);
    defineParm(QStringLiteral("RefinedStart"), 0, 0, 1, true);
    defineParm(QStringLiteral("Distance"), 0, 0, 15, true);
    defineParm(QStringLiteral("DistanceParameter"), 2, -100, 100, true);
}

NodeCommandModelKMeans* NodeCommandModelKMeans::createDefaultNode(NodeBase* parent)
{
    return new NodeCommandModelKMeans(parent);
}

int NodeCommandModelKMeans::run(NodeMatrix*, const QStringList&, const KVB_OrvaneDLL_Control_Data&)
{
    return fail(ResultError, QStringLiteral("This model is not available in this version; nothing was built."));
}

void NodeCommandModelKMeans::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandModel::Save2XML_Content(doc, content);
    saveParms(doc, content);
}

void NodeCommandModelKMeans::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandModel::ReadFromXML_Content(content);
    readParms(content, QStringLiteral("NodeCommandModelKMeans"));
}

void NodeCommandModelKMeans::CopyContentFrom(const NodeBase* other)
{
    NodeCommandModel::CopyContentFrom(other);
    if (const auto* src = qobject_cast<const NodeCommandModelKMeans*>(other))
        copyParms(*src);
}

} // namespace Interfaces
} // namespace KVB
