#pragma once

#include "nodes/models/CommandModelRecord.h"
#include "algorithms/models/ModelCodes.h"
#include "nodes/models/ModelNodeTypes.h"

namespace KVB {
namespace Interfaces {

// Default parameters of the PCA model command.
class CommandModel_PCA : public CommandModelRecord
{
    Q_OBJECT
public:
    explicit CommandModel_PCA(const QString& name = QStringLiteral("CommandModel_PCA"), NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelRecordPCA; }

    // Take the values when all are in range; otherwise keep the old ones and return false.
    bool setDefaultPara(PCA::PCA_Algorithm algorithm, CV_Type cvType, int fold, int maxPC, int start);
    bool setDefaultPara2(CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale);

protected:
    const ParmTable& table() const override;
};

} // namespace Interfaces
} // namespace KVB
