#pragma once

#include "nodes/models/CommandModelRecord.h"
#include "algorithms/models/ModelCodes.h"
#include "nodes/models/ModelNodeTypes.h"

namespace KVB {
namespace Interfaces {

// Default parameters of the orthogonal PLS-DA model command.
class CommandModel_OPLSDA : public CommandModelRecord
{
    Q_OBJECT
public:
    explicit CommandModel_OPLSDA(const QString& name = QStringLiteral("CommandModel_OPLSDA"), NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelRecordOPLSDA; }

    // Take the values when all are in range; otherwise keep the old ones and return false.
    bool setDefaultParm(PLS1::PLS_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold, int maxPC,
                        int start, CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale);

protected:
    const ParmTable& table() const override;
};

} // namespace Interfaces
} // namespace KVB
