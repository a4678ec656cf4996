/*
 * Plots one row of the covariance matrix against one row of the correlation matrix, a dot per
 * variable. The constructor makes the curve and the toolbar fills two combos with the same model
 * list; each change of either runs updatePlot, which copies the rows into m_x and m_y and records
 * in m_drawn whether they could be drawn. shownSets relies on that flag.
 */
#include "results/MdiModelOrthSplotBase.h"

#include <QAction>
#include <QComboBox>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelSplotBase.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/QwtPlotEx.h"
#include "tables/models/ResultLines.h"

using namespace KVB::Interfaces;

namespace {

// Row r of m as a column vector; empty when m has no such row.
arma::vec splotRow(const NodeMatrix* m, int r)
{
    const arma::mat* v = m ? m->getMat() : nullptr;
    if (!v || r < 0 || arma::uword(r) >= v->n_rows)
        return arma::vec();
    // The row is transposed because arma::vec is a column, and it is copied, so the result does
    // not depend on the matrix afterwards.
    return arma::vec(v->row(arma::uword(r)).t());
}

} // namespace

MdiModelOrthSplotBase::MdiModelOrthSplotBase(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiModelResultBase(plotPage, node, NodeModelSplotBase::staticMetaObject, MarkColumns, Titles{}, true)
{
    if (!splotNode())
        return;
    // Made before finishConstruction, since updatePlot uses the curve without a null test.
    m_curve = dotCurve(tr("S-plot"), QStringLiteral("main"));
    ownPlotItem(m_curve);
    finishConstruction();
}

MdiModelOrthSplotBase::~MdiModelOrthSplotBase()
{
    releasePlotItems();
}

NodeModelSplotBase* MdiModelOrthSplotBase::splotNode() const
{
    return static_cast<NodeModelSplotBase*>(m_resultNode);
}

void MdiModelOrthSplotBase::createToolbar()
{
    NodeModelSplotBase* n = splotNode();
    // A suggestion of -1 means there is none, and then no button is made.
    if (n->getSuggestedPC() != -1) {
        m_suggestedAction = addToolAction("modelToolBarOptimal.png", tr("Suggested PC"));
        connect(m_suggestedAction, &QAction::triggered, this, &MdiModelOrthSplotBase::optimalActionSlot);
    }
    m_xCombo = addToolCombo(QStringLiteral("X"), 0, 70);
    m_yCombo = addToolCombo(QStringLiteral("Y"), 0, 70);
    // Model 0 (the predictive component alone) is never offered.
    NodeMatrix* cov = n->getCovariance();
    const QStringList models =
        ResultLines::names(cov, true).mid(1);
    fillCombo(m_xCombo, models, n->getXIndex());
    fillCombo(m_yCombo, models, n->getYIndex());
    Property* property = m_plotWidget ? m_plotWidget->getProperty() : nullptr;
    for (QComboBox* c : {m_xCombo, m_yCombo}) {
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MdiModelOrthSplotBase::updatePlot);
        if (property)
            connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), property,
                    &Property::scatterLabelChangedAlgorithmInteriorColCheckBox);
    }
    // Runs after the connections, unlike the filling of the combos, so each combo that changes
    // here triggers updatePlot.
    if (n->isAtSuggested())
        optimalActionSlot();
}

void MdiModelOrthSplotBase::optimalActionSlot()
{
    const int s = splotNode() ? splotNode()->getSuggestedPC() : -1;
    if (s == -1)
        return;
    // The combos move one after the other, so updatePlot can run once with only X on the suggested
    // model. A combo too short for the suggested item keeps its selection.
    for (QComboBox* c : {m_xCombo, m_yCombo})
        if (c && suggestedIndex(s) >= 0 && suggestedIndex(s) < c->count())
            c->setCurrentIndex(suggestedIndex(s));
}

QVector<MdiModelResultBase::ShownSet> MdiModelOrthSplotBase::shownSets() const
{
    // m_drawn is false until updatePlot has found two usable rows, so no points are reported
    // before that.
    if (!m_drawn)
        return {};
    return {ShownSet{&m_x, &m_y, splotNode()->getCovariance()}};
}

void MdiModelOrthSplotBase::updatePlot()
{
    NodeModelSplotBase* n = splotNode();
    if (!n || !m_xCombo || !m_plotWidget)
        return;
    const int xi = m_xCombo->currentIndex(), yi = m_yCombo->currentIndex();
    n->setXIndex(xi);
    n->setYIndex(yi);
    setPlotTitles(QStringLiteral("S-plot"), storedText(m_xCombo), storedText(m_yCombo));

    // Item k: row k + 1 of the covariances (they begin with model 0), row k
    // of the correlations (they begin with model 1).
    NodeMatrix* cov = n->getCovariance();
    NodeMatrix* corr = n->getCorrelation();
    // Item 0 takes covariance row 1 and correlation row 0; item 2 takes rows 3 and 2. An empty
    // combo must stay at -1, because adding 1 would select row 0, the model that is not offered.
    const int covRow = xi < 0 ? -1 : xi + 1;
    m_x = splotRow(cov, covRow);
    m_y = splotRow(corr, yi);
    // One point per variable in both, or nothing.
    m_drawn = !m_x.is_empty() && m_x.n_elem == m_y.n_elem;
    if (m_drawn) {
        m_plotWidget->plotThis(m_curve, m_x, m_y, QwtPlotCurve::Dots);
        n->setCurrentPlotNodeMatrix(cov, false);
        setTableData(Qt::blue, Qt::blue, true, cov, covRow, corr, yi);
    } else {
        m_x.reset();
        m_y.reset();
        // The curve is only taken off the plot, not deleted, and is used again by the next
        // drawable selection.
        m_curve->detach();
        forgetSeries(m_curve, 1);
        setTableData(Qt::blue, Qt::blue, true, nullptr, -1);
    }
    // Both axes on the suggested model, or neither.
    updateSuggested(xi == yi ? xi : -1);
    refreshMarks();
    m_plotWidget->getPlot()->replot();
}
