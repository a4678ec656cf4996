#include "nodes/models/CommandModel_PCA.h"

namespace KVB {
namespace Interfaces {

const ParmTable& CommandModel_PCA::table() const
{
    static const ParmTable t = recordTable("CommandModel_PCA", PCA::PCA_NIPALS, PCA::PCA_SVD);
    return t;
}

CommandModel_PCA::CommandModel_PCA(const QString& name, NodeBase* parent)
    : CommandModelRecord(name, parent)
{
    reset();
}

bool CommandModel_PCA::setDefaultPara(PCA::PCA_Algorithm algorithm, CV_Type cvType, int fold, int maxPC, int start)
{
    ModelScalars p = parms();
    p.algorithm = algorithm;
    p.cvType = cvType;
    p.fold = fold;
    p.maxPC = maxPC;
    p.start = start;
    return setParms(p);
}

bool CommandModel_PCA::setDefaultPara2(CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    ModelScalars p = parms();
    p.center = center;
    p.scale = scale;
    return setParms(p);
}

} // namespace Interfaces
} // namespace KVB
