#include "batch/CommonOPAboutBatch.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <map>
#include <vector>

#include "nodes/commands/NodeCommandPretreat.h"
#include "nodes/commands/NodeCommandPretreatAliment.h"
#include "nodes/commands/NodeCommandPretreatAlimentCOW.h"
#include "nodes/commands/NodeCommandPretreatBaseLineRemove.h"
#include "nodes/commands/NodeCommandPretreatBaseLineRemoveAirPLS.h"
#include "nodes/commands/NodeCommandPretreatCalculate.h"
#include "nodes/commands/NodeCommandPretreatCenterScale.h"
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
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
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
#include "nodes/varsel/NodeCommandVarSelMIA4SVC.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVR.h"
#include "nodes/varsel/NodeCommandVarSelOPLSDAUVE.h"
#include "nodes/varsel/NodeCommandVarSelOPLSUVE.h"
#include "nodes/varsel/NodeCommandVarSelPCRUVE.h"
#include "nodes/varsel/NodeCommandVarSelPLSDAUVE.h"
#include "nodes/varsel/NodeCommandVarSelPLSUVE.h"
#include "nodes/varsel/NodeCommandVarSelRandomfrogPLS.h"
#include "nodes/varsel/NodeCommandVarSelRandomfrogPLSDA.h"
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

bool ask(const QString& text)
{
    return g_question ? g_question(text) : askYesNo(text);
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
    // The variable selections keep no segment vector: their own division
    // follows from kind, number of segments and first sample.
    Q_UNUSED(cvIndex);
    auto* vs = qobject_cast<NodeCommandVarSel*>(command);
    if (!vs || !isCVVarSel(command))
        return;
    VarSelParms p = vs->parms();
    p.cvType = cvType;
    p.fold = fold;
    p.startIndex = start;
    vs->setParms(p);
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
    // The variable-selection panels come with their dialogs; until then a
    // variable selection shows no panel.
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
