#include "nodes/models/CommandModel_PCA.h"

#include "nodes/models/NodeCommandModel.h"

namespace KVB {
namespace Interfaces {

CommandModel_PCA::CommandModel_PCA(const QString& name, NodeBase* parent)
    : CommandModelRecord(name, parent)
{
    m_algorithm = PCA::PCA_SVD;
}

bool CommandModel_PCA::setDefaultPara(PCA::PCA_Algorithm algorithm, CV_Type cvType, int fold, int maxPC, int start)
{
    m_algorithm = algorithm;
    m_cvType = cvType;
    m_fold = fold;
    m_maxPC = maxPC;
    m_startIndex = start;
    return NodeCommandModel::validCodes(algorithm, maxAlgorithm(), cvType, m_cvYOrder, fold, maxPC, start,
                                        m_centerMethod, m_scaleMethod);
}

bool CommandModel_PCA::setDefaultPara2(CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    m_centerMethod = center;
    m_scaleMethod = scale;
    return NodeCommandModel::validCodes(m_algorithm, maxAlgorithm(), m_cvType, m_cvYOrder, m_fold, m_maxPC,
                                        m_startIndex, center, scale);
}

} // namespace Interfaces
} // namespace KVB
