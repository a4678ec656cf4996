#include "batch/CommonOPAboutBatch.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "nodes/commands/NodeCommandPretreat.h"
#include "nodes/commands/NodeCommandPretreatAliment.h"
#include "nodes/commands/NodeCommandPretreatAlimentCOW.h"
#include "nodes/commands/NodeCommandPretreatBaseLineRemove.h"
#include "nodes/commands/NodeCommandPretreatBaseLineRemoveAirPLS.h"
#include "nodes/commands/NodeCommandPretreatCalculate.h"
#include "nodes/commands/NodeCommandPretreatCenterScale.h"
#include "nodes/commands/NodeCommandPretreatDerivativeDiff.h"
#include "nodes/commands/NodeCommandPretreatDeTrending.h"
#include "nodes/commands/NodeCommandPretreatDerivative.h"
#include "nodes/commands/NodeCommandPretreatDerivativeGap.h"
#include "nodes/commands/NodeCommandPretreatDerivativeGapSeg.h"
#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "nodes/commands/NodeCommandPretreatInterpolate.h"
#include "nodes/commands/NodeCommandPretreatMSC.h"
#include "nodes/commands/NodeCommandPretreatNoise.h"
#include "nodes/commands/NodeCommandPretreatNormalize.h"
#include "nodes/commands/NodeCommandPretreatNormalizePeakNorm.h"
#include "nodes/commands/NodeCommandPretreatOSC.h"
#include "nodes/commands/NodeCommandPretreatQuantileNorm.h"
#include "nodes/commands/NodeCommandPretreatReduceAverage.h"
#include "nodes/commands/NodeCommandPretreatSmoothing.h"
#include "nodes/commands/NodeCommandPretreatSmoothingGaussiaFilter.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMedianFilter.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMoveAverage.h"
#include "nodes/commands/NodeCommandPretreatSmoothingPLS.h"
#include "nodes/commands/NodeCommandPretreatSmoothingSG.h"
#include "algorithms/models/Gfun.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/CommandModelRecord.h"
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
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/varsel/NodeCommandVarSelCarsPLS.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVC.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVR.h"
#include "nodes/varsel/NodeCommandVarSelMWPLS.h"
#include "nodes/varsel/NodeCommandVarSelOPLSDAMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelOPLSMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelOplsDASPlot.h"
#include "nodes/varsel/NodeCommandVarSelOplsSPlot.h"
#include "nodes/varsel/NodeCommandVarSelPCRMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelPLSDAMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelPLSMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelOPLSDAUVE.h"
#include "nodes/varsel/NodeCommandVarSelOPLSUVE.h"
#include "nodes/varsel/NodeCommandVarSelPCRUVE.h"
#include "nodes/varsel/NodeCommandVarSelPLSDAUVE.h"
#include "nodes/varsel/NodeCommandVarSelPLSUVE.h"
#include "nodes/varsel/NodeCommandVarSelRandomfrogPLS.h"
#include "nodes/varsel/NodeCommandVarSelRandomfrogPLSDA.h"
#include "nodes/varsel/NodeCommandVarSelSROPLS.h"
#include "nodes/varsel/NodeCommandVarSelSROPLSDA.h"
#include "nodes/varsel/NodeCommandVarSelSRPCR.h"
#include "nodes/varsel/NodeCommandVarSelSRPLS.h"
#include "nodes/varsel/NodeCommandVarSelSRPLSDA.h"
#include "nodes/varsel/NodeCommandVarSelVIPOPLS.h"
#include "nodes/varsel/NodeCommandVarSelVIPOPLSDA.h"
#include "nodes/varsel/NodeCommandVarSelVIPPCR.h"
#include "nodes/varsel/NodeCommandVarSelVIPPLS.h"
#include "nodes/varsel/NodeCommandVarSelVIPPLSDA.h"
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

using namespace KVB::Interfaces;

namespace {

template <class T>
bool is(const QObject* o)
{
    return o && T::staticMetaObject.cast(o) != nullptr;
}

// The groups of which a list holds at most one member.
using GroupTest = bool (*)(const QObject*);
const GroupTest kGroups[] = {
    &is<NodeCommandPretreatCalculate>, &is<NodeCommandPretreatSmoothing>, &is<NodeCommandPretreatNormalize>,
    &is<NodeCommandPretreatDerivative>, &is<NodeCommandPretreatBaseLineRemove>, &is<NodeCommandPretreatAliment>,
    &is<NodeCommandVarSel>,
};

bool isOneYModel(const QObject* o)
{
    return is<NodeCommandModelKNN>(o) || is<NodeCommandModelPCAMD>(o) || is<NodeCommandModelPLSDA>(o)
           || is<NodeCommandModelPLS2DA>(o) || is<NodeCommandModelOPLSDA>(o) || is<NodeCommandModelSVC>(o)
           || is<NodeCommandModelPCR>(o) || is<NodeCommandModelPLS>(o) || is<NodeCommandModelOPLS>(o)
           || is<NodeCommandModelSVR>(o);
}

bool isCVVarSel(const QObject* o)
{
    return is<NodeCommandVarSelOPLSUVE>(o) || is<NodeCommandVarSelOPLSDAUVE>(o) || is<NodeCommandVarSelPCRUVE>(o)
           || is<NodeCommandVarSelPLSUVE>(o) || is<NodeCommandVarSelPLSDAUVE>(o) || is<NodeCommandVarSelCarsPLS>(o)
           || is<NodeCommandVarSelRandomfrogPLS>(o) || is<NodeCommandVarSelRandomfrogPLSDA>(o)
           || is<NodeCommandVarSelMIA4SVC>(o) || is<NodeCommandVarSelMIA4SVR>(o);
}

bool askYesNo(const QString& text)
{
    return QMessageBox::information(nullptr, CommonOPAboutBatch::tr("Information"), text,
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
           == QMessageBox::Yes;
}

CommonOPAboutBatch::Question g_question = nullptr;
CommonOPAboutBatch::BoxHook g_box = nullptr;

bool ask(const QString& text)
{
    if (g_box)
        return g_box(CommonOPAboutBatch::YesNoQuestion, text);
    return g_question ? g_question(text) : askYesNo(text);
}

// A notice with the OK button only.
void notify(const QString& text)
{
    if (g_box) {
        g_box(CommonOPAboutBatch::OkNotice, text);
        return;
    }
    QMessageBox::information(nullptr, CommonOPAboutBatch::tr("Information"), text, QMessageBox::Ok);
}

// Distinct values in ascending order.
std::vector<unsigned> distinctSorted(const arma::Col<unsigned int>& v)
{
    std::vector<unsigned> out(v.begin(), v.end());
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// values below nVars, as a column; *beyond tells whether any was dropped.
arma::Col<unsigned int> keepBelow(const std::vector<unsigned>& values, int nVars, bool* beyond)
{
    std::vector<unsigned> kept;
    *beyond = false;
    for (unsigned v : values) {
        if (nVars >= 0 && v < static_cast<unsigned>(nVars))
            kept.push_back(v);
        else
            *beyond = true;
    }
    return arma::Col<unsigned int>(kept);
}

} // namespace

CommonOPAboutBatch::CommonOPAboutBatch(QObject* parent) : QObject(parent) {}

CommonOPAboutBatch::~CommonOPAboutBatch()
{
    qDeleteAll(m_panels);
}

int CommonOPAboutBatch::checkMethodToAdd(QObject* candidate, NodeBase* list)
{
    auto* node = qobject_cast<NodeBase*>(candidate);
    if (!node || !list)
        return NotAMethod;
    const int type = node->GetNodeType();
    if (type == NodeType::CommandPretreatAlimentManual || type == NodeType::CommandPretreatBaseLineRemoveManual)
        return ManualOperation;
    if (list->GetSubNode(type, false))
        return SameTypeListed;
    if (!node->GetChildren().isEmpty() || !qobject_cast<NodeCommand*>(node))
        return NotAMethod;
    const QList<NodeBase*>& children = list->GetChildren();
    for (GroupTest inGroup : kGroups) {
        if (!inGroup(node))
            continue;
        for (NodeBase* c : children)
            if (inGroup(c))
                return SameGroupListed;
    }
    if (is<NodeCommandModel>(node)) {
        bool hasPls2 = false, hasOneY = false;
        for (NodeBase* c : children) {
            hasPls2 = hasPls2 || is<NodeCommandModelPLS2>(c);
            hasOneY = hasOneY || isOneYModel(c);
        }
        if (hasPls2 && isOneYModel(node))
            return Pls2BesideOneY;
        if (!hasPls2 && hasOneY && is<NodeCommandModelPLS2>(node))
            return OneYBesidePls2;
    }
    return CanAdd;
}

QString CommonOPAboutBatch::addCodeText(int code)
{
    switch (code) {
    case CanAdd:
        return QStringLiteral(" ");
    case ManualOperation:
        return tr("The Methods with Manual Operation cannot be Included in Batch Processing.");
    case SameTypeListed:
        return tr("This Method was Added already.");
    case NotAMethod:
        return tr("This Node is not a Valid Method.");
    case SameGroupListed:
        return tr("A Method included in the same Group was Added already.");
    case OneYBesidePls2:
    case Pls2BesideOneY:
        return tr("At Least one Method with Dependent Variable y were Added in the List.");
    default:
        return tr("Unknown Errors Happen.");
    }
}

void CommonOPAboutBatch::updateAddButton(const QModelIndex& index, QWidget* add, QLabel* label, NodeBase* list)
{
    if (add)
        add->setEnabled(false);
    if (label)
        label->setText(QString());
    auto* node = index.isValid() ? static_cast<NodeBase*>(index.internalPointer()) : nullptr;
    if (!node)
        return;
    const int code = checkMethodToAdd(node, list);
    if (add)
        add->setEnabled(code == CanAdd);
    if (label)
        label->setText(addCodeText(code));
}

void CommonOPAboutBatch::updateMoveUpDownButtons(const QModelIndex& current, QWidget* up, QWidget* down,
                                                 NodeBase* list)
{
    const int n = list ? list->GetChildren().size() : 0;
    const int r = current.row();
    bool canUp = false, canDown = false;
    if (r >= 0 && current.column() >= 0 && current.model() && n >= 2) {
        canUp = r > 0;
        canDown = r < n - 1;
    }
    if (up)
        up->setEnabled(canUp);
    if (down)
        down->setEnabled(canDown);
}

int CommonOPAboutBatch::dependentYTypeOfCommand(QObject* c)
{
    if (is<NodeCommandPretreatOSC>(c) || is<NodeCommandVarSel>(c) || isOneYModel(c))
        return 1;
    if (is<NodeCommandModelMLR>(c))
        return 2;
    if (is<NodeCommandModelPLS2>(c))
        return 3;
    return 0;
}

int CommonOPAboutBatch::dependentYTypeOfBatch(NodeBase* list)
{
    if (!list)
        return 0;
    bool one = false, mlr = false;
    for (NodeBase* c : list->GetChildren()) {
        const int k = dependentYTypeOfCommand(c);
        if (k == 3)
            return 3;
        one = one || k == 1;
        mlr = mlr || k == 2;
    }
    return one ? 1 : mlr ? 2 : 0;
}

void CommonOPAboutBatch::findModelsInBatch(bool& validatable, bool& predictable, NodeBase* list)
{
    validatable = predictable = false;
    if (!list)
        return;
    for (NodeBase* c : list->GetChildren()) {
        if (is<NodeCommandModelKNN>(c) || is<NodeCommandModelPLSDA>(c) || is<NodeCommandModelPLS2DA>(c)
            || is<NodeCommandModelSVC>(c) || is<NodeCommandModelPCR>(c) || is<NodeCommandModelPLS>(c)
            || is<NodeCommandModelPLS2>(c) || is<NodeCommandModelOPLS>(c) || is<NodeCommandModelPCA>(c)
            || is<NodeCommandModelPCAMD>(c) || is<NodeCommandModelMLR>(c) || is<NodeCommandModelSVR>(c)) {
            validatable = predictable = true;
        } else if (is<NodeCommandModelKMeans>(c)) {
            predictable = true;
        }
        if (validatable && predictable)
            return;
    }
}

NodeCommand* CommonOPAboutBatch::findCVVarSelCommand(NodeBase* list)
{
    if (!list)
        return nullptr;
    for (NodeBase* c : list->GetChildren())
        if (isCVVarSel(c))
            return qobject_cast<NodeCommand*>(c);
    return nullptr;
}

void CommonOPAboutBatch::applyCVToModels(NodeMatrix* data, QObject* command, int cvType, int fold, int start,
                                         arma::Col<unsigned int> cvIndex)
{
    Q_UNUSED(data);
    const bool handled = is<NodeCommandModelPCA>(command) || is<NodeCommandModelKNN>(command)
                         || is<NodeCommandModelPCAMD>(command) || is<NodeCommandModelPLS2DA>(command)
                         || is<NodeCommandModelOPLSDA>(command) || is<NodeCommandModelPCR>(command)
                         || is<NodeCommandModelMLR>(command) || is<NodeCommandModelPLS2>(command)
                         || is<NodeCommandModelOPLS>(command) || is<NodeCommandModelPLS>(command)
                         || is<NodeCommandModelPLSDA>(command) || is<NodeCommandModelSVC>(command)
                         || is<NodeCommandModelSVR>(command);
    auto* model = qobject_cast<NodeCommandModel*>(command);
    if (!handled || !model)
        return;
    ModelParms p = model->parms();
    p.cvType = cvType;
    p.fold = fold;
    p.start = start;
    p.cvIndex = std::move(cvIndex);
    p.xWeights.reset();
    p.yWeights.reset();
    model->setParms(p);
}

void CommonOPAboutBatch::applyCVToVarSels(QObject* command, int cvType, int fold, int start,
                                          arma::Col<unsigned int> cvIndex)
{
    auto* vs = qobject_cast<NodeCommandVarSel*>(command);
    if (!vs || !isCVVarSel(command))
        return;
    VarSelParms p = vs->parms();
    p.cvType = cvType;
    p.fold = fold;
    p.startIndex = start;
    if (vs->setParms(p))
        vs->setCVIndex(cvIndex);
}

unsigned CommonOPAboutBatch::largestClassSize(arma::Col<unsigned int> v)
{
    std::map<unsigned, unsigned> counts;
    unsigned best = 0;
    for (unsigned x : v)
        best = std::max(best, ++counts[x]);
    return best;
}

void CommonOPAboutBatch::getMatrixSize(int& rows, int& cols, QObject* node)
{
    rows = cols = -1;
    if (auto* m = qobject_cast<NodeMatrix*>(node)) {
        rows = m->getRowGUIDs().size();
        cols = m->getColGUIDs().size();
    } else if (auto* s = qobject_cast<NodeMatrixSubSet*>(node)) {
        rows = s->getRowGUIDs().size();
        cols = s->getColGUIDs().size();
    }
}

bool CommonOPAboutBatch::arrangeRunningOrder(NodeBase* list)
{
    if (!list)
        return false;
    bool moved = false;
    auto moveToEnd = [list](NodeBase* c) {
        list->takeChildNode(c);
        list->PushBackChildNode(c);
    };
    // The variable selection goes after the pretreatments.
    const QList<NodeBase*> first = list->GetChildren();
    for (int i = 0; i < first.size(); ++i) {
        if (!is<NodeCommandVarSel>(first[i]))
            continue;
        if (i + 1 < first.size() && is<NodeCommandPretreat>(first[i + 1]))
            moved = true;
        moveToEnd(first[i]);
        break;
    }
    // The models go last, in their own order: two sweeps from the bottom,
    // the first reversing them, the second restoring their order.
    for (int sweep = 0; sweep < 2; ++sweep) {
        const QList<NodeBase*> now = list->GetChildren();
        for (int i = now.size() - 1; i >= 0; --i) {
            if (!is<NodeCommandModel>(now[i]))
                continue;
            if (sweep == 0 && i + 1 < now.size() && is<NodeCommandPretreat>(now[i + 1]))
                moved = true;
            moveToEnd(now[i]);
        }
    }
    return moved;
}

QString CommonOPAboutBatch::rearrangedText()
{
    return tr("Sequence of the Added Methods were automatically Re-arranged according to the Logistic Running Order!");
}

bool CommonOPAboutBatch::checkInterpolationMethods(NodeBase* list)
{
    if (!list)
        return true;
    for (NodeBase* c : list->GetChildren()) {
        auto* interp = qobject_cast<NodeCommandPretreatInterpolate*>(c);
        if (!interp)
            continue;
        if (!interp->getxOldName().isEmpty())
            return true;
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Methods for Interpolation is Empty, Please Re-input."));
        return false;
    }
    return true;
}

void CommonOPAboutBatch::setQuestionHook(Question hook)
{
    g_question = hook;
}

void CommonOPAboutBatch::setBoxHook(BoxHook hook)
{
    g_box = hook;
}

bool CommonOPAboutBatch::checkForceIncludeExclude(const int& nVars, NodeBase* batch)
{
    if (!batch)
        return true;
    NodeCommandVarSel* vs = nullptr;
    for (NodeBase* c : batch->GetChildren())
        if ((vs = qobject_cast<NodeCommandVarSel*>(c)))
            break;
    if (!vs)
        return true;
    bool inBeyond = false, outBeyond = false;
    const arma::Col<unsigned int> keptIn = keepBelow(distinctSorted(vs->getForcedIn()), nVars, &inBeyond);
    const arma::Col<unsigned int> keptOut = keepBelow(distinctSorted(vs->getForcedOut()), nVars, &outBeyond);
    if (inBeyond) {
        if (!ask(tr("There are some number in forceInclude are larger than %1, do you want to delete them?").arg(nVars)))
            return false;
        const arma::Col<unsigned int> out = vs->getForcedOut();
        vs->setParm0(vs->getThredShold(), vs->getMaxVarNum(), keptIn, out);
    }
    if (outBeyond) {
        if (!ask(tr("There are some number in forceExclude are larger than %1, do you want to delete them?").arg(nVars)))
            return false;
        const arma::Col<unsigned int> in = vs->getForcedIn();
        vs->setParm0(vs->getThredShold(), vs->getMaxVarNum(), in, keptOut);
    }
    return true;
}

namespace {

// A pretreatment panel whose group box mGroupBox is embedded.
template <class Panel, class... Extra>
QWidget* groupOf(QList<QObject*>& keep, NodeBase* node, Extra... extra)
{
    auto* panel = new Panel(node, nullptr, extra...);
    keep.append(panel);
    return panel->mGroupBox;
}

// A latent-model panel whose parameter group is embedded.
template <class Panel>
QWidget* latentGroupOf(QList<QObject*>& keep, QObject* node)
{
    auto* panel = new Panel(node);
    keep.append(panel);
    return panel->paraGroupBox;
}

// A variable-selection dialog built on the command; its group box is embedded.
template <class Dialog>
QWidget* varSelGroupOf(QList<QObject*>& keep, QObject* node)
{
    auto* dialog = new Dialog(node);
    keep.append(dialog);
    return dialog->paraGroupBox;
}

} // namespace

QWidget* CommonOPAboutBatch::createParaWidget(QObject* command)
{
    auto* node = qobject_cast<NodeBase*>(command);
    if (!node)
        return nullptr;
    QList<QObject*>& k = m_panels;
    if (is<NodeCommandPretreatSmoothingMoveAverage>(node))
        return groupOf<PreSmoothingMoveAveragePropertyDlg>(k, node);
    if (is<NodeCommandPretreatSmoothingGaussiaFilter>(node))
        return groupOf<PreSmoothingGaussiaFilterPropertyDlg>(k, node);
    if (is<NodeCommandPretreatSmoothingSG>(node))
        return groupOf<PreSmoothingSGPropertyDlg>(k, node);
    if (is<NodeCommandPretreatSmoothingMedianFilter>(node))
        return groupOf<preSmoothingMedianFilterPropertyDlg>(k, node);
    if (is<NodeCommandPretreatSmoothingPLS>(node))
        return groupOf<preSmoothingPLSPropertyDlg>(k, node);
    if (is<NodeCommandPretreatNormalize>(node)) {
        auto* panel = new preNormalizePropertyDlg(node, nullptr);
        k.append(panel);
        const bool peak = is<NodeCommandPretreatNormalizePeakNorm>(node);
        for (QRadioButton* b : {panel->mRadioArea, panel->mRadioUnitVector, panel->mRadioMean, panel->mRadioMax,
                                panel->mRadioRange})
            if (b)
                b->setVisible(!peak);
        if (panel->mRadioPeak)
            panel->mRadioPeak->setVisible(false);
        if (panel->mSpinPeakIndex) {
            panel->mSpinPeakIndex->setVisible(peak);
            panel->mSpinPeakIndex->setEnabled(peak);
        }
        return panel->mGroupBox;
    }
    if (is<NodeCommandPretreatDerivativeGap>(node))
        return groupOf<preDerivativeGapPropertyDlg>(k, node);
    if (is<NodeCommandPretreatDerivativeGapSeg>(node))
        return groupOf<PreDerivativeGapSegPropertyDlg>(k, node);
    if (is<NodeCommandPretreatDerivativeSG>(node))
        return groupOf<pretreatDerivativeSGPropertyDlg>(k, node);
    if (is<NodeCommandPretreatBaseLineRemoveAirPLS>(node))
        return groupOf<pretreatBaseLineRemoveAirPLSPropertyDlg>(k, node);
    if (is<NodeCommandPretreatDeTrending>(node))
        return groupOf<pretreatDeTrendingPropertyDlg>(k, node);
    if (is<NodeCommandPretreatMSC>(node))
        return groupOf<pretreatMSCPropertyDlg>(k, node);
    if (is<NodeCommandPretreatOSC>(node)) {
        auto* panel = new pretreatOSCPropertyDlg(node, nullptr);
        k.append(panel);
        if (panel->mLabelY)
            panel->mLabelY->setVisible(false);
        if (panel->mComboY)
            panel->mComboY->setVisible(false);
        return panel->mGroupBox;
    }
    if (is<NodeCommandPretreatReduceAverage>(node))
        return groupOf<pretreatReduceAveragePropertyDlg>(k, node);
    if (is<NodeCommandPretreatNoise>(node))
        return groupOf<pretreatNoisePropertyDlg>(k, node);
    if (auto* interp = qobject_cast<NodeCommandPretreatInterpolate*>(node)) {
        auto* panel = new pretreatInterpolatePropertyDlg(node, nullptr);
        k.append(panel);
        if (panel->mComboLabelName) {
            panel->mComboLabelName->setEditable(true);
            panel->mComboLabelName->setCurrentText(interp->getxOldName());
        }
        return panel->mGroupBox;
    }
    if (is<NodeCommandPretreatCenterScale>(node))
        return groupOf<pretreatCenterScalePropertyDlg>(k, node);
    if (is<NodeCommandPretreatQuantileNorm>(node))
        return groupOf<pretreatQuantileNormPropertyDlg>(k, node);
    if (is<NodeCommandPretreatAlimentCOW>(node))
        return groupOf<pretreatAlimentCOWPropertyDlg>(k, node);
    if (is<NodeCommandModelPCA>(node))
        return latentGroupOf<ModelPCAPropertyDlg>(k, node);
    if (is<NodeCommandModelPLS>(node))
        return latentGroupOf<ModelPLSPropertyDlg>(k, node);
    if (is<NodeCommandModelPLS2>(node))
        return latentGroupOf<ModelPLS2PropertyDlg>(k, node);
    if (is<NodeCommandModelPLSDA>(node))
        return latentGroupOf<ModelPLSDAPropertyDlg>(k, node);
    if (is<NodeCommandModelPLS2DA>(node))
        return latentGroupOf<ModelPLS2DAPropertyDlg>(k, node);
    if (is<NodeCommandModelPCAMD>(node))
        return latentGroupOf<ModelPCA_MDPropertyDlg>(k, node);
    if (is<NodeCommandModelPCR>(node))
        return latentGroupOf<ModelPCRPropertyDlg>(k, node);
    if (is<NodeCommandModelOPLS>(node))
        return latentGroupOf<ModelOPLSPropertyDlg>(k, node);
    if (is<NodeCommandModelOPLSDA>(node))
        return latentGroupOf<ModelOPLSDAPropertyDlg>(k, node);
    // Variable selections: the dialog of the command's class.
    if (is<NodeCommandVarSelFisherCoeff>(node))
        return varSelGroupOf<varSelect_FisherCoeff_ParaDlg>(k, node);
    if (is<NodeCommandVarSelStepMLR>(node))
        return varSelGroupOf<varSelect_StepMLR_ParaDlg>(k, node);
    if (is<NodeCommandVarSelUnweightedW>(node))
        return varSelGroupOf<varSelect_UnweightedW_ParaDlg>(k, node);
    if (is<NodeCommandVarSelWeightedW>(node))
        return varSelGroupOf<varSelect_WeightedW_ParaDlg>(k, node);
    if (is<NodeCommandVarSelVIPOPLS>(node))
        return varSelGroupOf<varSelect_VIP_OPLS_ParaDlg>(k, node);
    if (is<NodeCommandVarSelVIPOPLSDA>(node))
        return varSelGroupOf<varSelect_VIP_OPLSDA_ParaDlg>(k, node);
    if (is<NodeCommandVarSelVIPPCR>(node))
        return varSelGroupOf<varSelect_VIP_PCR_ParaDlg>(k, node);
    if (is<NodeCommandVarSelVIPPLS>(node))
        return varSelGroupOf<varSelect_VIP_PLS_ParaDlg>(k, node);
    if (is<NodeCommandVarSelVIPPLSDA>(node))
        return varSelGroupOf<varSelect_VIP_PLSDA_ParaDlg>(k, node);
    if (is<NodeCommandVarSelSROPLS>(node))
        return varSelGroupOf<varSelect_SR_OPLS_ParaDlg>(k, node);
    if (is<NodeCommandVarSelSROPLSDA>(node))
        return varSelGroupOf<varSelect_SR_OPLSDA_ParaDlg>(k, node);
    if (is<NodeCommandVarSelSRPCR>(node))
        return varSelGroupOf<varSelect_SR_PCR_ParaDlg>(k, node);
    if (is<NodeCommandVarSelSRPLS>(node))
        return varSelGroupOf<varSelect_SR_PLS_ParaDlg>(k, node);
    if (is<NodeCommandVarSelSRPLSDA>(node))
        return varSelGroupOf<varSelect_SR_PLSDA_ParaDlg>(k, node);
    if (is<NodeCommandVarSelOPLSDAUVE>(node))
        return varSelGroupOf<varSelect_UVE_OPLSDA_ParaDlg>(k, node);
    if (is<NodeCommandVarSelOPLSUVE>(node))
        return varSelGroupOf<varSelect_UVE_OPLS_ParaDlg>(k, node);
    if (is<NodeCommandVarSelPCRUVE>(node))
        return varSelGroupOf<varSelect_UVE_PCR_ParaDlg>(k, node);
    if (is<NodeCommandVarSelPLSDAUVE>(node))
        return varSelGroupOf<varSelect_UVE_PLSDA_ParaDlg>(k, node);
    if (is<NodeCommandVarSelPLSUVE>(node))
        return varSelGroupOf<varSelect_UVE_PLS_ParaDlg>(k, node);
    if (is<NodeCommandVarSelOPLSDAMCUVE>(node))
        return varSelGroupOf<varSelect_MCUVE_OPLSDA_ParaDlg>(k, node);
    if (is<NodeCommandVarSelOPLSMCUVE>(node))
        return varSelGroupOf<varSelect_MCUVE_OPLS_ParaDlg>(k, node);
    if (is<NodeCommandVarSelPCRMCUVE>(node))
        return varSelGroupOf<varSelect_MCUVE_PCR_ParaDlg>(k, node);
    if (is<NodeCommandVarSelPLSDAMCUVE>(node))
        return varSelGroupOf<varSelect_MCUVE_PLSDA_ParaDlg>(k, node);
    if (is<NodeCommandVarSelPLSMCUVE>(node))
        return varSelGroupOf<varSelect_MCUVE_PLS_ParaDlg>(k, node);
    if (is<NodeCommandVarSelMWPLS>(node))
        return varSelGroupOf<varSelect_MWPLS_ParaDlg>(k, node);
    if (is<NodeCommandVarSelOplsSPlot>(node))
        return varSelGroupOf<varSelect_OplsSPlot_ParaDlg>(k, node);
    if (is<NodeCommandVarSelOplsDASPlot>(node))
        return varSelGroupOf<varSelect_OplsDASPlot_ParaDlg>(k, node);
    if (is<NodeCommandVarSelCarsPLS>(node))
        return varSelGroupOf<varSelect_CarsPLS_ParaDlg>(k, node);
    if (is<NodeCommandVarSelRandomfrogPLS>(node))
        return varSelGroupOf<varSelect_RandomFrogPLS_ParaDlg>(k, node);
    if (is<NodeCommandVarSelRandomfrogPLSDA>(node))
        return varSelGroupOf<varSelect_RandomFrogPLSDA_ParaDlg>(k, node);
    if (is<NodeCommandVarSelMIA4SVC>(node))
        return varSelGroupOf<varSelect_MIASVC_ParaDlg>(k, node);
    if (is<NodeCommandVarSelMIA4SVR>(node))
        return varSelGroupOf<varSelect_MIASVR_ParaDlg>(k, node);
    if (is<NodeCommandModelKNN>(node))
        return new ModelKNNPropertyDlg(node);
    if (is<NodeCommandModelHCA>(node))
        return new ModelHCAPropertyDlg(node);
    if (is<NodeCommandModelMLR>(node))
        return new ModelMLRPropertyDlg(node);
    if (is<NodeCommandModelSVC>(node))
        return new ModelSVCPropertyDlg(node);
    if (is<NodeCommandModelSVR>(node))
        return new ModelSVRPropertyDlg(node);
    if (is<NodeCommandModelKMeans>(node))
        return new ModelKMeansPropertyDlg(node);
    return nullptr;
}

namespace {

constexpr double kNoDefault = std::numeric_limits<double>::quiet_NaN();

// The values of one command that the range check resets. A value is
// written as soon as the user accepts it; one the command refuses while
// another of its values still stands (a window too small for the
// polynomial order it holds, an interpolation start beyond the end it
// holds) waits here until a later reset lets it in, and meanwhile counts
// as the command's value for the bounds that follow.
class CommandEdit
{
public:
    explicit CommandEdit(NodeCommand* command) : m_command(command) {}

    double value(const QString& key) const
    {
        return m_waiting.contains(key) ? m_waiting.value(key) : m_command->parmValue(key);
    }
    void set(const QString& key, double v)
    {
        m_waiting.insert(key, v);
        flush();
    }
    // Writes what waits, over several rounds as one write may open the way
    // for another; empty when all went in, else why the rest did not.
    QString flush()
    {
        QString why;
        for (bool progress = true; progress && !m_waiting.isEmpty();) {
            progress = false;
            for (auto it = m_waiting.begin(); it != m_waiting.end();) {
                const QString refused = m_command->setParmValue(it.key(), it.value());
                if (refused.isEmpty()) {
                    it = m_waiting.erase(it);
                    progress = true;
                } else {
                    why = refused;
                    ++it;
                }
            }
        }
        return m_waiting.isEmpty() ? QString() : why;
    }

private:
    NodeCommand* m_command;
    QMap<QString, double> m_waiting;
};

// The stored default of field of the method whose default record is kept
// under key; NaN when there is none.
double storedDefault(const QString& key, const char* field)
{
    auto* record = qobject_cast<NodeCommand*>(NodeDefultValue::Instance()->getDefaultNode(key));
    return record ? record->parmValue(QString::fromLatin1(field)) : kNoDefault;
}

double storedModelMaxPC(const QString& key)
{
    auto* record = qobject_cast<CommandModelRecord*>(NodeDefultValue::Instance()->getDefaultNode(key));
    return record ? record->getMaxPC() : kNoDefault;
}

// Variable selections have no stored defaults: their declared default stands in.
double declaredDefault(const NodeCommand* command, const char* field)
{
    const ParmField* f = command->parmTable() ? command->parmTable()->field(QString::fromLatin1(field)) : nullptr;
    return f ? f->def : kNoDefault;
}

// The most samples one cross-validation segment takes from n, for the
// division the run will make: none without cross-validation, the stored
// vector for a custom division of these samples, else the division the
// kind, number of segments and first sample give.
int largestSegment(int cvType, int fold, int start, const arma::Col<unsigned int>& stored, int n)
{
    if (fold <= 0 && cvType != KVB::CV_LeaveOneOut)
        return 0;
    if (cvType == KVB::CV_Custom && stored.n_elem == arma::uword(n))
        return int(CommonOPAboutBatch::largestClassSize(stored));
    arma::Col<unsigned int> index;
    KVB::Gfun::makeCVindex(KVB::CV_Type(cvType), fold, start, n, index);
    return int(CommonOPAboutBatch::largestClassSize(index));
}

QString realText(double v)
{
    return QString::number(v, 'g', 6);
}

class RangeCheck
{
public:
    explicit RangeCheck(NodeMatrix* data)
        : m_data(data), m_n(data->getRowGUIDs().size()), m_p(data->getColGUIDs().size()), m_m(std::min(m_n, m_p))
    {
    }

    // The checks of one command of the batch; false ends the whole check.
    bool command(NodeBase* node);

private:
    enum class RangeWords { Default, Reduce };

    // An integer parameter shown as stored + shift (1 for 0-based indices)
    // and held against lo..hi; def (shown) is offered when it fits, else
    // fallback.
    bool intParm(CommandEdit& e, const char* key, const QString& prefix, int lo, int hi, int fallback,
                 double def, int shift = 0, RangeWords words = RangeWords::Default);
    bool tooSmall(const QString& prefix, const QString& lo, const QString& hi);
    bool finish(CommandEdit& e);

    bool interpolation(NodeCommandPretreatInterpolate* c);
    bool varSel(NodeCommandVarSel* c);
    bool movingWindow(NodeCommandVarSelMWPLS* c, CommandEdit& e);

    NodeMatrix* m_data;
    QString m_name;
    int m_n, m_p, m_m;
};

bool RangeCheck::tooSmall(const QString& prefix, const QString& lo, const QString& hi)
{
    notify(prefix + m_name
           + CommonOPAboutBatch::tr(") has no valid value on these data: its Range( [%1  %2] ) is empty, the data are too small for it.")
                 .arg(lo, hi));
    return false;
}

bool RangeCheck::intParm(CommandEdit& e, const char* key, const QString& prefix, int lo, int hi, int fallback,
                         double def, int shift, RangeWords words)
{
    const QString k = QString::fromLatin1(key);
    const double held = e.value(k);
    if (!std::isfinite(held))
        return true; // not a parameter of this method
    const int shown = int(held) + shift;
    if (lo <= shown && shown <= hi)
        return true;
    if (hi < lo)
        return tooSmall(prefix, QString::number(lo), QString::number(hi));
    const int offered = std::isfinite(def) && def >= lo && def <= hi ? int(def) : fallback;
    const QString range = words == RangeWords::Reduce
                              ? CommonOPAboutBatch::tr(") is out of the Range( [%1  %2] ), Do You Want to Reset it to %3")
                              : CommonOPAboutBatch::tr(") is out of Range( [%1  %2] ), Do you Want to Re-set it to %3");
    if (!ask(prefix + m_name + range.arg(QString::number(lo), QString::number(hi), QString::number(offered))))
        return false;
    e.set(k, offered - shift);
    return true;
}

bool RangeCheck::finish(CommandEdit& e)
{
    const QString why = e.flush();
    if (why.isEmpty())
        return true;
    notify(CommonOPAboutBatch::tr("%1: the values accepted could not be written into the method: %2").arg(m_name, why));
    return false;
}

bool RangeCheck::interpolation(NodeCommandPretreatInterpolate* c)
{
    // The axis the command interpolates from: the X row of its label name,
    // the first X row when it names none.
    const QVector<QString>& titles = m_data->getX_Title();
    const QString axis = c->getxOldName();
    const int row = axis.isEmpty() ? (titles.isEmpty() ? -1 : 0) : titles.indexOf(axis);
    double xmin = std::numeric_limits<double>::infinity(), xmax = -xmin;
    if (row >= 0 && row < int(m_data->getX()->n_rows)) {
        for (double x : arma::rowvec(m_data->getX()->row(arma::uword(row)))) {
            if (std::isfinite(x)) {
                xmin = std::min(xmin, x);
                xmax = std::max(xmax, x);
            }
        }
    }
    if (!(xmin <= xmax)) {
        notify(axis.isEmpty() ? CommonOPAboutBatch::tr("Pretreat(%1): the data have no X axis to interpolate from.").arg(m_name)
                              : CommonOPAboutBatch::tr("Pretreat(%1): the data have no X axis \"%2\" to interpolate from.")
                                    .arg(m_name, axis));
        return false;
    }
    CommandEdit e(c);
    const QString startKey = QStringLiteral("xNewStart"), endKey = QStringLiteral("xNewEnd");
    const QString startPrefix = CommonOPAboutBatch::tr("Parameter(x New Start) (");
    const QString endPrefix = CommonOPAboutBatch::tr("Parameter(x New End) (");
    const double start = e.value(startKey);
    if (!(xmin <= start && start < xmax)) {
        if (!(xmin < xmax))
            return tooSmall(startPrefix, realText(xmin), realText(xmax));
        const double def = storedDefault(NodeCommandPretreatInterpolate::defaultKey(), "xNewStart");
        // One below the end of the axis, or its start on an axis shorter than that.
        const double offered = xmin <= def && def < xmax ? def : std::max(xmax - 1.0, xmin);
        if (!ask(startPrefix + m_name
                 + CommonOPAboutBatch::tr(") is out of the Range( [%1  %2) ), Do you Want to Reset it to %3")
                       .arg(realText(xmin), realText(xmax), realText(offered))))
            return false;
        e.set(startKey, offered);
    }
    const double end = e.value(endKey);
    if (!(xmin < end && end <= xmax)) {
        if (!(xmin < xmax))
            return tooSmall(endPrefix, realText(xmin), realText(xmax));
        const double def = storedDefault(NodeCommandPretreatInterpolate::defaultKey(), "xNewEnd");
        const double offered = xmin < def && def <= xmax ? def : xmax;
        if (!ask(endPrefix + m_name
                 + CommonOPAboutBatch::tr(") is out of Range( (%1  %2] ), Do you Want to Reset it to %3")
                       .arg(realText(xmin), realText(xmax), realText(offered))))
            return false;
        e.set(endKey, offered);
    }
    if (!(e.value(startKey) < e.value(endKey))) {
        notify(CommonOPAboutBatch::tr("Pretreat(%1): Parameter xNewEnd is Less than (or Equal to) xNewStart, Please Re-set it.")
                   .arg(m_name));
        return false;
    }
    return finish(e);
}

bool RangeCheck::varSel(NodeCommandVarSel* c)
{
    // The most variables to keep; 0 keeps every variable the method
    // chooses, which fits any data.
    const int most = c->getMaxVarNum();
    if (most != 0 && !(1 <= most && most <= m_p)) {
        const QString prefix = CommonOPAboutBatch::tr("Parameter Maximum Number of Variable(");
        if (m_p < 1)
            return tooSmall(prefix, QString::number(1), QString::number(m_p));
        if (!ask(prefix + m_name
                 + CommonOPAboutBatch::tr(") is out of Range( [%1  %2] ), Do you Want to Re-set it to %3")
                       .arg(QString::number(1), QString::number(m_p), QString::number(m_p))))
            return false;
        const arma::Col<unsigned int> in = c->getForcedIn(), out = c->getForcedOut();
        if (!c->setParm0(c->getThredShold(), m_p, in, out)) {
            notify(CommonOPAboutBatch::tr("%1: the values accepted could not be written into the method: %2")
                       .arg(m_name, CommonOPAboutBatch::tr("the number of variables is too large")));
            return false;
        }
    }

    CommandEdit e(c);
    const QString pcPrefix = CommonOPAboutBatch::tr("Parameter Maximum Number of PCs(");
    const double pcDefault = declaredDefault(c, "MaxPC");
    const VarSelParms& v = c->parms();
    if (is<NodeCommandVarSelPLSUVE>(c) || is<NodeCommandVarSelPLSDAUVE>(c) || is<NodeCommandVarSelOPLSUVE>(c)
        || is<NodeCommandVarSelOPLSDAUVE>(c) || is<NodeCommandVarSelPCRUVE>(c) || is<NodeCommandVarSelCarsPLS>(c)
        || is<NodeCommandVarSelRandomfrogPLS>(c) || is<NodeCommandVarSelRandomfrogPLSDA>(c)) {
        const int hi = m_n - largestSegment(v.cvType, v.fold, v.startIndex, c->getCVIndex(), m_n) - 1;
        if (!intParm(e, "MaxPC", pcPrefix, 1, hi, hi, pcDefault))
            return false;
    } else if (is<NodeCommandVarSelPLSMCUVE>(c) || is<NodeCommandVarSelPLSDAMCUVE>(c)
               || is<NodeCommandVarSelOPLSMCUVE>(c) || is<NodeCommandVarSelOPLSDAMCUVE>(c)
               || is<NodeCommandVarSelPCRMCUVE>(c) || is<NodeCommandVarSelVIPPLS>(c)
               || is<NodeCommandVarSelVIPPLSDA>(c) || is<NodeCommandVarSelVIPOPLS>(c)
               || is<NodeCommandVarSelVIPOPLSDA>(c) || is<NodeCommandVarSelVIPPCR>(c)
               || is<NodeCommandVarSelSRPLS>(c) || is<NodeCommandVarSelSRPLSDA>(c) || is<NodeCommandVarSelSROPLS>(c)
               || is<NodeCommandVarSelSROPLSDA>(c) || is<NodeCommandVarSelSRPCR>(c)
               || is<NodeCommandVarSelOplsSPlot>(c) || is<NodeCommandVarSelOplsDASPlot>(c)) {
        if (!intParm(e, "MaxPC", pcPrefix, 1, m_m - 1, m_m - 1, pcDefault))
            return false;
    } else if (auto* mw = qobject_cast<NodeCommandVarSelMWPLS*>(c)) {
        if (!movingWindow(mw, e))
            return false;
    }
    return finish(e);
}

bool RangeCheck::movingWindow(NodeCommandVarSelMWPLS* c, CommandEdit& e)
{
    const QString key = QStringLiteral("WindowWidth");
    const QString prefix = CommonOPAboutBatch::tr("Parameter Window Size(");
    const int lo = 7, hi = m_p / 2;
    const int window = int(e.value(key));
    if (lo <= window && window <= hi) {
        if (window % 2 == 0) {
            if (!ask(CommonOPAboutBatch::tr("Parameter Window Size of Variable Selection should be Odd, Do you Want to Re-set it to %1")
                         .arg(window - 1)))
                return false;
            e.set(key, window - 1);
        }
    } else if (hi < lo) {
        return tooSmall(prefix, QString::number(lo), QString::number(hi));
    } else {
        const double def = declaredDefault(c, "WindowWidth");
        int offered = lo;
        if (std::isfinite(def) && def >= lo && def <= hi)
            offered = int(def) % 2 == 0 ? int(def) - 1 : int(def);
        if (!ask(prefix + m_name
                 + CommonOPAboutBatch::tr(") is out of Range( [%1  %2] ), Do you Want to Re-set it to %3")
                       .arg(QString::number(lo), QString::number(hi), QString::number(offered))))
            return false;
        e.set(key, offered);
    }
    const int w = int(e.value(key));
    return intParm(e, "MaxPC", CommonOPAboutBatch::tr("Parameter Maximum Number of PCs("), 1, w - 1, w - 1,
                   declaredDefault(c, "MaxPC"));
}

bool RangeCheck::command(NodeBase* node)
{
    auto* c = qobject_cast<NodeCommand*>(node);
    if (!c)
        return true;
    m_name = c->GetName();
    const int p = m_p, n = m_n;
    CommandEdit e(c);

    if (is<NodeCommandPretreatReduceAverage>(c)) {
        const QString k = NodeCommandPretreatReduceAverage::defaultKey();
        return intParm(e, "Factor", CommonOPAboutBatch::tr("Parameter Reduce Factor ("), 2, p / 2, p / 2,
                       storedDefault(k, "Factor"), 0, RangeWords::Reduce)
               && finish(e);
    }
    if (auto* interp = qobject_cast<NodeCommandPretreatInterpolate*>(c))
        return interpolation(interp);
    if (is<NodeCommandPretreatNormalizePeakNorm>(c)) {
        // Kept 0-based, shown and checked 1-based as the panel shows it.
        const double def = storedDefault(NodeCommandPretreatNormalizePeakNorm::defaultKey(), "PeakIndex") + 1;
        return intParm(e, "PeakIndex", CommonOPAboutBatch::tr("Parameter PeakIndex ("), 1, p, p, def, 1) && finish(e);
    }
    const QString left = CommonOPAboutBatch::tr("Parameter Left Window Size(");
    const QString right = CommonOPAboutBatch::tr("Parameter Right Window Size(");
    if (is<NodeCommandPretreatSmoothingMoveAverage>(c) || is<NodeCommandPretreatSmoothingGaussiaFilter>(c)
        || is<NodeCommandPretreatSmoothingMedianFilter>(c)) {
        const QString k = is<NodeCommandPretreatSmoothingMoveAverage>(c)
                              ? NodeCommandPretreatSmoothingMoveAverage::defaultKey()
                          : is<NodeCommandPretreatSmoothingGaussiaFilter>(c)
                              ? NodeCommandPretreatSmoothingGaussiaFilter::defaultKey()
                              : NodeCommandPretreatSmoothingMedianFilter::defaultKey();
        return intParm(e, "LeftWnd", left, 0, p, p, storedDefault(k, "LeftWnd"))
               && intParm(e, "RightWnd", right, 0, p, p, storedDefault(k, "RightWnd")) && finish(e);
    }
    if (is<NodeCommandPretreatSmoothingSG>(c)) {
        const QString k = NodeCommandPretreatSmoothingSG::defaultKey();
        if (!intParm(e, "LeftWnd", CommonOPAboutBatch::tr("Parameter Left Window Size ("), 0, p, p, storedDefault(k, "LeftWnd"))
            || !intParm(e, "RightWnd", right, 0, p, p, storedDefault(k, "RightWnd")))
            return false;
        const int most = int(e.value(QStringLiteral("LeftWnd")) + e.value(QStringLiteral("RightWnd"))) - 1;
        return intParm(e, "PolyOrder", CommonOPAboutBatch::tr("Parameter Degree("), 1, most, most, storedDefault(k, "PolyOrder"))
               && finish(e);
    }
    if (is<NodeCommandPretreatSmoothingPLS>(c)) {
        const QString k = NodeCommandPretreatSmoothingPLS::defaultKey();
        return intParm(e, "OrderDiff", CommonOPAboutBatch::tr("Parameter DiffOrder("), 1, p - 1, p - 1, storedDefault(k, "OrderDiff"))
               && finish(e);
    }
    const QString gap = CommonOPAboutBatch::tr("Parameter Gap(");
    const QString segment = CommonOPAboutBatch::tr("Parameter Segment(");
    if (is<NodeCommandPretreatDerivativeGap>(c)) {
        const QString k = NodeCommandPretreatDerivativeGap::defaultKey();
        return intParm(e, "Gap", gap, 1, p - 1, p - 1, storedDefault(k, "Gap")) && finish(e);
    }
    if (is<NodeCommandPretreatDerivativeGapSeg>(c)) {
        const QString k = NodeCommandPretreatDerivativeGapSeg::defaultKey();
        return intParm(e, "Segment", segment, 1, p - 1, p - 1, storedDefault(k, "Segment"))
               && intParm(e, "Gap", gap, 1, p - 1, p - 1, storedDefault(k, "Gap")) && finish(e);
    }
    if (is<NodeCommandPretreatDerivativeSG>(c)) {
        const QString k = NodeCommandPretreatDerivativeSG::defaultKey();
        if (!intParm(e, "LeftWnd", left, 1, p, p, storedDefault(k, "LeftWnd"))
            || !intParm(e, "RightWnd", right, 1, p, p, storedDefault(k, "RightWnd")))
            return false;
        const int most = int(e.value(QStringLiteral("LeftWnd")) + e.value(QStringLiteral("RightWnd"))) - 1;
        if (!intParm(e, "PolyOrder", CommonOPAboutBatch::tr("Parameter Degree("), 1, most, most, storedDefault(k, "PolyOrder")))
            return false;
        const int order = int(e.value(QStringLiteral("PolyOrder")));
        return intParm(e, "DerivOrder", CommonOPAboutBatch::tr("Parameter Derivative("), 1, order, order,
                       storedDefault(k, "DerivOrder"))
               && finish(e);
    }
    if (is<NodeCommandPretreatDerivativeDiff>(c)) {
        const QString k = NodeCommandPretreatDerivativeDiff::defaultKey();
        return intParm(e, "Order", CommonOPAboutBatch::tr("Parameter Order("), 1, p - 1, p - 1, storedDefault(k, "Order"))
               && finish(e);
    }
    if (is<NodeCommandPretreatAlimentCOW>(c)) {
        const QString k = NodeCommandPretreatAlimentCOW::defaultKey();
        // The reference sample is kept 0-based and checked 1-based.
        return intParm(e, "Seg", segment, 5, p - 1, p - 1, storedDefault(k, "Seg"))
               && intParm(e, "StandardIndex", CommonOPAboutBatch::tr("Parameter StandardIndex("), 1, n, n,
                          storedDefault(k, "StandardIndex") + 1, 1)
               && finish(e);
    }
    if (is<NodeCommandPretreatOSC>(c)) {
        const double def = std::trunc(storedDefault(NodeCommandPretreatOSC::defaultKey(), "Comp"));
        return intParm(e, "Comp", CommonOPAboutBatch::tr("Parameter Maximum Number of PCs("), 1, p - 1, p - 1, def) && finish(e);
    }
    if (auto* vs = qobject_cast<NodeCommandVarSel*>(c))
        return varSel(vs);
    if (is<NodeCommandModelKMeans>(c)) {
        return intParm(e, "Classes", CommonOPAboutBatch::tr("Parameter K-class of Model("), 2, n, n,
                       storedDefault(QStringLiteral("NodeCommandModelKMeans"), "Classes"))
               && finish(e);
    }
    if (is<NodeCommandModelKNN>(c)) {
        return intParm(e, "K", CommonOPAboutBatch::tr("Parameter Maximum Number K-class("), 1, n, n,
                       storedDefault(QStringLiteral("NodeCommandModelKNN"), "K"))
               && finish(e);
    }
    QString recordKey;
    if (is<NodeCommandModelPCA>(c))
        recordKey = NodeCommandModelPCA::defaultKey();
    else if (is<NodeCommandModelPCAMD>(c))
        recordKey = NodeCommandModelPCAMD::defaultKey();
    else if (is<NodeCommandModelPLSDA>(c))
        recordKey = NodeCommandModelPLSDA::defaultKey();
    else if (is<NodeCommandModelPLS2DA>(c))
        recordKey = NodeCommandModelPLS2DA::defaultKey();
    else if (is<NodeCommandModelOPLSDA>(c))
        recordKey = NodeCommandModelOPLSDA::defaultKey();
    else if (is<NodeCommandModelPLS>(c))
        recordKey = NodeCommandModelPLS::defaultKey();
    else if (is<NodeCommandModelPLS2>(c))
        recordKey = NodeCommandModelPLS2::defaultKey();
    else if (is<NodeCommandModelOPLS>(c))
        recordKey = NodeCommandModelOPLS::defaultKey();
    else if (is<NodeCommandModelPCR>(c))
        recordKey = NodeCommandModelPCR::defaultKey();
    auto* model = qobject_cast<NodeCommandModel*>(c);
    if (recordKey.isEmpty() || !model)
        return true;
    const ModelParms& mp = model->parms();
    const int most = n - largestSegment(mp.cvType, mp.fold, mp.start, mp.cvIndex, n) - 1;
    return intParm(e, "maxPC", CommonOPAboutBatch::tr("Parameter Maximum Number of PCs("), 1, most, most,
                   storedModelMaxPC(recordKey))
           && finish(e);
}

} // namespace

bool CommonOPAboutBatch::checkParameterRanges(NodeMatrix* data, NodeBase* batch)
{
    if (!batch || batch->GetChildren().isEmpty())
        return true;
    if (!data)
        return false;
    RangeCheck check(data);
    // The list is read afresh at every step.
    for (int i = 0; i < batch->GetChildren().size(); ++i)
        if (!check.command(batch->GetChildren().at(i)))
            return false;
    return true;
}
