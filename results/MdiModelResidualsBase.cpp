/*
 * Draws one column of the node's residual matrix as a line over 1..n and keeps the titles, axis
 * names, table and marks in step with it. The toolbar must exist before the first draw, because
 * updatePlot reads the component from the combo; later combo changes run updatePlot again. It
 * copies the drawn column into m_x and m_y, which shownSets lends to the frame for marking while
 * m_drawn is set.
 */
#include "results/MdiModelResidualsBase.h"

#include <QComboBox>

#include <qwt_plot.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelResidualsBase.h"
#include "nodes/props/LineProperty.h"
#include "plot2d/view/QwtPlotEx.h"
#include "qwtext/TaggedCurve.h"

using namespace KVB::Interfaces;

MdiModelResidualsBase::MdiModelResidualsBase(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiModelResidualsBase(plotPage, node, false)
{
}

MdiModelResidualsBase::MdiModelResidualsBase(Qtitan::RibbonPage* plotPage, NodeBase* node, bool orthModels)
    : MdiModelResultBase(plotPage, node, NodeModelResidualsBase::staticMetaObject, MarkRows,
                         Titles{QStringLiteral("Q-Residuals"), QStringLiteral("Samples"),
                                orthModels ? QStringLiteral("X Sample Residuals[PC1 + 1]")
                                           : QStringLiteral("X Sample Residuals")}),
      m_orthModels(orthModels)
{
    NodeModelResidualsBase* n = residualsNode();
    if (!n)
        return;
    // lineCurve uses the node without a null test, so the curve is made only after the check
    // above.
    m_curve = lineCurve(QString(), QStringLiteral("main"));
    ownPlotItem(m_curve);
    // Virtual calls made from here reach this class's createToolbar and updatePlot, not those of a
    // derived class, which is not built yet.
    finishConstruction();
}

MdiModelResidualsBase::~MdiModelResidualsBase()
{
    // The release functions hold the address of m_curve, so they must run while this class's
    // members still exist.
    releasePlotItems();
}

NodeModelResidualsBase* MdiModelResidualsBase::residualsNode() const
{
    return static_cast<NodeModelResidualsBase*>(m_resultNode);
}

void MdiModelResidualsBase::createToolbar()
{
    NodeModelResidualsBase* n = residualsNode();
    QComboBox* component = addToolCombo(QString(), 0, 70);
    addSuggestedAction(component);
    // Combo index k stands for column k + 1: the fit without components is
    // never offered.
    NodeMatrix* r = n->getResiduals();
    const QStringList names = r && !r->getColNames().isEmpty() ? r->getColNames().first() : QStringList();
    fillCombo(component, names.mid(1), n->getComponentIndex());
    connect(component, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MdiModelResidualsBase::updatePlot);
    // A view state at the suggestion overrides the stored index: with the default suggestedIndex,
    // suggested 3 selects item 2, which is column 3. The combo is already connected, so a changed
    // index draws at once.
    if (n->isAtSuggested())
        optimalActionSlot();
}

QVector<MdiModelResultBase::ShownSet> MdiModelResidualsBase::shownSets() const
{
    if (!m_drawn)
        return {};
    return {ShownSet{&m_x, &m_y, m_drawn}};
}

void MdiModelResidualsBase::updatePlot()
{
    NodeModelResidualsBase* n = residualsNode();
    if (!n || !m_componentCombo || !m_plotWidget)
        return;
    const int k = m_componentCombo->currentIndex();
    n->setComponentIndex(k);
    updateSuggested(k);
    NodeMatrix* r = n->getResiduals();
    // The O-PLS title names the model by its number (PC1 + 0 for an empty
    // combo, whose column 0 is drawn).
    setPlotTitles(QStringLiteral("Q-Residuals"), QStringLiteral("Samples"),
                  m_orthModels ? QStringLiteral("X Sample Residuals[PC1 + %1]").arg(k + 1)
                               : QStringLiteral("X Sample Residuals [") + storedText(m_componentCombo) +
                                     QLatin1Char(']'));
    setAxisNames(r && !r->getRowNames().isEmpty() ? r->getRowNames().first() : QStringList());

    // An empty combo (a matrix of one column) shows column 0.
    const int column = k < 0 ? 0 : k + 1;
    const arma::mat* v = r ? r->getMat() : nullptr;
    // Item 2 draws column 3, so the matrix needs at least four columns; otherwise the curve is
    // detached.
    if (v && v->n_rows > 0 && arma::uword(column) < v->n_cols) {
        m_x = arma::regspace(1.0, double(v->n_rows));
        m_y = v->col(arma::uword(column));
        m_curve->setTitle(tr("Q-r Value"));
        m_plotWidget->plotThis(m_curve, m_x, m_y, QwtPlotCurve::Lines);
        n->setCurrentPlotNodeMatrix(r, true);
        // refreshMarks below reaches the points through shownSets, so m_drawn must be set or
        // cleared before it runs.
        m_drawn = r;
        setTableData(Qt::blue, Qt::blue, false, r, column);
    } else {
        m_x.reset();
        m_y.reset();
        m_curve->detach();
        forgetSeries(m_curve, 0);
        m_drawn = nullptr;
    }
    refreshMarks();
    m_plotWidget->getPlot()->replot();
}
