#include "nodes/models/NodeCommandModelPLSDA.h"

#include "algorithms/models/ModelCodes.h"
#include "algorithms/Result.h"

namespace KVB {
namespace Interfaces {

NodeCommandModelPLSDA::NodeCommandModelPLSDA(NodeBase* parent)
    : NodeCommandModel(QStringLiteral("PLS-DA"), parent)
{
    storeParameters(1, CV_Interleaved, CV_Y_Original, 10, 10, 1, {}, {}, {}, CDataPretreat::CenterMean,
                    CDataPretreat::ScaleNone);
}

int NodeCommandModelPLSDA::run(NodeMatrix*, const QStringList&, const KVB_OrvaneDLL_Control_Data&)
{
    return fail(ResultError, QStringLiteral("This model is not available in this version; nothing was built."));
}

void NodeCommandModelPLSDA::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandModel::Save2XML_Content(doc, content);
    saveParms(doc, content);
}

void NodeCommandModelPLSDA::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandModel::ReadFromXML_Content(content);
    readParms(content, QStringLiteral("NodeCommandModelPLSDA"));
}

void NodeCommandModelPLSDA::CopyContentFrom(const NodeBase* other)
{
    NodeCommandModel::CopyContentFrom(other);
    if (const auto* src = qobject_cast<const NodeCommandModelPLSDA*>(other))
        copyParms(*src);
}

} // namespace Interfaces
} // namespace KVB
