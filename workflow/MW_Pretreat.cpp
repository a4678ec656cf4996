/*
 * Keeps two views of one pretreatment chain in step: the names in the chosen list and the command
 * nodes under m_chain, which come from the step node. Add, remove and move edit both, pairing them
 * by name, and a selection change rebuilds the parameter panel for the current command through
 * changedWidget. Compute runs a copy of the chain in a batch dialog, while skip takes the
 * calibration data as it is; both then put a matrix into the project tree and its plot on a second
 * tab. The two searches rewrite the chain instead. The panel edits a command in place, so runs
 * delete it before they start.
 */
#include "workflow/MW_Pretreat.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

#include "batch/BatchTreatmentDlg.h"
#include "batch/CommonOPAboutBatch.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeCommandPretreatNormalize.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/core/NodeText.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/plot/NodeMatrixRowSetPlot.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "nodes/workflow/Pattern_Pretreat.h"
#include "nodes/workflow/StepSearch.h"
#include "params/MethodRegistry.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "ribbon/RibbonPage.h"
#include "workflow/PretreatDefaultParametersSettingDlg.h"

using namespace KVB::Interfaces;

namespace {

QPushButton* pretreatPageButton(const QString& text, const char* icon, QWidget* parent)
{
    auto* b = new QPushButton(QIcon(QStringLiteral(":/res/") + QLatin1String(icon)), text, parent);
    // The visible text doubles as the object name that button() searches by, so the texts must
    // stay distinct and a lookup has to use the translated form.
    b->setObjectName(text);
    return b;
}

// The root of the tree a node belongs to.
NodeBase* pretreatTreeRoot(NodeBase* node)
{
    // A null argument falls straight through and comes back as null; a node without a parent is
    // its own root.
    while (node && node->GetParent())
        node = node->GetParent();
    return node;
}

// A new matrix of the calibration rows; null when the set is gone.
std::unique_ptr<NodeMatrix> pretreatCalibration(Pattern_Pretreat* node)
{
    // The cast gives null for a node of another type as well as for none, so callers need a single
    // null test. The matrix is theirs to keep or drop.
    auto* set = node ? qobject_cast<NodeMatrixSubSet*>(node->getCalibrationMatrixRowSet()) : nullptr;
    return std::unique_ptr<NodeMatrix>(set ? set->Convert2Matrix() : nullptr);
}

} // namespace

// The order of the blocks matters: selecting or reloading list items runs slots, and these use the
// buttons, the panel container and m_common, so all of them must exist before the content is
// filled in.
MW_Pretreat::MW_Pretreat(Qtitan::RibbonPage* plotPage, Pattern_Pretreat* node, QWidget* parent)
    : MainWindowChild(plotPage, node, parent), m_node(node)
{
    if (m_node) {
        // The step keeps its output by GUID, so a result that already exists is found again
        // through the tree. m_pretreated is null when the lookup yields no matrix.
        m_pretreated = qobject_cast<NodeMatrix*>(m_node->FindNodeInWholeTree(m_node->getPretreatedMatrixGUID()));
        m_availableSet = m_node->getAvailableMethods();
        m_chain = m_node->getUserSelectedBatch();
        connect(this, &MW_Pretreat::signal_UserSelected_Batch_Changed, m_node,
                &Pattern_Pretreat::slot_UserSelected_Batch_Changed);
    }

    // Widgets.
    m_tabs = new QTabWidget(this);
    auto* settings = new QWidget;
    m_available = new QListWidget;
    m_available->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_chosen = new QListWidget;
    m_availableBox = new QGroupBox(tr("Available Method"));
    m_availableBox->setFixedWidth(200);
    m_chosenBox = new QGroupBox(tr("Selected Method"));
    m_panelHost = new QWidget;
    m_panelHost->hide();

    m_add = pretreatPageButton(tr("Add"), "add_Btn.png", this);
    m_remove = pretreatPageButton(tr("Remove"), "delete_Btn.png", this);
    m_up = pretreatPageButton(tr("Move up"), "up_arrow.png", this);
    m_down = pretreatPageButton(tr("Move down"), "down_arrow.png", this);
    m_defaults = pretreatPageButton(tr("Default Parameter Set"), "defPara_Btn.png", this);
    m_modelParms = pretreatPageButton(tr("Model Parameter Set"), "parameters.png", this);
    m_recommend = pretreatPageButton(tr("Recommend Method"), "recommend.png", this);
    m_optimize = pretreatPageButton(tr("Optimize Parameter"), "optimize.png", this);
    m_recoverMethod = pretreatPageButton(tr("Recover Method"), "recover.png", this);
    m_recoverParameter = pretreatPageButton(tr("Recover Parameter"), "recover.png", this);
    m_compute = pretreatPageButton(tr("Compute Pretreat"), "calculation.png", this);
    m_skip = pretreatPageButton(tr("Skip Pretreat"), "nodone.png", this);
    m_prev = pretreatPageButton(tr("Pre Step"), "previous.png", this);
    m_next = pretreatPageButton(tr("Next Step"), "next.png", this);
    // These wait for a rule or a finished run to enable them. Skip and Pre Step are usable from
    // the start unless the project is locked below.
    for (QPushButton* b : {m_add, m_remove, m_up, m_down, m_recommend, m_optimize, m_recoverMethod,
                           m_recoverParameter, m_compute, m_next})
        b->setEnabled(false);
    if (!hasY()) {
        const QString why = tr("A PCA model has no y to judge pretreatments by.");
        m_recommend->setToolTip(why);
        m_optimize->setToolTip(why);
    }

    // "Available Method": the list, then the two parameter buttons.
    auto* availableLayout = new QVBoxLayout(m_availableBox);
    availableLayout->addWidget(m_available);
    availableLayout->addWidget(m_defaults);
    availableLayout->addWidget(m_modelParms);

    // "Selected Method": the button column beside the chosen list.
    auto* buttonColumn = new QVBoxLayout;
    for (QPushButton* b : {m_add, m_remove, m_up, m_down})
        buttonColumn->addWidget(b);
    buttonColumn->addSpacing(20);
    for (QPushButton* b : {m_recommend, m_recoverMethod, m_optimize, m_recoverParameter})
        buttonColumn->addWidget(b);
    buttonColumn->addStretch();
    auto* chosenLayout = new QHBoxLayout(m_chosenBox);
    chosenLayout->addLayout(buttonColumn);
    chosenLayout->addWidget(m_chosen);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(m_chosenBox);
    right->addWidget(m_panelHost, 1);
    auto* row = new QHBoxLayout(settings);
    row->addWidget(m_availableBox);
    row->addLayout(right, 1);
    m_tabs->addTab(settings, QIcon(QStringLiteral(":/res/paramSetting.png")), tr("ParameterSetting"));

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    for (QPushButton* b : {m_compute, m_skip, m_prev, m_next})
        bottom->addWidget(b);
    auto* page = new QVBoxLayout(this);
    page->addWidget(m_tabs, 1);
    page->addLayout(bottom);

    // Connections.
    connectChosenSelection(true);
    connect(m_available, &QListWidget::itemClicked, this, &MW_Pretreat::slot_isDisableAddBtn);
    connect(m_available, &QListWidget::itemSelectionChanged, this, &MW_Pretreat::slot_isItemMutex);
    // A direct connection makes the ribbon follow before the call that switched the tab returns.
    connect(m_tabs, &QTabWidget::currentChanged, this, &MW_Pretreat::slot_tab_changed, Qt::DirectConnection);
    connect(m_add, &QPushButton::clicked, this, &MW_Pretreat::slotAddItem);
    connect(m_remove, &QPushButton::clicked, this, &MW_Pretreat::slotRemove);
    connect(m_up, &QPushButton::clicked, this, &MW_Pretreat::slotMoveUp);
    connect(m_down, &QPushButton::clicked, this, &MW_Pretreat::slotMoveDn);
    connect(m_defaults, &QPushButton::clicked, this, &MW_Pretreat::slot_btn_DefaultParameter_onclicked);
    connect(m_modelParms, &QPushButton::clicked, this, &MW_Pretreat::slot_btn_ModelParameter_onclicked);
    connect(m_recommend, &QPushButton::clicked, this, &MW_Pretreat::slot_RecommendMethod);
    connect(m_optimize, &QPushButton::clicked, this, &MW_Pretreat::slot_OptimizeParameter);
    connect(m_recoverMethod, &QPushButton::clicked, this, &MW_Pretreat::slot_RecoverMethod);
    connect(m_recoverParameter, &QPushButton::clicked, this, &MW_Pretreat::slot_RecoverParameter);
    connect(m_compute, &QPushButton::clicked, this, &MW_Pretreat::slot_applyPretreatMethod);
    connect(m_skip, &QPushButton::clicked, this, &MW_Pretreat::slot_SkipPretreatMethod);
    connect(m_prev, &QPushButton::clicked, this, &MW_Pretreat::slot_PrePageBtn_clicked);
    connect(m_next, &QPushButton::clicked, this, &MW_Pretreat::slot_NextPageBtn_clicked);

    // Content.
    m_common = new CommonOPAboutBatch(nullptr);
    if (m_availableSet)
        for (const NodeBase* c : m_availableSet->GetChildren())
            m_available->addItem(c->GetName());
    // Selecting the first method already fires slot_isItemMutex; the Add button gets its state
    // later, from reloadChosenList.
    if (m_available->count() > 0)
        m_available->item(0)->setSelected(true);
    // Must precede reloadChosenList: with m_locked set, enableByRule refuses, whereas a chain that
    // already holds methods would otherwise enable Compute again.
    if (isValidationPredictionProject())
        lockForValidationProject();
    reloadChosenList();
    if (m_pretreated) {
        makeResultPlot(m_pretreated);
        addResultTab();
    }
}

MW_Pretreat::~MW_Pretreat()
{
    // The panel goes first, while the helper that built it still exists.
    delete m_panel;
    m_panel = nullptr;
    delete m_common;
}

QPushButton* MW_Pretreat::button(const QString& text) const
{
    return findChild<QPushButton*>(text);
}

bool MW_Pretreat::hasY() const
{
    // A missing step or project info counts as having no y, which keeps both searches disabled.
    const Pattern_NodeProjectInfo* info = m_node ? m_node->getProjectInfoNode() : nullptr;
    return info && StepSearch::judgesByY(info->getUserSelectedModelingType());
}

void MW_Pretreat::lockForValidationProject()
{
    // The flag is what lasts: list events keep calling enableByRule after this loop, and without
    // the flag they would enable the buttons again. The two parameter buttons are not part of the
    // lock.
    m_locked = true;
    for (QPushButton* b : {m_add, m_remove, m_up, m_down, m_recommend, m_optimize, m_recoverMethod,
                           m_recoverParameter, m_compute, m_skip, m_prev, m_next})
        b->setEnabled(false);
}

// Every rule enables through here: in a validation or prediction project
// nothing becomes enabled, and without a y the searches stay disabled.
void MW_Pretreat::enableByRule(QPushButton* b, bool on)
{
    // For a PCA project, asking to enable m_optimize still gives a disabled button because hasY()
    // is false, while the same request for m_compute succeeds.
    const bool search = b == m_recommend || b == m_optimize;
    b->setEnabled(on && !m_locked && (!search || hasY()));
}

void MW_Pretreat::connectChosenSelection(bool on)
{
    // Both slots are switched as a pair, so that list edits made while they are off do not rebuild
    // the panel for each passing selection. Calls have to alternate: connecting twice would run
    // each slot twice per change.
    if (on) {
        connect(m_chosen, &QListWidget::itemSelectionChanged, this, &MW_Pretreat::changedWidget);
        connect(m_chosen, &QListWidget::itemSelectionChanged, this, &MW_Pretreat::slot_isDisableMoveUpMoveDownBtn);
    } else {
        disconnect(m_chosen, &QListWidget::itemSelectionChanged, this, &MW_Pretreat::changedWidget);
        disconnect(m_chosen, &QListWidget::itemSelectionChanged, this, &MW_Pretreat::slot_isDisableMoveUpMoveDownBtn);
    }
}

NodeBase* MW_Pretreat::chosenCommand(const QString& name) const
{
    if (!m_chain)
        return nullptr;
    // Returns the first match, so a name occurring twice in the chain would only ever reach the
    // earlier command.
    for (NodeBase* c : m_chain->GetChildren())
        if (c->GetName() == name)
            return c;
    return nullptr;
}

void MW_Pretreat::reloadChosenList()
{
    // Read before the list is cleared, since clear() destroys the items.
    const QString remembered = m_chosen->currentItem() ? m_chosen->currentItem()->text() : QString();
    m_chosen->clearSelection();
    connectChosenSelection(false);
    m_chosen->clear();
    if (m_chain)
        for (const NodeBase* c : m_chain->GetChildren())
            m_chosen->addItem(c->GetName());
    connectChosenSelection(true);
    // A chain with at least one method can be optimised and computed even when no row is current.
    if (m_chosen->count() > 0) {
        enableByRule(m_optimize, true);
        enableByRule(m_compute, true);
    } else {
        enableByRule(m_add, true);
        enableByRule(m_remove, false);
        enableByRule(m_optimize, false);
        enableByRule(m_compute, false);
    }
    // The former selection survives only if its name is now in the first row. If B was current and
    // the list reloads as A, B, nothing is selected. The slots are connected again by now, so
    // selecting row 0 also builds that method's panel.
    if (!remembered.isEmpty() && m_chosen->count() > 0 && m_chosen->item(0)->text() == remembered) {
        m_chosen->setCurrentRow(0);
        enableByRule(m_remove, true);
    } else {
        m_chosen->setCurrentRow(-1);
        enableByRule(m_remove, false);
    }
    // These two settle Add, Remove and the move buttons from the final lists, replacing the
    // provisional states set above.
    slot_isDisableAddBtn();
    slot_isDisableMoveUpMoveDownBtn();
}

void MW_Pretreat::slot_isDisableAddBtn()
{
    const QList<QListWidgetItem*> selected = m_available->selectedItems();
    // Add needs exactly one selected method that is not yet in the chain. Keeping names unique
    // there matters because chosenCommand finds commands by name.
    bool on = selected.size() == 1;
    if (on)
        on = m_chosen->findItems(selected.first()->text(), Qt::MatchExactly).isEmpty();
    enableByRule(m_add, on);
}

void MW_Pretreat::slot_isDisableMoveUpMoveDownBtn()
{
    const int n = m_chosen->count();
    // Without a current item the row counts as -1, which disables all three buttons in both
    // branches below.
    const int r = m_chosen->currentItem() ? m_chosen->currentRow() : -1;
    if (n >= 2) {
        if (r < 0) {
            enableByRule(m_up, false);
            enableByRule(m_down, false);
            enableByRule(m_remove, false);
            return;
        }
        // With three methods, row 0 allows only down (0 < 2), row 1 allows both, and row 2 allows
        // only up, since 2 < 2 is false.
        enableByRule(m_up, r > 0);
        enableByRule(m_down, r < n - 1);
        enableByRule(m_remove, true);
    } else {
        enableByRule(m_up, false);
        enableByRule(m_down, false);
        enableByRule(m_remove, r >= 0);
    }
}

void MW_Pretreat::slotAddItem()
{
    const QList<QListWidgetItem*> selected = m_available->selectedItems();
    if (selected.size() != 1 || !m_availableSet || !m_chain)
        return;
    const QString name = selected.first()->text();
    m_chosen->addItem(name);
    enableByRule(m_remove, true);
    enableByRule(m_optimize, true);
    enableByRule(m_compute, true);
    for (const NodeBase* c : m_availableSet->GetChildren()) {
        if (c->GetName() != name)
            continue;
        // The chain gets its own clone, and the original node stays in the available set to be
        // offered again.
        if (NodeBase* copy = c->Clone()) {
            m_chain->PushBackChildNode(copy);
            emit signal_UserSelected_Batch_Changed();
        }
        break;
    }
    // Selected only after the clone is in the chain: the selection change runs changedWidget,
    // which looks the command up by name and would show no panel if it were not there yet.
    m_chosen->setCurrentRow(m_chosen->count() - 1);
    slot_isDisableAddBtn();
}

void MW_Pretreat::slotRemove()
{
    QListWidgetItem* item = m_chosen->currentItem();
    if (!item)
        return;
    if (NodeBase* c = chosenCommand(item->text())) {
        m_chain->RemoveChildNode(c);
        emit signal_UserSelected_Batch_Changed();
    }
    // takeItem only detaches the item from the list, so it has to be deleted here.
    delete m_chosen->takeItem(m_chosen->row(item));
    if (m_chosen->count() == 0) {
        enableByRule(m_remove, false);
        enableByRule(m_optimize, false);
        enableByRule(m_compute, false);
    }
    slot_isDisableAddBtn();
    slot_isDisableMoveUpMoveDownBtn();
}

void MW_Pretreat::slotMoveUp()
{
    const int r = m_chosen->currentRow();
    if (r <= 0 || !m_chain)
        return;
    const QString name = m_chosen->item(r)->text();
    // Both commands are looked up while rows r and r - 1 still carry their names. With A, B, C and
    // row 2, C is moved before B, giving A, C, B in the list and in the chain.
    NodeBase* moved = chosenCommand(name);
    NodeBase* before = chosenCommand(m_chosen->item(r - 1)->text());
    // Taking the item out makes a neighbour current for a moment; with the slots off, no panel is
    // built for it. Setting the row after reconnecting then reports the moved method.
    connectChosenSelection(false);
    QListWidgetItem* item = m_chosen->takeItem(r);
    m_chosen->insertItem(r - 1, item);
    connectChosenSelection(true);
    m_chosen->setCurrentRow(r - 1);
    if (moved && before) {
        // Taken out rather than removed as in slotRemove, because the same node goes straight back
        // in with its parameters.
        m_chain->takeChildNode(moved);
        m_chain->InsertChildBeforeNote(moved, before);
    }
    slot_isDisableMoveUpMoveDownBtn();
}

void MW_Pretreat::slotMoveDn()
{
    const int r = m_chosen->currentRow();
    if (r < 0 || r >= m_chosen->count() - 1 || !m_chain)
        return;
    const QString name = m_chosen->item(r)->text();
    // The mirror of slotMoveUp: with A, B, C and row 0, A is put back after B, giving B, A, C. The
    // last row was refused above, so row r + 1 exists.
    NodeBase* moved = chosenCommand(name);
    NodeBase* after = chosenCommand(m_chosen->item(r + 1)->text());
    connectChosenSelection(false);
    QListWidgetItem* item = m_chosen->takeItem(r);
    m_chosen->insertItem(r + 1, item);
    connectChosenSelection(true);
    m_chosen->setCurrentRow(r + 1);
    if (moved && after) {
        m_chain->takeChildNode(moved);
        m_chain->InsertChildAfterNote(moved, after);
    }
    slot_isDisableMoveUpMoveDownBtn();
}

void MW_Pretreat::dropParameterPanel()
{
    delete m_panel;
    m_panel = nullptr;
    // A widget can hold only one layout, so the old one must go before changedWidget can install
    // the next. Both pointers are nulled, which makes repeated calls harmless.
    delete m_panelLayout;
    m_panelLayout = nullptr;
    m_panelHost->hide();
}

void MW_Pretreat::changedWidget()
{
    QListWidgetItem* item = m_chosen->currentItem();
    if (m_chosen->count() == 0 || !item) {
        dropParameterPanel();
        enableByRule(m_optimize, false);
        enableByRule(m_compute, false);
        return;
    }
    // Looked up afresh on each change, since a reload or a search may have put other command nodes
    // into the chain under the same names.
    NodeBase* command = chosenCommand(item->text());
    dropParameterPanel();
    if (!command)
        return;
    m_panel = m_common->createParaWidget(command);
    m_panelLayout = new QHBoxLayout(m_panelHost);
    m_panelLayout->setContentsMargins(0, 0, 0, 0);
    // A command may have no parameter widget; the container is then shown empty and the method can
    // still be computed.
    if (m_panel)
        m_panelLayout->addWidget(m_panel);
    enableByRule(m_optimize, true);
    enableByRule(m_compute, true);
    m_panelHost->show();
}

void MW_Pretreat::slot_isItemMutex()
{
    enableByRule(m_recommend, m_available->selectedItems().size() > 1);
    // The names are taken from temporary commands, so the comparison follows whatever name those
    // classes give themselves.
    const QString normalize = NodeCommandPretreatNormalize(nullptr).GetName();
    const QString snv = NodeCommandPretreatSNV(nullptr).GetName();
    const QList<QListWidgetItem*> n = m_available->findItems(normalize, Qt::MatchFixedString);
    const QList<QListWidgetItem*> s = m_available->findItems(snv, Qt::MatchFixedString);
    if (n.size() == 1 && s.size() == 1 && n.first()->isSelected() && s.first()->isSelected()) {
        // Deselecting fires this slot again before the warning appears. With just these two
        // selected, the outer pass enabled Recommend for a count of 2, and the nested pass sees 1
        // and disables it. The nested pass finds no conflict, so the warning is shown once.
        s.first()->setSelected(false);
        QMessageBox::warning(nullptr, tr("Warning"),
                             tr("Normalization and standard normal variables can only choose one at most"),
                             QMessageBox::Ok);
    }
}

void MW_Pretreat::slot_tab_changed(int index)
{
    if (!plotRibbonPage())
        return;
    // Tab 0 holds the settings and tab 1 the result plot, so the plot ribbon page is shown only
    // with the latter.
    if (index == 0) {
        plotRibbonPage()->setVisible(false);
    } else if (index == 1) {
        plotRibbonPage()->setVisible(true);
        activeRibPage(plotRibbonPage());
    }
}

void MW_Pretreat::showPlotTools(bool show)
{
    Qtitan::RibbonPage* page = plotRibbonPage();
    if (!page)
        return;
    // Plot tools stay hidden without a result plot or while the settings tab is in front, even
    // when show is true.
    if (m_tabs->count() < 2 || m_tabs->currentIndex() == 0 || !m_plot) {
        page->setVisible(false);
        return;
    }
    page->setVisible(show);
    setPlotGroupsVisible(m_plot, show);
    if (show)
        activeRibPage(page);
}

void MW_Pretreat::slot_PrePageBtn_clicked()
{
    emit signal_PrevOrNext_ButtonOnclicked(stepNumber() - 1);
}

void MW_Pretreat::slot_NextPageBtn_clicked()
{
    emit signal_PrevOrNext_ButtonOnclicked(stepNumber() + 1);
}

void MW_Pretreat::slot_RecoverMethod()
{
    if (!m_node)
        return;
    if (m_node->RecoverMethod())
        emit signal_UserSelected_Batch_Changed();
    reloadChosenList();
    // The chain may now differ from the one behind the existing matrix, so Next waits for a new
    // compute or skip.
    m_next->setEnabled(false);
    changedWidget();
}

void MW_Pretreat::slot_RecoverParameter()
{
    if (!m_node)
        return;
    m_node->RecoverParameter();
    reloadChosenList();
    m_next->setEnabled(false);
    changedWidget();
}

int MW_Pretreat::runSearch(int mode, const QStringList& candidates)
{
    // Callers take 0 as success; -1 means that no run took place or that none reported a result.
    if (!m_node)
        return -1;
    // The parameter panel edits a command of the chain: gone during the run.
    delete m_panel;
    m_panel = nullptr;
    // The step node is lent to a temporary batch for the run, so its parent is remembered to give
    // it back.
    NodeBase* formerParent = m_node->GetParent();
    const int formerIndex = formerParent ? formerParent->GetChildren().indexOf(m_node) : -1;
    Q_UNUSED(formerIndex)
    m_node->setSearchMode(mode);
    if (mode == Pattern_Pretreat::RecommendMethods)
        m_node->setSearchCandidates(candidates);
    // The search reads copies the step node takes now, on the GUI thread,
    // of the calibration set, the methods and the project's model command.
    m_node->prepareSearch();
    auto batch = std::make_unique<NodeBatchTreatment>(QStringLiteral("Batch Methods Used"));
    batch->PushBackChildNode(m_node);
    // The search works from the copies prepared above, so the dialog is given an empty matrix as
    // its input.
    NodeMatrix empty{QString()};
    NodeBase* out = nullptr;
    int code = -1;
    {
        // The inner scope destroys the dialog before the output is deleted and the step node is
        // moved back.
        BatchTreatmentDlg dlg(batch.get(), &out, &empty, false, nullptr, nullptr, nullptr, nullptr, QStringList(),
                              false, true, true, this);
        dlg.exec();
        code = dlg.result;
    }
    // What a search finds is kept by the step node and fetched with RecoverMethod or
    // RecoverParameter, so an output matrix is not needed. Deleting null does nothing.
    delete out;
    // Has to happen before the temporary batch is destroyed on return. The step becomes its
    // parent's last child.
    if (formerParent)
        formerParent->PushBackChildNode(m_node);
    // Closes what prepareSearch opened, whatever the result of the run.
    m_node->endSearch();
    return code;
}

void MW_Pretreat::slot_RecommendMethod()
{
    QStringList candidates;
    for (const QListWidgetItem* item : m_available->selectedItems())
        candidates << item->text();
    // Only a successful search rewrites the chain. After a cancelled or failed one the chain is as
    // before, and changedWidget at the end rebuilds the panel that runSearch deleted.
    if (runSearch(Pattern_Pretreat::RecommendMethods, candidates) == 0) {
        if (m_node->RecoverMethod())
            emit signal_UserSelected_Batch_Changed();
        reloadChosenList();
        enableByRule(m_recoverMethod, true);
        showPanelAfterSearch();
        return;
    }
    changedWidget();
}

void MW_Pretreat::slot_OptimizeParameter()
{
    if (runSearch(Pattern_Pretreat::OptimizeParameters, QStringList()) == 0) {
        // Brings the parameters found into the chain before the list and the panel are rebuilt
        // from it.
        m_node->RecoverParameter();
        reloadChosenList();
        enableByRule(m_recoverParameter, true);
        showPanelAfterSearch();
        return;
    }
    changedWidget();
}

void MW_Pretreat::showPanelAfterSearch()
{
    // The old panel edited a command the search has replaced. With a
    // current method its panel is built anew; without one the chain can
    // still be optimised again or computed as it stands, so the buttons
    // reloading the list enabled stay so.
    if (m_chosen->currentItem())
        changedWidget();
    else
        dropParameterPanel();
}

void MW_Pretreat::slot_btn_ModelParameter_onclicked()
{
    if (!m_node)
        return;
    Pattern_NodeProjectInfo* info = m_node->getProjectInfoNode();
    if (!info)
        return;
    NodeBase* command = StepSearch::projectModelCommand(info, true);
    // The dialog works with the calibration data as well as the model command, so without either
    // of them it is not opened.
    std::unique_ptr<NodeMatrix> data = pretreatCalibration(m_node);
    if (!command || !data)
        return;
    // The parameter dialog of the project's model, as its method entry gives it.
    const MethodRegistry::Entry* method = MethodRegistry::instance().find(command->GetNodeType());
    QDialog* dlg = method && method->parameterDialog ? method->parameterDialog(command, data.get()) : nullptr;
    if (!dlg)
        return;
    // 1 is QDialog::Accepted. The searches judge by the project's model, so changed model
    // parameters make their stored findings stale: both are emptied, their recover buttons
    // disabled, and the later steps deleted.
    if (dlg->exec() == 1) {
        if (NodeBatchTreatment* r = m_node->getRecommendedMethods())
            r->RemoveAllChildren();
        if (NodeBatchTreatment* o = m_node->getOptimizedParameters())
            o->RemoveAllChildren();
        enableByRule(m_recoverMethod, false);
        enableByRule(m_recoverParameter, false);
        deleteLaterSteps();
    }
    dlg->deleteLater();
}

void MW_Pretreat::slot_btn_DefaultParameter_onclicked()
{
    if (!m_availableSet)
        return;
    PretreatDefaultParametersSettingDlg dlg(m_availableSet, this);
    dlg.exec();
}

void MW_Pretreat::dropResult()
{
    if (m_tabs->count() > 1) {
        // removeTab does not delete the page, so the pointer is kept and deleted once the ribbon
        // groups of the plot are hidden. The view also goes before the matrix it shows.
        QWidget* tab = m_tabs->widget(1);
        m_tabs->removeTab(1);
        if (plotRibbonPage())
            setPlotGroupsVisible(m_plot, false);
        delete tab;
    }
    m_plot = nullptr;
    // The plot node lives in a folder of the matrix removed below, so the pointer is cleared and
    // not used again.
    m_plotNode = nullptr;
    if (m_pretreated && m_pretreated->GetParent())
        m_pretreated->GetParent()->RemoveChildNode(m_pretreated);
    m_pretreated = nullptr;
    if (m_node)
        m_node->setPretreatedMatrixGUID(QString());
}

// Recomputing: the question comes first (nothing changes on Cancel); the
// later steps and the old output go only once the new output exists, so a
// cancelled or failed run leaves the step as it was.
void MW_Pretreat::slot_applyPretreatMethod()
{
    if (!m_node || !m_chain)
        return;
    Pattern_NodeProjectInfo* info = m_node->getProjectInfoNode();
    // The question is asked only when the project stands at another step; at this one the test
    // ends before the dialog.
    if (info && info->getCurrentStep() != stepNumber() && !confirmDeleteLaterSteps())
        return;
    std::unique_ptr<NodeMatrix> calibration = pretreatCalibration(m_node);
    if (!calibration)
        return;
    QStringList yNames;
    for (const QString& t : calibration->getY_Title())
        yNames << t;
    delete m_panel;   // edits a command of the chain
    m_panel = nullptr;
    // The run works on a copy of the chain made here, on the GUI thread;
    // what its commands fitted (centres, reference spectra) comes back into
    // the chain once it has succeeded, for the matrix's batch to keep.
    std::unique_ptr<NodeBase> chainCopy(m_chain->CloneForComputation());
    auto* runChain = qobject_cast<NodeBatchTreatment*>(chainCopy.get());
    NodeBase* out = nullptr;
    int code = -1;
    if (runChain) {
        BatchTreatmentDlg dlg(runChain, &out, calibration.get(), true, nullptr, nullptr, nullptr, nullptr, yNames,
                              false, true, true, this);
        dlg.exec();
        code = dlg.result;
    }
    // Takes ownership at once, so that output of a failed run or of another type is freed on the
    // early return.
    std::unique_ptr<NodeBase> made(out);
    auto* matrix = qobject_cast<NodeMatrix*>(made.get());
    if (code != 0 || !matrix) {
        changedWidget();
        return;
    }
    const QList<NodeBase*>& fitted = runChain->GetChildren();
    const QList<NodeBase*>& chain = m_chain->GetChildren();
    // Commands are paired by position, which holds because the copy was made from this chain just
    // before the run. The smaller size bounds the loop, so a differing count cannot run past
    // either list.
    for (int i = 0; i < chain.size() && i < fitted.size(); ++i)
        chain.at(i)->CloneFrom(fitted.at(i));
    deleteLaterSteps();
    dropResult();
    NodeBase* root = pretreatTreeRoot(m_node);
    // Named after what it holds, apart from the set it was computed from; the
    // set's name as the interface shows it ("Calibration Set" is the
    // program's own).
    matrix->SetName(
        root->AssignNewChildName(tr("Pretreated %1").arg(NodeText::shown(matrix->GetName())), false));
    // The tree owns the matrix from here on; the raw pointer taken earlier stays usable for the
    // step and the plot.
    root->PushBackChildNode(made.release());
    m_node->takePretreatedMatrix(matrix, false);
    m_pretreated = matrix;
    makeResultPlot(matrix);
    addResultTab();
    // Next is set directly, not through enableByRule, so the lock has to be tested here.
    m_next->setEnabled(!m_locked);
    changedWidget();
}

void MW_Pretreat::slot_SkipPretreatMethod()
{
    if (!m_node)
        return;
    Pattern_NodeProjectInfo* info = m_node->getProjectInfoNode();
    if (info && info->getCurrentStep() != stepNumber() && !confirmDeleteLaterSteps())
        return;
    std::unique_ptr<NodeMatrix> calibration = pretreatCalibration(m_node);
    if (!calibration)
        return;
    deleteLaterSteps();
    dropResult();
    // The copy of the calibration rows itself becomes the step's output. The pointer is taken
    // before release() empties the owner.
    NodeMatrix* matrix = calibration.get();
    pretreatTreeRoot(m_node)->PushBackChildNode(calibration.release());
    // The second argument sets a skipped step apart from a computed one, which passes false.
    m_node->takePretreatedMatrix(matrix, true);
    m_pretreated = matrix;
    makeResultPlot(matrix);
    addResultTab();
    m_next->setEnabled(!m_locked);
    // Skipping leads straight to the following page, whereas after computing the user stays to
    // look at the plot.
    emit signal_PrevOrNext_ButtonOnclicked(stepNumber() + 1);
}

void MW_Pretreat::makeResultPlot(NodeMatrix* matrix)
{
    const QStringList xRows = matrix->getXrowGUIDs();
    // The first x row serves as the axis; a matrix without any falls back to this fixed key.
    const QString xKey = xRows.isEmpty() ? QStringLiteral("theNumberFromOne") : xRows.first();
    NodeBase* folder = matrix->GetSubNode(NodeType::FolderPlots, true);
    if (!folder)
        return;
    const QString tag = QStringLiteral("Pretreated Spectra");
    // Each pass removes one earlier plot, until none carries the tag. The tag is not translated,
    // so plots are found whatever language their names were made in.
    while (NodeBase* old = folder->GetSubNodeByTag(NodeType::RowSetPlot, tag, true))
        old->GetParent()->RemoveChildNode(old);
    auto* plot = new NodeMatrixRowSetPlot(QString(), 0, 0, matrix, matrix->getRowGUIDs());
    folder->PushBackChildNode(plot);
    plot->SetName(folder->AssignNewChildName(tr("Pretreated Spectra"), false));
    plot->SetTag(tag);
    plot->setPlotInterface(xKey, QString(), 0, true, true, QString());
    plot->resetDescription(true);
    // Set last: if no folder was found, the pointer stays as it was, and after dropResult that is
    // null, so addResultTab adds nothing.
    m_plotNode = plot;
}

void MW_Pretreat::addResultTab()
{
    // An existing result tab is not replaced, which is why recomputing calls dropResult first.
    if (m_tabs->count() >= 2 || !m_plotNode)
        return;
    m_plot = new MdiChildMatrixPlot(m_plotNode);
    if (plotRibbonPage())
        m_plot->createRibbonGroups(plotRibbonPage());
    m_tabs->addTab(m_plot, m_plotNode->GetIcon(), tr("Result Plot"));
    // Switching to the new tab runs slot_tab_changed, which brings up the plot ribbon page.
    m_tabs->setCurrentIndex(1);
}
