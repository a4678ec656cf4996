#include "batch/defaultParaDlg.h"

#include <QDomDocument>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QSplitter>
#include <QTextEdit>
#include <QTextStream>
#include <QTreeView>
#include <QVBoxLayout>

#include "nodes/commands/NodeCommandPretreatAlimentCOW.h"
#include "nodes/commands/NodeCommandPretreatBaseLineRemoveAirPLS.h"
#include "nodes/commands/NodeCommandPretreatCenterScale.h"
#include "nodes/commands/NodeCommandPretreatDeTrending.h"
#include "nodes/commands/NodeCommandPretreatDerivativeDiff.h"
#include "nodes/commands/NodeCommandPretreatDerivativeGap.h"
#include "nodes/commands/NodeCommandPretreatDerivativeGapSeg.h"
#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "nodes/commands/NodeCommandPretreatInterpolate.h"
#include "nodes/commands/NodeCommandPretreatMSC.h"
#include "nodes/commands/NodeCommandPretreatNoise.h"
#include "nodes/commands/NodeCommandPretreatNormalizePeakNorm.h"
#include "nodes/commands/NodeCommandPretreatOSC.h"
#include "nodes/commands/NodeCommandPretreatQuantileNorm.h"
#include "nodes/commands/NodeCommandPretreatReduceAverage.h"
#include "nodes/commands/NodeCommandPretreatSmoothingGaussiaFilter.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMedianFilter.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMoveAverage.h"
#include "nodes/commands/NodeCommandPretreatSmoothingPLS.h"
#include "nodes/commands/NodeCommandPretreatSmoothingSG.h"
#include "nodes/core/NodeProject.h"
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
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/settings/nodePreferenceValue.h"
#include "nodes/settings/preference_basicSet.h"
#include "params/ModelHCAPropertyDlg.h"
#include "params/ModelKMeansPropertyDlg.h"
#include "params/ModelKNNPropertyDlg.h"
#include "params/ModelMLRPropertyDlg.h"
#include "params/ModelOPLSDAPropertyDlg.h"
#include "params/ModelOPLSPropertyDlg.h"
#include "params/ModelPCAPropertyDlg.h"
#include "params/ModelPCA_MDPropertyDlg.h"
#include "params/ModelPCRPropertyDlg.h"
#include "params/ModelPLS2DAPropertyDlg.h"
#include "params/ModelPLS2PropertyDlg.h"
#include "params/ModelPLSDAPropertyDlg.h"
#include "params/ModelPLSPropertyDlg.h"
#include "params/ModelSVCPropertyDlg.h"
#include "params/ModelSVRPropertyDlg.h"
#include "params/PreDerivativeGapSegPropertyDlg.h"
#include "params/PreSmoothingGaussiaFilterPropertyDlg.h"
#include "params/PreSmoothingMoveAveragePropertyDlg.h"
#include "params/PreSmoothingSGPropertyDlg.h"
#include "params/preDerivativeDiffPropertyDlg.h"
#include "params/preDerivativeGapPropertyDlg.h"
#include "params/preNormalizePropertyDlg.h"
#include "params/preSmoothingMedianFilterPropertyDlg.h"
#include "params/preSmoothingPLSPropertyDlg.h"
#include "params/pretreatAlimentCOWPropertyDlg.h"
#include "params/pretreatBaseLineRemoveAirPLSPropertyDlg.h"
#include "params/pretreatCenterScalePropertyDlg.h"
#include "params/pretreatDeTrendingPropertyDlg.h"
#include "params/pretreatDerivativeSGPropertyDlg.h"
#include "params/pretreatInterpolatePropertyDlg.h"
#include "params/pretreatMSCPropertyDlg.h"
#include "params/pretreatNoisePropertyDlg.h"
#include "params/pretreatOSCPropertyDlg.h"
#include "params/pretreatQuantileNormPropertyDlg.h"
#include "params/pretreatReduceAveragePropertyDlg.h"
#include "params/varSelect_CarsPLS_ParaDlg.h"
#include "params/varSelect_FisherCoeff_ParaDlg.h"
#include "params/varSelect_MCUVE_OPLSDA_ParaDlg.h"
#include "params/varSelect_MCUVE_OPLS_ParaDlg.h"
#include "params/varSelect_MCUVE_PCR_ParaDlg.h"
#include "params/varSelect_MCUVE_PLSDA_ParaDlg.h"
#include "params/varSelect_MCUVE_PLS_ParaDlg.h"
#include "params/varSelect_MIASVC_ParaDlg.h"
#include "params/varSelect_MIASVR_ParaDlg.h"
#include "params/varSelect_MWPLS_ParaDlg.h"
#include "params/varSelect_OplsDASPlot_ParaDlg.h"
#include "params/varSelect_OplsSPlot_ParaDlg.h"
#include "params/varSelect_RandomFrogPLSDA_ParaDlg.h"
#include "params/varSelect_RandomFrogPLS_ParaDlg.h"
#include "params/varSelect_SR_OPLSDA_ParaDlg.h"
#include "params/varSelect_SR_OPLS_ParaDlg.h"
#include "params/varSelect_SR_PCR_ParaDlg.h"
#include "params/varSelect_SR_PLSDA_ParaDlg.h"
#include "params/varSelect_SR_PLS_ParaDlg.h"
#include "params/varSelect_StepMLR_ParaDlg.h"
#include "params/varSelect_UVE_OPLSDA_ParaDlg.h"
#include "params/varSelect_UVE_OPLS_ParaDlg.h"
#include "params/varSelect_UVE_PCR_ParaDlg.h"
#include "params/varSelect_UVE_PLSDA_ParaDlg.h"
#include "params/varSelect_UVE_PLS_ParaDlg.h"
#include "params/varSelect_UnweightedW_ParaDlg.h"
#include "params/varSelect_VIP_OPLSDA_ParaDlg.h"
#include "params/varSelect_VIP_OPLS_ParaDlg.h"
#include "params/varSelect_VIP_PCR_ParaDlg.h"
#include "params/varSelect_VIP_PLSDA_ParaDlg.h"
#include "params/varSelect_VIP_PLS_ParaDlg.h"
#include "params/varSelect_WeightedW_ParaDlg.h"
#include "nodes/varsel/NodeCommandVarSelFisherCoeff.h"
#include "nodes/varsel/NodeCommandVarSelStepMLR.h"
#include "nodes/varsel/NodeCommandVarSelUnweightedW.h"
#include "nodes/varsel/NodeCommandVarSelWeightedW.h"
#include "nodes/varsel/NodeCommandVarSelFisherCoeff.h"
#include "nodes/varsel/NodeCommandVarSelStepMLR.h"
#include "nodes/varsel/NodeCommandVarSelUnweightedW.h"
#include "nodes/varsel/NodeCommandVarSelWeightedW.h"
#include "nodes/varsel/NodeCommandVarSelVIPOPLS.h"
#include "nodes/varsel/NodeCommandVarSelVIPOPLSDA.h"
#include "nodes/varsel/NodeCommandVarSelVIPPCR.h"
#include "nodes/varsel/NodeCommandVarSelVIPPLS.h"
#include "nodes/varsel/NodeCommandVarSelVIPPLSDA.h"
#include "nodes/varsel/NodeCommandVarSelSROPLS.h"
#include "nodes/varsel/NodeCommandVarSelSROPLSDA.h"
#include "nodes/varsel/NodeCommandVarSelSRPCR.h"
#include "nodes/varsel/NodeCommandVarSelSRPLS.h"
#include "nodes/varsel/NodeCommandVarSelSRPLSDA.h"
#include "nodes/varsel/NodeCommandVarSelOPLSDAUVE.h"
#include "nodes/varsel/NodeCommandVarSelOPLSUVE.h"
#include "nodes/varsel/NodeCommandVarSelPCRUVE.h"
#include "nodes/varsel/NodeCommandVarSelPLSDAUVE.h"
#include "nodes/varsel/NodeCommandVarSelPLSUVE.h"
#include "nodes/varsel/NodeCommandVarSelOPLSDAMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelOPLSMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelPCRMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelPLSDAMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelPLSMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelMWPLS.h"
#include "nodes/varsel/NodeCommandVarSelOplsSPlot.h"
#include "nodes/varsel/NodeCommandVarSelOplsDASPlot.h"
#include "nodes/varsel/NodeCommandVarSelCarsPLS.h"
#include "nodes/varsel/NodeCommandVarSelRandomfrogPLS.h"
#include "nodes/varsel/NodeCommandVarSelRandomfrogPLSDA.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVC.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVR.h"
#include "project/MethodsNodeProject.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

namespace {

// The largest default-parameter file read.
constexpr qint64 MaxDefaultsFileSize = 32 * 1024 * 1024;

QIcon defaultsDlgIcon(const char* name)
{
    return QIcon(QStringLiteral(":/res/") + QLatin1String(name));
}

NodeDefultValue* store()
{
    return NodeDefultValue::Instance();
}

// What a row builds.
struct Built
{
    QWidget* panel = nullptr;
    QWidget* shown = nullptr;
    std::function<void()> store;
    std::function<void()> refresh;
};

using Builder = std::function<Built(NodeBase* pressed, std::vector<std::unique_ptr<NodeBase>>& copies)>;

struct Row
{
    const QMetaObject* cls;
    QString key;
    Builder build;
};

// A pretreatment panel on a copy of the store's entry of its method: OK
// copies the edited values into the entry, a load copies the entry back.
template <class Panel, class Cmd>
Builder pretreat(bool windowed, std::function<void(Panel*)> adjust = {})
{
    return [windowed, adjust](NodeBase* pressed, std::vector<std::unique_ptr<NodeBase>>& copies) {
        const QString key = Cmd::defaultKey();
        NodeBase* entry = store()->getDefaultNode(key);
        NodeBase* copy = (entry ? entry : pressed)->Clone();
        copies.emplace_back(copy);
        Panel* panel = nullptr;
        if constexpr (std::is_constructible<Panel, NodeBase*, QWidget*, bool>::value)
            panel = windowed ? new Panel(copy, nullptr, false) : new Panel(copy, nullptr);
        else
            panel = new Panel(copy, nullptr);
        if (adjust)
            adjust(panel);
        Built b;
        b.panel = panel;
        b.shown = panel->mGroupBox;
        b.store = [key, copy] {
            if (NodeBase* e = store()->getDefaultNode(key))
                e->CloneFrom(copy);
        };
        b.refresh = [key, copy, panel] {
            if (NodeBase* e = store()->getDefaultNode(key))
                copy->CloneFrom(e);
            panel->getParas();
        };
        return b;
    };
}

// A latent-model panel without a command: it shows and stores its record.
template <class Panel>
Builder latent()
{
    return [](NodeBase*, std::vector<std::unique_ptr<NodeBase>>&) {
        auto* panel = new Panel(nullptr);
        Built b;
        b.panel = panel;
        b.shown = panel->paraGroupBox;
        b.store = [panel] { panel->setValueToDefault(); };
        b.refresh = [panel] { panel->setParaDefaultValue(); };
        return b;
    };
}

// A group-box model panel on the catalogue's copy of the stored node.
template <class Panel>
Builder modelNode(const QString& key)
{
    return [key](NodeBase* pressed, std::vector<std::unique_ptr<NodeBase>>&) {
        auto* panel = new Panel(pressed);
        Built b;
        b.panel = panel;
        b.shown = panel;
        b.store = [key, pressed] {
            if (NodeBase* e = store()->getDefaultNode(key))
                e->CloneFrom(pressed);
        };
        b.refresh = [key, pressed, panel] {
            if (NodeBase* e = store()->getDefaultNode(key))
                pressed->CloneFrom(e);
            panel->readParaFromNode();
        };
        return b;
    };
}

// A variable-selection dialog without a command: it shows its method's
// stored defaults and stores the shown values on OK.
template <class Dialog>
Builder varSel()
{
    return [](NodeBase*, std::vector<std::unique_ptr<NodeBase>>&) {
        auto* dialog = new Dialog(nullptr);
        Built b;
        b.panel = dialog;
        b.shown = dialog->paraGroupBox;
        b.store = [dialog] { dialog->setValueToDefault(); };
        b.refresh = [dialog] { dialog->loadFromDefaults(); };
        return b;
    };
}

const QList<Row>& rows()
{
    static const QList<Row> table = [] {
        QList<Row> t;
        auto add = [&t](const QMetaObject& cls, const char* key, Builder b) {
            t.append(Row{&cls, QLatin1String(key), std::move(b)});
        };
        // Pretreatments.
        add(NodeCommandPretreatSmoothingMoveAverage::staticMetaObject, "SmoothingMoveAverage",
            pretreat<PreSmoothingMoveAveragePropertyDlg, NodeCommandPretreatSmoothingMoveAverage>(true));
        add(NodeCommandPretreatSmoothingGaussiaFilter::staticMetaObject, "SmoothingGaussiaFilter",
            pretreat<PreSmoothingGaussiaFilterPropertyDlg, NodeCommandPretreatSmoothingGaussiaFilter>(true));
        add(NodeCommandPretreatSmoothingSG::staticMetaObject, "SmoothingSG",
            pretreat<PreSmoothingSGPropertyDlg, NodeCommandPretreatSmoothingSG>(true));
        add(NodeCommandPretreatSmoothingPLS::staticMetaObject, "SmoothingPLS",
            pretreat<preSmoothingPLSPropertyDlg, NodeCommandPretreatSmoothingPLS>(false));
        add(NodeCommandPretreatSmoothingMedianFilter::staticMetaObject, "SmoothingMedianFilter",
            pretreat<preSmoothingMedianFilterPropertyDlg, NodeCommandPretreatSmoothingMedianFilter>(true));
        add(NodeCommandPretreatNormalizePeakNorm::staticMetaObject, "NormalizePeakNorm",
            pretreat<preNormalizePropertyDlg, NodeCommandPretreatNormalizePeakNorm>(
                false, [](preNormalizePropertyDlg* p) {
                    for (QRadioButton* b : {p->mRadioArea, p->mRadioUnitVector, p->mRadioMean, p->mRadioMax,
                                            p->mRadioRange, p->mRadioPeak})
                        if (b)
                            b->hide();
                    if (p->mSpinPeakIndex)
                        p->mSpinPeakIndex->setEnabled(true);
                }));
        add(NodeCommandPretreatDerivativeGap::staticMetaObject, "DerivativeGap",
            pretreat<preDerivativeGapPropertyDlg, NodeCommandPretreatDerivativeGap>(false));
        add(NodeCommandPretreatDerivativeGapSeg::staticMetaObject, "DerivativeGapSeg",
            pretreat<PreDerivativeGapSegPropertyDlg, NodeCommandPretreatDerivativeGapSeg>(false));
        add(NodeCommandPretreatDerivativeSG::staticMetaObject, "DerivativeSG",
            pretreat<pretreatDerivativeSGPropertyDlg, NodeCommandPretreatDerivativeSG>(true));
        add(NodeCommandPretreatDerivativeDiff::staticMetaObject, "DerivativeDiff",
            pretreat<preDerivativeDiffPropertyDlg, NodeCommandPretreatDerivativeDiff>(false));
        add(NodeCommandPretreatBaseLineRemoveAirPLS::staticMetaObject, "BaseLineRemoveAirPLS",
            pretreat<pretreatBaseLineRemoveAirPLSPropertyDlg, NodeCommandPretreatBaseLineRemoveAirPLS>(false));
        add(NodeCommandPretreatDeTrending::staticMetaObject, "DeTrending",
            pretreat<pretreatDeTrendingPropertyDlg, NodeCommandPretreatDeTrending>(false));
        add(NodeCommandPretreatMSC::staticMetaObject, "MSC", pretreat<pretreatMSCPropertyDlg, NodeCommandPretreatMSC>(false));
        add(NodeCommandPretreatOSC::staticMetaObject, "OSC", pretreat<pretreatOSCPropertyDlg, NodeCommandPretreatOSC>(false));
        add(NodeCommandPretreatReduceAverage::staticMetaObject, "ReduceAverage",
            pretreat<pretreatReduceAveragePropertyDlg, NodeCommandPretreatReduceAverage>(false));
        add(NodeCommandPretreatNoise::staticMetaObject, "Noise",
            pretreat<pretreatNoisePropertyDlg, NodeCommandPretreatNoise>(false));
        add(NodeCommandPretreatInterpolate::staticMetaObject, "Interpolate",
            pretreat<pretreatInterpolatePropertyDlg, NodeCommandPretreatInterpolate>(false));
        add(NodeCommandPretreatCenterScale::staticMetaObject, "CenterScale",
            pretreat<pretreatCenterScalePropertyDlg, NodeCommandPretreatCenterScale>(false));
        add(NodeCommandPretreatQuantileNorm::staticMetaObject, "QuantileNorm",
            pretreat<pretreatQuantileNormPropertyDlg, NodeCommandPretreatQuantileNorm>(false));
        add(NodeCommandPretreatAlimentCOW::staticMetaObject, "AlimentCOW",
            pretreat<pretreatAlimentCOWPropertyDlg, NodeCommandPretreatAlimentCOW>(false));
        // Models.
        add(NodeCommandModelPCA::staticMetaObject, "ModelPCA", latent<ModelPCAPropertyDlg>());
        add(NodeCommandModelPCAMD::staticMetaObject, "ModelPCAMD", latent<ModelPCA_MDPropertyDlg>());
        add(NodeCommandModelPLSDA::staticMetaObject, "ModelPLSDA", latent<ModelPLSDAPropertyDlg>());
        add(NodeCommandModelOPLSDA::staticMetaObject, "ModelOPLSDA", latent<ModelOPLSDAPropertyDlg>());
        add(NodeCommandModelPCR::staticMetaObject, "ModelPCR", latent<ModelPCRPropertyDlg>());
        add(NodeCommandModelPLS::staticMetaObject, "ModelPLS", latent<ModelPLSPropertyDlg>());
        add(NodeCommandModelPLS2::staticMetaObject, "ModelPLS2", latent<ModelPLS2PropertyDlg>());
        add(NodeCommandModelPLS2DA::staticMetaObject, "ModelPLS2DA", latent<ModelPLS2DAPropertyDlg>());
        add(NodeCommandModelOPLS::staticMetaObject, "ModelOPLS", latent<ModelOPLSPropertyDlg>());
        add(NodeCommandModelSVR::staticMetaObject, "NodeCommandModelSVR",
            modelNode<ModelSVRPropertyDlg>(QStringLiteral("NodeCommandModelSVR")));
        add(NodeCommandModelKNN::staticMetaObject, "NodeCommandModelKNN",
            modelNode<ModelKNNPropertyDlg>(QStringLiteral("NodeCommandModelKNN")));
        add(NodeCommandModelKMeans::staticMetaObject, "NodeCommandModelKMeans",
            modelNode<ModelKMeansPropertyDlg>(QStringLiteral("NodeCommandModelKMeans")));
        add(NodeCommandModelHCA::staticMetaObject, "NodeCommandModelHCA",
            modelNode<ModelHCAPropertyDlg>(QStringLiteral("NodeCommandModelHCA")));
        add(NodeCommandModelMLR::staticMetaObject, "NodeCommandModelMLR",
            modelNode<ModelMLRPropertyDlg>(QStringLiteral("CommandModel_MLR")));
        add(NodeCommandModelSVC::staticMetaObject, "NodeCommandModelSVC",
            modelNode<ModelSVCPropertyDlg>(QStringLiteral("NodeCommandModelSVC")));
        // Variable selections.
        add(NodeCommandVarSelFisherCoeff::staticMetaObject, "varSelect_FisherCoeff", varSel<varSelect_FisherCoeff_ParaDlg>());
        add(NodeCommandVarSelStepMLR::staticMetaObject, "varSelect_StepMLR", varSel<varSelect_StepMLR_ParaDlg>());
        add(NodeCommandVarSelUnweightedW::staticMetaObject, "varSelect_UnweightedW", varSel<varSelect_UnweightedW_ParaDlg>());
        add(NodeCommandVarSelWeightedW::staticMetaObject, "varSelect_WeightedW", varSel<varSelect_WeightedW_ParaDlg>());
        add(NodeCommandVarSelVIPOPLS::staticMetaObject, "varSelect_VIP_OPLS", varSel<varSelect_VIP_OPLS_ParaDlg>());
        add(NodeCommandVarSelVIPOPLSDA::staticMetaObject, "varSelect_VIP_OPLSDA", varSel<varSelect_VIP_OPLSDA_ParaDlg>());
        add(NodeCommandVarSelVIPPCR::staticMetaObject, "varSelect_VIP_PCR", varSel<varSelect_VIP_PCR_ParaDlg>());
        add(NodeCommandVarSelVIPPLS::staticMetaObject, "varSelect_VIP_PLS", varSel<varSelect_VIP_PLS_ParaDlg>());
        add(NodeCommandVarSelVIPPLSDA::staticMetaObject, "varSelect_VIP_PLSDA", varSel<varSelect_VIP_PLSDA_ParaDlg>());
        add(NodeCommandVarSelSROPLS::staticMetaObject, "varSelect_SR_OPLS", varSel<varSelect_SR_OPLS_ParaDlg>());
        add(NodeCommandVarSelSROPLSDA::staticMetaObject, "varSelect_SR_OPLSDA", varSel<varSelect_SR_OPLSDA_ParaDlg>());
        add(NodeCommandVarSelSRPCR::staticMetaObject, "varSelect_SR_PCR", varSel<varSelect_SR_PCR_ParaDlg>());
        add(NodeCommandVarSelSRPLS::staticMetaObject, "varSelect_SR_PLS", varSel<varSelect_SR_PLS_ParaDlg>());
        add(NodeCommandVarSelSRPLSDA::staticMetaObject, "varSelect_SR_PLSDA", varSel<varSelect_SR_PLSDA_ParaDlg>());
        add(NodeCommandVarSelOPLSDAUVE::staticMetaObject, "varSelect_UVE_OPLSDA", varSel<varSelect_UVE_OPLSDA_ParaDlg>());
        add(NodeCommandVarSelOPLSUVE::staticMetaObject, "varSelect_UVE_OPLS", varSel<varSelect_UVE_OPLS_ParaDlg>());
        add(NodeCommandVarSelPCRUVE::staticMetaObject, "varSelect_UVE_PCR", varSel<varSelect_UVE_PCR_ParaDlg>());
        add(NodeCommandVarSelPLSDAUVE::staticMetaObject, "varSelect_UVE_PLSDA", varSel<varSelect_UVE_PLSDA_ParaDlg>());
        add(NodeCommandVarSelPLSUVE::staticMetaObject, "varSelect_UVE_PLS", varSel<varSelect_UVE_PLS_ParaDlg>());
        add(NodeCommandVarSelOPLSDAMCUVE::staticMetaObject, "varSelect_MCUVE_OPLSDA", varSel<varSelect_MCUVE_OPLSDA_ParaDlg>());
        add(NodeCommandVarSelOPLSMCUVE::staticMetaObject, "varSelect_MCUVE_OPLS", varSel<varSelect_MCUVE_OPLS_ParaDlg>());
        add(NodeCommandVarSelPCRMCUVE::staticMetaObject, "varSelect_MCUVE_PCR", varSel<varSelect_MCUVE_PCR_ParaDlg>());
        add(NodeCommandVarSelPLSDAMCUVE::staticMetaObject, "varSelect_MCUVE_PLSDA", varSel<varSelect_MCUVE_PLSDA_ParaDlg>());
        add(NodeCommandVarSelPLSMCUVE::staticMetaObject, "varSelect_MCUVE_PLS", varSel<varSelect_MCUVE_PLS_ParaDlg>());
        add(NodeCommandVarSelMWPLS::staticMetaObject, "varSelect_MWPLS", varSel<varSelect_MWPLS_ParaDlg>());
        add(NodeCommandVarSelOplsSPlot::staticMetaObject, "varSelect_OplsSPlot", varSel<varSelect_OplsSPlot_ParaDlg>());
        add(NodeCommandVarSelOplsDASPlot::staticMetaObject, "varSelect_OplsDASPlot", varSel<varSelect_OplsDASPlot_ParaDlg>());
        add(NodeCommandVarSelCarsPLS::staticMetaObject, "varSelect_CarsPLS", varSel<varSelect_CarsPLS_ParaDlg>());
        add(NodeCommandVarSelRandomfrogPLS::staticMetaObject, "varSelect_RandomFrogPLS", varSel<varSelect_RandomFrogPLS_ParaDlg>());
        add(NodeCommandVarSelRandomfrogPLSDA::staticMetaObject, "varSelect_RandomFrogPLSDA", varSel<varSelect_RandomFrogPLSDA_ParaDlg>());
        add(NodeCommandVarSelMIA4SVC::staticMetaObject, "varSelect_MIASVC", varSel<varSelect_MIASVC_ParaDlg>());
        add(NodeCommandVarSelMIA4SVR::staticMetaObject, "varSelect_MIASVR", varSel<varSelect_MIASVR_ParaDlg>());
        return t;
    }();
    return table;
}

} // namespace

defaultParaDlg::defaultParaDlg(QWidget* parent) : QDialog(parent)
{
    m_area = new QWidget;
    m_tree = new QTreeView;
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* methods = new MethodsNodeProject(true, nullptr);
    methods->setName(tr("Default Parameter"));
    m_root = methods->project();
    m_model = new ProjectTreeModel(m_root);
    delete methods;
    m_tree->setModel(m_model);

    m_areaLayout = new QVBoxLayout(m_area);

    m_ok = new QPushButton(tr("OK"));
    m_apply = new QPushButton(tr("Apply"));
    m_cancel = new QPushButton(tr("Cancel"));
    m_save = new QPushButton(tr("Save to File"));
    m_load = new QPushButton(tr("Data Load from File"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {m_load, m_save, m_ok, m_cancel, m_apply})
        buttons->addWidget(b);

    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->addWidget(m_area);
    rightLayout->addStretch(1);
    rightLayout->addLayout(buttons);

    auto* splitter = new QSplitter;
    m_tree->setMinimumWidth(250);
    m_tree->setMaximumWidth(400);
    splitter->addWidget(m_tree);
    splitter->addWidget(right);
    splitter->setChildrenCollapsible(false);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);

    connect(m_tree, &QTreeView::pressed, this, &defaultParaDlg::selectedChangedSlot);
    connect(m_ok, &QPushButton::clicked, this, &defaultParaDlg::OkBtnSlot);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::close);
    connect(m_apply, &QPushButton::clicked, this, &defaultParaDlg::OkBtnSlot);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(m_save, &QPushButton::clicked, this, &defaultParaDlg::slot_save);
    connect(m_load, &QPushButton::clicked, this, &defaultParaDlg::slot_load);

    const QModelIndex top = m_model->index(0, 0);
    m_tree->expand(top);
    const QModelIndex first = m_model->index(0, 0, top);
    m_tree->setCurrentIndex(first);
    selectedChangedSlot(first);

    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Default Parameters Setting."));
    resize(800, 480);
    m_ok->setIcon(defaultsDlgIcon("OK_Btn.png"));
    m_cancel->setIcon(defaultsDlgIcon("Cancel_Btn.png"));
    m_save->setIcon(defaultsDlgIcon("save.png"));
    m_load->setIcon(defaultsDlgIcon("loadBatch_Btn.png"));
    m_apply->setIcon(defaultsDlgIcon("apply_Btn.png"));
}

defaultParaDlg::~defaultParaDlg()
{
    // Panels before the nodes they edit.
    qDeleteAll(m_panels);
    m_panels.clear();
    m_copies.clear();
    m_tree->setModel(nullptr);
    delete m_root;
    delete m_model;
}

QString defaultParaDlg::messageText() const
{
    return m_messageText ? m_messageText->toPlainText() : QString();
}

bool defaultParaDlg::buildPanel(NodeBase* node, QString* key, QWidget** panel, QWidget** shown, Entry* entry)
{
    for (const Row& row : rows()) {
        if (!row.cls->cast(node))
            continue;
        *key = row.key;
        if (QWidget* kept = m_panels.value(row.key)) {
            *panel = kept;
            *shown = m_shownOf.value(row.key);
            return true;
        }
        Built b = row.build(node, m_copies);
        *panel = b.panel;
        *shown = b.shown;
        entry->store = std::move(b.store);
        entry->refresh = std::move(b.refresh);
        m_panels.insert(row.key, b.panel);
        m_shownOf.insert(row.key, b.shown);
        m_entries.insert(row.key, *entry);
        return true;
    }
    return false;
}

void defaultParaDlg::showMessage(const QString& text)
{
    m_messageBox = new QGroupBox(tr("Parameters Setting."));
    auto* layout = new QHBoxLayout(m_messageBox);
    m_messageText = new QTextEdit;
    m_messageText->setEnabled(false);
    m_messageText->setTextColor(Qt::red);
    m_messageText->setFontWeight(50);
    m_messageText->setFixedHeight(60);
    m_messageText->setText(text);
    layout->addWidget(m_messageText);
    m_shown = m_messageBox;
}

void defaultParaDlg::selectedChangedSlot(const QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return;
    auto* node = static_cast<NodeBase*>(index.internalPointer());
    if (!node)
        return;
    if (m_shown) {
        m_shown->setVisible(false);
        m_areaLayout->removeWidget(m_shown);
        m_shown = nullptr;
    }
    if (m_messageBox) {
        delete m_messageBox;
        m_messageBox = nullptr;
        m_messageText = nullptr;
    }
    QString key;
    QWidget* panel = nullptr;
    QWidget* shown = nullptr;
    Entry entry;
    if (buildPanel(node, &key, &panel, &shown, &entry) && shown) {
        m_shown = shown;
    } else {
        showMessage(node->GetChildren().isEmpty() ? tr("No Parameters Included in this Method!")
                                                  : tr("This is a File Fold"));
    }
    m_areaLayout->addWidget(m_shown, 0);
    m_shown->setVisible(true);
}

void defaultParaDlg::OkBtnSlot()
{
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        if (it->store)
            it->store();
}

void defaultParaDlg::slot_save()
{
    OkBtnSlot();
    preference_basicSet* prefs = nodePreferenceValue::Instance()->getBasicSet();
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save to File"), prefs->getSavePath() + QStringLiteral("/") + tr("Default Parameters") + QStringLiteral(".ZKD"),
        tr("Default Parameter File (*.ZKD)"));
    if (path.isEmpty())
        return;
    saveTo(path);
}

void defaultParaDlg::saveTo(const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("File Opened in Failure!"));
        return;
    }
    QDomDocument doc(QStringLiteral("DefaultParameterProject"));
    QDomElement root = doc.createElement(QStringLiteral("DefaultParameterProject"));
    doc.appendChild(root);
    store()->Save2XML(doc, root);
    QTextStream out(&file);
    out.setCodec("UTF-8");
    doc.save(out, 2, QDomNode::EncodingFromDocument);
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit()) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("File Opened in Failure!"));
        return;
    }
    QMessageBox::information(nullptr, tr("Information"), tr("File Saved Success!"));
}

void defaultParaDlg::slot_load()
{
    preference_basicSet* prefs = nodePreferenceValue::Instance()->getBasicSet();
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Open File"), prefs->getOpenPath(), tr("Default Parameter File (*.ZKD)"));
    if (path.isEmpty())
        return;
    prefs->setOpenPath(QFileInfo(path).absolutePath());
    loadFrom(path);
}

void defaultParaDlg::loadFrom(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("File Opened in Failure!"));
        return;
    }
    if (file.size() > MaxDefaultsFileSize) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Invalid File Format!"));
        return;
    }
    const QByteArray bytes = file.read(MaxDefaultsFileSize + 1);
    file.close();
    QDomDocument doc;
    if (!doc.setContent(bytes)) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Invalid File Format!"));
        return;
    }
    // The store takes every entry of the file or none. A document without
    // defaults (a preference set file) is no error: it changes nothing.
    const QDomElement root = doc.documentElement();
    if (!store()->ReadFromXML(root)) {
        if (!root.firstChildElement(QStringLiteral("DefaultValues")).isNull())
            QMessageBox::warning(nullptr, tr("Warning!"), tr("Invalid File Format!"));
        return;
    }
    // Built panels show the loaded defaults, so that a later OK stores them
    // and not what the panels showed before.
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        if (it->refresh)
            it->refresh();
}
