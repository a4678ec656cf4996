#include "nodes/models/CommandModel_PCR.h"

namespace KVB {
namespace Interfaces {

const ParmTable& CommandModel_PCR::table() const
{
    static const ParmTable t = recordTable("CommandModel_PCR", PCR1::PCR_NIPALS, PCR1::PCR_NIPALS);
    return t;
}

CommandModel_PCR::CommandModel_PCR(const QString& name, NodeBase* parent)
    : CommandModelRecord(name, parent)
{
    reset();
}

bool CommandModel_PCR::setDefaultParm(PCR1::PCR_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold,
                                      int maxPC, int start, CDataPretreat::CenterMethod center,
                                      CDataPretreat::ScaleMethod scale)
{
    ModelScalars p = parms();
    p.algorithm = algorithm;
    p.cvType = cvType;
    p.cvYOrder = yOrder;
    p.fold = fold;
    p.maxPC = maxPC;
    p.start = start;
    p.center = center;
    p.scale = scale;
    return setParms(p);
}

} // namespace Interfaces
} // namespace KVB
