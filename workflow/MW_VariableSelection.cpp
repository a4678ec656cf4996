/*
 * Lets the user pick a variable selection method, set or optimise its parameters, run it and
 * correct the outcome by marking variables in a plot. The chosen method is edited as a copy in the
 * holder node, through a pane built for its type. A run, an optimisation, a recovery or a skip
 * ends with a matrix of selected columns in the step node and a marker plot on the second tab.
 * Marks and matrix can drift apart when the user edits the marks, so Next Step compares them and
 * rebuilds the matrix. Replacing a result also deletes the results of later steps.
 */
#include "workflow/MW_VariableSelection.h"

#include "base/LiteralText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

#include "batch/BatchTreatmentDlg.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModelSVC.h"
#include "nodes/models/NodeCommandModelSVR.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "nodes/workflow/Pattern_VariableSelection.h"
#include "nodes/workflow/StepSearch.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/QwtPlotEx.h"
#include "results/MdiChildVarSelectMatrixPlot.h"
#include "ribbon/RibbonPage.h"
#include "varsel/VarSelectBaseWidget.h"
#include "varsel/VarSelectPaneRegistry.h"

using namespace KVB::Interfaces;

namespace {

// Number of this workflow step. A project whose current step is greater has gone past this page,
// so a new selection would invalidate later results.
constexpr int kStep = 5;

QPushButton* stepButton(const QString& text, const char* icon, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(QIcon(QStringLiteral(":/res/") + QLatin1String(icon)), text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

int currentStepOf(const Pattern_VariableSelection* node)
{
    const Pattern_NodeProjectInfo* info = node ? node->getProjectInfoNode() : nullptr;
    // Without project information the answer is 0, which counts as not being past this step.
    return info ? info->getCurrentStep() : 0;
}

} // namespace

MW_VariableSelection::MW_VariableSelection(Qtitan::RibbonPage* plotPage, Pattern_VariableSelection* node,
                                           QWidget* parent)
    : MainWindowChild(plotPage, node, parent), m_node(qobject_cast<Pattern_VariableSelection*>(node))
{
    if (m_node) {
        m_data = m_node->getDataNodeMatrix();
        m_methodList = m_node->getMethodList();
        m_holder = m_node->getMethodHolder();
        m_optimized = m_node->getOptimizedParameters();
        // Drops the command of an earlier page; changedWidget() sets the new one once the combo is
        // filled.
        m_node->setCurrentCommand(nullptr);
    }

    // The method area: the method chooser above the method's pane.
    auto* methodArea = new QWidget(this);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    m_methodLabel = new QLabel(tr("Variable Selection Method"), methodArea);
    m_methodLabel->setObjectName(QStringLiteral("methodLabel"));
    m_methodCombo = new QComboBox(methodArea);
    m_methodCombo->setObjectName(QStringLiteral("methodCombo"));
    m_methodCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    top->addWidget(m_methodLabel);
    top->addWidget(m_methodCombo);
    top->addStretch(1);
    m_paneContainer = new QWidget(methodArea);
    m_paneContainer->setObjectName(QStringLiteral("paneContainer"));
    auto* area = new QVBoxLayout(methodArea);
    area->addLayout(top);
    area->addWidget(m_paneContainer, 1);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("stepTabs"));
    // The method panes are tall: they scroll rather than stretch the main
    // window past the screen.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("methodScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The pane follows the width of the scroll area, and scroll bars appear only when its minimum
    // size does not fit.
    scroll->setWidgetResizable(true);
    scroll->setWidget(methodArea);
    m_tabs->addTab(scroll, QIcon(QStringLiteral(":/res/paramSetting.png")), tr("ParameterSetting"));

    m_optimizeBtn = stepButton(tr("Optimize Parameter"), "optimize.png", "optimizeButton", this);
    m_recoverBtn = stepButton(tr("Recover Parameter"), "recover.png", "recoverButton", this);
    m_applyBtn = stepButton(tr("Variable Selection"), "calculation.png", "variableSelectionButton", this);
    m_skipBtn = stepButton(tr("Skip Variable Selection"), "nodone.png", "skipButton", this);
    m_prevBtn = stepButton(tr("Pre Step"), "previous.png", "previousStep", this);
    m_nextBtn = stepButton(tr("Next Step"), "next.png", "nextStep", this);
    m_recoverBtn->setEnabled(false);
    m_nextBtn->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {m_optimizeBtn, m_recoverBtn, m_applyBtn, m_skipBtn, m_prevBtn, m_nextBtn})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);
    const bool readOnly = isValidationPredictionProject();
    if (readOnly)
        for (QPushButton* b : {m_optimizeBtn, m_recoverBtn, m_applyBtn, m_skipBtn, m_prevBtn, m_nextBtn})
            b->setEnabled(false);

    // Connected before the combo is filled, so adding the first method moves the index from -1 to
    // 0 and builds its pane. The slots run in the order of connection: the command is switched
    // first, then the buttons are updated.
    connect(m_methodCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MW_VariableSelection::changedWidget);
    connect(m_methodCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MW_VariableSelection::slot_isDisableRecoverOptimizeBtn);
    connect(m_optimizeBtn, &QPushButton::clicked, this, &MW_VariableSelection::slot_OptimizeParameter);
    connect(m_recoverBtn, &QPushButton::clicked, this, &MW_VariableSelection::slot_RecoverParameter);
    connect(m_applyBtn, &QPushButton::clicked, this, &MW_VariableSelection::slot_applyVarSelectMethod);
    connect(m_skipBtn, &QPushButton::clicked, this, &MW_VariableSelection::slot_SkipVarSelectMethod);
    connect(m_nextBtn, &QPushButton::clicked, this, &MW_VariableSelection::slot_NextPageBtn_clicked);
    connect(m_prevBtn, &QPushButton::clicked, this, &MW_VariableSelection::slot_PrePageBtn_clicked);
    connect(m_tabs, &QTabWidget::currentChanged, this, &MW_VariableSelection::slot_tab_changed, Qt::DirectConnection);

    m_methodCombo->clear();
    if (m_methodList)
        for (NodeBase* method : m_methodList->GetChildren())
            m_methodCombo->addItem(method->GetName());
    // With at most one method there is nothing to choose, so the chooser is hidden and the
    // method's name goes into the tab title.
    if (m_methodCombo->count() <= 1) {
        m_methodCombo->setVisible(false);
        m_methodLabel->setVisible(false);
        m_tabs->setTabText(0, tr("ParameterSetting") + QLatin1Char('(')
                                  + LiteralText::escaped(m_methodCombo->currentText()) + QLatin1Char(')'));
    }
    // A project kind without y has nothing the search could judge by.
    if (!projectHasY()) {
        m_optimizeBtn->setEnabled(false);
        m_optimizeBtn->setToolTip(tr("A project without Y values has no prediction error to optimise."));
    }

    // A selection stored in the project is shown again from its column GUIDs, without a new run.
    if (NodeMatrix* selected = varSelectedMatrix())
        showSelection(selected->getColGUIDs());
    // Called directly because no tab change is signalled when the page opens on the parameter tab;
    // it sets the first state of the ribbon page.
    slot_tab_changed();
}

MW_VariableSelection::~MW_VariableSelection()
{
    // The window goes with the page; its node stays in the project.
    disconnect(m_tabs, nullptr, this, nullptr);
    // With the tab signal disconnected, removing the result tab no longer calls slot_tab_changed()
    // on a page being destroyed.
    removeResultTab();
    deletePane();
}

NodeCommandVarSel* MW_VariableSelection::currentCommand() const
{
    return qobject_cast<NodeCommandVarSel*>(m_current.data());
}

NodeMatrix* MW_VariableSelection::varSelectedMatrix() const
{
    return m_node ? qobject_cast<NodeMatrix*>(m_node->getVarSelectedMatrix()) : nullptr;
}

NodeMatrixSubSetPlot* MW_VariableSelection::markerPlot() const
{
    return m_node ? qobject_cast<NodeMatrixSubSetPlot*>(m_node->getMarkerPlot()) : nullptr;
}

bool MW_VariableSelection::hasResult() const
{
    // A result counts only with all three parts present: the second tab, its plot window and the
    // matrix. The slots use this to decide whether there is something to replace and to ask about.
    return m_tabs->count() > 1 && m_resultPlot && varSelectedMatrix();
}

bool MW_VariableSelection::projectHasY() const
{
    const Pattern_NodeProjectInfo* info = m_node ? m_node->getProjectInfoNode() : nullptr;
    // Without project information y is assumed, so that optimising is not blocked.
    if (!info)
        return true;
    return StepSearch::judgesByY(info->getUserSelectedModelingType());
}

// ---------------------------------------------------------------- the pane

void MW_VariableSelection::deletePane()
{
    // The pane goes before the layout that held it. The layout has to go too, since the container
    // accepts a new one only when it has none.
    delete m_pane;
    m_pane = nullptr;
    if (m_paneContainer)
        delete m_paneContainer->layout();
}

void MW_VariableSelection::buildPane()
{
    deletePane();
    if (!m_current)
        return;
    // The registry picks the pane class for the command. The pane is created without a parent and
    // gets one when its layout is set on the container.
    m_pane = VarSelectPaneRegistry::instance().create(m_current, m_holder, m_data, nullptr);
    if (!m_pane)
        return;
    connect(m_pane, &VarSelectBaseWidget::fixedParaChanged, this, &MW_VariableSelection::doWhenFixedParaChanged,
            Qt::UniqueConnection);
    // Done for each newly built pane: slot_applyVarSelectMethod() later asks isOtherParaChanged()
    // to decide between a full run and a mere reselection.
    m_pane->saveOtherPara();
    auto* layout = new QHBoxLayout;
    if (m_pane->layout())
        m_pane->layout()->setContentsMargins(0, 0, 0, 0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pane);
    m_paneContainer->setLayout(layout);
    if (isValidationPredictionProject())
        m_pane->setEnabled(false);
}

void MW_VariableSelection::refreshWidget()
{
    buildPane();
}

// Switches the method in a fixed order: pane values into the current command, that command back
// into the method list, then a fresh clone of the chosen entry into the holder. Thus settings
// edited for one method are still there when the user switches away and returns.
void MW_VariableSelection::changedWidget()
{
    if (!m_node || !m_methodList || !m_holder)
        return;
    const int index = m_methodCombo->currentIndex();
    if (index < 0 || index >= m_methodList->GetChildren().size()) {
        deletePane();
        m_current = nullptr;
        m_node->setCurrentCommand(nullptr);
        return;
    }
    // Must come before the command is copied to the list below, or the last edits in the pane
    // would be lost.
    if (m_current && m_pane)
        m_pane->setParaToCommand();
    // The list keeps the last settings of every method chosen.
    const QList<NodeBase*> held = m_holder->GetChildren();
    for (NodeBase* c : held) {
        // The entry to save into is found by node type, while the newly chosen method is found by
        // its displayed name.
        if (NodeBase* entry = m_methodList->GetSubNode(c->GetNodeType(), false))
            entry->CloneFrom(c);
        // The loop runs over a copy of the child list because this call changes the holder's own
        // list.
        m_holder->RemoveChildNode(c);
    }
    m_current = nullptr;
    for (NodeBase* method : m_methodList->GetChildren()) {
        if (method->GetName() != m_methodCombo->currentText())
            continue;
        // The pane edits a clone, so the list entry keeps its values until the next method change
        // writes them back.
        if (NodeBase* copy = method->Clone()) {
            m_holder->PushBackChildNode(copy);
            m_current = copy;
        }
        break;
    }
    m_node->setCurrentCommand(m_current);
    if (m_current)
        buildPane();
    else
        deletePane();
}

void MW_VariableSelection::slot_isDisableRecoverOptimizeBtn()
{
    if (!m_methodList || m_methodCombo->currentIndex() >= m_methodList->GetChildren().size())
        return;
    // A method counts as optimised when the step's optimised parameters hold a node of the same
    // name. Recovering is offered only then.
    bool optimised = false;
    if (m_optimized)
        for (NodeBase* c : m_optimized->GetChildren())
            if (c->GetName() == m_methodCombo->currentText())
                optimised = true;
    if (optimised) {
        m_recoverBtn->setEnabled(true);
    } else {
        // Optimising needs y to judge by, so the button follows the project kind.
        m_optimizeBtn->setEnabled(projectHasY());
        m_recoverBtn->setEnabled(false);
    }
    // Comes last so that it overrides whatever was enabled above.
    if (isValidationPredictionProject()) {
        m_optimizeBtn->setEnabled(false);
        m_recoverBtn->setEnabled(false);
    }
}

// ---------------------------------------------------------------- result

void MW_VariableSelection::removeResultTab()
{
    // Forgotten first: taking the tab away changes the current tab.
    MdiChildVarSelectMatrixPlot* window = m_resultPlot;
    m_resultPlot = nullptr;
    // The ribbon groups are hidden while the window still exists; after the deletion below there
    // would be nothing to hide them through.
    if (window)
        showPlotToolBar(window, false);
    // The parameter tab at index 0 always stays; the result tab sits behind it.
    while (m_tabs->count() > 1)
        m_tabs->removeTab(1);
    // QTabWidget::removeTab() takes the page out without deleting it, so the window is deleted
    // here.
    delete window;
}

void MW_VariableSelection::clearResult()
{
    // The window shows the node's marker plot, so it is removed before the node clears its
    // outputs.
    removeResultTab();
    if (m_node)
        m_node->clearOutputs();
}

// Replaces the result tab with a new plot that marks the given columns. It does not make the
// matrix of selected columns: callers either have one already or call makeMatrixFromMarks()
// afterwards.
void MW_VariableSelection::showSelection(const QStringList& colGUIDs)
{
    if (!m_node)
        return;
    // The window of a former marker plot goes before its node does.
    removeResultTab();
    NodeMatrixSubSetPlot* plot = m_node->newMarkerPlot(tr("Pretreated Spectra with Variable Selection Maker"));
    if (!plot)
        return;
    m_node->fileMarkerPlot(plot, colGUIDs);
    if (m_tabs->count() < 2) {
        m_resultPlot = new MdiChildVarSelectMatrixPlot(plot);
        // The ribbon groups must exist before the tab is made current, because that change calls
        // slot_tab_changed(), which shows them.
        m_resultPlot->createRibbonGroups(plotRibbonPage());
        m_tabs->addTab(m_resultPlot, plot->GetIcon(), tr("Result Plot"));
        m_tabs->setCurrentIndex(1);
    }
    QStringList marks = colGUIDs;
    plot->markThisSlot(marks, false);
}

// Builds the matrix from the marks in the plot, not from the command, so the marks have to be set
// first.
void MW_VariableSelection::makeMatrixFromMarks()
{
    NodeMatrixSubSetPlot* plot = markerPlot();
    if (!m_node || !plot)
        return;
    m_node->makeVarSelectedMatrix(plot->getMarkedGUIDs());
}

void MW_VariableSelection::enableNext()
{
    // In a validation or prediction project the button stays disabled whatever was calculated.
    m_nextBtn->setEnabled(!isValidationPredictionProject());
}

// ---------------------------------------------------------------- messages

bool MW_VariableSelection::askYesCancel(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, tr("Warning"), text, QMessageBox::Yes | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::NoButton);
    // Escape or closing the box counts as Cancel, so only a click on Yes lets the callers delete
    // results.
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Yes;
}

void MW_VariableSelection::warn(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, tr("Warning"), text, QMessageBox::Ok);
    box.exec();
}

// Code -3 is passed over silently too. Other failures, such as the starting value -1 without a
// cancel, are shown with the reason the run gave.
void MW_VariableSelection::reportFailedRun(int code, int dialogResult, const QString& reason)
{
    // A cancelled run ends silently; the runner has told about data that do
    // not fit (-2) and memory (-4) itself.
    if (code == 0 || dialogResult == QDialog::Rejected || code == -2 || code == -4 || code == -3)
        return;
    BatchRunnerBase::showFailure(QMessageBox::Warning, tr("Warning!"), tr("Calculation Failed"), reason);
}

// ---------------------------------------------------------------- actions

void MW_VariableSelection::slot_applyVarSelectMethod()
{
    // Works in two ways: a quick reselection from the stored result, or a full run in the
    // background dialog. In a full run the former result and the later steps are touched only
    // after success.
    NodeCommandVarSel* command = currentCommand();
    if (!command || !m_node || !m_data)
        return;
    // Only the fixed values changed: select again from the stored result.
    if (m_pane && !m_pane->isOtherParaChanged() && hasResult() && command->hasResult()) {
        // This path updates the marks and shows them but leaves the matrix alone;
        // doWhenFixedParaChanged() and Next Step are the places that bring it in line.
        command->reSelectVar();
        if (NodeMatrixSubSetPlot* plot = markerPlot()) {
            QStringList marks = m_node->selectedColumnGUIDs(command);
            plot->markThisSlot(marks, false);
        }
        m_tabs->setCurrentIndex(1);
        return;
    }
    // Remembered now and used again after the run. The question comes before the calculation, so a
    // refusal costs no computing time and changes nothing.
    const bool hadResult = hasResult();
    if (hadResult && currentStepOf(m_node) > kStep && !confirmDeleteLaterSteps())
        return;
    // The command must hold the pane's values before it is cloned for the run.
    if (m_pane)
        m_pane->setParaToCommand();

    // The run works on the data alone, copied here on the GUI thread.
    std::unique_ptr<NodeMatrix> dataCopy(m_data->CloneForComputation());
    NodeMatrix* matrix = dataCopy.get();
    if (!matrix)
        return;
    QStringList yTitles;
    for (const QString& t : matrix->getY_Title())
        yTitles << t;
    auto batch = std::make_unique<NodeBatchTreatment>(QStringLiteral("VarSelected"));
    auto* runCommand = qobject_cast<NodeCommandVarSel*>(command->Clone());
    if (!runCommand)
        return;
    // The batch owns the clone from here on. Since runCommand is still read after the dialog has
    // closed, the batch has to live until the end of the method.
    batch->PushBackChildNode(runCommand);
    NodeBase* out = nullptr;
    int code = -1;
    int dialogResult = QDialog::Rejected;
    QString reason;
    {
        BatchTreatmentDlg dlg(batch.get(), &out, matrix, true, nullptr, nullptr, nullptr, nullptr, yTitles, false,
                              true, true, this);
        dialogResult = dlg.exec();
        code = dlg.result;
        reason = dlg.failureReason();
    }
    // Owns the output on each path, so it is freed unless the step node takes it.
    std::unique_ptr<NodeBase> made(out);
    if (code != 0) {
        // The former result stays as it was.
        reportFailedRun(code, dialogResult, reason);
        return;
    }
    // Runs only after a success, and before the new matrix is filed, so that clearing does not
    // remove the new result.
    if (hadResult) {
        deleteLaterSteps();
        clearResult();
    }
    // Copies the result from the run's clone into the command on the page. The pane is then
    // rebuilt from it, which also starts a new comparison for changed parameters.
    command->CloneFrom(runCommand);
    refreshWidget();
    auto* selected = qobject_cast<NodeMatrix*>(made.get());
    // The matrix is released only once the node has accepted it; if it is refused, it is deleted
    // and no result is shown.
    if (selected && m_node->takeVarSelectedMatrix(selected)) {
        made.release();
        showSelection(m_node->selectedColumnGUIDs(runCommand));
        enableNext();
    }
}

void MW_VariableSelection::slot_OptimizeParameter()
{
    NodeCommandVarSel* command = currentCommand();
    if (!command || !m_node)
        return;
    const bool hadResult = hasResult();
    if (hadResult) {
        // Only chooses the wording: optimising again if this method already has optimised
        // parameters, optimising for the first time otherwise.
        const bool again = m_optimized && m_optimized->GetSubNode(command->GetNodeType(), false);
        const QString text = again ? tr("Are you sure you want to clear the currently selected variable, "
                                        "re-optimize the parameters and select the variable?")
                                   : tr("Are you sure you want to clear the currently selected variable, "
                                        "optimize the parameters and re-select the variable?");
        if (!askYesCancel(text))
            return;
    }
    if (m_pane)
        m_pane->setParaToCommand();

    // The search reads copies the step node takes now, on the GUI thread,
    // of the data, the command and the project's model command.
    m_node->setCurrentCommand(command);
    m_node->prepareSearch();
    // Remembered because the step node is moved into the batch for the run and has to find its way
    // back.
    NodeBase* parent = m_node->GetParent();
    auto batch = std::make_unique<NodeBatchTreatment>(tr("Batch Methods Used"));
    // The step node itself acts as the batch's method here. The batch holds it only for the time
    // of the run.
    batch->PushBackChildNode(m_node);
    // The runner expects a matrix, but the search reads the copies taken by prepareSearch(), so an
    // empty one is enough.
    auto empty = std::make_unique<NodeMatrix>(QString());
    NodeBase* out = nullptr;
    int code = -1;
    int dialogResult = QDialog::Rejected;
    QString reason;
    {
        BatchTreatmentDlg dlg(batch.get(), &out, empty.get(), false, nullptr, nullptr, nullptr, nullptr,
                              QStringList(), false, true, true, this);
        dialogResult = dlg.exec();
        code = dlg.result;
        reason = dlg.failureReason();
    }
    // The output node is not needed: the optimised parameters are kept in the step node, from
    // which RecoverParameter() fetches them.
    delete out;
    // The step node goes back into the project before anything else.
    if (parent)
        parent->PushBackChildNode(m_node);
    else
        batch->takeChildNode(m_node);
    // Pairs with prepareSearch() and so runs for failed and cancelled searches as well. By now the
    // node has left the batch, which is destroyed at the end of this method and must not own the
    // node then.
    m_node->endSearch();
    if (code != 0) {
        reportFailedRun(code, dialogResult, reason);
        return;
    }
    if (hadResult) {
        clearResult();
        deleteLaterSteps();
    }
    // The order is fixed: the optimised values go into the command, the pane is rebuilt from it,
    // the selected columns are marked, and the matrix is made from those marks.
    m_node->RecoverParameter(command);
    refreshWidget();
    showSelection(m_node->selectedColumnGUIDs(command));
    makeMatrixFromMarks();
    enableNext();
    m_recoverBtn->setEnabled(!isValidationPredictionProject());
}

void MW_VariableSelection::slot_RecoverParameter()
{
    NodeCommandVarSel* command = currentCommand();
    if (!command || !m_node)
        return;
    // Without a result there is nothing to lose, so no question is asked.
    if (hasResult()) {
        if (!askYesCancel(tr("Do you want to restore the optimized parameters?")))
            return;
        clearResult();
        deleteLaterSteps();
    }
    // The same sequence as after an optimisation, only without the search: the values found
    // earlier are taken again.
    m_node->RecoverParameter(command);
    refreshWidget();
    showSelection(m_node->selectedColumnGUIDs(command));
    makeMatrixFromMarks();
    enableNext();
    m_recoverBtn->setEnabled(!isValidationPredictionProject());
}

void MW_VariableSelection::slot_SkipVarSelectMethod()
{
    // A project kind without y offers no method; taking every variable is
    // how it passes this step.
    if (!m_node || !m_data)
        return;
    if (hasResult()) {
        // The short question is used when the project stands exactly at this step; otherwise the
        // text also names the later results that will be deleted.
        const QString text = currentStepOf(m_node) == kStep
                                 ? tr("Are you sure you want to select all variables?")
                                 : tr("Are you sure you want to select all variables? If so, we will delete the "
                                      "subsequent step results.");
        if (!askYesCancel(text))
            return;
        clearResult();
        deleteLaterSteps();
    }
    // The node makes the matrix itself, so the marks are set from its columns rather than the
    // matrix from the marks. If it gives none, the page is left without a result.
    NodeMatrix* all = m_node->selectAllVariables();
    if (!all)
        return;
    showSelection(all->getColGUIDs());
    enableNext();
}

// Follows a change of the fixed values at once, without a new run. Before the first result there
// is nothing to adjust.
void MW_VariableSelection::doWhenFixedParaChanged()
{
    if (!hasResult() || !m_node)
        return;
    // This is a notice, not a question: the user cannot keep the later steps, because they rest on
    // the old selection.
    if (currentStepOf(m_node) > kStep)
        warn(tr("Parameters is changed, we will delete subsequent steps"));
    m_node->deleteVarSelectedMatrix();
    deleteLaterSteps();
    if (NodeMatrixSubSetPlot* plot = markerPlot()) {
        QStringList marks = m_node->selectedColumnGUIDs(currentCommand());
        plot->markThisSlot(marks, false);
    }
    // Uses the marks just set, and replaces the matrix deleted above.
    makeMatrixFromMarks();
}

void MW_VariableSelection::slot_PrePageBtn_clicked()
{
    emit signal_PrevOrNext_ButtonOnclicked(stepNumber() - 1);
}

// Takes the marks in the plot as the user's final word. If they name other columns than the stored
// matrix, the matrix is rebuilt before the page is left.
void MW_VariableSelection::slot_NextPageBtn_clicked()
{
    NodeMatrixSubSetPlot* plot = markerPlot();
    // Marked rows would be samples, which cannot form a variable selection.
    if (!plot || plot->getMarkKind() != 1 || plot->isMarkedRows()) {
        warn(tr("There is a need to select variables instead of samples"));
        return;
    }
    NodeMatrix* selected = varSelectedMatrix();
    if (m_resultPlot && selected && m_node) {
        // Read from the plot window's own marks, so changes made there by hand are included.
        QStringList marked;
        if (m_resultPlot->plotWidget() && m_resultPlot->plotWidget()->getProperty())
            marked = m_resultPlot->plotWidget()->getProperty()->m_markSymbols.keys();
        if (marked.size() < 2) {
            warn(tr("At least two variable needs to be selected"));
            return;
        }
        const QSet<QString> markedSet(marked.cbegin(), marked.cend());
        QStringList ordered;
        // Walks the source columns to bring the marks into matrix order and drop marks that are
        // not columns. With source a, b, c and marks c, a the list becomes a, c.
        if (NodeMatrix* source = plot->getParentMatrix())
            for (const QString& g : source->getColGUIDs())
                if (markedSet.contains(g))
                    ordered << g;
        const QStringList& have = selected->getColGUIDs();
        const QSet<QString> haveSet(have.cbegin(), have.cend());
        // Equal size and full containment together mean the same set. With a, c stored and a, b
        // marked the sizes agree, but b is missing, so the selection has changed.
        bool unchanged = ordered.size() == selected->getMatCol();
        for (const QString& g : ordered)
            unchanged = unchanged && haveSet.contains(g);
        // The ordered marks are stored in the plot node even if the user then declines the
        // recalculation.
        plot->setMarkedGUIDs(ordered);
        if (!unchanged) {
            const QString text = currentStepOf(m_node) == stepNumber()
                                     ? tr("Variable selection is changed, do you want to recalculate?")
                                     : tr("Variable selection is changed, do you want to delete subsequent steps "
                                          "and recalculate?");
            if (!askYesCancel(text))
                return;
            // The old matrix and the steps built on it go first; the new matrix is then made from
            // the ordered marks.
            m_node->deleteVarSelectedMatrix();
            deleteLaterSteps();
            m_node->makeVarSelectedMatrix(ordered);
        }
    }
    emit signal_PrevOrNext_ButtonOnclicked(stepNumber() + 1);
}

// ---------------------------------------------------------------- tabs and ribbon

void MW_VariableSelection::showPlotToolBar(MdiChildMatrixPlot* mdiPlot, bool isShow)
{
    setPlotGroupsVisible(mdiPlot, isShow);
}

void MW_VariableSelection::slot_tab_changed()
{
    Qtitan::RibbonPage* page = plotRibbonPage();
    // Covers the parameter tab at 0 and also -1, the index of an empty tab widget. The plot ribbon
    // page belongs to the result tab alone.
    if (m_tabs->currentIndex() <= 0) {
        if (page)
            page->setVisible(false);
        showPlotToolBar(m_resultPlot, false);
        return;
    }
    if (page)
        page->setVisible(true);
    showPlotToolBar(m_resultPlot, true);
    activeRibPage(page);
}

void MW_VariableSelection::showPlotTools(bool show)
{
    Qtitan::RibbonPage* page = plotRibbonPage();
    // With the parameter tab in front, the ribbon page stays hidden even when show is true.
    if (m_tabs->count() < 2 || m_tabs->currentIndex() == 0) {
        if (page)
            page->setVisible(false);
        return;
    }
    if (page)
        page->setVisible(show);
    if (m_resultPlot)
        showPlotToolBar(m_resultPlot, show);
    if (show)
        activeRibPage(page);
}

// Passes the SVM and kernel type of the project's model to the pane, so a model changed elsewhere
// is picked up when the page becomes active. Panes other than the two kinds named below are left
// alone.
void MW_VariableSelection::slot_Actived()
{
    if (!m_pane || !m_node)
        return;
    const Pattern_NodeProjectInfo* info = m_node->getProjectInfoNode();
    if (!info)
        return;
    // The MIA panes follow the SVM settings of the project's model.
    NodeBase* model = nullptr;
    if (m_pane->inherits("VarSelectWidget_MIA_SVC"))
        model = info->firstSVCCommand();
    else if (m_pane->inherits("VarSelectWidget_MIA_SVR"))
        model = info->firstSVRCommand();
    int svmType = 0;
    int kernelType = 0;
    if (auto* svc = qobject_cast<NodeCommandModelSVC*>(model)) {
        svmType = svc->getSvmParameter().svm_type;
        kernelType = svc->getSvmParameter().kernel_type;
    } else if (auto* svr = qobject_cast<NodeCommandModelSVR*>(model)) {
        svmType = svr->getSvmParameter().svm_type;
        kernelType = svr->getSvmParameter().kernel_type;
    } else {
        // No matching model command was found, so the pane keeps its present types.
        return;
    }
    // Called by name, so this code needs no pane header. The name and the two int arguments must
    // match an invokable method of the pane; a mismatch shows up at run time, not when compiling.
    QMetaObject::invokeMethod(m_pane, "setSvmAndKernelType", Q_ARG(int, svmType), Q_ARG(int, kernelType));
}
