/*
 * Supplies the PLS-DA command's defaults and writes new values through setParms directly rather
 * than through setScalars.
 */
#include "nodes/models/CommandModel_PLSDA.h"

namespace KVB {
namespace Interfaces {

const ParmTable& CommandModel_PLSDA::table() const
{
    static const ParmTable t = recordTable("CommandModel_PLSDA", PLS1::PLS_Kernel, PLS1::PLS_NIPALS);
    return t;
}

CommandModel_PLSDA::CommandModel_PLSDA(const QString& name, NodeBase* parent)
    : CommandModelRecord(name, parent)
{
    reset();
}

bool CommandModel_PLSDA::setDefaultParm(PLS1::PLS_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold, int maxPC,
                           int start, CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    // Works on a copy, so the record stays intact if setParms refuses. A scalar not assigned below
    // would keep its current value, whereas setScalars starts from a fresh ModelScalars.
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
