#include "NodeRegistration.h"

#include "../NodeDefultValue.h"
#include "../NodeFactrory.h"
#include "../models/CommandModel_PCA.h"
#include "../models/CommandModel_PLS.h"
#include "../models/NodeCommandModelPCA.h"
#include "../models/NodeCommandModelPLS.h"
#include "../models/NodeModelPCA.h"
#include "../models/NodeModelPLS.h"

namespace KVB {
namespace Interfaces {

void registerModelNodes()
{
    NodeFactrory::registerType(NodeType::CommandModelPCA, [] { return static_cast<NodeBase*>(new NodeCommandModelPCA()); });
    NodeFactrory::registerType(NodeType::CommandModelPLS, [] { return static_cast<NodeBase*>(new NodeCommandModelPLS()); });
    NodeFactrory::registerType(NodeType::CommandModelRecordPCA, [] { return static_cast<NodeBase*>(new CommandModel_PCA()); });
    NodeFactrory::registerType(NodeType::CommandModelRecordPLS, [] { return static_cast<NodeBase*>(new CommandModel_PLS()); });
    NodeFactrory::registerType(NodeType::ModelPCA, [] { return static_cast<NodeBase*>(new NodeModelPCA()); });
    NodeFactrory::registerType(NodeType::ModelPLS, [] { return static_cast<NodeBase*>(new NodeModelPLS()); });

    NodeDefultValue::registerEntry(QStringLiteral("CommandModel_PCA"), NodeType::CommandModelRecordPCA);
    NodeDefultValue::registerEntry(QStringLiteral("CommandModel_PLS"), NodeType::CommandModelRecordPLS);
}

} // namespace Interfaces
} // namespace KVB
