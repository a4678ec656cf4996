/*
 * Builds a window of tables alone in one pass: buildDirectWindow hands the command to the node,
 * wires the header clicks, fills the selected-variable table, then hides the plot and disables the
 * page. The all-variable table is filled later, through doWhenFirstShowAllVarTable. Both fills
 * take their count from variableCount, which reads the command back from the node, so setCommand
 * has to come first.
 */
#include "varsel/MdiVarSelDirectWindow.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QSplitter>
#include <QTableView>

#include <qwt_plot.h>

#include "nodes/varsel/NodeCommandVarSel.h"
#include "nodes/varsel/NodeVarSelPlotBase.h"
#include "plot2d/view/QwtPlotEx.h"

using namespace KVB::Interfaces;

MdiVarSelDirectWindow::MdiVarSelDirectWindow(QWidget* plotPage, NodeBase* node) : MdiVarSelBase(plotPage, node)
{
}

int MdiVarSelDirectWindow::variableCount() const
{
    const NodeCommandVarSel* command = varSelNode ? varSelNode->command() : nullptr;
    return command ? command->getVarList().size() : 0;
}

void MdiVarSelDirectWindow::buildDirectWindow(NodeCommandVarSel* command, const QString& selectedDataText)
{
    if (!varSelNode || !m_plotWidget)
        return;
    varSelNode->setCommand(command);
    m_built = true;
    connect(selectedVarTable->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &MdiVarSelDirectWindow::changeSortForNoValColSelectedVarTable);
    connect(allVarTable->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &MdiVarSelDirectWindow::changeSortForNoValColAllVarTable);
    const QList<QAction*> allActions = allVarMenu->actions();
    // The action is picked by its position, so a new first entry in the base class's menu would
    // take over this connection.
    if (!allActions.isEmpty())
        connect(allActions.first(), &QAction::triggered, this, &MdiVarSelDirectWindow::disablePlotOperation);

    initTableForNoValCol();
    fillSelectedVarTableForNoValCol(variableCount());
    changeHeader0IconForNoValCol(true);
    changeHeader0IconForNoValCol(false);

    if (m_plotWidget->getPlot())
        m_plotWidget->getPlot()->hide();
    selectedVarTable->horizontalHeader()->setStretchLastSection(false);
    // The sizes follow the order of the splitter's widgets: the first is collapsed to 0 and the
    // second takes the room.
    splitter->setSizes({0, 600});

    auto* selectedData =
        new QAction(QIcon(QStringLiteral(":/res/PlotMatrixView.png")), selectedDataText, selectedVarMenu);
    const QList<QAction*> selectedActions = selectedVarMenu->actions();
    // With a null position insertAction appends, so an empty menu works too.
    selectedVarMenu->insertAction(selectedActions.isEmpty() ? nullptr : selectedActions.first(), selectedData);
    connect(selectedData, &QAction::triggered, this, &MdiVarSelDirectWindow::showAllVarInTable);

    // The flag only governs later showings; the call after it disables the page now.
    setPlotOperationsAllowed(false);
    disablePlotOperation();
    m_plotWidget->hide();
}

void MdiVarSelDirectWindow::disablePlotOperation()
{
    if (plotPage())
        plotPage()->setEnabled(false);
}

void MdiVarSelDirectWindow::doWhenFirstShowAllVarTable()
{
    if (m_built)
        fillAllVarTableForNoValCol(variableCount());
}
