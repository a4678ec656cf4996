/*
 * Runs a project's model on samples, files the result in the project tree and shows its windows;
 * the page at the end uses this for the validation step. The WorkflowRuns functions keep no state
 * of their own: the step node's result GUID records which result belongs to which step, and
 * applyModel() sets it while storedResult() reads it. The page first looks for an existing
 * validation, runs the model only when there is none, and then builds its widgets and fills them
 * through changedWidget(). That order matters, since the lookup sets the node that the last call
 * displays.
 */
#include "workflow/MW_Validation.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

#include "algorithms/LogFile.h"
#include "batch/BatchTreatment4NewSampleDlg.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "nodes/workflow/Pattern_ModelApplyBase.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "nodes/workflow/Pattern_Validation.h"
#include "workflow/tabs/ResultTabFactory.h"
#include "workflow/tabs/ResultTabWidgetBase.h"

using namespace KVB::Interfaces;

namespace WorkflowRuns {

void tellFailure(const char* function, int line, int code, bool cancelled, bool runnerToldMismatch,
                 const QString& reason)
{
    // Tested first, so a cancelled run stays silent whatever code it ended with.
    if (cancelled || code == -4)
        return;
    if (code == -2) {
        if (!runnerToldMismatch)
            QMessageBox::warning(nullptr, QCoreApplication::translate("MainWindowChild", "Warning!"),
                                 QCoreApplication::translate("MainWindowChild", "Data not Matched with the Model!"));
        return;
    }
    KVB::LogFile::writeLog(QStringLiteral("%1(%2):  ").arg(QLatin1String(function)).arg(line)
                               + QStringLiteral("%1 Calculation Failed, result = %2").arg(QLatin1String(function)).arg(code)
                               + (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason),
                           KVB::LogError);
    BatchRunnerBase::showFailure(QMessageBox::Warning, QCoreApplication::translate("MainWindowChild", "Warning!"),
                                 QCoreApplication::translate("MainWindowChild", "Calculation Failed"), reason);
}

bool isResultOf(const NodeBase* node, ApplyKind kind)
{
    // qobject_cast of a null pointer is null, so a null node is of neither kind and callers need
    // not test for it.
    return kind == ApplyKind::Validation ? qobject_cast<const NodeValidation*>(node) != nullptr
                                         : qobject_cast<const NodePrediction*>(node) != nullptr;
}

NodeBase* storedResult(const Pattern_ModelApplyBase* step, ApplyKind kind)
{
    NodeBase* node = step ? step->getResult() : nullptr;
    return isResultOf(node, kind) ? node : nullptr;
}

bool isOtherStepsResult(const Pattern_ModelApplyBase* step, const NodeBase* node)
{
    const NodeBase* steps = step ? step->GetParent() : nullptr;
    if (!steps || !node)
        return false;
    // The steps are siblings under one parent, so their recorded GUIDs are compared one by one.
    // Steps without a recorded result are passed over.
    for (NodeBase* c : steps->GetChildren()) {
        auto* other = qobject_cast<Pattern_ModelApplyBase*>(c);
        if (other && other != step && !other->getResultGUID().isEmpty() && other->getResultGUID() == node->GetGUID())
            return true;
    }
    return false;
}

QList<NodeBase*> rootResults(const Pattern_ModelApplyBase* step, ApplyKind kind)
{
    QList<NodeBase*> out;
    if (!step)
        return out;
    for (NodeBase* c : step->GetRoot()->GetChildren())
        if (isResultOf(c, kind))
            out << c;
    return out;
}

NodeBase* applyModel(QWidget* page, Pattern_ModelApplyBase* step, NodeMatrix* samples, ApplyKind kind,
                     const char* caller)
{
    // Takes ownership before the first test, so the samples are freed on the early return as well.
    std::unique_ptr<NodeMatrix> data(samples);
    if (!step || !data)
        return nullptr;
    NodeBatchTreatment* own = step->getBatch();
    // The run gets a clone, so it cannot alter the batch stored in the step. A step without a
    // batch passes null.
    std::unique_ptr<NodeBase> batchCopy(own ? own->Clone() : nullptr);
    auto* batch = qobject_cast<NodeBatchTreatment*>(batchCopy.get());
    const QStringList yNames = data->getY_Title().toList();

    NodeBatchTreatment4NewSample run(QStringLiteral("NodeBatchTreatment4NewSample"));
    // A validation step asks for a validation: samples without the
    // reference values are refused with the reason, and a model without y
    // is validated on them.
    run.setRequest(kind == ApplyKind::Validation ? NewSampleRequest::Validation : NewSampleRequest::Prediction);
    // The starting values describe a failure; a run has to set both the code and the output to
    // count as a success.
    NodeBase* out = nullptr;
    int code = -1;
    bool cancelled = false;
    QString reason;
    {
        // The inner block destroys the runner before the batch copy it was given is freed below.
        BatchTreatment4NewSampleDlg runner(&run, step->getModel(), batch, &out, data.get(), true, yNames, false, true,
                                           true, page);
        cancelled = runner.exec() == QDialog::Rejected;
        code = runner.result;
        reason = runner.failureReason();
    }
    batchCopy.reset();
    // Holds the output until the tree takes it, so a result of the wrong kind or from a cancelled
    // run is deleted on return.
    std::unique_ptr<NodeBase> result(out);
    // A cancelled run adds nothing, even one that ended before it saw the cancel.
    if (!cancelled && code == 0 && isResultOf(result.get(), kind)) {
        // From here the project root owns the node. Recording its GUID in the step is what lets
        // storedResult() find it later, so the same step does not have to run again.
        NodeBase* made = result.release();
        step->GetRoot()->PushBackChildNode(made);
        step->setResultGUID(made->GetGUID());
        return made;
    }
    // The new-sample runner leaves data not matching the model to its caller.
    tellFailure(caller, __LINE__, code, cancelled, false, reason);
    // Also reached with code 0 when the run gave a node of the other kind; tellFailure() then
    // reports a failed calculation.
    return nullptr;
}

PageBody buildPageBody(QWidget* page, bool withIcons, const QString& preText, const QString& nextText)
{
    PageBody body;
    auto* layout = new QVBoxLayout(page);
    // The content widget is given no layout here, because showResult() installs one together with
    // the result windows.
    body.content = new QWidget(page);
    body.content->setObjectName(QStringLiteral("resultContent"));
    layout->addWidget(body.content, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    body.pre = new QPushButton(preText, page);
    body.pre->setObjectName(QStringLiteral("previousStep"));
    body.next = new QPushButton(nextText, page);
    body.next->setObjectName(QStringLiteral("nextStep"));
    if (withIcons) {
        body.pre->setIcon(QIcon(QStringLiteral(":/res/previous.png")));
        body.next->setIcon(QIcon(QStringLiteral(":/res/next.png")));
    }
    row->addWidget(body.pre);
    row->addWidget(body.next);
    layout->addLayout(row);
    return body;
}

bool showsResultType(int type, ApplyKind kind)
{
    return ResultTabFactory::instance().has(
        kind == ApplyKind::Validation ? ResultTabFactory::Validation : ResultTabFactory::Prediction, type);
}

void showResult(QWidget* content, Qtitan::RibbonPage* plotPage, NodeBase* result, ApplyKind kind,
                ResultTabWidgetBase*& tabs, QHBoxLayout*& layout)
{
    // Both pointers are references to the page's members, so they are cleared there too. The old
    // layout has to go because QWidget::setLayout() does not replace an existing one. This happens
    // before the tests, so a result that cannot be shown leaves the area empty instead of showing
    // the former windows.
    delete tabs;
    tabs = nullptr;
    delete layout;
    layout = nullptr;
    // A result must be of the wanted kind and also have a window type registered for it in the
    // factory.
    if (!result || !isResultOf(result, kind) || !showsResultType(result->GetNodeType(), kind))
        return;
    tabs = ResultTabFactory::instance().create(
        kind == ApplyKind::Validation ? ResultTabFactory::Validation : ResultTabFactory::Prediction, plotPage, result);
    if (!tabs)
        return;
    layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs);
    content->setLayout(layout);
}

} // namespace WorkflowRuns

using namespace WorkflowRuns;

MW_Validation::MW_Validation(Qtitan::RibbonPage* plotPage, Pattern_Validation* node, QWidget* parent)
    : MainWindowChild(plotPage, node, parent), m_step(node)
{
    if (m_step) {
        m_input = m_step->getInputData();
        m_batch = m_step->getBatch();
    }
    // May run the model in a dialog before the page has its widgets, so the slot must not touch
    // the content area or the buttons.
    slot_applyValidationMethod();

    const PageBody body = buildPageBody(this, true, tr("Pre Step"), tr("Next Step"));
    m_content = body.content;
    m_pre = body.pre;
    m_next = body.next;
    // In a validation or prediction project both buttons stay visible but disabled. Otherwise Next
    // Step is hidden and the user can only go back.
    if (isValidationPredictionProject()) {
        m_pre->setEnabled(false);
        m_next->setEnabled(false);
    } else {
        m_next->setEnabled(false);
        m_next->hide();
    }
    connect(m_next, &QPushButton::clicked, this, &MW_Validation::slot_NextPageBtn_clicked);
    connect(m_pre, &QPushButton::clicked, this, &MW_Validation::slot_PrePageBtn_clicked);
    // Needs both the content widget and the validation found above, hence its place at the end.
    changedWidget();
}

MW_Validation::~MW_Validation() = default;

void MW_Validation::slot_PrePageBtn_clicked()
{
    emit signal_PrevOrNext_ButtonOnclicked(stepNumber() - 1);
}

void MW_Validation::slot_NextPageBtn_clicked()
{
    emit signal_PrevOrNext_ButtonOnclicked(stepNumber() + 1);
}

void MW_Validation::showPlotTools(bool show)
{
    MainWindowChild::showPlotTools(show);
    // There are no tabs when no validation was made or its type has no windows.
    if (m_tabs)
        m_tabs->showPlotTools(show);
}

void MW_Validation::changedWidget()
{
    // The validation is held in a QPointer, so if its node has been deleted a null is passed and
    // the area is cleared.
    showResult(m_content, plotRibbonPage(), m_validation, ApplyKind::Validation, m_tabs, m_tabLayout);
}

void MW_Validation::slot_applyValidationMethod()
{
    if (!m_step)
        return;
    // The validation this step made; in files that did not record it, the
    // root's first validation that no other step made.
    NodeBase* found = storedResult(m_step, ApplyKind::Validation);
    if (!found)
        for (NodeBase* v : rootResults(m_step, ApplyKind::Validation))
            if (!isOtherStepsResult(m_step, v)) {
                found = v;
                break;
            }
    // An existing validation ends the search here, so opening the page again does not repeat the
    // calculation.
    if (found) {
        m_validation = found;
        return;
    }
    auto* set = qobject_cast<NodeMatrixSubSet*>(m_input);
    // Without a sample set as input nothing is run, and the page opens with an empty content area.
    if (!set)
        return;
    // The converted matrix is handed over to applyModel(), which frees it. A failed run gives
    // null, after the user was told there.
    m_validation = applyModel(this, m_step, set->Convert2Matrix(), ApplyKind::Validation,
                              "MW_Validation::slot_applyValidationMethod");
}
