/*
 * Plots one row or column of a matrix against the positions 0, 1, 2 and so on. The constructor
 * fills the selector with the line names and creates the curve; plotLine later fetches the chosen
 * line, names the bottom axis and hands the values to plotValues. Whether points are rows or
 * columns decides both which names are offered and which way the matrix is cut.
 */
#include "plot2d/view/ExternalMdiPlotItem.h"

#include <QComboBox>
#include <qwt_plot.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/PlotInterface.h"
#include "qwtext/ScaleDraw.h"

using namespace KVB::Interfaces;

ExternalMdiPlotItem::ExternalMdiPlotItem(QString name, int curveNumber, QwtPlotEx* plot, NodeMatrixSubSetPlot* node,
                                         MdiChildMatrixPlot* window)
    : PredictionPlotItem(name, curveNumber, plot, node, window), m_selector(new QComboBox)
{
    ownSelector(m_selector);
    m_deletesAttachedCurve = true;
    if (const NodeMatrix* m = curveMatrix(false)) {
        const QVector<QStringList>& names = m_pointsAreColumns ? m->getRowNames() : m->getColNames();
        if (!names.isEmpty())
            m_selector->addItems(names.first());
    }
    // Only a scatter whose points are rows gets a symbol curve; a scatter over columns gets plain
    // dots.
    if (!m_pointsAreColumns && node && node->getPlotCurveType() == PlotScatter) {
        createSymbolCurve(curveMatrix(false));
    } else {
        createPlainCurve();
        if (plotStyle() == QwtPlotCurve::Lines)
            styleAsLine(m_plainCurve);
        else
            styleAsDots(m_plainCurve);
    }
    connectPicker();
}

ExternalMdiPlotItem::~ExternalMdiPlotItem() = default;

QwtPlotCurve::CurveStyle ExternalMdiPlotItem::plotStyle() const
{
    // Values along the point positions read as a line unless the node is a
    // scatter.
    return node() && node()->getPlotCurveType() == PlotScatter ? QwtPlotCurve::Dots : QwtPlotCurve::Lines;
}

bool ExternalMdiPlotItem::refreshesLabels() const
{
    return node() && node()->getPlotCurveType() == PlotScatter;
}

int ExternalMdiPlotItem::index() const
{
    return m_selector->currentIndex();
}

NodeMatrix* ExternalMdiPlotItem::dataMatrix() const
{
    return curveMatrix(false);
}

void ExternalMdiPlotItem::plotLine(int index)
{
    NodeMatrix* m = curveMatrix(false);
    const arma::mat* v = m ? m->getMat() : nullptr;
    // An empty selector reports index -1, which must be refused before the cast to an unsigned
    // type makes it huge.
    if (!v || index < 0)
        return;
    const arma::uword a = arma::uword(index);
    arma::vec y;
    QStringList names;
    if (m_pointsAreColumns) {
        if (a >= v->n_rows)
            return;
        // A row is transposed because the values are kept as a column vector.
        y = v->row(a).t();
        if (!m->getColNames().isEmpty())
            names = m->getColNames().first();
    } else {
        if (a >= v->n_cols)
            return;
        y = v->col(a);
        if (!m->getRowNames().isEmpty())
            names = m->getRowNames().first();
    }
    // Four values give x = 0, 1, 2, 3. For an empty line the unsigned n_elem - 1 would wrap round
    // to a huge number, hence the separate case.
    const arma::vec x = y.n_elem ? arma::regspace<arma::vec>(0.0, double(y.n_elem - 1)) : arma::vec();
    if (!names.isEmpty())
        if (QwtPlot* p = plot())
            p->setAxisScaleDraw(QwtPlot::xBottom, new ScaleDraw(names));
    plotValues(x, y, plotStyle(), m);
}
