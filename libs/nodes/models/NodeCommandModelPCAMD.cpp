#include "NodeCommandModelPCAMD.h"

#include "ModelCodes.h"
#include "Result.h"

namespace KVB {
namespace Interfaces {

NodeCommandModelPCAMD::NodeCommandModelPCAMD(NodeBase* parent)
    : NodeCommandModel(QStringLiteral("PCA-MD"), parent)
{
    storeParameters(1, CV_Interleaved, CV_Y_Original, 10, 10, 1, {}, {}, {}, CDataPretreat::CenterMean,
                    CDataPretreat::ScaleNone);
}

int NodeCommandModelPCAMD::run(NodeMatrix*, const QStringList&, const KVB_OrvaneDLL_Control_Data&)
{
    return fail(ResultError, QStringLiteral("This model is not available in this version; nothing was built."));
}

void NodeCommandModelPCAMD::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandModel::Save2XML_Content(doc, content);
    saveParms(doc, content);
}

void NodeCommandModelPCAMD::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandModel::ReadFromXML_Content(content);
    readParms(content, QStringLiteral("NodeCommandModelPCAMD"));
}

void NodeCommandModelPCAMD::CopyContentFrom(const NodeBase* other)
{
    NodeCommandModel::CopyContentFrom(other);
    if (const auto* src = qobject_cast<const NodeCommandModelPCAMD*>(other))
        copyParms(*src);
}

} // namespace Interfaces
} // namespace KVB
