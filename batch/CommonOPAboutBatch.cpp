/*
 * Answers from the children of a method list what may join it, in which order it runs and what it
 * needs from its data. Commands are told apart by class, through is<T>, and by their
 * MethodRegistry entry, through methodOf. checkMethodToAdd decides and addCodeText words the
 * reason, which updateAddButton brings to the widgets. The checks on sizes can ask the user and
 * write into the commands, so one that ends with false may already have changed some. The object
 * itself holds no state but the parameter panels.
 */
#include "batch/CommonOPAboutBatch.h"

#include "nodes/models/ModelKinds.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QMessageBox>

#include <algorithm>
#include <map>
#include <vector>

#include "batch/BatchQuestions.h"
#include "batch/ParameterRangeCheck.h"
#include "nodes/commands/NodeCommandPretreat.h"
#include "nodes/commands/NodeCommandPretreatAliment.h"
#include "nodes/commands/NodeCommandPretreatBaseLineRemove.h"
#include "nodes/commands/NodeCommandPretreatCalculate.h"
#include "nodes/commands/NodeCommandPretreatDerivative.h"
#include "nodes/commands/NodeCommandPretreatInterpolate.h"
#include "nodes/commands/NodeCommandPretreatNormalize.h"
#include "nodes/commands/NodeCommandPretreatSmoothing.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "params/MethodRegistry.h"

using namespace KVB::Interfaces;

namespace {

// The cast goes through the meta-object, so an instance of a subclass of T passes as well, and
// null gives false.
template <class T>
bool is(const QObject* o)
{
    return o && T::staticMetaObject.cast(o) != nullptr;
}

// The groups of which a list holds at most one member.
using GroupTest = bool (*)(const QObject*);
// The candidate and the listed children go through the same test, so two different types of one
// group exclude each other. NodeCommandModel has no entry: the y rule in checkMethodToAdd keeps
// models apart.
const GroupTest kGroups[] = {
    &is<NodeCommandPretreatCalculate>, &is<NodeCommandPretreatSmoothing>, &is<NodeCommandPretreatNormalize>,
    &is<NodeCommandPretreatDerivative>, &is<NodeCommandPretreatBaseLineRemove>, &is<NodeCommandPretreatAliment>,
    &is<NodeCommandVarSel>,
};

// The registered method of a node, or null.
const MethodRegistry::Entry* methodOf(const QObject* o)
{
    auto* node = qobject_cast<const NodeBase*>(o);
    return node ? MethodRegistry::instance().find(node->GetNodeType()) : nullptr;
}

bool isModelWith(const QObject* o, MethodRegistry::YKind y)
{
    const MethodRegistry::Entry* e = methodOf(o);
    return e && e->family == MethodRegistry::Model && e->y == y;
}

bool isOneYModel(const QObject* o)
{
    return isModelWith(o, MethodRegistry::OneY);
}

bool isPls2(const QObject* o)
{
    return isModelWith(o, MethodRegistry::SeveralY);
}

// The family is compared too, so that applyCVToModels and applyCVToVarSels each take their own
// kind of cross-validated method.
bool takesCV(const QObject* o, MethodRegistry::Family family)
{
    const MethodRegistry::Entry* e = methodOf(o);
    return e && e->family == family && e->crossValidated;
}

bool isCVVarSel(const QObject* o)
{
    return takesCV(o, MethodRegistry::VarSel);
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
        // The sign is tested before the cast, as a negative nVars would become a huge unsigned
        // bound and let values through. With nVars 5, 4 is kept and 5 is dropped; a negative nVars
        // drops every value.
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
    // m_panels holds plain pointers, so a panel in it must not be deleted elsewhere before this.
    qDeleteAll(m_panels);
}

// The first test that fails gives the code, so the order decides which reason the user reads: a
// manual method is reported as manual even when its type is listed already, and the y rule comes
// last.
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
            hasPls2 = hasPls2 || isPls2(c);
            hasOneY = hasOneY || isOneYModel(c);
        }
        if (hasPls2 && isOneYModel(node))
            return Pls2BesideOneY;
        if (!hasPls2 && hasOneY && isPls2(node))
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
    // Both widgets are reset before the node is looked up, so the early return leaves no state of
    // the previous selection behind.
    if (add)
        add->setEnabled(false);
    if (label)
        label->setText(QString());
    // The cast is unchecked: index must come from a model that stores a NodeBase pointer as its
    // internal pointer.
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
    // The row is taken as a position among the list's children; an invalid index has row -1 and
    // leaves both buttons disabled. With three children, row 0 can go down, row 1 both ways and
    // row 2 up.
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
    // Every selection needs one y; the other methods say what they need.
    if (is<NodeCommandVarSel>(c))
        return 1;
    // The registry's y kind is returned as a number, so its values have to agree with the 1, 2 and
    // 3 that dependentYTypeOfBatch compares with.
    const MethodRegistry::Entry* method = methodOf(c);
    return method ? method->y : 0;
}

// One kind stands for the whole list: 3 ends the search at once, otherwise 1 wins over 2 wherever
// they stand. Kinds 2, 0, 1 give 1; kinds 2, 0 give 2; an empty list gives 0.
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
    // The model kinds say which sets a batch holding their command offers.
    for (NodeBase* c : list->GetChildren()) {
        const ModelKind* kind = ModelKinds::ofCommand(c->GetNodeType());
        validatable = validatable || (kind && kind->takes(ModelKind::ValidationSet));
        predictable = predictable || (kind && kind->takes(ModelKind::PredictionSet));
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
    const bool handled = takesCV(command, MethodRegistry::Model);
    auto* model = qobject_cast<NodeCommandModel*>(command);
    if (!handled || !model)
        return;
    // The current parameters are read, changed and written back whole, so fields not set here keep
    // their values.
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
    // The segment vector follows once the parameters were accepted; if setParms refuses them, no
    // new vector is handed over.
    if (vs->setParms(p))
        vs->setCVIndex(cvIndex);
}

unsigned CommonOPAboutBatch::largestClassSize(arma::Col<unsigned int> v)
{
    std::map<unsigned, unsigned> counts;
    unsigned best = 0;
    // A value met for the first time starts at 0 in the map, so the increment gives 1. For 2, 1, 2
    // the running counts are 1, 1, 2 and the result is 2.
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

// Works by moving nodes to the end, the first variable selection and then the models, so the
// pretreatments stay in front untouched. With models M1 and M2, pretreatment P and selection V,
// the list M1, P, V, M2 becomes M1, P, M2, V after the selection step, P, V, M2, M1 after the
// first sweep and P, V, M1, M2 after the second. The result is true, as M1 stood directly before
// P.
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
        // This looks at the direct successor alone. In V, M, P it finds nothing, and the first
        // sweep below reports the move when it meets M before P.
        if (i + 1 < first.size() && is<NodeCommandPretreat>(first[i + 1]))
            moved = true;
        moveToEnd(first[i]);
        break;
    }
    // The models go last, in their own order: two sweeps from the bottom,
    // the first reversing them, the second restoring their order.
    for (int sweep = 0; sweep < 2; ++sweep) {
        // Each sweep walks its own copy: the second must see the order the first left, while
        // within a sweep the indexes stay valid although the list changes.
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
    BatchQuestions::setQuestionHook(hook);
}

void CommonOPAboutBatch::setBoxHook(BoxHook hook)
{
    BatchQuestions::setBoxHook(hook);
}

// Included and excluded variables are asked about separately and each answer is written at once,
// so declining the second question leaves the first deletion in place. A list that held values at
// or beyond nVars is written back sorted and without duplicates.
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
        if (!BatchQuestions::ask(tr("There are some number in forceInclude are larger than %1, do you want to delete them?").arg(nVars)))
            return false;
        const arma::Col<unsigned int> out = vs->getForcedOut();
        vs->setParm0(vs->getThredShold(), vs->getMaxVarNum(), keptIn, out);
    }
    if (outBeyond) {
        if (!BatchQuestions::ask(tr("There are some number in forceExclude are larger than %1, do you want to delete them?").arg(nVars)))
            return false;
        // Read again from the command, since the included list may have been replaced just above.
        const arma::Col<unsigned int> in = vs->getForcedIn();
        vs->setParm0(vs->getThredShold(), vs->getMaxVarNum(), in, keptOut);
    }
    return true;
}

QWidget* CommonOPAboutBatch::createParaWidget(QObject* command)
{
    auto* node = qobject_cast<NodeBase*>(command);
    const MethodRegistry::Entry* entry = methodOf(node);
    if (!entry || !entry->batchPanel)
        return nullptr;
    return entry->batchPanel(node, m_panels);
}

bool CommonOPAboutBatch::checkParameterRanges(NodeMatrix* data, NodeBase* batch)
{
    if (!batch || batch->GetChildren().isEmpty())
        return true;
    if (!data)
        return false;
    // The checker reads the matrix size once, here, so data must be non-null by now and one size
    // holds for the whole list.
    ParameterRangeCheck check(data);
    // The list is read afresh at every step.
    for (int i = 0; i < batch->GetChildren().size(); ++i)
        if (!check.command(batch->GetChildren().at(i)))
            return false;
    return true;
}
