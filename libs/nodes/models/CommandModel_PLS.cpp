#include "nodes/models/CommandModel_PLS.h"

#include "nodes/models/NodeCommandModel.h"

namespace KVB {
namespace Interfaces {

CommandModel_PLS::CommandModel_PLS(const QString& name, NodeBase* parent)
    : CommandModelRecord(name, parent)
{
    m_algorithm = PLS1::PLS_NIPALS;
}

bool CommandModel_PLS::setDefaultParm(PLS1::PLS_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold,
                                      int maxPC, int start, CDataPretreat::CenterMethod center,
                                      CDataPretreat::ScaleMethod scale)
{
    m_algorithm = algorithm;
    m_cvType = cvType;
    m_cvYOrder = yOrder;
    m_fold = fold;
    m_maxPC = maxPC;
    m_startIndex = start;
    m_centerMethod = center;
    m_scaleMethod = scale;
    return NodeCommandModel::validCodes(algorithm, maxAlgorithm(), cvType, yOrder, fold, maxPC, start, center, scale);
}

} // namespace Interfaces
} // namespace KVB
