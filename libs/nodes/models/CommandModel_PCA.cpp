/*
 * Holds the PCA command's defaults, set in two independent halves: one can be refused while the
 * other is taken.
 */
#include "nodes/models/CommandModel_PCA.h"

namespace KVB {
namespace Interfaces {

const ParmTable& CommandModel_PCA::table() const
{
    // The highest code allowed is PCA_NIPALS, but a new record starts at PCA_SVD.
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
    // The Y order, which this setter does not take, is kept with centring and scaling.
    const ModelScalars& p = parms();
    return setScalars(algorithm, cvType, p.cvYOrder, fold, maxPC, start, p.center, p.scale);
}

bool CommandModel_PCA::setDefaultPara2(CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    return setCenterScale(center, scale);
}

} // namespace Interfaces
} // namespace KVB
