/*
 * Plots one row of the X loading matrix as a line over the variables, the row being chosen in a
 * component combo. Each change of the combo runs updatePlot, which stores the index in the node,
 * copies the row into m_x and m_y, and then renews table, marks and plot. m_drawn records whether
 * that succeeded, and shownSets offers points only then.
 */
#include "results/MdiModelLoadingBase.h"

#include <QAction>
#include <QComboBox>

#include <qwt_plot.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelLoadingBase.h"
#include "nodes/props/LineProperty.h"
#include "plot2d/view/QwtPlotEx.h"
#include "qwtext/TaggedCurve.h"

using namespace KVB::Interfaces;

MdiModelLoadingBase::MdiModelLoadingBase(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiModelResultBase(plotPage, node, NodeModelLoadingBase::staticMetaObject, MarkColumns,
                         Titles{QStringLiteral("Loadings"), QString(), QStringLiteral("PC 1")})
{
    NodeModelLoadingBase* n = loadingNode();
    if (!n)
        return;
    m_curve = lineCurve(tr("Loadings"), QStringLiteral("x"));
    ownPlotItem(m_curve);
    // Comes after the curve is made, because updatePlot uses m_curve without a null test.
    finishConstruction();
}

MdiModelLoadingBase::~MdiModelLoadingBase()
{
    releasePlotItems();
}

NodeModelLoadingBase* MdiModelLoadingBase::loadingNode() const
{
    return static_cast<NodeModelLoadingBase*>(m_resultNode);
}

void MdiModelLoadingBase::createToolbar()
{
    NodeModelLoadingBase* n = loadingNode();
    QComboBox* component = addToolCombo();
    addSuggestedAction(component);
    NodeMatrix* l = n->getXLoadings();
    // Components are the rows of this matrix, so the row names fill the combo and its index is
    // used directly as a row number.
    fillCombo(component, l && !l->getRowNames().isEmpty() ? l->getRowNames().first() : QStringList(),
              n->getComponentIndex());
    connect(component, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MdiModelLoadingBase::updatePlot);
    if (n->isAtSuggested())
        optimalActionSlot();
}

QVector<MdiModelResultBase::ShownSet> MdiModelLoadingBase::shownSets() const
{
    if (!m_drawn)
        return {};
    // The matrix is fetched from the node again, since only a flag is kept; m_drawn is set only
    // after updatePlot found this matrix non-null.
    return {ShownSet{&m_x, &m_y, loadingNode()->getXLoadings()}};
}

void MdiModelLoadingBase::updatePlot()
{
    NodeModelLoadingBase* n = loadingNode();
    if (!n || !m_componentCombo || !m_plotWidget)
        return;
    const int k = m_componentCombo->currentIndex();
    n->setComponentIndex(k);
    updateSuggested(k);
    NodeMatrix* l = n->getXLoadings();
    const arma::mat* v = l ? l->getMat() : nullptr;
    setAxisNames(l && !l->getColNames().isEmpty() ? l->getColNames().first() : QStringList());
    setPlotTitles(QStringLiteral("Loadings"), QString(), storedText(m_componentCombo));
    if (v && k >= 0 && arma::uword(k) < v->n_rows) {
        m_x = arma::regspace(1.0, double(v->n_cols));
        // The row is transposed because m_y is a column vector. For a matrix of 3 components by
        // 100 variables and k = 1, this gives the 100 values of the second row against x = 1 to
        // 100.
        m_y = v->row(arma::uword(k)).t();
        n->setCurrentPlotNodeMatrix(l, false);
        m_plotWidget->plotThis(m_curve, m_x, m_y, QwtPlotCurve::Lines);
        m_drawn = true;
        // Here k counts rows, hence true, where the sample windows pass false with a column.
        setTableData(Qt::blue, Qt::blue, true, l, k);
    } else {
        // No component to show (no component names, or an empty selector).
        m_x.reset();
        m_y.reset();
        m_curve->detach();
        m_drawn = false;
        setTableData(Qt::blue, Qt::blue, true, nullptr, -1);
    }
    refreshMarks();
    m_plotWidget->getPlot()->replot();
}
