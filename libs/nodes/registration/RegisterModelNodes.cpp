#include "NodeRegistration.h"

#include "../NodeDefultValue.h"
#include "../NodeFactrory.h"
#include "../models/CommandModel_PCA.h"
#include "../models/CommandModel_PCR.h"
#include "../models/CommandModel_PLS.h"
#include "../models/NodeCommandModelPCA.h"
#include "../models/NodeCommandModelMLR.h"
#include "../models/NodeCommandModelPCR.h"
#include "../models/NodeCommandModelPLS.h"
#include "../models/NodeCommandModelPLS2.h"
#include "../models/NodeModelPCA.h"
#include "../models/NodeModelMLR.h"
#include "../models/NodeModelPCR.h"
#include "../models/NodeModelPLS.h"
#include "../models/NodeModelPLS2.h"

namespace KVB {
namespace Interfaces {

void registerModelNodes()
{
    NodeFactrory::registerType(NodeType::CommandModelPCA, [] { return static_cast<NodeBase*>(new NodeCommandModelPCA()); });
    NodeFactrory::registerType(NodeType::CommandModelPLS, [] { return static_cast<NodeBase*>(new NodeCommandModelPLS()); });
    NodeFactrory::registerType(NodeType::CommandModelRecordPCA, [] { return static_cast<NodeBase*>(new CommandModel_PCA()); });
    NodeFactrory::registerType(NodeType::CommandModelRecordPLS, [] { return static_cast<NodeBase*>(new CommandModel_PLS()); });
    NodeFactrory::registerType(NodeType::ModelPCA, [] { return static_cast<NodeBase*>(new NodeModelPCA()); });
    NodeFactrory::registerType(NodeType::CommandModelPCR, [] { return static_cast<NodeBase*>(new NodeCommandModelPCR()); });
    NodeFactrory::registerType(NodeType::CommandModelPLS2, [] { return static_cast<NodeBase*>(new NodeCommandModelPLS2()); });
    NodeFactrory::registerType(NodeType::CommandModelRecordPCR, [] { return static_cast<NodeBase*>(new CommandModel_PCR()); });
    NodeFactrory::registerType(NodeType::ModelPCR, [] { return static_cast<NodeBase*>(new NodeModelPCR()); });
    NodeFactrory::registerType(NodeType::ModelPLS2, [] { return static_cast<NodeBase*>(new NodeModelPLS2()); });
    NodeFactrory::registerType(NodeType::CommandModelMLR, [] { return static_cast<NodeBase*>(new NodeCommandModelMLR()); });
    NodeFactrory::registerType(NodeType::ModelMLR, [] { return static_cast<NodeBase*>(new NodeModelMLR()); });
    NodeFactrory::registerType(NodeType::ModelPLS, [] { return static_cast<NodeBase*>(new NodeModelPLS()); });

    NodeDefultValue::registerEntry(QStringLiteral("CommandModel_PCA"), NodeType::CommandModelRecordPCA);
    NodeDefultValue::registerEntry(QStringLiteral("CommandModel_PCR"), NodeType::CommandModelRecordPCR);
    NodeDefultValue::registerEntry(QStringLiteral("CommandModel_PLS"), NodeType::CommandModelRecordPLS);
    // PLS2 has a record of its own, of the PLS record's class.
    NodeDefultValue::registerEntry(QStringLiteral("CommandModel_PLS2"), NodeType::CommandModelRecordPLS);
}

} // namespace Interfaces
} // namespace KVB
