#include "nodes/models/CommandModel_PCAMD.h"

#include "nodes/models/NodeCommandModel.h"

namespace KVB {
namespace Interfaces {

CommandModel_PCAMD::CommandModel_PCAMD(const QString& name, NodeBase* parent)
    : CommandModelRecord(name, parent)
{
    m_algorithm = PCA::PCA_NIPALS;
}

bool CommandModel_PCAMD::setDefaultPara(PCA::PCA_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold,
                                        int maxPC, int start)
{
    m_algorithm = algorithm;
    m_cvType = cvType;
    m_cvYOrder = yOrder;
    m_fold = fold;
    m_maxPC = maxPC;
    m_startIndex = start;
    return NodeCommandModel::validCodes(algorithm, maxAlgorithm(), cvType, yOrder, fold, maxPC, start,
                                        m_centerMethod, m_scaleMethod);
}

bool CommandModel_PCAMD::setDefaultPara2(CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    m_centerMethod = center;
    m_scaleMethod = scale;
    return NodeCommandModel::validCodes(m_algorithm, maxAlgorithm(), m_cvType, m_cvYOrder, m_fold, m_maxPC,
                                        m_startIndex, center, scale);
}

} // namespace Interfaces
} // namespace KVB
