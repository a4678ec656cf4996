#include "nodes/models/CommandModel_PCAMD.h"

namespace KVB {
namespace Interfaces {

const ParmTable& CommandModel_PCAMD::table() const
{
    static const ParmTable t = recordTable("CommandModel_PCAMD", PCA::PCA_NIPALS, PCA::PCA_NIPALS);
    return t;
}

CommandModel_PCAMD::CommandModel_PCAMD(const QString& name, NodeBase* parent)
    : CommandModelRecord(name, parent)
{
    reset();
}

bool CommandModel_PCAMD::setDefaultPara(PCA::PCA_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold,
                                        int maxPC, int start)
{
    ModelScalars p = parms();
    p.algorithm = algorithm;
    p.cvType = cvType;
    p.cvYOrder = yOrder;
    p.fold = fold;
    p.maxPC = maxPC;
    p.start = start;
    return setParms(p);
}

bool CommandModel_PCAMD::setDefaultPara2(CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    ModelScalars p = parms();
    p.center = center;
    p.scale = scale;
    return setParms(p);
}

} // namespace Interfaces
} // namespace KVB
