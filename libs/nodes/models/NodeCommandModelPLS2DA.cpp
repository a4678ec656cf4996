#include "nodes/models/NodeCommandModelPLS2DA.h"

#include "algorithms/models/ModelCodes.h"
#include "algorithms/Result.h"

namespace KVB {
namespace Interfaces {

NodeCommandModelPLS2DA::NodeCommandModelPLS2DA(NodeBase* parent)
    : NodeCommandModel(QStringLiteral("PLS2-DA"), parent)
{
    storeParameters(1, CV_Interleaved, CV_Y_Original, 10, 10, 1, {}, {}, {}, CDataPretreat::CenterMean,
                    CDataPretreat::ScaleNone);
}

int NodeCommandModelPLS2DA::run(NodeMatrix*, const QStringList&, const KVB_OrvaneDLL_Control_Data&)
{
    return fail(ResultError, QStringLiteral("This model is not available in this version; nothing was built."));
}

void NodeCommandModelPLS2DA::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandModel::Save2XML_Content(doc, content);
    saveParms(doc, content);
}

void NodeCommandModelPLS2DA::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandModel::ReadFromXML_Content(content);
    readParms(content, QStringLiteral("NodeCommandModelPLS2DA"));
}

void NodeCommandModelPLS2DA::CopyContentFrom(const NodeBase* other)
{
    NodeCommandModel::CopyContentFrom(other);
    if (const auto* src = qobject_cast<const NodeCommandModelPLS2DA*>(other))
        copyParms(*src);
}

} // namespace Interfaces
} // namespace KVB
