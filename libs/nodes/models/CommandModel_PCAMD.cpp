/*
 * Holds the defaults of a PCA-based command whose setters split the scalars in two, each filling
 * in the other's half from the current values.
 */
#include "nodes/models/CommandModel_PCAMD.h"

namespace KVB {
namespace Interfaces {

const ParmTable& CommandModel_PCAMD::table() const
{
    // PCA_NIPALS is both the highest code allowed and the default.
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
    // Unlike CommandModel_PCA, the Y order comes from the caller; only centring and scaling are
    // kept.
    const ModelScalars& p = parms();
    return setScalars(algorithm, cvType, yOrder, fold, maxPC, start, p.center, p.scale);
}

bool CommandModel_PCAMD::setDefaultPara2(CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    return setCenterScale(center, scale);
}

} // namespace Interfaces
} // namespace KVB
