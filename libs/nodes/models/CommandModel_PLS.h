#pragma once

#include "nodes/models/CommandModelRecord.h"
#include "algorithms/models/ModelCodes.h"
#include "nodes/models/ModelNodeTypes.h"

namespace KVB {
namespace Interfaces {

// Default parameters of the PLS (and PLS2) model command.
class CommandModel_PLS : public CommandModelRecord
{
    Q_OBJECT
public:
    explicit CommandModel_PLS(const QString& name = QStringLiteral("CommandModel_PLS"), NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelRecordPLS; }

    // Stores the values unchanged; returns false when one is outside its range.
    bool setDefaultParm(PLS1::PLS_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold, int maxPC,
                        int start, CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale);

protected:
    int maxAlgorithm() const override { return PLS1::PLS_Kernel; }
};

} // namespace Interfaces
} // namespace KVB
