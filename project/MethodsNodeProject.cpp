#include "MethodsNodeProject.h"

#include "NodeDefultValue.h"
#include "NodeProject.h"
#include "commands/NodeCommandPretreat.h"
#include "commands/NodeCommandPretreatAliment.h"
#include "commands/NodeCommandPretreatAlimentCOW.h"
#include "commands/NodeCommandPretreatBaseLineRemove.h"
#include "commands/NodeCommandPretreatBaseLineRemoveAirPLS.h"
#include "commands/NodeCommandPretreatCenterScale.h"
#include "commands/NodeCommandPretreatDeTrending.h"
#include "commands/NodeCommandPretreatDerivative.h"
#include "commands/NodeCommandPretreatDerivativeDiff.h"
#include "commands/NodeCommandPretreatDerivativeGap.h"
#include "commands/NodeCommandPretreatDerivativeGapSeg.h"
#include "commands/NodeCommandPretreatDerivativeSG.h"
#include "commands/NodeCommandPretreatInterpolate.h"
#include "commands/NodeCommandPretreatMSC.h"
#include "commands/NodeCommandPretreatNoise.h"
#include "commands/NodeCommandPretreatNormalize.h"
#include "commands/NodeCommandPretreatNormalizeAreaNorm.h"
#include "commands/NodeCommandPretreatNormalizeMaxNorm.h"
#include "commands/NodeCommandPretreatNormalizeMeanNorm.h"
#include "commands/NodeCommandPretreatNormalizePeakNorm.h"
#include "commands/NodeCommandPretreatNormalizeRangeNorm.h"
#include "commands/NodeCommandPretreatNormalizeUnitVector.h"
#include "commands/NodeCommandPretreatOSC.h"
#include "commands/NodeCommandPretreatQuantileNorm.h"
#include "commands/NodeCommandPretreatReduceAverage.h"
#include "commands/NodeCommandPretreatSNV.h"
#include "commands/NodeCommandPretreatSmoothing.h"
#include "commands/NodeCommandPretreatSmoothingGaussiaFilter.h"
#include "commands/NodeCommandPretreatSmoothingMedianFilter.h"
#include "commands/NodeCommandPretreatSmoothingMoveAverage.h"
#include "commands/NodeCommandPretreatSmoothingPLS.h"
#include "commands/NodeCommandPretreatSmoothingSG.h"
#include "commands/NodeCommandPretreatTranspose.h"
#include "models/NodeCommandModel.h"
#include "models/NodeCommandModelHCA.h"
#include "models/NodeCommandModelKMeans.h"
#include "models/NodeCommandModelKNN.h"
#include "models/NodeCommandModelMLR.h"
#include "models/NodeCommandModelOPLS.h"
#include "models/NodeCommandModelOPLSDA.h"
#include "models/NodeCommandModelPCA.h"
#include "models/NodeCommandModelPCAMD.h"
#include "models/NodeCommandModelPCR.h"
#include "models/NodeCommandModelPLS.h"
#include "models/NodeCommandModelPLS2.h"
#include "models/NodeCommandModelPLS2DA.h"
#include "models/NodeCommandModelPLSDA.h"
#include "models/NodeCommandModelSVC.h"
#include "models/NodeCommandModelSVR.h"
#include "varsel/NodeCommandVarSel.h"
#include "varsel/NodeCommandVarSelCarsPLS.h"
#include "varsel/NodeCommandVarSelFisherCoeff.h"
#include "varsel/NodeCommandVarSelMCUVE.h"
#include "varsel/NodeCommandVarSelMIA4SVC.h"
#include "varsel/NodeCommandVarSelMIA4SVR.h"
#include "varsel/NodeCommandVarSelMWPLS.h"
#include "varsel/NodeCommandVarSelOPLSDAMCUVE.h"
#include "varsel/NodeCommandVarSelOPLSDAUVE.h"
#include "varsel/NodeCommandVarSelOPLSMCUVE.h"
#include "varsel/NodeCommandVarSelOPLSUVE.h"
#include "varsel/NodeCommandVarSelOplsDASPlot.h"
#include "varsel/NodeCommandVarSelOplsSPlot.h"
#include "varsel/NodeCommandVarSelPCRMCUVE.h"
#include "varsel/NodeCommandVarSelPCRUVE.h"
#include "varsel/NodeCommandVarSelPLSDAMCUVE.h"
#include "varsel/NodeCommandVarSelPLSDAUVE.h"
#include "varsel/NodeCommandVarSelPLSMCUVE.h"
#include "varsel/NodeCommandVarSelPLSUVE.h"
#include "varsel/NodeCommandVarSelRandomfrogPLS.h"
#include "varsel/NodeCommandVarSelRandomfrogPLSDA.h"
#include "varsel/NodeCommandVarSelSR.h"
#include "varsel/NodeCommandVarSelSROPLS.h"
#include "varsel/NodeCommandVarSelSROPLSDA.h"
#include "varsel/NodeCommandVarSelSRPCR.h"
#include "varsel/NodeCommandVarSelSRPLS.h"
#include "varsel/NodeCommandVarSelSRPLSDA.h"
#include "varsel/NodeCommandVarSelStepMLR.h"
#include "varsel/NodeCommandVarSelUVE.h"
#include "varsel/NodeCommandVarSelUnweightedW.h"
#include "varsel/NodeCommandVarSelVIP.h"
#include "varsel/NodeCommandVarSelVIPOPLS.h"
#include "varsel/NodeCommandVarSelVIPOPLSDA.h"
#include "varsel/NodeCommandVarSelVIPPCR.h"
#include "varsel/NodeCommandVarSelVIPPLS.h"
#include "varsel/NodeCommandVarSelVIPPLSDA.h"
#include "varsel/NodeCommandVarSelWeightedW.h"

using namespace KVB::Interfaces;

namespace {

// Appends each node to folder, in order; returns folder.
NodeBase* fill(NodeBase* folder, std::initializer_list<NodeBase*> children)
{
    for (NodeBase* c : children)
        folder->PushBackChildNode(c);
    return folder;
}

// One of the six model commands whose defaults are command nodes: a copy of
// the stored default, or a command with the library's defaults.
template <class T>
NodeBase* modelCommand(bool storedDefaults, const char* key)
{
    if (storedDefaults)
        if (NodeBase* stored = NodeDefultValue::Instance()->getDefaultNode(QLatin1String(key)))
            if (NodeBase* copy = stored->Clone())
                return copy;
    return T::createDefaultNode(nullptr);
}

} // namespace

MethodsNodeProject::MethodsNodeProject(bool storedDefaults, QObject* parent)
    : QObject(parent)
{
    m_project = new NodeProject(tr("Methods Selection"), nullptr);

    auto* pretreat = new NodeCommandPretreat(tr("Methods Selection for Data Pre-processing."), nullptr);
    m_project->PushBackChildNode(pretreat);
    fill(pretreat, {new NodeCommandPretreatReduceAverage(nullptr), new NodeCommandPretreatInterpolate(nullptr),
                    new NodeCommandPretreatTranspose(nullptr), new NodeCommandPretreatNoise(nullptr)});
    fill(pretreat, {fill(new NodeCommandPretreatNormalize(nullptr),
                         {new NodeCommandPretreatNormalizeAreaNorm(nullptr),
                          new NodeCommandPretreatNormalizeUnitVector(nullptr),
                          new NodeCommandPretreatNormalizeMeanNorm(nullptr),
                          new NodeCommandPretreatNormalizeMaxNorm(nullptr),
                          new NodeCommandPretreatNormalizeRangeNorm(nullptr),
                          new NodeCommandPretreatNormalizePeakNorm(nullptr)})});
    fill(pretreat, {new NodeCommandPretreatCenterScale(nullptr), new NodeCommandPretreatSNV(nullptr),
                    new NodeCommandPretreatQuantileNorm(nullptr)});
    fill(pretreat, {fill(new NodeCommandPretreatSmoothing(nullptr),
                         {new NodeCommandPretreatSmoothingMoveAverage(nullptr),
                          new NodeCommandPretreatSmoothingGaussiaFilter(nullptr),
                          new NodeCommandPretreatSmoothingMedianFilter(nullptr),
                          new NodeCommandPretreatSmoothingSG(nullptr), new NodeCommandPretreatSmoothingPLS(nullptr)})});
    fill(pretreat, {fill(new NodeCommandPretreatDerivative(nullptr),
                         {new NodeCommandPretreatDerivativeGap(nullptr), new NodeCommandPretreatDerivativeGapSeg(nullptr),
                          new NodeCommandPretreatDerivativeSG(nullptr), new NodeCommandPretreatDerivativeDiff(nullptr)})});
    fill(pretreat, {fill(new NodeCommandPretreatBaseLineRemove(nullptr),
                         {new NodeCommandPretreatBaseLineRemoveAirPLS(nullptr)})});
    fill(pretreat, {fill(new NodeCommandPretreatAliment(nullptr), {new NodeCommandPretreatAlimentCOW(nullptr)})});
    fill(pretreat, {new NodeCommandPretreatMSC(nullptr), new NodeCommandPretreatOSC(nullptr),
                    new NodeCommandPretreatDeTrending(nullptr)});

    auto* varSel = new NodeCommandVarSel(tr("Variable Selection"), nullptr);
    m_project->PushBackChildNode(varSel);
    fill(varSel, {new NodeCommandVarSelUnweightedW(nullptr), new NodeCommandVarSelWeightedW(nullptr),
                  new NodeCommandVarSelFisherCoeff(nullptr), new NodeCommandVarSelStepMLR(nullptr)});
    fill(varSel, {fill(new NodeCommandVarSelVIP(nullptr),
                       {new NodeCommandVarSelVIPPLS(nullptr), new NodeCommandVarSelVIPPLSDA(nullptr),
                        new NodeCommandVarSelVIPOPLS(nullptr), new NodeCommandVarSelVIPOPLSDA(nullptr),
                        new NodeCommandVarSelVIPPCR(nullptr)})});
    fill(varSel, {fill(new NodeCommandVarSelSR(nullptr),
                       {new NodeCommandVarSelSRPLS(nullptr), new NodeCommandVarSelSRPLSDA(nullptr),
                        new NodeCommandVarSelSROPLS(nullptr), new NodeCommandVarSelSROPLSDA(nullptr),
                        new NodeCommandVarSelSRPCR(nullptr)})});
    fill(varSel, {fill(new NodeCommandVarSelUVE(tr("UVE Methods"), nullptr),
                       {new NodeCommandVarSelPLSUVE(nullptr), new NodeCommandVarSelPLSDAUVE(nullptr),
                        new NodeCommandVarSelOPLSUVE(nullptr), new NodeCommandVarSelOPLSDAUVE(nullptr),
                        new NodeCommandVarSelPCRUVE(nullptr)})});
    fill(varSel, {fill(new NodeCommandVarSelMCUVE(tr("MC-UVE Methods"), nullptr),
                       {new NodeCommandVarSelPLSMCUVE(nullptr), new NodeCommandVarSelPLSDAMCUVE(nullptr),
                        new NodeCommandVarSelOPLSMCUVE(nullptr), new NodeCommandVarSelOPLSDAMCUVE(nullptr),
                        new NodeCommandVarSelPCRMCUVE(nullptr)})});
    fill(varSel, {new NodeCommandVarSelMWPLS(nullptr), new NodeCommandVarSelOplsSPlot(nullptr),
                  new NodeCommandVarSelOplsDASPlot(nullptr), new NodeCommandVarSelCarsPLS(nullptr),
                  new NodeCommandVarSelRandomfrogPLS(nullptr), new NodeCommandVarSelRandomfrogPLSDA(nullptr),
                  new NodeCommandVarSelMIA4SVC(nullptr), new NodeCommandVarSelMIA4SVR(nullptr)});

    auto* model = new NodeCommandModel(QString(), nullptr);
    m_project->PushBackChildNode(model);
    fill(model, {new NodeCommandModelPCA(nullptr),
                 modelCommand<NodeCommandModelHCA>(storedDefaults, "NodeCommandModelHCA"),
                 modelCommand<NodeCommandModelKMeans>(storedDefaults, "NodeCommandModelKMeans"),
                 modelCommand<NodeCommandModelKNN>(storedDefaults, "NodeCommandModelKNN"),
                 new NodeCommandModelPCAMD(nullptr), new NodeCommandModelPLSDA(nullptr),
                 new NodeCommandModelPLS2DA(nullptr), new NodeCommandModelOPLSDA(nullptr),
                 modelCommand<NodeCommandModelSVC>(storedDefaults, "NodeCommandModelSVC"),
                 new NodeCommandModelPCR(nullptr),
                 modelCommand<NodeCommandModelMLR>(storedDefaults, "CommandModel_MLR"),
                 new NodeCommandModelPLS(nullptr), new NodeCommandModelPLS2(nullptr), new NodeCommandModelOPLS(nullptr),
                 modelCommand<NodeCommandModelSVR>(storedDefaults, "NodeCommandModelSVR")});
}

void MethodsNodeProject::setName(const QString& name)
{
    if (m_project)
        m_project->SetName(name);
}
