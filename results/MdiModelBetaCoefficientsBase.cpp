/*
 * Shows one row of the coefficient matrix as a line, picked by two combos. createToolbar fills the
 * combos from the node and connects them to updatePlot, which stores the choice back on the node,
 * turns it into a row number and hands that to drawCoefficients. The row drawn lives in m_x and
 * m_y, and m_drawn tells shownSets whether they hold anything to mark.
 */
#include "results/MdiModelBetaCoefficientsBase.h"

#include <QAction>
#include <QComboBox>

#include <qwt_plot.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelBetaCoefficientsBase.h"
#include "nodes/props/LineProperty.h"
#include "plot2d/view/QwtPlotEx.h"
#include "qwtext/TaggedCurve.h"

using namespace KVB::Interfaces;

MdiModelBetaCoefficientsBase::MdiModelBetaCoefficientsBase(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiModelBetaCoefficientsBase(plotPage, node,
                                   Titles{QStringLiteral("Weighted regression coefficients"),
                                          QStringLiteral("X-Variables [PC 1]"),
                                          QStringLiteral("Regression Coefficients")})
{
    // Called here and not in the delegated constructor, which a derived class also runs: virtual
    // calls made while the base is being constructed would not reach the derived overrides.
    finishConstruction();
}

MdiModelBetaCoefficientsBase::MdiModelBetaCoefficientsBase(Qtitan::RibbonPage* plotPage, NodeBase* node,
                                                           const Titles& titles)
    : MdiModelResultBase(plotPage, node, NodeModelBetaCoefficientsBase::staticMetaObject, MarkColumns, titles)
{
    if (!coefficientsNode())
        return;
    m_curve = lineCurve(tr("Beta Coefficients"), QStringLiteral("main"));
    ownPlotItem(m_curve);
}

MdiModelBetaCoefficientsBase::~MdiModelBetaCoefficientsBase()
{
    // Runs while m_x and m_y still exist, as members are destroyed after this body.
    releasePlotItems();
}

NodeModelBetaCoefficientsBase* MdiModelBetaCoefficientsBase::coefficientsNode() const
{
    return static_cast<NodeModelBetaCoefficientsBase*>(m_resultNode);
}

void MdiModelBetaCoefficientsBase::createToolbar()
{
    NodeModelBetaCoefficientsBase* n = coefficientsNode();
    // "Suggested PC" stands before both combos; it sets the component combo.
    addSuggestedAction(nullptr);
    m_yCombo = addToolCombo(QString(), 0, 70);
    m_componentCombo = addToolCombo(QString(), 0, 70);

    NodeMatrix* names = n->getYNameMatrix();
    const QStringList yEntries = !n->getYNames().isEmpty()
                                     ? n->getYNames()
                                     : (names && !names->getColNames().isEmpty() ? names->getColNames().first()
                                                                                 : QStringList());
    fillCombo(m_yCombo, yEntries, n->getYIndex());
    NodeMatrix* b = n->getCoefficients();
    const int rows = b && !b->getRowNames().isEmpty() ? b->getRowNames().first().size() : 0;
    // Each component takes one row per y entry: 6 rows with 2 entries give 3 components. Without
    // entries the division is skipped and no component is listed.
    const int k = yEntries.isEmpty() ? 0 : rows / yEntries.size();
    QStringList components;
    for (int c = 1; c <= k; ++c)
        components << QStringLiteral("PC %1").arg(c);
    fillCombo(m_componentCombo, components, n->getComponentIndex());
    if (n->isAtSuggested())
        optimalActionSlot();
    // Connected last, so that filling and presetting the combos does not call updatePlot through
    // these connections.
    for (QComboBox* c : {m_yCombo, m_componentCombo})
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &MdiModelBetaCoefficientsBase::updatePlot);
}

QVector<MdiModelResultBase::ShownSet> MdiModelBetaCoefficientsBase::shownSets() const
{
    // Point i is variable i: the intercept column has no point and is
    // never marked or toggled.
    if (!m_drawn)
        return {};
    return {ShownSet{&m_x, &m_y, coefficientsNode()->getCoefficients()}};
}

void MdiModelBetaCoefficientsBase::updatePlot()
{
    NodeModelBetaCoefficientsBase* n = coefficientsNode();
    if (!n || !m_yCombo || !m_componentCombo || !m_plotWidget)
        return;
    const int c = m_componentCombo->currentIndex(), j = m_yCombo->currentIndex();
    n->setComponentIndex(c);
    n->setYIndex(j);
    updateSuggested(c);

    const int nY = m_yCombo->count();
    // With 2 y entries, c = 1 and j = 1 give row 3. A combo without a selection has index -1,
    // which becomes row -1 and clears the plot.
    const int r = c >= 0 && j >= 0 ? nY * c + j : -1;
    drawCoefficients(r, storedText(m_yCombo) + QStringLiteral(" , ") + storedText(m_componentCombo));
}

void MdiModelBetaCoefficientsBase::drawCoefficients(int r, const QString& xTitle)
{
    NodeModelBetaCoefficientsBase* n = coefficientsNode();
    NodeMatrix* b = n->getCoefficients();
    const arma::mat* v = b ? b->getMat() : nullptr;
    // The names of the variables, the intercept's left out.
    QStringList names = b && !b->getColNames().isEmpty() ? b->getColNames().first() : QStringList();
    if (!names.isEmpty())
        names.removeLast();
    setAxisNames(names);
    setPlotTitles(QStringLiteral("Weighted regression coefficients"), xTitle,
                  QStringLiteral("Regression Coefficients"));

    // Two columns are the least that leave a variable beside the intercept. Five columns give x =
    // 1 to 4 and the first four values of the row.
    if (v && r >= 0 && arma::uword(r) < v->n_rows && v->n_cols >= 2) {
        const arma::uword variables = v->n_cols - 1;
        m_x = arma::regspace(1.0, double(variables));
        m_y = v->row(arma::uword(r)).head(variables).t();
        m_plotWidget->plotThis(m_curve, m_x, m_y, QwtPlotCurve::Lines);
        n->setCurrentPlotNodeMatrix(b, false);
        m_drawn = true;
        setTableData(Qt::blue, Qt::blue, true, b, r);
    } else {
        // No row to show (no entries, or an empty selector).
        m_x.reset();
        m_y.reset();
        // Detaching takes the curve off the plot without deleting it, so m_curve stays usable for
        // a later row.
        m_curve->detach();
        m_drawn = false;
        setTableData(Qt::blue, Qt::blue, true, nullptr, -1);
    }
    // Both branches set m_drawn before this point, since shownSets answers from it.
    refreshMarks();
    m_plotWidget->getPlot()->replot();
}
