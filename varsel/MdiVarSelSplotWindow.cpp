/*
 * Draws each variable as a point from two rows of the node and marks some of these points from the
 * index vectors of the command. buildSplotWindow fixes the order: command to node, titles, both
 * rows cut to one length, then drawResultImage creates the curves that drawVerticalLine and
 * drawMark give their data, and last come the styles and the tables. The drawing steps share
 * m_loadings and m_correlations, in which one index means one variable. The all-variable table
 * waits until it is first shown.
 */
#include "varsel/MdiVarSelSplotWindow.h"

#include <QHeaderView>
#include <QTableView>

#include <qwt_legend.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_symbol.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/DotProperty.h"
#include "nodes/props/PlotTittleProperty.h"
#include "nodes/props/axisXProperty.h"
#include "nodes/props/axisYProperty.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "nodes/varsel/NodeVarSelPlotBase.h"
#include "plot2d/view/QwtPlotEx.h"

using namespace KVB::Interfaces;

MdiVarSelSplotWindow::MdiVarSelSplotWindow(QWidget* plotPage, NodeBase* node) : MdiVarSelBase(plotPage, node)
{
}

MdiVarSelSplotWindow::~MdiVarSelSplotWindow()
{
    // Runs before the base class's destructor. After a close the pointer is already null and
    // nothing is left to do.
    releaseAllVarCurve();
}

void MdiVarSelSplotWindow::releaseAllVarCurve()
{
    // A plotted curve belongs to its plot, which deletes it; only one that was never attached is
    // deleted here. Clearing the pointer lets closeEvent and the destructor both call this without
    // a double delete.
    if (allVarCurve && !allVarCurve->plot())
        delete allVarCurve;
    allVarCurve = nullptr;
}

void MdiVarSelSplotWindow::closeEvent(QCloseEvent* event)
{
    // Released ahead of the base class's close handling, because the check asks the curve for its
    // plot.
    releaseAllVarCurve();
    MdiVarSelBase::closeEvent(event);
}

int MdiVarSelSplotWindow::variableCount() const
{
    const NodeCommandVarSel* command = varSelNode ? varSelNode->command() : nullptr;
    return command ? command->getVarList().size() : 0;
}

void MdiVarSelSplotWindow::buildSplotWindow(NodeCommandVarSel* command, const CurveTitles& titles)
{
    if (!varSelNode || !m_plotWidget)
        return;
    varSelNode->setCommand(command);
    m_built = true;
    m_titles = titles;
    // The axis titles must be in the properties before the two apply calls below; a property the
    // node does not have is skipped.
    if (PlotTittleProperty* t = varSelNode->getTittleProperty())
        t->tittle = QStringLiteral("The Selected Var");
    if (axisXProperty* x = varSelNode->getAxisXProperty())
        x->tittle = QStringLiteral("X-Loading");
    if (axisYProperty* y = varSelNode->getAxisYProperty())
        y->tittle = QStringLiteral("Corr(tp,X)");
    m_plotWidget->applyAxisXProperty();
    m_plotWidget->applyAxisYProperty();

    // Both rows are read once; a point needs its loading and its
    // correlation, so only as many variables as both rows hold are drawn.
    m_loadings = varSelNode->sPlotLoadings();
    m_correlations = varSelNode->sPlotCorrelations();
    // With 200 loadings and 198 correlations n is 198, and resize keeps the first 198 elements of
    // each row, so drawMark can check its indices against one length.
    const arma::uword n = qMin(m_loadings.n_elem, m_correlations.n_elem);
    m_loadings.resize(n);
    m_correlations.resize(n);

    // Stays null when drawResultImage finds no plot, and the styling block further down is then
    // skipped.
    allVarCurve = nullptr;
    connect(selectedVarTable->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &MdiVarSelSplotWindow::changeSortForNoValColSelectedVarTable);
    connect(allVarTable->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &MdiVarSelSplotWindow::changeSortForNoValColAllVarTable);
    drawResultImage();
    // Needs the line curves made by drawResultImage. Without a command the threshold is 0, so both
    // lines fall together at x = 0.
    drawVerticalLine(command ? command->getThredShold() : 0.0);
    drawMark();
    applyCurveProperties();
    if (allVarCurve) {
        // Asked before dotStyle is called, to know whether the node already had a style for this
        // curve. The blue defaults are written only when it had none; an existing style is applied
        // as it stands.
        const bool fresh = !varSelNode->findProperty(varSelNode->curveId(NodeVarSelPlotBase::AllVar));
        if (DotProperty* p = varSelNode->dotStyle(NodeVarSelPlotBase::AllVar)) {
            if (fresh) {
                p->symbolStyle = int(QwtSymbol::Ellipse);
                p->symbolSize = 5;
                p->symbolBrushColor = QColor(Qt::blue);
                p->symbolPenColor = QColor(Qt::blue);
            }
            QwtPlotEx::applyDotProperty(p, allVarCurve);
        }
        if (m_plotWidget->getPlot())
            m_plotWidget->getPlot()->replot();
    }
    initTableForNoValCol();
    // The count comes from the command's variable list, not from the trimmed rows, so the tables
    // do not depend on how many points were drawn.
    fillSelectedVarTableForNoValCol(variableCount());
    changeHeader0IconForNoValCol(true);
    changeHeader0IconForNoValCol(false);
}

void MdiVarSelSplotWindow::drawResultImage()
{
    QwtPlot* plot = m_plotWidget ? m_plotWidget->getPlot() : nullptr;
    if (!plot || !varSelNode)
        return;
    // Keeps the plot from redrawing after each curve; buildSplotWindow calls replot once
    // everything is in place.
    plot->setAutoReplot(false);
    arma::vec x = m_loadings.t(), y = m_correlations.t();
    allVarCurve = makeCurve(QStringLiteral("All Var"), NodeVarSelPlotBase::AllVar);
    allVarCurve->setStyle(QwtPlotCurve::Dots);
    allVarCurve->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(Qt::blue), QPen(Qt::blue), QSize(5, 5)));
    allVarCurve->setLegendAttribute(QwtPlotCurve::LegendShowSymbol, true);
    m_plotWidget->plotThis(allVarCurve, x, y, QwtPlotCurve::Dots);
    plot->setAxisAutoScale(QwtPlot::xBottom, true);
    plot->setAxisAutoScale(QwtPlot::yLeft, true);
    plot->show();

    // These base class members hold the vertical lines here. They get their data in
    // drawVerticalLine and stay out of the legend.
    horizontalLine1Curve = makeCurve(m_titles.line1, NodeVarSelPlotBase::Line1);
    horizontalLine2Curve = makeCurve(m_titles.line2, NodeVarSelPlotBase::Line2);
    for (QwtPlotCurve* line : {horizontalLine1Curve, horizontalLine2Curve}) {
        line->setPen(QColor(Qt::black));
        line->setItemAttribute(QwtPlotItem::Legend, false);
    }
    // Has to come before the titles, since it creates the three curves they are set on.
    createMarkerCurves();
    selectedCurve->setTitle(m_titles.selected);
    includedCurve->setTitle(m_titles.included);
    excludedCurve->setTitle(m_titles.excluded);
    // Inserting the legend the plot already has does not replace it but moves it to the right
    // side.
    if (QwtAbstractLegend* legend = plot->legend())
        plot->insertLegend(legend, QwtPlot::RightLegend);
}

void MdiVarSelSplotWindow::drawVerticalLine(double d)
{
    // Armadillo treats min() and max() of an empty row as an error, so nothing is drawn without
    // points.
    if (!m_plotWidget || m_correlations.is_empty())
        return;
    const double ymin = m_correlations.min(), ymax = m_correlations.max();
    // Each line is two points with the same x. For d = 0.5 and correlations from -0.9 to 0.8 they
    // run from (0.5, -0.9) to (0.5, 0.8), and likewise at x = -0.5.
    arma::vec y{ymin, ymax};
    if (horizontalLine1Curve) {
        arma::vec x{d, d};
        m_plotWidget->plotThis(horizontalLine1Curve, x, y, QwtPlotCurve::Lines);
    }
    if (horizontalLine2Curve) {
        arma::vec x{-d, -d};
        m_plotWidget->plotThis(horizontalLine2Curve, x, y, QwtPlotCurve::Lines);
    }
}

void MdiVarSelSplotWindow::drawMark()
{
    const NodeCommandVarSel* command = varSelNode ? varSelNode->command() : nullptr;
    if (!command || !m_plotWidget)
        return;
    const arma::uword n = m_loadings.n_elem;
    const std::pair<const arma::Col<unsigned int>*, QwtPlotCurve*> passes[] = {
        {&command->getSelectedIndex(), selectedCurve},
        {&command->getForcInclude(), includedCurve},
        {&command->getForcExclude(), excludedCurve},
    };
    for (const auto& pass : passes) {
        // Indices count from 0: with n = 198, the indices 3, 150 and 198 leave 3 and 150. A pass
        // left with none does not plot its curve, and a variable found in two vectors is marked by
        // both curves.
        const arma::Col<unsigned int> indices = below(*pass.first, n);
        if (indices.is_empty() || !pass.second)
            continue;
        arma::vec x(indices.n_elem), y(indices.n_elem);
        for (arma::uword k = 0; k < indices.n_elem; ++k) {
            x(k) = m_loadings(indices(k));
            y(k) = m_correlations(indices(k));
        }
        m_plotWidget->plotThis(pass.second, x, y, QwtPlotCurve::Dots);
    }
}

void MdiVarSelSplotWindow::doWhenFirstShowAllVarTable()
{
    // Stays false when buildSplotWindow returned early, and the table is then left unfilled.
    if (m_built)
        fillAllVarTableForNoValCol(variableCount());
}
