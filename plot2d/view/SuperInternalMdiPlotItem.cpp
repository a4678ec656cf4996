/*
 * Draws a line of one matrix against a line of another as a single curve. Each selector picks a
 * line from its own matrix, and plot() reads both, joins them into points and applies the line or
 * scatter record. The stored x and y carry over between calls, so both selectors must exist before
 * anything is drawn.
 */
#include "plot2d/view/SuperInternalMdiPlotItem.h"

#include <QComboBox>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/SuperNodeMatrixSubSetPlotInternal.h"
#include "nodes/props/DotProperty.h"
#include "nodes/props/LineProperty.h"
#include "nodes/props/SuperProperty.h"
#include "plot2d/view/QwtPlotEx.h"
#include "plot2d/view/SuperMdiMatrixSubSetPlotInternal.h"
#include "plot2d/properties/SuperPropertyWidgetInternal.h"

using namespace KVB::Interfaces;

SuperInternalMdiPlotItem::SuperInternalMdiPlotItem(QString guid, QwtPlotEx* plotWidget, NodeBase* node)
    : SuperMdiPlotItemBase(guid, plotWidget, qobject_cast<SuperNodeMatrixSubSetPlotInternal*>(node))
{
    auto* internal = qobject_cast<SuperNodeMatrixSubSetPlotInternal*>(node);
    if (!internal || !readNode())
        return;
    m_xMatrix = internal->nodeMatrixX(m_guid);
    m_yMatrix = internal->nodeMatrixY(m_guid);
    m_xSelector = new QComboBox;
    m_xSelector->addItems(lineLabels(m_xMatrix, m_eachRow));
    m_ySelector = new QComboBox;
    m_ySelector->addItems(lineLabels(m_yMatrix, m_eachRow));
    connectInputs(m_xSelector);
    // Filling an empty combo box selects its first entry and emits currentIndexChanged. Connecting
    // only after addItems keeps that signal from starting plot() inside the constructor.
    connect(m_ySelector.data(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SuperInternalMdiPlotItem::plot);
}

SuperInternalMdiPlotItem::~SuperInternalMdiPlotItem()
{
    // Once in the ribbon the selectors belong to their group.
    for (QComboBox* selector : {m_xSelector.data(), m_ySelector.data()})
        if (selector && !selector->parent())
            delete selector;
}

void SuperInternalMdiPlotItem::plot()
{
    if (!m_curve || !m_style || !m_plotWidget || !m_plotWidget->getPlot() || !m_xSelector || !m_ySelector)
        return;
    QwtPlot* plot = m_plotWidget->getPlot();
    // lineOf gives positions as well as values, but here only the values count: the first call's
    // become x, the second's become y, and the positions are dropped. Both calls use the same
    // m_eachRow, so a row is not set against a column.
    arma::vec positions;
    arma::vec x = m_x;
    arma::vec y = m_y;
    lineOf(m_xMatrix, m_eachRow, m_xSelector->currentIndex(), positions, x);
    lineOf(m_yMatrix, m_eachRow, m_ySelector->currentIndex(), positions, y);
    m_x = x;
    m_y = y;
    m_curve->setSamples(points());
    m_curve->attach(plot);
    plot->setAxisAutoScale(QwtPlot::xBottom);
    plot->setAxisAutoScale(QwtPlot::yLeft);
    ensureTreeRow();
    resetZoomBase();
    // Marks left from a scatter would otherwise stay on the curve when it is drawn as a line.
    m_curve->setSymbol(nullptr);
    if (m_style->style() == SuperProperty::Line)
        QwtPlotEx::applyLineProperty(m_style->lineProperty(), m_curve);
    else if (m_style->style() == SuperProperty::Scatter)
        QwtPlotEx::applyDotProperty(m_style->dotProperty(), m_curve);
    m_highlight->detach();
    plot->replot();
}

void SuperInternalMdiPlotItem::restyle(int style)
{
    // Stick, area and bar are refused before the record changes, since plot() has no branch for
    // them.
    if (!m_style || (style != SuperProperty::Line && style != SuperProperty::Scatter))
        return;
    m_style->setStyle(style);
    plot();
}

void SuperInternalMdiPlotItem::showMatrix()
{
    if (m_window && m_xSelector && m_ySelector)
        m_window->showItemTable(m_eachRow, m_xMatrix, m_xSelector->currentIndex(), m_yMatrix,
                                m_ySelector->currentIndex());
}

QWidget* SuperInternalMdiPlotItem::makePanel(QWidget* parent)
{
    return new SuperPropertyWidgetInternal(this, parent);
}
