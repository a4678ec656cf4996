/*
 * Builds the tabs that show a result node: fixed tabs with matrices and plots, and a chooser whose
 * selected node is drawn in a window below it. build() has to run first, because it creates the
 * tab widget, the chooser and the areas the other methods fill; buildTabs() then works through a
 * ResultTabSpec. Nodes are looked up by folder, type and tag, and a lookup without a result gives
 * no tab or entry. The tabs and the chosen window share one plot ribbon page, which the slots show
 * for a plot and hide for a table.
 */
#include "workflow/tabs/ResultTabWidgetBase.h"

#include "base/LiteralText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/MdiChild.h"
#include "base/WindowFactory.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/commands/NodeCommandPretreat.h"
#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeText.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModel.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "nodes/plot/NodeMatrixRowSetPlot.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "results/MdiModelResultBase.h"
#include "ribbon/RibbonPage.h"
#include "tables/MdiChildMatrix.h"
#include "workflow/MainWindowChild.h"

using namespace KVB::Interfaces;

namespace {

constexpr int ResultMatrix = NodeType::MatrixDataRef;

// The Y columns of a model or of a validation, or none.
unsigned yColumns(NodeBase* node)
{
    // A negative count is clamped first: -1 turned into unsigned would be 4294967295 and send
    // addDiagnosticsTabs through that many lookups.
    if (auto* model = qobject_cast<NodeModel*>(node))
        return unsigned(qMax(0, model->getYNum()));
    if (auto* run = qobject_cast<NodeNewSampleResult*>(node))
        return run->getYColumnCount();
    return 0;
}

} // namespace

ResultTabWidgetBase::ResultTabWidgetBase(Qtitan::RibbonPage* plotPage, NodeBase* resultNode, QWidget* parent)
    : QWidget(parent), m_resultNode(resultNode), m_plotPage(plotPage)
{
}

ResultTabWidgetBase::~ResultTabWidgetBase() = default;

// Creates the widgets and, unless spectra is NoSpectra, the spectra tabs in front of all others.
// The chooser's area is only prepared here; addOtherResultsTab makes it a tab.
void ResultTabWidgetBase::build(const QString& targetName, SpectraTabs spectra, const QString& originalName,
                                const QString& pretreatedName)
{
    m_tabWidget = new QTabWidget;
    m_tabWidget->setObjectName(QStringLiteral("resultTabWidget"));
    // A column: a notice of a tab widget may stand above the tabs.
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabWidget);
    setLayout(layout);

    if (spectra != NoSpectra && m_resultNode) {
        const bool settings = spectra == SpectraWithSettings;
        const QList<NodeBase*> children = m_resultNode->GetChildren();
        // The samples as they came.
        for (NodeBase* raw : children)
            if (raw->GetNodeType() == NodeType::FolderRawData) {
                for (NodeBase* m : raw->GetChildren())
                    if (auto* matrix = qobject_cast<NodeMatrix*>(m)) {
                        addSpectraTab(matrix, QStringLiteral("Original Spectra"), originalName, settings);
                        break;
                    }
                break;
            }
        // The samples after the last pretreatment of the batch.
        NodeBase* batch = nullptr;
        // A batch of the new sample kind is preferred; the plain batch below is tried only when no
        // child is of that class.
        for (NodeBase* c : children)
            if (qobject_cast<NodeBatchTreatment4NewSample*>(c)) {
                batch = c;
                break;
            }
        if (!batch)
            for (NodeBase* c : children)
                if (qobject_cast<NodeBatchTreatment*>(c)) {
                    batch = c;
                    break;
                }
        NodeBase* steps = nullptr;
        for (NodeBase* c : children)
            if (c->GetNodeType() == NodeType::FolderIntermediate) {
                steps = c;
                break;
            }
        if (batch && steps) {
            const QList<NodeBase*> commands = batch->GetChildren();
            const QList<NodeBase*> outputs = steps->GetChildren();
            // Commands and outputs are matched by position, so lists of different length give no
            // tab. With three commands of which the first two are pretreatments, the loop passes
            // over index 2 and takes output 1.
            if (!commands.isEmpty() && commands.size() == outputs.size())
                for (int i = commands.size() - 1; i >= 0; --i)
                    if (qobject_cast<NodeCommandPretreat*>(commands.at(i))) {
                        if (auto* matrix = qobject_cast<NodeMatrix*>(outputs.at(i)))
                            addSpectraTab(matrix, QStringLiteral("Pretreated Spectra"), pretreatedName, settings);
                        // Ends the search at the last pretreatment even if its output is no
                        // matrix, so an earlier step is never shown as the final one.
                        break;
                    }
        }
    }

    m_resultChooser = new QComboBox;
    m_resultChooser->setObjectName(QStringLiteral("resultChooser"));
    auto* label = new QLabel(targetName);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_resultChooser);
    row->addStretch(1);
    m_windowArea = new QWidget;
    m_windowArea->setObjectName(QStringLiteral("resultWindowArea"));
    auto* column = new QVBoxLayout;
    column->addLayout(row);
    column->addWidget(m_windowArea, 1);
    m_resultArea = new QWidget;
    m_resultArea->setObjectName(QStringLiteral("resultArea"));
    m_resultArea->setLayout(column);

    // Connected after the spectra tabs are added, so those do not reach slot_tab_changed; tabs and
    // entries added later do run the slots.
    connect(m_resultChooser, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ResultTabWidgetBase::slot_update_Target_Widget);
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &ResultTabWidgetBase::slot_tab_changed);
}

// Adds the fixed tabs in the order of the spec, then fills the chooser. A null result of a lookup
// is passed straight on, since the add methods ignore it.
void ResultTabWidgetBase::buildTabs(const ResultTabSpec& spec)
{
    for (const ResultTabSpec::Tab& tab : spec.tabs) {
        const QString tag = QString::fromLatin1(tab.tag);
        switch (tab.source) {
        case ResultTabSpec::Tab::Plot:
            addPlotTab(findPlot(tab.type), tab.window);
            break;
        case ResultTabSpec::Tab::Overview:
            addMatrixTab(findInOverview(ResultMatrix, tag));
            break;
        case ResultTabSpec::Tab::OverviewPerY:
            addDiagnosticsTabs(yColumns(m_resultNode));
            break;
        case ResultTabSpec::Tab::Result:
            addMatrixTab(tagged(folderOf(ResultLists::Result), ResultMatrix, tag, tab.recursive));
            break;
        case ResultTabSpec::Tab::Validation:
            addMatrixTab(findValidationResult(ResultMatrix, tag));
            break;
        }
    }
    // The chooser copies texts when an entry is added, so names have to be set before the entries
    // below are made.
    if (spec.nameFolders)
        nameModelFolders(QCoreApplication::translate(spec.context, "Overview"),
                         QCoreApplication::translate(spec.context, "Modeling"));
    if (spec.list)
        addResultEntries(spec.list(), spec.listRecursive);
    if (spec.pairs)
        addResultEntriesPerChild(spec.pairs());
    // Depends on the spec having a list or pairs, not on what was found: the tab also appears with
    // an empty chooser.
    if (spec.list || spec.pairs)
        addOtherResultsTab(QCoreApplication::translate(spec.context, "Other Results"));
    // Comes last so that the kind's own additions find the tabs and the chooser already filled.
    if (spec.finish)
        spec.finish(*this, m_resultNode);
}

// Changes only the displayed names; folderOf() searches by type and tag, so later lookups still
// find the folders.
void ResultTabWidgetBase::nameModelFolders(const QString& overview, const QString& result)
{
    if (!m_resultNode)
        return;
    if (NodeBase* o = m_resultNode->GetSubNodeByTag(NodeType::FolderOverview, QStringLiteral("Overview"), false))
        o->SetName(overview);
    if (NodeBase* r = m_resultNode->GetSubNode(NodeType::FolderResults, false))
        r->SetName(result);
}

// Shows the matrix as a spectra plot. Unlike the result lookups, this may add to the tree: the
// plot node is created on the first call and found again by its tag on later ones.
void ResultTabWidgetBase::addSpectraTab(NodeMatrix* matrix, const QString& tag, const QString& name, bool settings)
{
    NodeBase* folder = matrix->GetSubNode(NodeType::FolderPlots, true);
    if (!folder)
        return;
    auto* plot = qobject_cast<NodeMatrixRowSetPlot*>(folder->GetSubNodeByTag(NodeType::RowSetPlot, tag, false));
    if (!plot) {
        plot = new NodeMatrixRowSetPlot(name, 0, 0, matrix, matrix->getRowGUIDs());
        folder->PushBackChildNode(plot);
        plot->SetTag(tag);
        // Applies to a new plot only, so a plot that already exists keeps its settings. The first
        // X row serves as the key, or "theNumberFromOne" when the matrix has none.
        if (settings) {
            const QStringList xRows = matrix->getXrowGUIDs();
            const QString xKey = xRows.isEmpty() ? QStringLiteral("theNumberFromOne") : xRows.first();
            plot->setPlotInterface(xKey, QString(), 0, true, true, QString());
            plot->resetDescription(true);
        }
    }
    auto* window = new MdiChildMatrixPlot(plot);
    window->createRibbonGroups(m_plotPage);
    addWindowTab(window, plot);
}

// False only for a model result window whose typedNode() is null. Any other window passes, and so
// does a null pointer, which addWindowTab then skips.
bool ResultTabWidgetBase::drawsItsNode(MdiChild* window)
{
    auto* result = qobject_cast<MdiModelResultBase*>(window);
    return !result || result->typedNode();
}

void ResultTabWidgetBase::addWindowTab(QWidget* window, NodeBase* node)
{
    // A tab text takes "&" as a shortcut mark, so the name is escaped here; the chooser's item
    // text is not.
    if (window && node)
        m_tabWidget->addTab(window, node->GetIcon(), LiteralText::escaped(NodeText::shown(node->GetName())));
}

MdiChildMatrix* ResultTabWidgetBase::addMatrixTab(NodeBase* node)
{
    if (!node)
        return nullptr;
    auto* w = new MdiChildMatrix(node);
    addWindowTab(w, node);
    return w;
}

MdiChild* ResultTabWidgetBase::addPlotTab(NodeBase* node, ResultTabSpec::WindowMaker make)
{
    if (!node)
        return nullptr;
    MdiChild* w = make(m_plotPage, node);
    // A window that cannot draw this node is replaced by the one WindowFactory has for the node's
    // type. If there is none, w is null, no tab is added and the caller gets null.
    if (!drawsItsNode(w)) {
        delete w;
        w = createResultWindow(node);
    }
    addWindowTab(w, node);
    return w;
}

// Looks up one matrix per Y column, numbered from zero: a count of 2 tries "Prediction Diagnostics
// (0)" and "(1)". Missing ones are skipped; the last tab added is returned, or null if there was
// none.
MdiChildMatrix* ResultTabWidgetBase::addDiagnosticsTabs(unsigned count)
{
    MdiChildMatrix* last = nullptr;
    for (unsigned i = 0; i < count; ++i)
        if (MdiChildMatrix* w =
                addMatrixTab(findInOverview(ResultMatrix, QStringLiteral("Prediction Diagnostics (%1)").arg(i))))
            last = w;
    return last;
}

void ResultTabWidgetBase::addOtherResultsTab(const QString& text)
{
    m_tabWidget->addTab(m_resultArea, QIcon(QStringLiteral(":/res/") + QStringLiteral("GraphicsView.png")),
                        LiteralText::escaped(text));
}

// Row i of the chooser belongs to m_entryNodes[i], which is how the slot finds the node. Both must
// grow together, so a null node is left out of both.
void ResultTabWidgetBase::addResultEntry(NodeBase* node)
{
    if (!node)
        return;
    // Known before the first entry becomes current (and is shown) in addItem.
    m_entryNodes.append(node);
    m_resultChooser->addItem(node->GetIcon(), NodeText::shown(node->GetName()),
                             QVariant::fromValue(static_cast<QObject*>(node)));
}

// A null folder gives null, so callers can pass the result of folderOf() unchecked.
NodeBase* ResultTabWidgetBase::tagged(NodeBase* folder, int type, const QString& tag, bool recursive)
{
    NodeBase* node = folder ? folder->GetSubNodeByTag(type, tag, recursive) : nullptr;
    // A result matrix counts only as a matrix.
    if (node && type == ResultMatrix && !qobject_cast<NodeMatrix*>(node))
        return nullptr;
    return node;
}

NodeBase* ResultTabWidgetBase::findInOverview(int type, const QString& tag) const
{
    return tagged(folderOf(ResultLists::Overview), type, tag);
}

// Finds a plot by type alone, without a tag, so the type has to be enough to tell the plots of the
// folder apart.
NodeBase* ResultTabWidgetBase::findPlot(int type) const
{
    NodeBase* plots = folderOf(ResultLists::Plots);
    return plots ? plots->GetSubNode(type, false) : nullptr;
}

NodeBase* ResultTabWidgetBase::findResult(int type, const QString& tag) const
{
    return tagged(folderOf(ResultLists::Result), type, tag);
}

NodeBase* ResultTabWidgetBase::findValidationResult(int type, const QString& tag) const
{
    return tagged(folderOf(ResultLists::Validation), type, tag);
}

NodeBase* ResultTabWidgetBase::folderOf(ResultLists::Folder folder) const
{
    if (!m_resultNode)
        return nullptr;
    // Folders are only looked up: showing results never adds to the tree.
    switch (folder) {
    // Overview and Orthogonal folders have the same node type; only the tag distinguishes them.
    case ResultLists::Overview:
        return m_resultNode->GetSubNodeByTag(NodeType::FolderOverview, QStringLiteral("Overview"), false);
    case ResultLists::Orthogonal:
        return m_resultNode->GetSubNodeByTag(NodeType::FolderOverview, QStringLiteral("Orthogonal"), false);
    case ResultLists::Result:
        return m_resultNode->GetSubNode(NodeType::FolderResults, false);
    case ResultLists::Validation:
        return m_resultNode->GetSubNode(NodeType::FolderValidation, false);
    case ResultLists::Plots:
        return m_resultNode->GetSubNode(NodeType::FolderPlots, false);
    }
    return nullptr;
}

void ResultTabWidgetBase::addResultEntries(const ResultLists::List& list, bool recursive)
{
    // Indexed by ResultLists::Folder, from Overview = 0 to Plots = 4. A further folder needs a
    // larger array and a new end of the loop.
    NodeBase* folders[5];
    for (int f = ResultLists::Overview; f <= ResultLists::Plots; ++f)
        folders[f] = folderOf(ResultLists::Folder(f));
    // All nodes are collected before the first is added, because the first entry becomes current
    // at once and opens its window in the middle of the filling.
    QList<NodeBase*> found;
    for (const ResultLists::Entry& e : list)
        if (NodeBase* node = tagged(folders[e.folder], e.type, QString::fromLatin1(e.tag), recursive))
            found << node;
    for (NodeBase* node : found)
        addResultEntry(node);
}

// Goes child by child and through all pairs within each, so two children and three pairs give at
// most six entries, those of the first child in front.
void ResultTabWidgetBase::addResultEntriesPerChild(const ResultLists::Pairs& pairs)
{
    if (!m_resultNode)
        return;
    for (NodeBase* child : m_resultNode->GetChildren())
        for (const ResultLists::Pair& p : pairs)
            addResultEntry(child->GetSubNodeByTag(p.type, QString::fromLatin1(p.tag), false));
}

bool ResultTabWidgetBase::hasResultWindow(int type)
{
    return WindowFactory::instance().has(type);
}

MdiChild* ResultTabWidgetBase::createResultWindow(NodeBase* node) const
{
    if (!node || !hasResultWindow(node->GetNodeType()))
        return nullptr;
    // The factory is given the node only, so a plot window gets its groups on the ribbon page
    // here.
    MdiChild* window = WindowFactory::instance().create(node);
    if (auto* plot = qobject_cast<MdiChildMatrixPlot*>(window))
        plot->createRibbonGroups(m_plotPage);
    return window;
}

// Replaces the window below the chooser with one for the current entry. The index is -1 when
// nothing is selected, which gives a null node and leaves the area empty.
void ResultTabWidgetBase::slot_update_Target_Widget()
{
    const int index = m_resultChooser->currentIndex();
    // An entry whose node was deleted meanwhile shows nothing.
    NodeBase* node = index >= 0 && index < m_entryNodes.size() ? m_entryNodes.at(index).data() : nullptr;
    // Deleting a layout does not delete the widgets in it, so the old window is deleted
    // separately.
    delete m_resultWindow.data();
    m_resultWindow = nullptr;
    // The old layout has to go as well, since QWidget::setLayout does not replace a layout that is
    // already set.
    delete m_windowAreaLayout;
    m_windowAreaLayout = nullptr;
    m_resultWindow = createResultWindow(node);
    if (!m_resultWindow)
        return;
    m_windowAreaLayout = new QVBoxLayout;
    m_windowAreaLayout->setContentsMargins(0, 0, 0, 0);
    m_windowAreaLayout->addWidget(m_resultWindow);
    m_windowArea->setLayout(m_windowAreaLayout);
    if (auto* plot = qobject_cast<MdiChildMatrixPlot*>(m_resultWindow))
        showWindowTools(plot);
    else if (!isNeedShowPlotBar())
        hidePlotPage();
}

// A plot or a matrix in the current tab decides by itself. For any other tab, such as the one with
// the chooser, the chosen window does.
bool ResultTabWidgetBase::isNeedShowPlotBar() const
{
    QWidget* current = m_tabWidget ? m_tabWidget->currentWidget() : nullptr;
    if (qobject_cast<MdiChildMatrixPlot*>(current))
        return true;
    if (qobject_cast<MdiChildMatrix*>(current))
        return false;
    return qobject_cast<MdiChildMatrixPlot*>(m_resultWindow) != nullptr;
}

// Makes the plot's groups visible before bringing the page to the front; without a page only the
// groups are touched.
void ResultTabWidgetBase::showWindowTools(MdiChildMatrixPlot* plot)
{
    MainWindowChild::setPlotGroupsVisible(plot, true);
    if (m_plotPage) {
        m_plotPage->setVisible(true);
        activeRibPage(m_plotPage);
    }
}

void ResultTabWidgetBase::hidePlotPage()
{
    if (m_plotPage)
        m_plotPage->setVisible(false);
}

// Hides the tools of the tabs in the background first and shows those of the current tab last,
// because they share one page and the last step has to settle its state.
void ResultTabWidgetBase::slot_tab_changed()
{
    const int current = m_tabWidget->currentIndex();
    for (int i = 0; i < m_tabWidget->count(); ++i) {
        if (i == current)
            continue;
        QWidget* w = m_tabWidget->widget(i);
        if (auto* plot = qobject_cast<MdiChildMatrixPlot*>(w))
            plot->showRibbonGroups(false);
        else if (!qobject_cast<MdiChildMatrix*>(w)) {
            // A tab that is neither plot nor matrix is taken for the one with the chooser, so the
            // chosen plot's groups are hidden. With a plot in tab 0 current and the chooser in tab
            // 2, only the groups of tab 0 end up visible.
            if (auto* chosen = qobject_cast<MdiChildMatrixPlot*>(m_resultWindow))
                chosen->showRibbonGroups(false);
            else if (!isNeedShowPlotBar())
                hidePlotPage();
        }
    }
    // In an empty tab widget this is null, the casts fail and the chosen window decides.
    QWidget* w = m_tabWidget->currentWidget();
    if (auto* plot = qobject_cast<MdiChildMatrixPlot*>(w))
        showWindowTools(plot);
    else if (qobject_cast<MdiChildMatrix*>(w))
        hidePlotPage();
    else if (auto* chosen = qobject_cast<MdiChildMatrixPlot*>(m_resultWindow))
        showWindowTools(chosen);
    else
        hidePlotPage();
}

void ResultTabWidgetBase::showPlotTools(bool show)
{
    if (!show) {
        hidePlotPage();
        return;
    }
    if (m_plotPage)
        m_plotPage->setVisible(true);
    // Lets the current tab have the last word: the page just shown is hidden again if that tab is
    // a matrix.
    slot_tab_changed();
}
