/*
 * Plots one line of an x matrix against one line of a y matrix, each picked in its own selector.
 * The constructor fills both selectors and creates the curve, as symbols or as plain dots;
 * plotLine then cuts the two lines and passes them to plotValues. The flag m_pointsAreColumns runs
 * through all of it: it decides which names are offered, which way the matrices are cut and
 * whether marks refer to rows.
 */
#include "plot2d/view/InternalMdiPlotItem.h"

#include <QAction>
#include <QComboBox>

#include "nodes/matrix/NodeMatrix.h"
#include "plot2d/properties/Property.h"

using namespace KVB::Interfaces;

namespace {

// The names of the lines a selector offers: the column names when the points
// are rows, else the row names; none when the matrix has no such names.
QStringList lineNames(const NodeMatrix* m, bool pointsAreColumns)
{
    if (!m)
        return QStringList();
    const QVector<QStringList>& names = pointsAreColumns ? m->getRowNames() : m->getColNames();
    // The names come as a list of name lists, of which only the first is used. An empty outer list
    // is caught because first() needs an element.
    return names.isEmpty() ? QStringList() : names.first();
}

} // namespace

InternalMdiPlotItem::InternalMdiPlotItem(QString name, int curveNumber, int curveKind, QwtPlotEx* plot,
                                         NodeMatrixSubSetPlot* node, MdiChildMatrixPlot* window)
    : PredictionPlotItem(name, curveNumber, plot, node, window),
      m_xSelector(new QComboBox),
      m_ySelector(new QComboBox)
{
    ownSelector(m_xSelector);
    ownSelector(m_ySelector);
    // Points that are rows mean marked rows; unmarkAll sends the same flag with its list.
    if (node)
        node->setMarkedRows(!m_pointsAreColumns);
    m_xSelector->addItems(lineNames(curveMatrix(false), m_pointsAreColumns));
    m_ySelector->addItems(lineNames(curveMatrix(true), m_pointsAreColumns));
    // Any kind other than 1 gets the symbol curve.
    if (curveKind == 1) {
        createPlainCurve();
        styleAsDots(m_plainCurve);
    } else {
        createSymbolCurve(curveMatrix(false));
    }
    connectPicker();
}

InternalMdiPlotItem::~InternalMdiPlotItem() = default;

void InternalMdiPlotItem::setShowAction(QAction* show)
{
    PredictionPlotItem::setShowAction(show);
    // Triggering the action calls the slot on the property object, so the connection needs one to
    // exist.
    if (show && property())
        connect(show, &QAction::triggered, property(), &Property::scatterLabelChangedAlgorithmInteriorColCheckBox);
}

int InternalMdiPlotItem::xIndex() const
{
    return m_xSelector->currentIndex();
}

int InternalMdiPlotItem::yIndex() const
{
    return m_ySelector->currentIndex();
}

NodeMatrix* InternalMdiPlotItem::dataMatrix() const
{
    return curveMatrix(false);
}

void InternalMdiPlotItem::plotLine(int xIndex, int yIndex)
{
    NodeMatrix* xm = curveMatrix(false);
    NodeMatrix* ym = curveMatrix(true);
    const arma::mat* xv = xm ? xm->getMat() : nullptr;
    const arma::mat* yv = ym ? ym->getMat() : nullptr;
    // Both indexes are checked before the casts below, since -1 from an empty selector would
    // become a huge unsigned number.
    if (!xv || !yv || xIndex < 0 || yIndex < 0)
        return;
    const arma::uword a = arma::uword(xIndex);
    const arma::uword b = arma::uword(yIndex);
    arma::vec x, y;
    if (m_pointsAreColumns) {
        // Each index is tested against its own matrix, as the two may differ in size.
        if (a >= xv->n_rows || b >= yv->n_rows)
            return;
        x = xv->row(a).t();
        y = yv->row(b).t();
    } else {
        if (a >= xv->n_cols || b >= yv->n_cols)
            return;
        x = xv->col(a);
        y = yv->col(b);
    }
    // The x matrix goes along as the matrix of the points, the same one dataMatrix returns.
    plotValues(x, y, QwtPlotCurve::Dots, xm);
}

void InternalMdiPlotItem::unmarkAll()
{
    QStringList none;
    emit markedDataGUIDsChangedSignal(none, !m_pointsAreColumns);
}
