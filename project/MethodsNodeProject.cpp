/*
 * Builds a tree of command nodes from which methods can be picked. The constructor does all the
 * building: it creates the root, hangs three top folders below it (pretreatment, variable
 * selection, models) and fills each with commands, the first two also with subfolders. One helper
 * appends children in the order they are written, so the source order is the order in the tree.
 * Another decides, for some of the model commands, whether they start from stored defaults. Once
 * built, the tree is reached through the root pointer, and this class itself changes nothing but
 * the root's name.
 */
#include "project/MethodsNodeProject.h"

#include "nodes/settings/NodeDefultValue.h"
#include "nodes/core/NodeProject.h"
#include "nodes/commands/NodeCommandPretreat.h"
#include "nodes/commands/NodeCommandPretreatAliment.h"
#include "nodes/commands/NodeCommandPretreatAlimentCOW.h"
#include "nodes/commands/NodeCommandPretreatBaseLineRemove.h"
#include "nodes/commands/NodeCommandPretreatBaseLineRemoveAirPLS.h"
#include "nodes/commands/NodeCommandPretreatCenterScale.h"
#include "nodes/commands/NodeCommandPretreatDeTrending.h"
#include "nodes/commands/NodeCommandPretreatDerivative.h"
#include "nodes/commands/NodeCommandPretreatDerivativeDiff.h"
#include "nodes/commands/NodeCommandPretreatDerivativeGap.h"
#include "nodes/commands/NodeCommandPretreatDerivativeGapSeg.h"
#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "nodes/commands/NodeCommandPretreatInterpolate.h"
#include "nodes/commands/NodeCommandPretreatMSC.h"
#include "nodes/commands/NodeCommandPretreatNoise.h"
#include "nodes/commands/NodeCommandPretreatNormalize.h"
#include "nodes/commands/NodeCommandPretreatNormalizeAreaNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizeMaxNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizeMeanNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizePeakNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizeRangeNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizeUnitVector.h"
#include "nodes/commands/NodeCommandPretreatOSC.h"
#include "nodes/commands/NodeCommandPretreatQuantileNorm.h"
#include "nodes/commands/NodeCommandPretreatReduceAverage.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/commands/NodeCommandPretreatSmoothing.h"
#include "nodes/commands/NodeCommandPretreatSmoothingGaussiaFilter.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMedianFilter.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMoveAverage.h"
#include "nodes/commands/NodeCommandPretreatSmoothingPLS.h"
#include "nodes/commands/NodeCommandPretreatSmoothingSG.h"
#include "nodes/commands/NodeCommandPretreatTranspose.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/models/NodeCommandModelHCA.h"
#include "nodes/models/NodeCommandModelKMeans.h"
#include "nodes/models/NodeCommandModelKNN.h"
#include "nodes/models/NodeCommandModelMLR.h"
#include "nodes/models/NodeCommandModelOPLS.h"
#include "nodes/models/NodeCommandModelOPLSDA.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/NodeCommandModelPCAMD.h"
#include "nodes/models/NodeCommandModelPCR.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeCommandModelPLS2.h"
#include "nodes/models/NodeCommandModelPLS2DA.h"
#include "nodes/models/NodeCommandModelPLSDA.h"
#include "nodes/models/NodeCommandModelSVC.h"
#include "nodes/models/NodeCommandModelSVR.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "nodes/varsel/NodeCommandVarSelCarsPLS.h"
#include "nodes/varsel/NodeCommandVarSelFisherCoeff.h"
#include "nodes/varsel/NodeCommandVarSelMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVC.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVR.h"
#include "nodes/varsel/NodeCommandVarSelMWPLS.h"
#include "nodes/varsel/NodeCommandVarSelOPLSDAMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelOPLSDAUVE.h"
#include "nodes/varsel/NodeCommandVarSelOPLSMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelOPLSUVE.h"
#include "nodes/varsel/NodeCommandVarSelOplsDASPlot.h"
#include "nodes/varsel/NodeCommandVarSelOplsSPlot.h"
#include "nodes/varsel/NodeCommandVarSelPCRMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelPCRUVE.h"
#include "nodes/varsel/NodeCommandVarSelPLSDAMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelPLSDAUVE.h"
#include "nodes/varsel/NodeCommandVarSelPLSMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelPLSUVE.h"
#include "nodes/varsel/NodeCommandVarSelRandomfrogPLS.h"
#include "nodes/varsel/NodeCommandVarSelRandomfrogPLSDA.h"
#include "nodes/varsel/NodeCommandVarSelSR.h"
#include "nodes/varsel/NodeCommandVarSelSROPLS.h"
#include "nodes/varsel/NodeCommandVarSelSROPLSDA.h"
#include "nodes/varsel/NodeCommandVarSelSRPCR.h"
#include "nodes/varsel/NodeCommandVarSelSRPLS.h"
#include "nodes/varsel/NodeCommandVarSelSRPLSDA.h"
#include "nodes/varsel/NodeCommandVarSelStepMLR.h"
#include "nodes/varsel/NodeCommandVarSelUVE.h"
#include "nodes/varsel/NodeCommandVarSelUnweightedW.h"
#include "nodes/varsel/NodeCommandVarSelVIP.h"
#include "nodes/varsel/NodeCommandVarSelVIPOPLS.h"
#include "nodes/varsel/NodeCommandVarSelVIPOPLSDA.h"
#include "nodes/varsel/NodeCommandVarSelVIPPCR.h"
#include "nodes/varsel/NodeCommandVarSelVIPPLS.h"
#include "nodes/varsel/NodeCommandVarSelVIPPLSDA.h"
#include "nodes/varsel/NodeCommandVarSelWeightedW.h"

using namespace KVB::Interfaces;

namespace {

// Appends each node to folder, in order; returns folder.
NodeBase* fill(NodeBase* folder, std::initializer_list<NodeBase*> children)
{
    // An initializer list keeps its written order, and each child goes to the end of the folder.
    // Several calls on the same folder therefore continue where the last one stopped instead of
    // replacing its children.
    for (NodeBase* c : children)
        folder->PushBackChildNode(c);
    // Returning the folder lets a filled subfolder stand as an element in the list of an outer
    // call. The inner call runs first, so the subfolder already has its children when it is
    // appended to its parent.
    return folder;
}

// One of the six model commands whose defaults are command nodes: a copy of
// the stored default, or a command with the library's defaults.
template <class T>
NodeBase* modelCommand(bool storedDefaults, const char* key)
{
    // Each condition can fall through to the factory below: stored defaults not wanted, no stored
    // node returned for the key, or no copy made of it. A missing stored default thus never leaves
    // a gap in the folder. The tree gets the clone and not the stored node, because the caller
    // later deletes the whole tree and the stored default must outlive it.
    if (storedDefaults)
        if (NodeBase* stored = NodeDefultValue::Instance()->getDefaultNode(QLatin1String(key)))
            if (NodeBase* copy = stored->Clone())
                return copy;
    // Every T used here needs a static createDefaultNode that accepts a null parent; the node gets
    // its place in the tree only when fill appends it.
    return T::createDefaultNode(nullptr);
}

} // namespace

// The parent argument applies to this QObject alone. The root is created with a null parent, so
// destroying the catalogue object leaves the tree alive for the caller who took it.
MethodsNodeProject::MethodsNodeProject(bool storedDefaults, QObject* parent)
    : QObject(parent)
{
    // The root comes first because the three top folders are appended to it as they are created.
    // Its title is only a starting value that setName can replace.
    m_project = new NodeProject(tr("Methods Selection"), nullptr);

    // The top folders are attached to the root while still empty and filled afterwards through the
    // same pointer, whereas the subfolders below are filled first and then attached.
    auto* pretreat = new NodeCommandPretreat(tr("Methods Selection for Data Pre-processing."), nullptr);
    m_project->PushBackChildNode(pretreat);
    // The fill calls on this folder run in display order. These four commands come first, the
    // normalization folder follows as fifth child, and the last call brings the folder to 15
    // direct children. To move a method, move its entry or its whole call.
    fill(pretreat, {new NodeCommandPretreatReduceAverage(nullptr), new NodeCommandPretreatInterpolate(nullptr),
                    new NodeCommandPretreatTranspose(nullptr), new NodeCommandPretreatNoise(nullptr)});
    // The outer list has a single element, the folder returned by the inner fill. The
    // normalization variants become children of that folder and not of the pretreatment folder.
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
    // This folder and the alignment one after it hold a single method each, yet keep the folder
    // level, so a further variant can be added to the inner list without changing the shape of the
    // tree.
    fill(pretreat, {fill(new NodeCommandPretreatBaseLineRemove(nullptr),
                         {new NodeCommandPretreatBaseLineRemoveAirPLS(nullptr)})});
    fill(pretreat, {fill(new NodeCommandPretreatAliment(nullptr), {new NodeCommandPretreatAlimentCOW(nullptr)})});
    fill(pretreat, {new NodeCommandPretreatMSC(nullptr), new NodeCommandPretreatOSC(nullptr),
                    new NodeCommandPretreatDeTrending(nullptr)});

    auto* varSel = new NodeCommandVarSel(tr("Variable Selection"), nullptr);
    m_project->PushBackChildNode(varSel);
    // As above, the call order sets the child order: four single commands, then four subfolders,
    // then eight more single commands, 16 direct children in all.
    fill(varSel, {new NodeCommandVarSelUnweightedW(nullptr), new NodeCommandVarSelWeightedW(nullptr),
                  new NodeCommandVarSelFisherCoeff(nullptr), new NodeCommandVarSelStepMLR(nullptr)});
    // The four subfolders from here on repeat one pattern: the same method for PLS, PLSDA, OPLS,
    // OPLSDA and PCR, in that order. Keep the order when adding a variant, so that the folders
    // stay parallel.
    fill(varSel, {fill(new NodeCommandVarSelVIP(nullptr),
                       {new NodeCommandVarSelVIPPLS(nullptr), new NodeCommandVarSelVIPPLSDA(nullptr),
                        new NodeCommandVarSelVIPOPLS(nullptr), new NodeCommandVarSelVIPOPLSDA(nullptr),
                        new NodeCommandVarSelVIPPCR(nullptr)})});
    fill(varSel, {fill(new NodeCommandVarSelSR(nullptr),
                       {new NodeCommandVarSelSRPLS(nullptr), new NodeCommandVarSelSRPLSDA(nullptr),
                        new NodeCommandVarSelSROPLS(nullptr), new NodeCommandVarSelSROPLSDA(nullptr),
                        new NodeCommandVarSelSRPCR(nullptr)})});
    // This folder and the next are given their titles here, while the two before them are
    // constructed with a parent only.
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
    // The model folder is flat and filled in one call. The template argument has to be written out
    // because nothing in the parameters of modelCommand lets the compiler deduce it. The key is
    // passed separately from the class: MLR is looked up as "CommandModel_MLR", the other five
    // under their class names. If the lookup returns null for a key, the entry quietly becomes a
    // command with the library's defaults.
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

// Renames the root only; the three top folders keep their titles. The pointer is not reset when
// the caller deletes the tree, so call this while the tree still exists.
void MethodsNodeProject::setName(const QString& name)
{
    if (m_project)
        m_project->SetName(name);
}
