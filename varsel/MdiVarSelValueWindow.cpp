/*
 * Plots one value per variable and fills the tables beside the plot. buildValueWindow runs the
 * base class's steps in order: command to node, curve, threshold lines, marks, styles, then the
 * selected-variable table and the header icons. The all-variable table is filled on its first
 * showing from values read anew.
 */
#include "varsel/MdiVarSelValueWindow.h"

#include <QHeaderView>
#include <QTableView>

#include "nodes/varsel/NodeCommandVarSel.h"
#include "nodes/varsel/NodeVarSelPlotBase.h"
#include "plot2d/view/QwtPlotEx.h"

using namespace KVB::Interfaces;

MdiVarSelValueWindow::MdiVarSelValueWindow(QWidget* plotPage, NodeBase* node) : MdiVarSelBase(plotPage, node)
{
}

arma::rowvec MdiVarSelValueWindow::methodValues() const
{
    return varSelNode ? varSelNode->values() : arma::rowvec();
}

void MdiVarSelValueWindow::buildValueWindow(NodeCommandVarSel* command, bool withNoise, bool singleLine)
{
    if (!varSelNode || !m_plotWidget)
        return;
    varSelNode->setCommand(command);
    m_built = true;
    connect(selectedVarTable->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &MdiVarSelValueWindow::changeSortSelectedVarTable);
    connect(allVarTable->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &MdiVarSelValueWindow::changeSortAllVarTable);

    const arma::rowvec values = methodValues();
    // A negative count becomes 0, because the cast to unsigned below would turn -1 into a huge
    // number.
    const int noise = withNoise ? qMax(0, varSelNode->noiseCount()) : 0;
    // A local variable because drawHorizontalLines takes it by non-const reference.
    double threshold = command ? command->getThredShold() : 0.0;
    QwtPlot* plot = m_plotWidget->getPlot();
    drawBasicResult(values, plot, false, unsigned(noise));
    drawHorizontalLines(values, plot, threshold, singleLine);
    drawSelectedMarks(values, plot);
    applyCurveProperties();
    initTable();
    fillSelectedVarTable(values, noise);
    changeHeader0Icon(true);
    changeHeader0Icon(false);
}

void MdiVarSelValueWindow::doWhenFirstShowAllVarTable()
{
    if (m_built)
        fillAllVarTable(methodValues());
}
