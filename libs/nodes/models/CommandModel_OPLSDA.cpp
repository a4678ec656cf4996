/*
 * Gives the O-PLS-DA command its own table of defaults and ranges, against which the base class
 * checks whatever the setter passes on.
 */
#include "nodes/models/CommandModel_OPLSDA.h"

namespace KVB {
namespace Interfaces {

const ParmTable& CommandModel_OPLSDA::table() const
{
    static const ParmTable t = recordTable("CommandModel_OPLSDA", PLS1::PLS_Kernel, PLS1::PLS_NIPALS);
    return t;
}

CommandModel_OPLSDA::CommandModel_OPLSDA(const QString& name, NodeBase* parent)
    : CommandModelRecord(name, parent)
{
    // Runs here because table() resolves to this class's version once the base is constructed.
    reset();
}

bool CommandModel_OPLSDA::setDefaultParm(PLS1::PLS_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold, int maxPC,
                           int start, CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    return setScalars(algorithm, cvType, yOrder, fold, maxPC, start, center, scale);
}

} // namespace Interfaces
} // namespace KVB
