#include "nodes/models/NodeCommandModelOPLSDA.h"

#include "algorithms/models/ModelCodes.h"
#include "algorithms/Result.h"

namespace KVB {
namespace Interfaces {

NodeCommandModelOPLSDA::NodeCommandModelOPLSDA(NodeBase* parent)
    : NodeCommandModel(QStringLiteral("OPLS-DA"), parent)
{
    storeParameters(1, CV_Interleaved, CV_Y_Original, 10, 10, 1, {}, {}, {}, CDataPretreat::CenterMean,
                    CDataPretreat::ScaleNone);
    defineParm(QStringLiteral("OrthogonalPC"), 1, 0, 10000000, true);
}

int NodeCommandModelOPLSDA::run(NodeMatrix*, const QStringList&, const KVB_OrvaneDLL_Control_Data&)
{
    return fail(ResultError, QStringLiteral("This model is not available in this version; nothing was built."));
}

void NodeCommandModelOPLSDA::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandModel::Save2XML_Content(doc, content);
    saveParms(doc, content);
}

void NodeCommandModelOPLSDA::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandModel::ReadFromXML_Content(content);
    readParms(content, QStringLiteral("NodeCommandModelOPLSDA"));
}

void NodeCommandModelOPLSDA::CopyContentFrom(const NodeBase* other)
{
    NodeCommandModel::CopyContentFrom(other);
    if (const auto* src = qobject_cast<const NodeCommandModelOPLSDA*>(other))
        copyParms(*src);
}

} // namespace Interfaces
} // namespace KVB
