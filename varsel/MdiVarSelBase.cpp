/*
 * Shows a variable-selection result as a plot with a table of the selected variables beside it,
 * and swaps both for a table of every variable on request. Drawing starts with drawBasicResult,
 * which creates the curves; drawHorizontalLines and drawSelectedMarks then give the threshold and
 * marker curves their points, and applyCurveProperties styles them last. The tables depend on
 * varStateMap: drawSelectedMarks starts it, fillSelectedVarTable completes it and fillAllVarTable
 * reads it, so they must run in that order. The NoValCol methods serve results without a value per
 * variable and build the map themselves. The command's indices are zero-based, while map keys,
 * table numbers and plot positions start at 1.
 */
#include "varsel/MdiVarSelBase.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSplitter>
#include <QTableView>
#include <QVector>

#include <qwt_legend.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_symbol.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/DotProperty.h"
#include "nodes/props/LineProperty.h"
#include "nodes/props/PlotTittleProperty.h"
#include "nodes/props/axisXProperty.h"
#include "nodes/props/axisYProperty.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "nodes/varsel/NodeVarSelPlotBase.h"
#include "plot2d/view/QwtPlotEx.h"
#include "qwtext/GuidTag.h"
#include "qwtext/TaggedCurve.h"
#include "ribbon/RibbonPage.h"
#include "tables/FreezeSubTabeView.h"

using namespace KVB::Interfaces;

namespace {

QIcon varSelIcon(const char* file)
{
    return QIcon(QStringLiteral(":/res/") + QLatin1String(file));
}

QStandardItem* leftHeader(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

// Stores the QVariant itself under the display role instead of its text, so that sorting the model
// compares numbers: 9 comes before 10, where text would put "10" first.
QStandardItem* displayItem(const QVariant& value)
{
    auto* item = new QStandardItem;
    item->setData(value, Qt::DisplayRole);
    return item;
}

// A style record the node made just now has the generic look of its kind;
// it takes the look the window drew the curve with, so the role keeps its
// colours until the user changes them.
void seedLineRecord(LineProperty* p, const QwtPlotCurve* curve)
{
    p->lineColor = curve->pen().color();
    // The record holds whole pixels of at least 1: a pen of width 0 becomes 1, and 2.5 becomes 2.
    p->lineWidth = qMax(1, int(curve->pen().widthF()));
    p->symbolEnabled = false;
}

// Copies the curve's symbol into the record. A curve without a symbol leaves the record as the
// node made it. Only the symbol's width is kept as its size, which loses nothing for the 5 by 5
// markers drawn here.
void seedDotRecord(DotProperty* p, const QwtPlotCurve* curve)
{
    const QwtSymbol* s = curve->symbol();
    if (!s)
        return;
    p->symbolStyle = int(s->style());
    p->symbolSize = s->size().width();
    // A brush without a pattern still carries a colour, so its colour alone would turn an unfilled
    // symbol into a filled one. Transparent keeps it unfilled.
    p->symbolBrushColor = s->brush().style() == Qt::NoBrush ? QColor(Qt::transparent) : s->brush().color();
    p->symbolPenColor = s->pen().color();
    p->colorSync = false;
}

} // namespace

MdiVarSelBase::MdiVarSelBase(QWidget* plotPage, NodeBase* node) : MdiChildMatrixPlot(node), m_plotPage(plotPage)
{
    // A node of another type gives null and ends construction before any widget or connection
    // exists. This is why the other methods test varSelNode, the plot widget, the tables or the
    // menus before using them.
    varSelNode = qobject_cast<NodeVarSelPlotBase*>(node);
    if (!varSelNode)
        return;
    // The indices come from the parent node. The cast gives null when the parent is of another
    // type, so code that asks for command() has to test the result.
    varSelNode->setCommand(qobject_cast<NodeCommandVarSel*>(varSelNode->GetParent()));
    m_plotNode = varSelNode;

    if (PlotTittleProperty* t = varSelNode->getTittleProperty())
        t->tittle = QString();
    if (axisXProperty* x = varSelNode->getAxisXProperty())
        x->tittle = QStringLiteral("Variable No.");
    if (axisYProperty* y = varSelNode->getAxisYProperty())
        y->tittle = QStringLiteral("Index Value");

    m_tableView = new FreezeSubTabeView(nullptr, nullptr, nullptr, this);
    m_tableView->hide();
    m_plotWidget = new QwtPlotEx(varSelNode, this);
    m_plotWidget->resize(size());

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    splitter = new QSplitter(Qt::Horizontal, this);
    // Neither table is given a parent here; the splitter and the grid layout adopt them when they
    // are added, and the window then deletes them with its other children.
    selectedVarTable = new QTableView;
    allVarTable = new QTableView;
    splitter->addWidget(m_plotWidget);
    splitter->addWidget(selectedVarTable);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({550, 180});
    // The splitter and the table of all variables share one grid cell, so only one of them may be
    // visible at a time. showAllVarInTable and showSelectedVarInTable switch between them.
    grid->addWidget(splitter, 0, 0);
    grid->addWidget(allVarTable, 0, 0);
    allVarTable->hide();

    // With this policy the views emit customContextMenuRequested, which the connections below rely
    // on to open the menus.
    allVarTable->setContextMenuPolicy(Qt::CustomContextMenu);
    selectedVarTable->setContextMenuPolicy(Qt::CustomContextMenu);
    selectedVarTable->horizontalHeader()->setStretchLastSection(true);

    if (auto* page = qobject_cast<Qtitan::RibbonPage*>(plotPage))
        createRibbonGroups(page);

    allVarMenu = new QMenu(allVarTable);
    QAction* back = allVarMenu->addAction(varSelIcon("GraphicsView.png"), tr("Back"));
    QAction* copyAll = allVarMenu->addAction(varSelIcon("copy.png"), tr("Copy"));
    selectedVarMenu = new QMenu(selectedVarTable);
    QAction* copySelected = selectedVarMenu->addAction(varSelIcon("copy.png"), tr("Copy"));

    connect(m_plotWidget, &QwtPlotEx::showSelectedMatrixSignal, this, &MdiVarSelBase::showAllVarInTable);
    connect(allVarTable, &QWidget::customContextMenuRequested, this, &MdiVarSelBase::showContextMenu);
    connect(selectedVarTable, &QWidget::customContextMenuRequested, this, &MdiVarSelBase::showContextMenuSelectedVar);
    connect(back, &QAction::triggered, this, &MdiVarSelBase::showSelectedVarInTable);
    connect(copyAll, &QAction::triggered, this, &MdiVarSelBase::copySlotAllVar);
    connect(copySelected, &QAction::triggered, this, &MdiVarSelBase::copySlotSelectedVar);
    // The window listens to its own signal, so the table of all variables can be filled when it is
    // first opened instead of with the plot.
    connect(this, &MdiVarSelBase::firstShowAllVarTableSignal, this, &MdiVarSelBase::doWhenFirstShowAllVarTable);

    varStateMap.clear();
    selectedVarModel.clear();
    allVarModel.clear();
    for (QTableView* table : {selectedVarTable, allVarTable}) {
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->verticalHeader()->setDefaultSectionSize(25);
    }
}

MdiVarSelBase::~MdiVarSelBase()
{
    releaseCurves();
}

void MdiVarSelBase::releaseCurves()
{
    // An attached curve belongs to its plot, which deletes its items by default, so only
    // unattached ones are deleted here. Such curves do occur: drawSelectedMarks never plots a
    // marker curve that has no variables. Every pointer is cleared, attached or not, so the second
    // call, from the destructor after closeEvent, finds nothing to delete.
    for (QwtPlotCurve** c : {&basicResultCurve, &horizontalLine1Curve, &horizontalLine2Curve, &selectedCurve,
                             &includedCurve, &excludedCurve, &noiseCurve}) {
        if (*c && !(*c)->plot())
            delete *c;
        *c = nullptr;
    }
}

void MdiVarSelBase::createRibbonGroups(Qtitan::RibbonPage* page)
{
    // Does nothing once m_ribbonPage is set, so a repeated call does not build the groups again.
    if (!varSelNode || !page || m_ribbonPage)
        return;
    if (!m_plotPage)
        m_plotPage = page;
    MdiChildMatrixPlot::createRibbonGroups(page);
    // isHidden() reports an explicit hide(), whereas isVisible() would also be false while the
    // window itself is not yet on screen. The page is therefore disabled only when plot operations
    // are not allowed or the table of all variables has taken the plot's place.
    if (!m_plotOperationsAllowed || (allVarTable && !allVarTable->isHidden()))
        m_plotPage->setEnabled(false);
}

void MdiVarSelBase::showEvent(QShowEvent* event)
{
    // The inherited handler goes first so that the page state set below is the one that remains.
    MdiChildMatrixPlot::showEvent(event);
    // The inherited handling knows only its own table; here the page follows
    // the view this window shows.
    if (varSelNode && m_plotPage && allVarTable)
        m_plotPage->setEnabled(m_plotOperationsAllowed && allVarTable->isHidden());
}

void MdiVarSelBase::closeEvent(QCloseEvent* event)
{
    releaseCurves();
    MdiChildMatrixPlot::closeEvent(event);
}

// ---------------------------------------------------------------- views

void MdiVarSelBase::showAllVarInTable()
{
    if (!varSelNode)
        return;
    splitter->hide();
    allVarTable->show();
    // The ribbon page acts on the plot, which is now hidden, so it stays disabled until
    // showSelectedVarInTable brings the plot back.
    if (m_plotPage)
        m_plotPage->setEnabled(false);
    // Having no rows is the mark of a table not yet filled. Once it has rows, later openings reuse
    // them; if the slot leaves the model empty, the signal is emitted again next time.
    if (allVarModel.rowCount() == 0)
        emit firstShowAllVarTableSignal();
}

void MdiVarSelBase::showSelectedVarInTable()
{
    if (!varSelNode)
        return;
    splitter->show();
    allVarTable->hide();
    if (m_plotPage)
        m_plotPage->setEnabled(true);
}

void MdiVarSelBase::showContextMenu(const QPoint&)
{
    // The point passed in is relative to the widget, while popup() needs a global position, so the
    // cursor's position is used. popup() returns at once and the chosen action arrives through its
    // triggered signal.
    if (allVarMenu)
        allVarMenu->popup(QCursor::pos());
}

void MdiVarSelBase::showContextMenuSelectedVar(const QPoint&)
{
    if (selectedVarMenu)
        selectedVarMenu->popup(QCursor::pos());
}

// ---------------------------------------------------------------- drawing

QwtPlotCurve* MdiVarSelBase::makeCurve(const QString& title, int role)
{
    auto* curve = new TaggedCurve(title);
    // The tag is the same id that applyCurveProperties uses to look up the style record for this
    // role, so curve and record stay matched.
    QwtExt::setGUID(curve, varSelNode->curveId(NodeVarSelPlotBase::CurveRole(role)));
    return curve;
}

// Creates the three marker curves with their symbols but without points or a plot;
// drawSelectedMarks supplies both. Each table entry holds the address of a member pointer, so the
// loop can store the new curve in the right member.
void MdiVarSelBase::createMarkerCurves()
{
    struct Marker
    {
        QwtPlotCurve** curve;
        QString title;
        int role;
        QwtSymbol::Style style;
        QBrush fill;
        QColor outline;
    };
    const Marker markers[] = {
        {&selectedCurve, tr("Selected"), NodeVarSelPlotBase::Selected, QwtSymbol::Ellipse, QBrush(Qt::red),
         QColor(Qt::blue)},
        {&includedCurve, tr("Included by Force"), NodeVarSelPlotBase::Included, QwtSymbol::Ellipse,
         QBrush(Qt::yellow), QColor(Qt::blue)},
        {&excludedCurve, tr("Excluded by Force"), NodeVarSelPlotBase::Excluded, QwtSymbol::XCross, QBrush(Qt::NoBrush),
         QColor(Qt::darkMagenta)},
    };
    for (const Marker& m : markers) {
        QwtPlotCurve* c = makeCurve(m.title, m.role);
        c->setStyle(QwtPlotCurve::Dots);
        // The curve takes ownership of the symbol. The cross has no area to fill, so its outline
        // pen alone gives it colour.
        c->setSymbol(new QwtSymbol(m.style, m.fill, QPen(m.outline), QSize(5, 5)));
        c->setLegendAttribute(QwtPlotCurve::LegendShowSymbol, true);
        *m.curve = c;
    }
}

// Plots the values against variable numbers 1 to n and creates the remaining curves empty, so it
// has to run before the other drawing methods, which skip curves that are null. With singleLine
// set, no second threshold curve is made.
void MdiVarSelBase::drawBasicResult(const arma::rowvec& values, QwtPlot* plot, bool singleLine, unsigned noiseCount)
{
    if (!varSelNode || !plot || !m_plotWidget)
        return;
    // Keeps each of the following changes from triggering its own redraw. applyCurveProperties
    // does an explicit replot at the end.
    plot->setAutoReplot(false);
    const arma::uword n = values.n_elem;
    arma::vec x(n), y = values.t();
    for (arma::uword i = 0; i < n; ++i)
        x(i) = double(i + 1);
    basicResultCurve = makeCurve(QStringLiteral("Basic Result"), NodeVarSelPlotBase::BasicResult);
    basicResultCurve->setPen(QColor(Qt::blue));
    basicResultCurve->setItemAttribute(QwtPlotItem::Legend, false);
    m_plotWidget->plotThis(basicResultCurve, x, y, QwtPlotCurve::Lines);

    // The noise variables are the last ones in values, and their stretch is drawn again in red
    // over the blue curve. With 10 values and a noiseCount of 3 it covers variables 8, 9 and 10. A
    // count above n is ignored because tail() cannot return more elements than there are.
    if (noiseCount > 0 && noiseCount <= n) {
        arma::vec nx = x.tail(noiseCount), ny = y.tail(noiseCount);
        noiseCurve = makeCurve(QStringLiteral("Noise"), NodeVarSelPlotBase::Noise);
        noiseCurve->setPen(QColor(Qt::red));
        noiseCurve->setItemAttribute(QwtPlotItem::Legend, false);
        m_plotWidget->plotThis(noiseCurve, nx, ny, QwtPlotCurve::Lines);
    }
    plot->setAxisAutoScale(QwtPlot::xBottom, true);
    plot->setAxisAutoScale(QwtPlot::yLeft, true);
    // Variable numbers run into the hundreds: fewer labels keep them apart.
    plot->setAxisMaxMajor(QwtPlot::xBottom, 10);
    plot->show();

    horizontalLine1Curve = makeCurve(tr("horizontalLine1"), NodeVarSelPlotBase::Line1);
    horizontalLine1Curve->setPen(QColor(Qt::black));
    horizontalLine1Curve->setItemAttribute(QwtPlotItem::Legend, false);
    if (!singleLine) {
        horizontalLine2Curve = makeCurve(tr("horizontalLine2"), NodeVarSelPlotBase::Line2);
        horizontalLine2Curve->setPen(QColor(Qt::black));
        horizontalLine2Curve->setItemAttribute(QwtPlotItem::Legend, false);
    }
    createMarkerCurves();
    // Handing the plot its own legend again only moves it to the right side; a plot without a
    // legend gets none.
    if (QwtAbstractLegend* legend = plot->legend())
        plot->insertLegend(legend, QwtPlot::RightLegend);
}

// Gives the threshold curves two points each, spanning x from 0 to n. For 10 values and a
// threshold of 2, the first line runs from (0, 2) to (10, 2) and the second from (0, -2) to (10,
// -2). The second needs both singleLine to be false and the curve to have been created by
// drawBasicResult.
void MdiVarSelBase::drawHorizontalLines(const arma::rowvec& values, QwtPlot* plot, double& threshold, bool singleLine)
{
    if (!plot || !m_plotWidget)
        return;
    const double n = double(values.n_elem);
    arma::vec x{0.0, n};
    if (horizontalLine1Curve) {
        arma::vec y{threshold, threshold};
        m_plotWidget->plotThis(horizontalLine1Curve, x, y, QwtPlotCurve::Lines);
    }
    if (!singleLine && horizontalLine2Curve) {
        arma::vec y{-threshold, -threshold};
        m_plotWidget->plotThis(horizontalLine2Curve, x, y, QwtPlotCurve::Lines);
    }
}

// Keeps the indices smaller than limit, in their original order, so that callers can use them on
// the values without running past the end. With a limit of 5, the indices 1, 7, 4 become 1, 4.
arma::Col<unsigned int> MdiVarSelBase::below(const arma::Col<unsigned int>& indices, arma::uword limit)
{
    std::vector<unsigned int> kept;
    kept.reserve(indices.n_elem);
    for (unsigned int i : indices)
        if (arma::uword(i) < limit)
            kept.push_back(i);
    return arma::Col<unsigned int>(kept);
}

// Marks the selected and forced variables on the plot and records their states for the tables.
// Index 4 is drawn at x = 5 with the height values(4), and its state is stored under key 5.
void MdiVarSelBase::drawSelectedMarks(const arma::rowvec& values, QwtPlot* plot)
{
    NodeCommandVarSel* command = varSelNode ? varSelNode->command() : nullptr;
    if (!command || !plot || !m_plotWidget)
        return;
    const arma::uword n = values.n_elem;
    struct Pass
    {
        arma::Col<unsigned int> indices;
        QString state;
        QwtPlotCurve* curve;
    };
    // The order sets the precedence, because a later insert replaces the state stored under the
    // same key. A variable that is both selected and included by force is listed as "Included by
    // Force", and forced exclusion overrides both. The plot still gets a mark from each pass.
    const Pass passes[] = {
        {below(command->getSelectedIndex(), n), tr("Selected"), selectedCurve},
        {below(command->getForcInclude(), n), tr("Included by Force"), includedCurve},
        {below(command->getForcExclude(), n), tr("Excluded by Force"), excludedCurve},
    };
    for (const Pass& pass : passes) {
        arma::vec x(pass.indices.n_elem), y(pass.indices.n_elem);
        for (arma::uword k = 0; k < pass.indices.n_elem; ++k) {
            const unsigned int i = pass.indices(k);
            x(k) = double(i) + 1.0;
            varStateMap.insert(int(i) + 1, pass.state);
            y(k) = values(i);
        }
        // A pass without variables leaves its curve off the plot; releaseCurves deletes it later.
        if (x.n_elem > 0 && pass.curve)
            m_plotWidget->plotThis(pass.curve, x, y, QwtPlotCurve::Dots);
    }
}

void MdiVarSelBase::applyCurveProperties()
{
    if (!varSelNode)
        return;
    const struct
    {
        QwtPlotCurve* curve;
        NodeVarSelPlotBase::CurveRole role;
        bool line;
    } curves[] = {
        {basicResultCurve, NodeVarSelPlotBase::BasicResult, true},
        {horizontalLine1Curve, NodeVarSelPlotBase::Line1, true},
        {horizontalLine2Curve, NodeVarSelPlotBase::Line2, true},
        {noiseCurve, NodeVarSelPlotBase::Noise, true},
        {selectedCurve, NodeVarSelPlotBase::Selected, false},
        {includedCurve, NodeVarSelPlotBase::Included, false},
        {excludedCurve, NodeVarSelPlotBase::Excluded, false},
    };
    for (const auto& c : curves) {
        if (!c.curve)
            continue;
        // This has to be asked before lineStyle() or dotStyle(), which may create the record and
        // so make it look as if it had been there already. A new record is first seeded from the
        // drawn curve; an existing one is applied as it stands and overrides the drawn look.
        const bool fresh = !varSelNode->findProperty(varSelNode->curveId(c.role));
        if (c.line) {
            if (LineProperty* p = varSelNode->lineStyle(c.role)) {
                if (fresh)
                    seedLineRecord(p, c.curve);
                QwtPlotEx::applyLineProperty(p, c.curve);
            }
        } else if (DotProperty* p = varSelNode->dotStyle(c.role)) {
            if (fresh)
                seedDotRecord(p, c.curve);
            QwtPlotEx::applyDotProperty(p, c.curve);
        }
    }
    // Auto-replot was turned off in drawBasicResult, so the new styles appear only with this call.
    if (m_plotWidget && m_plotWidget->getPlot())
        m_plotWidget->getPlot()->replot();
}

// ---------------------------------------------------------------- tables

void MdiVarSelBase::initTable()
{
    // Three-column layout: number, value, state. It goes with the fill and sort methods that have
    // no NoValCol in their names.
    for (QStandardItemModel* model : {&selectedVarModel, &allVarModel}) {
        model->setHorizontalHeaderItem(0, leftHeader(tr("#")));
        model->setHorizontalHeaderItem(1, leftHeader(tr("Value")));
        model->setHorizontalHeaderItem(2, leftHeader(tr("State")));
    }
    if (selectedVarTable) {
        selectedVarTable->setModel(&selectedVarModel);
        // The width can be set only after setModel(), since a view without a model has no columns
        // to resize.
        selectedVarTable->setColumnWidth(0, 40);
    }
}

// Two-column layout without values, which moves the state to column 1. The models are attached to
// their views later, by the matching fill methods.
void MdiVarSelBase::initTableForNoValCol()
{
    for (QStandardItemModel* model : {&selectedVarModel, &allVarModel}) {
        model->setHorizontalHeaderItem(0, leftHeader(tr("#")));
        model->setHorizontalHeaderItem(1, leftHeader(tr("State")));
    }
}

// Completes varStateMap and lists the selected variables. It has to follow drawSelectedMarks,
// whose states it builds on, and precede fillAllVarTable, which reads the result.
void MdiVarSelBase::fillSelectedVarTable(const arma::rowvec& values, int noiseCount)
{
    NodeCommandVarSel* command = varSelNode ? varSelNode->command() : nullptr;
    if (!command)
        return;
    const int n = int(values.n_elem);
    // The last noiseCount variables become "Noise", replacing any state they already had: with n =
    // 10 and a count of 3, keys 8 to 10. qMax keeps the start at 1 when the count exceeds n, and a
    // count of zero or less skips the loop.
    for (int j = qMax(1, n - noiseCount + 1); noiseCount > 0 && j <= n; ++j)
        varStateMap.insert(j, QStringLiteral("Noise"));
    // Only keys still without a state are filled, so the marks and noise entries set earlier
    // survive.
    for (int j = 1; j <= n; ++j)
        if (!varStateMap.contains(j))
            varStateMap.insert(j, QStringLiteral("Unselected"));

    const arma::Col<unsigned int> selected = below(command->getSelectedIndex(), values.n_elem);
    // Removes the old rows but keeps the column headers, which clear() would drop as well.
    selectedVarModel.setRowCount(0);
    for (arma::uword r = 0; r < selected.n_elem; ++r) {
        const unsigned int i = selected(r);
        selectedVarModel.setItem(int(r), 0, displayItem(QVariant(uint(i + 1))));
        selectedVarModel.setItem(int(r), 1, displayItem(QVariant(values(i))));
        selectedVarModel.setItem(int(r), 2, displayItem(varStateMap.value(int(i) + 1)));
    }
    if (selectedVarTable) {
        if (selectedVarTable->model() != &selectedVarModel)
            selectedVarTable->setModel(&selectedVarModel);
        // The narrow table beside the plot leaves the state its room.
        selectedVarTable->resizeColumnToContents(1);
    }
}

// Counterpart of fillSelectedVarTable for results without values. No drawing step has prepared the
// states, so the map is cleared and rebuilt here, with the same precedence: forced exclusion over
// forced inclusion over selection. Without a command the map is left empty.
void MdiVarSelBase::fillSelectedVarTableForNoValCol(int varCount)
{
    NodeCommandVarSel* command = varSelNode ? varSelNode->command() : nullptr;
    varStateMap.clear();
    if (!command)
        return;
    // A negative count becomes 0 first, because converted directly to the unsigned type it would
    // be a huge limit that lets every index through.
    const arma::uword limit = arma::uword(qMax(0, varCount));
    const std::pair<const arma::Col<unsigned int>*, QString> passes[] = {
        {&command->getSelectedIndex(), tr("Selected")},
        {&command->getForcInclude(), tr("Included by Force")},
        {&command->getForcExclude(), tr("Excluded by Force")},
    };
    for (const auto& pass : passes)
        for (unsigned int i : below(*pass.first, limit))
            varStateMap.insert(int(i) + 1, pass.second);
    for (int j = 1; j <= varCount; ++j)
        if (!varStateMap.contains(j))
            varStateMap.insert(j, tr("Unselected"));

    const arma::Col<unsigned int> selected = below(command->getSelectedIndex(), limit);
    selectedVarModel.setRowCount(0);
    for (arma::uword r = 0; r < selected.n_elem; ++r) {
        const unsigned int i = selected(r);
        selectedVarModel.setItem(int(r), 0, displayItem(QVariant(uint(i + 1))));
        selectedVarModel.setItem(int(r), 1, displayItem(varStateMap.value(int(i) + 1)));
    }
    if (selectedVarTable)
        selectedVarTable->setModel(&selectedVarModel);
}

// Writes one row per value, with row r holding variable r + 1. setItem() extends the model as
// needed. A variable missing from varStateMap gets an empty state, which is why
// fillSelectedVarTable has to run first. Once rows exist, showAllVarInTable stops asking for them.
void MdiVarSelBase::fillAllVarTable(const arma::rowvec& values)
{
    for (arma::uword r = 0; r < values.n_elem; ++r) {
        const int row = int(r);
        allVarModel.setItem(row, 0, displayItem(QVariant(row + 1)));
        allVarModel.setItem(row, 1, displayItem(QVariant(values(r))));
        allVarModel.setItem(row, 2, displayItem(varStateMap.value(row + 1)));
    }
    if (allVarTable) {
        allVarTable->setModel(&allVarModel);
        allVarTable->resizeColumnToContents(2);
    }
}

// Same as fillAllVarTable for the two-column layout, reading the states left by
// fillSelectedVarTableForNoValCol.
void MdiVarSelBase::fillAllVarTableForNoValCol(int varCount)
{
    for (int r = 0; r < varCount; ++r) {
        allVarModel.setItem(r, 0, displayItem(QVariant(r + 1)));
        allVarModel.setItem(r, 1, displayItem(varStateMap.value(r + 1)));
    }
    if (allVarTable) {
        allVarTable->setModel(&allVarModel);
        allVarTable->resizeColumnToContents(1);
    }
}

// ---------------------------------------------------------------- sorting

void MdiVarSelBase::setHeaderIcon(QStandardItemModel& model, int column, int columns, const QString& icon)
{
    // Only the sorted column carries an arrow; the others get an empty icon, which removes the
    // arrow of an earlier sort. Columns without a header item are skipped.
    for (int c = 0; c < columns; ++c)
        if (QStandardItem* item = model.horizontalHeaderItem(c))
            item->setIcon(c == column ? QIcon(icon) : QIcon());
}

void MdiVarSelBase::sortTable(bool selectedTable, int colNo, int columns)
{
    // Keeps colNo inside the layout in use before it indexes the array of sort flags.
    if (colNo < 0 || colNo >= columns)
        return;
    QStandardItemModel& model = selectedTable ? selectedVarModel : allVarModel;
    bool* ascending = selectedTable ? selectedSortAscending : allSortAscending;
    // Each column remembers whether its last sort was ascending, and the next one goes the other
    // way. A column whose flag is false sorts ascending with the up arrow, then descending with
    // the down arrow on the next call. Sorting another column does not touch this flag.
    if (ascending[colNo]) {
        model.sort(colNo, Qt::DescendingOrder);
        setHeaderIcon(model, colNo, columns, QStringLiteral(":/res/down.png"));
        ascending[colNo] = false;
    } else {
        model.sort(colNo, Qt::AscendingOrder);
        setHeaderIcon(model, colNo, columns, QStringLiteral(":/res/up.png"));
        ascending[colNo] = true;
    }
}

// Besides setting the icon, this sorts the rows by variable number; true picks the table of
// selected variables. Setting the flag keeps sortTable in step, so the next sort on column 0 is
// descending.
void MdiVarSelBase::changeHeader0Icon(bool bSelectedOrAllVarTable)
{
    QStandardItemModel& model = bSelectedOrAllVarTable ? selectedVarModel : allVarModel;
    model.sort(0, Qt::AscendingOrder);
    setHeaderIcon(model, 0, 3, QStringLiteral(":/res/up.png"));
    (bSelectedOrAllVarTable ? selectedSortAscending : allSortAscending)[0] = true;
}

void MdiVarSelBase::changeHeader0Icon()
{
    changeHeader0Icon(true);
}

// Two-column variant of changeHeader0Icon. The column count is the only difference, so a change to
// one belongs in the other too.
void MdiVarSelBase::changeHeader0IconForNoValCol(bool bSelectedOrAllVarTable)
{
    QStandardItemModel& model = bSelectedOrAllVarTable ? selectedVarModel : allVarModel;
    model.sort(0, Qt::AscendingOrder);
    setHeaderIcon(model, 0, 2, QStringLiteral(":/res/up.png"));
    (bSelectedOrAllVarTable ? selectedSortAscending : allSortAscending)[0] = true;
}

void MdiVarSelBase::changeHeader0IconForNoValCol()
{
    changeHeader0IconForNoValCol(true);
}

// The four changeSort methods only fix the table and the column count, 3 with a value column and 2
// without; sortTable does the work.
void MdiVarSelBase::changeSortSelectedVarTable(int colNo)
{
    sortTable(true, colNo, 3);
}

void MdiVarSelBase::changeSortAllVarTable(int colNo)
{
    sortTable(false, colNo, 3);
}

void MdiVarSelBase::changeSortForNoValColSelectedVarTable(int colNo)
{
    sortTable(true, colNo, 2);
}

void MdiVarSelBase::changeSortForNoValColAllVarTable(int colNo)
{
    sortTable(false, colNo, 2);
}

// ---------------------------------------------------------------- copying

bool MdiVarSelBase::copySlotSelectedVar()
{
    // A view has no selection model until a model is set on it, so a table that was never filled
    // ends here with nothing copied.
    if (!selectedVarTable || !selectedVarTable->selectionModel())
        return false;
    return copySelectionToClipboard(selectedVarTable->selectionModel()->selectedIndexes());
}

bool MdiVarSelBase::copySlotAllVar()
{
    if (!allVarTable || !allVarTable->selectionModel())
        return false;
    return copySelectionToClipboard(allVarTable->selectionModel()->selectedIndexes());
}

bool MdiVarSelBase::copySelectionToClipboard(QModelIndexList indexes)
{
    if (indexes.isEmpty())
        return false;
    // The selection may arrive in any order and with gaps, so the copied block is the smallest
    // rectangle that holds all of its cells.
    int top = indexes.first().row(), bottom = top;
    int left = indexes.first().column(), right = left;
    for (const QModelIndex& index : indexes) {
        top = qMin(top, index.row());
        bottom = qMax(bottom, index.row());
        left = qMin(left, index.column());
        right = qMax(right, index.column());
    }
    const int rows = bottom - top + 1, columns = right - left + 1;
    QVector<QStringList> cells(rows, QStringList());
    // Every cell starts as a lone tab, so an unselected cell to the left of a selected one still
    // takes up its column and the later cells stay aligned.
    for (QStringList& line : cells)
        for (int c = 0; c < columns; ++c)
            line << QStringLiteral("\t");
    for (const QModelIndex& index : indexes) {
        QString text = index.data(Qt::DisplayRole).toString();
        // The tab is part of the cell's text, except in the last column, so the cells of a row can
        // be joined without a separator. Two full rows of two columns give "1", tab, "0.5", a line
        // break, then "2", tab, "0.7".
        if (index.column() != right)
            text += QLatin1Char('\t');
        cells[index.row() - top][index.column() - left] = text;
    }
    QStringList lines;
    for (const QStringList& line : cells)
        lines << line.join(QString());
    QApplication::clipboard()->setText(lines.join(QStringLiteral("\r\n")), QClipboard::Clipboard);
    return true;
}
