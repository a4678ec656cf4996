/*
 * Supplies the O-PLS command's defaults by pairing a parameter table with the base class's checked
 * setter.
 */
#include "nodes/models/CommandModel_OPLS.h"

namespace KVB {
namespace Interfaces {

const ParmTable& CommandModel_OPLS::table() const
{
    // Built on the first call and shared by all records of this class; algorithm codes run from 0
    // to PLS_Kernel, starting at PLS_NIPALS.
    static const ParmTable t = recordTable("CommandModel_OPLS", PLS1::PLS_Kernel, PLS1::PLS_NIPALS);
    return t;
}

CommandModel_OPLS::CommandModel_OPLS(const QString& name, NodeBase* parent)
    : CommandModelRecord(name, parent)
{
    reset();
}

bool CommandModel_OPLS::setDefaultParm(PLS1::PLS_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold, int maxPC,
                           int start, CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    return setScalars(algorithm, cvType, yOrder, fold, maxPC, start, center, scale);
}

} // namespace Interfaces
} // namespace KVB
