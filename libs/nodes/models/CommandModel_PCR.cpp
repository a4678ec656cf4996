/*
 * Supplies the PCR command's defaults, with a setter that replaces all the scalars in one checked
 * step.
 */
#include "nodes/models/CommandModel_PCR.h"

namespace KVB {
namespace Interfaces {

const ParmTable& CommandModel_PCR::table() const
{
    // PCR_NIPALS serves as both upper limit and default, so a higher algorithm code makes the
    // setter return false.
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
    return setScalars(algorithm, cvType, yOrder, fold, maxPC, start, center, scale);
}

} // namespace Interfaces
} // namespace KVB
