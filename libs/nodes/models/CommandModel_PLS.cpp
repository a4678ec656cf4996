/*
 * Fills the PLS command's record with defaults on construction and lets a caller replace them all
 * at once.
 */
#include "nodes/models/CommandModel_PLS.h"

namespace KVB {
namespace Interfaces {

const ParmTable& CommandModel_PLS::table() const
{
    static const ParmTable t = recordTable("CommandModel_PLS", PLS1::PLS_Kernel, PLS1::PLS_NIPALS);
    return t;
}

CommandModel_PLS::CommandModel_PLS(const QString& name, NodeBase* parent)
    : CommandModelRecord(name, parent)
{
    reset();
}

bool CommandModel_PLS::setDefaultParm(PLS1::PLS_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold,
                                      int maxPC, int start, CDataPretreat::CenterMethod center,
                                      CDataPretreat::ScaleMethod scale)
{
    // The enums pass as plain ints, so the compiler would not notice two swapped arguments; keep
    // the order of setScalars.
    return setScalars(algorithm, cvType, yOrder, fold, maxPC, start, center, scale);
}

} // namespace Interfaces
} // namespace KVB
