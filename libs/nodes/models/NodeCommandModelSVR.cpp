#include "nodes/models/NodeCommandModelSVR.h"

#include "algorithms/models/ModelCodes.h"
#include "algorithms/Result.h"
#include "nodes/models/SvmParameters.h"

namespace KVB {
namespace Interfaces {

NodeCommandModelSVR::NodeCommandModelSVR(NodeBase* parent)
    : NodeCommandModel(QStringLiteral("SVR"), parent)
{
    storeParameters(0, CV_Interleaved, CV_Y_Original, 10, 10, 1, {}, {}, {}, CDataPretreat::CenterMean,
                    CDataPretreat::ScaleNone);
    SvmParameters::define(*this, 3, 3, 4);
    defineParm(QStringLiteral("P"), 0.1, 0, 10000000000.0, false);
}

NodeCommandModelSVR* NodeCommandModelSVR::createDefaultNode(NodeBase* parent)
{
    return new NodeCommandModelSVR(parent);
}

int NodeCommandModelSVR::run(NodeMatrix*, const QStringList&, const KVB_OrvaneDLL_Control_Data&)
{
    return fail(ResultError, QStringLiteral("This model is not available in this version; nothing was built."));
}

void NodeCommandModelSVR::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandModel::Save2XML_Content(doc, content);
    saveParms(doc, content);
}

void NodeCommandModelSVR::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandModel::ReadFromXML_Content(content);
    readParms(content, QStringLiteral("NodeCommandModelSVR"));
}

void NodeCommandModelSVR::CopyContentFrom(const NodeBase* other)
{
    NodeCommandModel::CopyContentFrom(other);
    if (const auto* src = qobject_cast<const NodeCommandModelSVR*>(other))
        copyParms(*src);
}

} // namespace Interfaces
} // namespace KVB
