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
#include "../models/NodeCommandModelPCAMD.h"
#include "../models/NodeCommandModelPLSDA.h"
#include "../models/NodeCommandModelPLS2DA.h"
#include "../models/NodeCommandModelOPLS.h"
#include "../models/NodeCommandModelOPLSDA.h"
#include "../models/NodeCommandModelHCA.h"
#include "../models/NodeCommandModelKMeans.h"
#include "../models/NodeCommandModelKNN.h"
#include "../models/NodeCommandModelSVC.h"
#include "../models/NodeCommandModelSVR.h"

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
    NodeFactrory::registerType(NodeType::CommandModel, [] { return static_cast<NodeBase*>(new NodeCommandModel()); });
    NodeFactrory::registerType(NodeType::CommandModelPCAMD, [] { return static_cast<NodeBase*>(new NodeCommandModelPCAMD()); });
    NodeFactrory::registerType(NodeType::CommandModelPLSDA, [] { return static_cast<NodeBase*>(new NodeCommandModelPLSDA()); });
    NodeFactrory::registerType(NodeType::CommandModelPLS2DA, [] { return static_cast<NodeBase*>(new NodeCommandModelPLS2DA()); });
    NodeFactrory::registerType(NodeType::CommandModelOPLS, [] { return static_cast<NodeBase*>(new NodeCommandModelOPLS()); });
    NodeFactrory::registerType(NodeType::CommandModelOPLSDA, [] { return static_cast<NodeBase*>(new NodeCommandModelOPLSDA()); });
    NodeFactrory::registerType(NodeType::CommandModelHCA, [] { return static_cast<NodeBase*>(new NodeCommandModelHCA()); });
    NodeFactrory::registerType(NodeType::CommandModelKMeans, [] { return static_cast<NodeBase*>(new NodeCommandModelKMeans()); });
    NodeFactrory::registerType(NodeType::CommandModelKNN, [] { return static_cast<NodeBase*>(new NodeCommandModelKNN()); });
    NodeFactrory::registerType(NodeType::CommandModelSVC, [] { return static_cast<NodeBase*>(new NodeCommandModelSVC()); });
    NodeFactrory::registerType(NodeType::CommandModelSVR, [] { return static_cast<NodeBase*>(new NodeCommandModelSVR()); });

    NodeDefultValue::registerEntry(QStringLiteral("CommandModel_PCA"), NodeType::CommandModelRecordPCA);
    NodeDefultValue::registerEntry(QStringLiteral("CommandModel_PCR"), NodeType::CommandModelRecordPCR);
    NodeDefultValue::registerEntry(QStringLiteral("CommandModel_PLS"), NodeType::CommandModelRecordPLS);
    // PLS2 has a record of its own, of the PLS record's class.
    NodeDefultValue::registerEntry(QStringLiteral("CommandModel_PLS2"), NodeType::CommandModelRecordPLS);
    // The defaults of these models are command nodes of their own class.
    NodeDefultValue::registerEntry(QStringLiteral("NodeCommandModelMLR"), NodeType::CommandModelMLR);
    NodeDefultValue::registerEntry(QStringLiteral("NodeCommandModelHCA"), NodeType::CommandModelHCA);
    NodeDefultValue::registerEntry(QStringLiteral("NodeCommandModelKMeans"), NodeType::CommandModelKMeans);
    NodeDefultValue::registerEntry(QStringLiteral("NodeCommandModelKNN"), NodeType::CommandModelKNN);
    NodeDefultValue::registerEntry(QStringLiteral("NodeCommandModelSVC"), NodeType::CommandModelSVC);
    NodeDefultValue::registerEntry(QStringLiteral("NodeCommandModelSVR"), NodeType::CommandModelSVR);
}

} // namespace Interfaces
} // namespace KVB
