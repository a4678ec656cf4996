/*
 * Runs a window that overlays several items on one plot and owns both the items and the bar chart
 * they share. The constructor creates the plot first, then the items that draw on it, then the
 * ribbon groups that take the items' selectors. Every full redraw goes through plotAll(), which
 * refills the chart from the bar items before the other items draw their curves. Closing the
 * window and destroying it run the same cleanup, so each cleanup step has to bear being run twice.
 */
#include "plot2d/view/SuperMdiMatrixSubSetPlotExternal.h"

#include "base/LiteralText.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QIcon>

#include <qwt_column_symbol.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_text.h>

#include "nodes/plot/SuperNodeMatrixSubSetPlotExternal.h"
#include "nodes/props/BarProperty.h"
#include "nodes/props/SuperProperty.h"
#include "plot2d/view/QwtPlotEx.h"
#include "plot2d/view/SuperExternalMdiPlotItem.h"
#include "plot2d/properties/SuperPropertyWidgetExternal.h"
#include "qwtext/QwtPlotZoomerEx.h"
#include "qwtext/TaggedBarChart.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonPage.h"

using namespace KVB::Interfaces;

SuperMdiMatrixSubSetPlotExternal::SuperMdiMatrixSubSetPlotExternal(Qtitan::RibbonPage* page, NodeBase* node)
    : MdiChildMatrixPlot(node)
{
    m_ribbonPage = page;
    m_superNode = qobject_cast<SuperNodeMatrixSubSetPlotExternal*>(node);
    if (!m_superNode)
        return;     // a node of another class: an empty window
    m_plotNode = m_superNode;
    createResultPlotAndTable();
    if (page)
        MdiChildMatrixPlot::createRibbonGroups(page);

    // The map sorts by guid, so this list is what keeps the node's order for the selectors and the
    // bars.
    m_guids = m_superNode->curveGuidVec();
    for (const QString& guid : m_guids) {
        auto* item = new SuperExternalMdiPlotItem(guid, m_plotWidget, m_superNode);
        item->setWindow(this);
        m_items.insert(guid, item);
    }
    buildOwnGroups();
    plotAll();
    if (QAction* toData = m_plotWidget->getSwitchToDataAction())
        toData->setEnabled(false);
}

SuperMdiMatrixSubSetPlotExternal::~SuperMdiMatrixSubSetPlotExternal()
{
    deleteItems();
    removeOwnGroups();
}

void SuperMdiMatrixSubSetPlotExternal::removeOwnGroups()
{
    if (m_ribbonPage) {
        if (m_ownGroup)
            m_ribbonPage->removeGroup(m_ownGroup);
        if (m_plotGroup)
            m_ribbonPage->removeGroup(m_plotGroup);
    }
    // Cleared so that the destructor, running after closeEvent(), doesn't remove the groups a
    // second time.
    m_ownGroup = nullptr;
    m_plotGroup = nullptr;
}

void SuperMdiMatrixSubSetPlotExternal::deleteItems()
{
    // Before the plot widget goes: the items and the chart detach from it.
    qDeleteAll(m_items);
    // qDeleteAll leaves the deleted pointers in the map; clearing it makes a second call harmless.
    m_items.clear();
    if (m_barChart) {
        m_barChart->detach();
        delete m_barChart;
        m_barChart = nullptr;
    }
}

void SuperMdiMatrixSubSetPlotExternal::closeEvent(QCloseEvent* event)
{
    deleteItems();
    // The window is deleted later, maybe after the page.
    removeOwnGroups();
    MdiChildMatrixPlot::closeEvent(event);
}

void SuperMdiMatrixSubSetPlotExternal::createRibbonGroups(Qtitan::RibbonPage* page)
{
    // Without the group tests a second call would add the groups again.
    if (!m_superNode || !page || m_zoomGroup || m_ownGroup)
        return;
    MdiChildMatrixPlot::createRibbonGroups(page);
    buildOwnGroups();
}

void SuperMdiMatrixSubSetPlotExternal::showRibbonGroups(bool show)
{
    MdiChildMatrixPlot::showRibbonGroups(show);
    if (m_plotGroup)
        m_plotGroup->setVisible(show);
}

void SuperMdiMatrixSubSetPlotExternal::buildOwnGroups()
{
    if (!m_ribbonPage || m_ownGroup)
        return;
    const auto style = Qt::ToolButtonTextUnderIcon;
    auto icon = [](const char* file) { return QIcon(QStringLiteral(":/res/") + QLatin1String(file)); };
    m_plotGroup = m_ribbonPage->addGroup(tr("Plot"));
    if (m_plotGroup) {
        m_plotGroup->setOptionButtonVisible(false);
        struct Entry { const char* icon; const char* text; void (SuperMdiMatrixSubSetPlotExternal::*slot)(); };
        // QT_TR_NOOP only marks the texts for translation; tr() in the loop looks them up.
        const Entry entries[] = {
            {"plot_Line.png", QT_TR_NOOP("Line"), &SuperMdiMatrixSubSetPlotExternal::slot_plotLine},
            {"plot_Scatter.png", QT_TR_NOOP("Scatter"), &SuperMdiMatrixSubSetPlotExternal::slot_plotDot},
            {"plot_Stick.png", QT_TR_NOOP("Stick"), &SuperMdiMatrixSubSetPlotExternal::slot_plotStick},
            {"plot_Area.png", QT_TR_NOOP("Area"), &SuperMdiMatrixSubSetPlotExternal::slot_plotArea},
            {"plot_Bar.png", QT_TR_NOOP("Bar"), &SuperMdiMatrixSubSetPlotExternal::slot_plotBar},
        };
        for (const Entry& e : entries) {
            QAction* a = m_plotGroup->addAction(icon(e.icon), tr(e.text), style);
            a->setCheckable(false);
            connect(a, &QAction::triggered, this, e.slot);
        }
    }
    m_ownGroup = m_ribbonPage->addGroup(QString());
    if (!m_ownGroup)
        return;
    m_ownGroup->setOptionButtonVisible(false);
    bool first = true;
    for (const QString& guid : m_guids) {
        SuperExternalMdiPlotItem* item = m_items.value(guid);
        if (!item || !item->selector())
            continue;
        // Separators go between items only: three items get two.
        if (!first)
            m_ownGroup->addSeparator();
        first = false;
        m_ownGroup->addWidget(item->selector());
        QAction* a = m_ownGroup->addAction(icon("PlotMatrixView.png"), LiteralText::escaped(item->name()), style);
        // With the item as receiver, Qt drops the connection when the item is deleted, even if the
        // action lives on.
        connect(a, &QAction::triggered, item, &SuperExternalMdiPlotItem::showMatrix);
    }
}

void SuperMdiMatrixSubSetPlotExternal::setStyleOfAll(int style)
{
    // All styles change before anything is drawn, so the chart is built from the final set and not
    // from a half-switched one.
    for (SuperExternalMdiPlotItem* item : qAsConst(m_items))
        if (item->style())
            item->style()->setStyle(style);
    plotAll();
    // An open panel shows the new style (and, for bars, the item's new bar).
    for (SuperExternalMdiPlotItem* item : qAsConst(m_items))
        if (auto* panel = qobject_cast<SuperPropertyWidgetExternal*>(item->panel()))
            panel->followItemStyle();
}

void SuperMdiMatrixSubSetPlotExternal::slot_plotLine()
{
    setStyleOfAll(SuperProperty::Line);
}

void SuperMdiMatrixSubSetPlotExternal::slot_plotStick()
{
    setStyleOfAll(SuperProperty::Stick);
}

void SuperMdiMatrixSubSetPlotExternal::slot_plotBar()
{
    setStyleOfAll(SuperProperty::Bar);
}

void SuperMdiMatrixSubSetPlotExternal::slot_plotArea()
{
    setStyleOfAll(SuperProperty::Area);
}

void SuperMdiMatrixSubSetPlotExternal::slot_plotDot()
{
    setStyleOfAll(SuperProperty::Scatter);
}

void SuperMdiMatrixSubSetPlotExternal::plotAll()
{
    if (!m_superNode)
        return;
    rebuildBarChart();
    // Bar items are skipped because the chart already holds them, and their plot() would only
    // rebuild it again.
    for (const QString& guid : m_guids)
        if (m_superNode->style(guid) != SuperProperty::Bar)
            if (SuperExternalMdiPlotItem* item = m_items.value(guid))
                item->plot();
}

void SuperMdiMatrixSubSetPlotExternal::rebuildBarChart()
{
    QwtPlot* plot = m_plotWidget ? m_plotWidget->getPlot() : nullptr;
    if (!m_superNode || !plot)
        return;
    // One chart for the window's life, refilled here: the items and their
    // bar panels hold it, and only the window deletes it.
    if (!m_barChart) {
        m_barChart = new TaggedBarChart(QString());
        m_barChart->setLayoutPolicy(QwtPlotMultiBarChart::AutoAdjustSamples);
        m_barChart->setMargin(3);
        m_barChart->attach(plot);
    }
    // Symbols are stored by bar number; after going from four bars to two, those of bars 2 and 3
    // would otherwise remain.
    m_barChart->resetSymbolMap();

    QVector<SuperExternalMdiPlotItem*> bars;
    int groups = 0;
    for (const QString& guid : m_guids) {
        SuperExternalMdiPlotItem* item = m_items.value(guid);
        if (!item)
            continue;
        item->setBarChart(m_barChart);
        if (m_superNode->style(guid) == SuperProperty::Bar) {
            bars.append(item);
            item->takeOutForBars();
            item->computeLine();
            // The longest line sets the number of groups: lines of 4 and 6 values give 6.
            groups = std::max(groups, int(item->xValues().n_elem));
        } else if (item->curve()) {
            // The curve may have been detached while its item was drawn as a bar, so it returns to
            // the plot here.
            item->curve()->attach(plot);
        }
    }

    QList<QwtText> titles;
    for (SuperExternalMdiPlotItem* item : bars)
        titles << QwtText(m_superNode->name(item->guid()));
    m_barChart->setBarTitles(titles);
    m_barChart->setLegendIconSize(QSize(10, 14));

    // Samples are stored by position, not by item: each group holds one value per bar item. Items
    // with values (1, 2) and (5) give the groups {1, 5} and {2, 0}, the missing value being filled
    // with 0 so that all groups have the same length.
    QVector<QVector<double>> samples(groups);
    for (int k = 0; k < groups; ++k) {
        samples[k].reserve(bars.size());
        for (SuperExternalMdiPlotItem* item : bars) {
            const arma::vec& y = item->yValues();
            samples[k] << (arma::uword(k) < y.n_elem ? y(arma::uword(k)) : 0.0);
        }
    }
    // Titles, sample values, symbols and bar indexes all follow the order of bars, so number j
    // means the same item in each of them.
    for (int j = 0; j < bars.size(); ++j) {
        bars[j]->setBarIndex(j);
        if (const SuperProperty* style = bars[j]->style())
            m_barChart->setSymbol(j, QwtPlotEx::barSymbol(style->barProperty()));
    }
    m_barChart->setSamples(samples);
    // This must follow setSamples: true makes the zoomer replot first, so that its new base is
    // taken from scales that fit the new bars.
    if (m_plotWidget->getZoomer())
        m_plotWidget->getZoomer()->setZoomBase(true);
    plot->replot();
}

void SuperMdiMatrixSubSetPlotExternal::showItemTable(bool byRows, NodeMatrix* m1, int i1, NodeMatrix* m2, int i2)
{
    // The last two matrix and index pairs stay empty, as an item has at most two lines to show.
    setTableData(Qt::black, Qt::black, byRows, m1, i1, m2, i2, nullptr, 0, nullptr, 0);
    showSelectedMatrixSlot();
}
