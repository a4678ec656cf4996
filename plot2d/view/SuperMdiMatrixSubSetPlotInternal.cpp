/*
 * Builds and takes down the window of an overlay plot. The constructor makes the plot and table,
 * then one item per GUID of the node, then the ribbon group holding the items' selectors, and last
 * draws the items. The GUID vector keeps the order, while the map finds an item by its GUID.
 * Closing the window removes items and group, and the destructor repeats both steps, which do
 * nothing the second time.
 */
#include "plot2d/view/SuperMdiMatrixSubSetPlotInternal.h"

#include "base/LiteralText.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QIcon>

#include "nodes/plot/SuperNodeMatrixSubSetPlotInternal.h"
#include "nodes/props/SuperProperty.h"
#include "plot2d/view/QwtPlotEx.h"
#include "plot2d/view/SuperInternalMdiPlotItem.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonPage.h"

using namespace KVB::Interfaces;

SuperMdiMatrixSubSetPlotInternal::SuperMdiMatrixSubSetPlotInternal(Qtitan::RibbonPage* page, NodeBase* node)
    : MdiChildMatrixPlot(node)
{
    m_ribbonPage = page;
    m_superNode = qobject_cast<SuperNodeMatrixSubSetPlotInternal*>(node);
    if (!m_superNode)
        return;     // a node of another class: an empty window
    m_plotNode = m_superNode;
    createResultPlotAndTable();
    // Called by its qualified name: the override of this class would also run buildOwnGroups while
    // m_guids is still empty, and the empty group left in m_ownGroup would make the later call
    // return early.
    if (page)
        MdiChildMatrixPlot::createRibbonGroups(page);

    m_guids = m_superNode->curveGuidVec();
    for (const QString& guid : m_guids) {
        auto* item = new SuperInternalMdiPlotItem(guid, m_plotWidget, m_superNode);
        item->setWindow(this);
        m_items.insert(guid, item);
    }
    buildOwnGroups();
    plotAll();
    if (QAction* toData = m_plotWidget->getSwitchToDataAction())
        toData->setEnabled(false);
}

SuperMdiMatrixSubSetPlotInternal::~SuperMdiMatrixSubSetPlotInternal()
{
    deleteItems();
    removeOwnGroups();
}

void SuperMdiMatrixSubSetPlotInternal::removeOwnGroups()
{
    if (m_ribbonPage && m_ownGroup)
        m_ribbonPage->removeGroup(m_ownGroup);
    m_ownGroup = nullptr;
}

void SuperMdiMatrixSubSetPlotInternal::deleteItems()
{
    // Before the plot widget goes: the items detach their curves from it.
    qDeleteAll(m_items);
    // Emptied so that the destructor, running after closeEvent, does not delete the items again.
    m_items.clear();
}

void SuperMdiMatrixSubSetPlotInternal::closeEvent(QCloseEvent* event)
{
    deleteItems();
    // The window is deleted later, maybe after the page.
    removeOwnGroups();
    MdiChildMatrixPlot::closeEvent(event);
}

void SuperMdiMatrixSubSetPlotInternal::createRibbonGroups(Qtitan::RibbonPage* page)
{
    if (!m_superNode || !page || m_zoomGroup || m_ownGroup)
        return;
    MdiChildMatrixPlot::createRibbonGroups(page);
    buildOwnGroups();
}

void SuperMdiMatrixSubSetPlotInternal::buildOwnGroups()
{
    if (!m_ribbonPage || m_ownGroup)
        return;
    m_ownGroup = m_ribbonPage->addGroup(QString());
    if (!m_ownGroup)
        return;
    m_ownGroup->setOptionButtonVisible(false);
    const QIcon tableIcon(QStringLiteral(":/res/PlotMatrixView.png"));
    bool first = true;
    // Walks the vector, not the map: a QMap iterates in key order and would lose the node's order.
    for (const QString& guid : m_guids) {
        SuperInternalMdiPlotItem* item = m_items.value(guid);
        if (!item || !item->xSelector() || !item->ySelector())
            continue;
        if (!first)
            m_ownGroup->addSeparator();
        // Cleared only once an item is shown, so separators stand between items: with the first of
        // three skipped, one is added.
        first = false;
        item->xSelector()->setMinimumWidth(70);
        item->ySelector()->setMinimumWidth(70);
        m_ownGroup->addWidget(item->xSelector());
        m_ownGroup->addWidget(item->ySelector());
        QAction* a = m_ownGroup->addAction(tableIcon, LiteralText::escaped(item->name()), Qt::ToolButtonTextUnderIcon);
        // With the item as receiver, Qt drops the connection when closeEvent deletes the item
        // ahead of the group.
        connect(a, &QAction::triggered, item, &SuperInternalMdiPlotItem::showMatrix);
    }
}

void SuperMdiMatrixSubSetPlotInternal::plotAll()
{
    if (!m_superNode)
        return;
    // Entries in Bar style are passed over and stay undrawn.
    for (const QString& guid : m_guids)
        if (m_superNode->style(guid) != SuperProperty::Bar)
            if (SuperInternalMdiPlotItem* item = m_items.value(guid))
                item->plot();
}

void SuperMdiMatrixSubSetPlotInternal::slot_plotLine()
{
}

void SuperMdiMatrixSubSetPlotInternal::slot_plotDot()
{
}

void SuperMdiMatrixSubSetPlotInternal::showItemTable(bool byRows, NodeMatrix* m1, int i1, NodeMatrix* m2, int i2)
{
    // Two lines fill the table, so the third and fourth matrix places are null.
    setTableData(Qt::black, Qt::black, byRows, m1, i1, m2, i2, nullptr, 0, nullptr, 0);
    showSelectedMatrixSlot();
}
