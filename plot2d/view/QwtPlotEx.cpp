/*
 * Runs the window for one plot node, either in a 2-D mode around a QwtPlot or in a 3-D mode handed
 * to Plot3DMode. The curve type read in the constructor decides, and the methods tell the modes
 * apart by testing m_plot, m_property or m_mode3D. In 2-D, plotByCurveType sends the work to
 * SeriesPlotter, and signals such as addLineSignal tell the Property dialog about new series. When
 * rows or columns are deleted, the slots clear the drawn series and run the same dispatcher again.
 * Styling, legend and PDF output are passed on to helper classes, with the node's property objects
 * as the shared settings.
 */
#include "plot2d/view/QwtPlotEx.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QSet>
#include <QSettings>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_magnifier.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_plot_panner.h>
#include <qwt_plot_spectrogram.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/plot/PlotInterface.h"
#include "nodes/props/AreaRootProperty.h"
#include "nodes/props/BarRootProperty.h"
#include "nodes/props/CanvasProperty.h"
#include "nodes/props/DotRootProperty.h"
#include "nodes/props/LegendProperty.h"
#include "nodes/props/LineRootProperty.h"
#include "nodes/props/PlotTittleProperty.h"
#include "nodes/props/StickRootProperty.h"
#include "nodes/props/axisXProperty.h"
#include "nodes/props/axisYProperty.h"
#include "nodes/settings/nodePreferenceValue.h"
#include "plot2d/properties/Property.h"
#include "plot2d/properties/PropertyTreeView.h"
#include "plot2d/view/PlotLegend.h"
#include "plot2d/view/PlotPdfWriter.h"
#include "plot2d/view/PlotPicker.h"
#include "plot2d/view/PlotState.h"
#include "plot2d/view/PlotStyler.h"
#include "plot2d/view/SeriesExtractor.h"
#include "plot2d/view/SymbolCurve.h"
#include "qwtext/QwtPlotZoomerEx.h"
#include "qwtext/TaggedSpectrogram.h"

using namespace KVB::Interfaces;

// Builds in a fixed order: plot, canvas and grid, picker, state, plotter, dialog, menu,
// connections, styling, navigation and then the data. Helpers are handed pointers made in earlier
// steps, so moving one up could give it a pointer that is not set yet.
QwtPlotEx::QwtPlotEx(NodeMatrixSubSetPlot* node, QWidget* parent) : QWidget(parent), m_node(node)
{
    // A null node counts as PlotNone and so gets a 2-D plot without data.
    const int curveType = node ? node->getPlotCurveType() : PlotNone;
    if (curveType != Plot3DScatter && curveType != Plot3DSurface) {
        m_plot = new QwtPlot(this);
        m_plot->setObjectName(QStringLiteral("m_qwtPlot"));
        // Fills m_canvas and m_grid, which the Property dialog receives below, so it has to run
        // before that dialog is made.
        setupCanvasAndGrid();
        m_picker = new PlotPicker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand, QwtPicker::AlwaysOn,
                                  m_plot->canvas(), m_plot);
        // These calls replace the cross rubber band and the permanent tracker that were passed to
        // the picker's constructor.
        m_picker->setRubberBand(QwtPicker::RectRubberBand);
        m_picker->setRubberBandPen(QPen(QColor(Qt::black)));
        m_picker->setTrackerMode(QwtPicker::AlwaysOff);
        setCentralView(m_plot);
        // The plotter takes the state, and the dialog takes both state and picker, which fixes the
        // order of these lines.
        m_plotState = new PlotState(node, m_plot, m_picker);
        m_plotter.reset(new SeriesPlotter(node, m_plot, m_plotState, this));
        m_property = new Property(m_plotState, m_picker, m_canvas, m_grid, nullptr);
        build2DMenu();

        // The dialog lists each series and registers it with the plot's state.
        connect(this, &QwtPlotEx::addLineSignal, m_property, &Property::addLineSlot);
        connect(this, &QwtPlotEx::addDotSignal, m_property, &Property::addDotSlot);
        connect(this, &QwtPlotEx::addStickSignal, m_property, &Property::addStickSlot);
        connect(this, &QwtPlotEx::addAreaSignal, m_property, &Property::addAreaSlot);
        connect(this, &QwtPlotEx::addBarSignal, m_property, &Property::addBarSlot);
        connect(this, &QwtPlotEx::addSpectrogramSignal, m_property, &Property::addSpectrogramSlot);
        connect(m_picker, &PlotPicker::zoomOffSignal, this, &QwtPlotEx::zoomStateOff);
        connect(this, &QwtPlotEx::letPropertyTreeEmitSignal, m_property->propertyTree(),
                &PropertyTreeView::selectedIndex);
        if (node) {
            connect(node, &NodeMatrixSubSet::signal_deletedGUIDs, this, &QwtPlotEx::slot_deletedGUIDs);
            connect(node, &NodeMatrixSubSet::singal_deletedFixColGUIDs, this, &QwtPlotEx::slot_deletedFixColGUIDs);
            connect(node, &NodeMatrixSubSet::singal_deletedFixRowGUIDs, this, &QwtPlotEx::slot_deletedFixRowGUIDs);
        }

        applyTitleProperty();
        applyAxisXProperty();
        applyAxisYProperty();
        // Legend pointers stored by an earlier window of this node point to
        // items that window's plot has deleted.
        if (node && node->getLegendProperty()) {
            node->getLegendProperty()->legendItem = nullptr;
            node->getLegendProperty()->legendWidget = nullptr;
        }
        setupLegend();
        setupAxesAndNavigation(m_plot);
        // setupAxesAndNavigation leaves the zoomer off. The window starts in zoom mode with the
        // picker disabled, and zoomStateOff later swaps the two, so that they do not both react to
        // the mouse on the same canvas.
        m_zoomer->setEnabled(true);
        m_picker->setEnabled(false);
    } else {
        // Must be set before the create calls below, which use m_mode3D without testing it.
        m_mode3D.reset(new Plot3DMode(node, this));
        build3DMenu();
        if (curveType == Plot3DScatter)
            createScatter3DView();
        else
            createSurface3DView();
    }

    showMaximized();
    if (parent)
        resize(parent->geometry().size());

    // Has to exist before plotByCurveType runs, because that skips the image case while the
    // pointer is null.
    if (curveType == PlotImage && m_plot)
        m_spectrogram = new TaggedSpectrogram();
    // Comes after the connections above: drawing announces its series by signals, and one emitted
    // before the dialog is connected would be lost.
    plotByCurveType();

    if (m_plotState && node) {
        if (!node->isResultPlot()) {
            m_plotState->restoreMarks();
            m_property->createDotRootWidget();
        }
        // Applied last, when the series and the restored marks are already on the plot.
        CanvasProperty* canvas = node->getCanvasProperty();
        if (canvas)
            m_plotState->setAntialiased(canvas->antialiased);
    }
}

QwtPlotEx::~QwtPlotEx()
{
    // The node can outlive this window, and its legend property would otherwise keep pointers to
    // items that are deleted with the plot.
    if (m_node && m_node->getLegendProperty()) {
        m_node->getLegendProperty()->legendItem = nullptr;
        m_node->getLegendProperty()->legendWidget = nullptr;
    }
    // The dialog was given the state and the picker, so it goes first, while both still exist.
    delete m_property;
    m_property = nullptr;
    delete m_plotState;     // its marker curves, before the plot goes
    m_plotState = nullptr;
    // The menus are created without a parent, so they must be deleted here. A window builds just
    // one of them, and deleting the null one does nothing.
    delete m_menu2D;
    delete m_menu3D;
    m_mode3D.reset();     // its panels
    // An attached spectrogram is deleted by the plot with its other items, and deleting it here
    // too would free it twice. Only a detached one is left for this line.
    if (m_spectrogram && !m_spectrogram->plot())
        delete m_spectrogram;
    delete m_plot;     // its items, canvas, zoomer, panner, magnifier
    m_plot = nullptr;
}

// Makes the view fill the window without margins. Call it once per window, since Qt does not
// replace a layout that is already installed.
void QwtPlotEx::setCentralView(QWidget* view)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
}

void QwtPlotEx::build2DMenu()
{
    auto icon = [](const char* file) { return QIcon(QStringLiteral(":/res/") + QLatin1String(file)); };
    // Has no parent, so the destructor deletes it. The Draw actions are children of this menu and
    // go with it, while the other actions belong to the window.
    m_menu2D = new QMenu();
    m_showDataAction = new QAction(icon("PlotMatrixView.png"), tr("Switch to Data"), this);
    connect(m_showDataAction, &QAction::triggered, this, &QwtPlotEx::emitShowDataSignal);
    m_selectMenuAction = new QAction(tr("Select"), this);
    m_selectMenuAction->setCheckable(true);
    // Slots run in the order of connection, so the picker's selectSh runs before zoomStateOff
    // disables the zoomer and enables the picker.
    if (m_picker)
        connect(m_selectMenuAction, &QAction::triggered, m_picker, &PlotPicker::selectSh);
    connect(m_selectMenuAction, &QAction::triggered, this, &QwtPlotEx::zoomStateOff);
    m_legendAction = new QAction(tr("Legend"), this);
    m_legendAction->setCheckable(true);
    if (m_node && m_node->getLegendProperty())
        m_legendAction->setChecked(m_node->getLegendProperty()->visible);
    connect(m_legendAction, &QAction::triggered, this, &QwtPlotEx::showHideLegend);
    m_zoomRangeMenuAction = new QAction(tr("Zoom Range"), this);
    m_zoomRangeMenuAction->setCheckable(true);
    connect(m_zoomRangeMenuAction, &QAction::triggered, this, &QwtPlotEx::zoomRange);
    m_exportAction = new QAction(icon("PlotExport.png"), tr("Save as a File"), this);
    connect(m_exportAction, &QAction::triggered, this, &QwtPlotEx::exportPdf);
    m_propertyAction = new QAction(icon("PlotProperty.png"), tr("Property"), this);
    connect(m_propertyAction, &QAction::triggered, this, &QwtPlotEx::propertyDialog);

    m_menu2D->addAction(m_showDataAction);
    m_menu2D->addAction(m_selectMenuAction);
    m_menu2D->addAction(m_legendAction);
    m_menu2D->addAction(m_zoomRangeMenuAction);
    m_menu2D->addSeparator();
    m_menu2D->addAction(m_exportAction);
    QMenu* draw = m_menu2D->addMenu(tr("Draw"));
    // One row per drawing tool: its icon, its text, the picker slot to call and the member that
    // receives the new action. QT_TR_NOOP only marks the text for translation; tr() in the loop
    // translates it.
    struct Shape { const char* icon; const char* text; void (PlotPicker::*slot)(); QAction** member; };
    const Shape shapes[] = {
        {"plot_Objects_Line.png", QT_TR_NOOP("Line"), &PlotPicker::drawLine, &m_lineMenuAction},
        {"plot_Objects_Arrow.png", QT_TR_NOOP("Arrow"), &PlotPicker::drawArrow, &m_arrowMenuAction},
        {"plot_Objects_Rect.png", QT_TR_NOOP("Rectangle"), &PlotPicker::drawRect, &m_rectMenuAction},
        {"plot_Objects_Oval.png", QT_TR_NOOP("Elipse"), &PlotPicker::drawOval, &m_ovalMenuAction},
        {"plot_Objects_Text.png", QT_TR_NOOP("Text"), &PlotPicker::drawText, &m_textMenuAction},
    };
    for (const Shape& shape : shapes) {
        auto* a = new QAction(icon(shape.icon), tr(shape.text), m_menu2D);
        a->setCheckable(true);
        if (m_picker)
            connect(a, &QAction::triggered, m_picker, shape.slot);
        // The shapes are drawn through the picker, so choosing one also has to switch the zoomer
        // off and the picker on.
        connect(a, &QAction::triggered, this, &QwtPlotEx::zoomStateOff);
        draw->addAction(a);
        *shape.member = a;
    }
    m_menu2D->addAction(m_propertyAction);
    // Has to follow the loop, because the shape actions in this list are created there.
    if (m_picker)
        m_picker->setMenuActions({m_legendAction, m_selectMenuAction, m_zoomRangeMenuAction, m_textMenuAction,
                                  m_ovalMenuAction, m_lineMenuAction, m_arrowMenuAction, m_rectMenuAction});
}

// Opens whichever menu this window has, at the mouse pointer. The position stored in the event is
// not used.
void QwtPlotEx::contextMenuEvent(QContextMenuEvent*)
{
    if (m_menu2D)
        m_menu2D->exec(QCursor::pos());
    else if (m_menu3D)
        m_menu3D->exec(QCursor::pos());
}

// Turns the marked rows or columns into a new set node below the matrix. A result plot creates
// nothing here and only passes its node on by signal.
void QwtPlotEx::createRangeAction()
{
    if (!m_node)
        return;
    if (m_node->isResultPlot()) {
        emit createRangeActionSignal(m_node);
        return;
    }
    NodeMatrix* matrix = m_node->getParentMatrix();
    const QStringList marked = m_plotState ? m_plotState->markedGuids() : QStringList();
    if (!matrix || marked.isEmpty())
        return;     // nothing marked: nothing to make a set of
    // Used for lookups only, while the order of the new set comes from the matrix. With columns A,
    // B, C and marks C, A the set holds A, C. Marks that the matrix no longer contains drop out,
    // and if none is left no set is made.
    const QSet<QString> wanted(marked.begin(), marked.end());
    const QStringList columns = matrix->getColGUIDs();
    // Marks are all samples or all variables: columns when they name columns.
    bool byColumns = false;
    for (const QString& guid : columns)
        if (wanted.contains(guid)) {
            // One hit settles the question, since the marks are all of one kind.
            byColumns = true;
            break;
        }
    const QStringList all = byColumns ? columns : matrix->getRowGUIDs();
    QStringList selected;
    for (const QString& guid : all)
        if (wanted.contains(guid))
            selected << guid;
    if (selected.isEmpty())
        return;
    NodeBase* folder = matrix->GetSubNode(byColumns ? NodeType::FolderColSets : NodeType::FolderRowSets, true);
    if (!folder)
        return;
    NodeBase* set = nullptr;
    if (byColumns)
        set = new NodeMatrixColSet(folder->AssignNewChildName(QStringLiteral("CSets"), true), matrix, selected, nullptr);
    else
        set = new NodeMatrixRowSet(folder->AssignNewChildName(QStringLiteral("RSets"), true), matrix, selected, nullptr);
    folder->PushBackChildNode(set);
    // Sent once the set is in its folder, so that a receiver can find it there by its GUID.
    emit updata_project(set->GetGUID());
}

// ---------------------------------------------------------------- styling

void QwtPlotEx::setupCanvasAndGrid()
{
    // Without a node or a canvas property nothing is set up, and m_canvas and m_grid stay as they
    // were.
    CanvasProperty* p = m_node ? m_node->getCanvasProperty() : nullptr;
    if (p && m_plot)
        PlotStyler::setupCanvasAndGrid(m_plot, p, &m_canvas, &m_grid);
}

void QwtPlotEx::applyTitleProperty()
{
    PlotTittleProperty* p = m_node ? m_node->getTittleProperty() : nullptr;
    if (p && m_plot)
        PlotStyler::applyTitle(m_plot, p);
}

void QwtPlotEx::applyAxisXProperty()
{
    axisXProperty* p = m_node ? m_node->getAxisXProperty() : nullptr;
    if (p && m_plot)
        PlotStyler::applyAxis(m_plot, p);
}

void QwtPlotEx::applyAxisYProperty()
{
    axisYProperty* p = m_node ? m_node->getAxisYProperty() : nullptr;
    if (!p || !m_plot)
        return;
    PlotStyler::applyAxis(m_plot, p);
    // The second y property is optional and is looked at only when the first one exists.
    if (axisYProperty* p2 = m_node->getAxisY2Property())
        PlotStyler::applyAxis(m_plot, p2);
}

void QwtPlotEx::setupAxesAndNavigation(QwtPlot* plot)
{
    // Goes through every axis position, not just the visible ones, so an axis that is switched on
    // later has been prepared as well.
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        if (QwtScaleWidget* w = plot->axisWidget(axis))
            w->setMargin(0);
        if (QwtScaleDraw* d = plot->axisScaleDraw(axis))
            d->enableComponent(QwtAbstractScaleDraw::Backbone, false);
    }
    m_zoomer = new QwtPlotZoomerEx(plot->canvas(), true);
    // A first base for a plot that has no data yet; plotByCurveType and plotThis set it again
    // after adding series.
    m_zoomer->setZoomBase(true);
    m_zoomer->setEnabled(false);
    plot->setAxisMaxMajor(QwtPlot::xBottom, 20);
    plot->setAxisMaxMajor(QwtPlot::yLeft, 20);
    auto* panner = new QwtPlotPanner(plot->canvas());
    // Panning needs Ctrl with the left button, which keeps the plain left button free for the
    // zoomer and the picker.
    panner->setMouseButton(Qt::LeftButton, Qt::ControlModifier);
    auto* magnifier = new QwtPlotMagnifier(plot->canvas());
    // Turns off zooming by dragging with a mouse button; the magnifier's wheel zoom still works.
    magnifier->setMouseButton(Qt::NoButton);
}

void QwtPlotEx::applyLineProperty(const LineProperty* p, QwtPlotCurve* curve) { PlotStyler::applyLineProperty(p, curve); }
void QwtPlotEx::applyStickProperty(const StickProperty* p, QwtPlotCurve* curve) { PlotStyler::applyStickProperty(p, curve); }
void QwtPlotEx::applyAreaProperty(const AreaProperty* p, QwtPlotCurve* curve) { PlotStyler::applyAreaProperty(p, curve); }
void QwtPlotEx::applyDotProperty(const DotProperty* p, QwtPlotCurve* curve) { PlotStyler::applyDotProperty(p, curve); }
void QwtPlotEx::applyScatterColProperty(const InternalScatterColProperty* p, QwtPlotCurve* curve) { PlotStyler::applyScatterColProperty(p, curve); }
void QwtPlotEx::applyScatterColProperty(const InternalScatterColProperty* p, SymbolCurve* curve) { PlotStyler::applyScatterColProperty(p, curve); }
QwtColumnSymbol* QwtPlotEx::barSymbol(const BarProperty* p) { return PlotStyler::barSymbol(p); }

void QwtPlotEx::applyBarProperty(const BarProperty* p, int series)
{
    // Goes to the plotter and not to PlotStyler, because the bar chart is reached through the
    // plotter. A 3-D window has no plotter, so the call does nothing there.
    if (m_plotter)
        m_plotter->applyBarProperty(p, series);
}

// ---------------------------------------------------------------- dispatcher

void QwtPlotEx::plotByCurveType()
{
    // A result plot is not drawn from the node's curve type, so the call leaves it alone, zoom
    // base included.
    if (!m_node || m_node->isResultPlot())
        return;
    switch (m_node->getPlotCurveType()) {
    case PlotLine:
        plotLine();
        break;
    case PlotScatter:
        plotScatter();
        break;
    case PlotArea:
        plotArea();
        break;
    case PlotStick:
        plotStick();
        break;
    case PlotBar:
        plotBar();
        break;
    case Plot3DScatter:
        plot3DScatter();
        break;
    case Plot3DSurface:
        plot3DSurface();
        break;
    case PlotImage:
        // The same two steps as in showSpectrogram: set the item up first, then let the dialog
        // list it.
        if (m_spectrogram) {
            setupSpectrogram();
            emit addSpectrogramSignal();
        }
        break;
    default:
        break;
    }
    // The new data may span another range, so the base is taken again and zooming fully out shows
    // all of it. The argument true replots first, which brings pending autoscale changes up to
    // date before the base is read. In 3-D there is no zoomer.
    if (m_zoomer)
        m_zoomer->setZoomBase(true);
}

// The drawing routines: SeriesPlotter does the work.
void QwtPlotEx::plotLine() { m_plotter->plotLine(); }
// These forwards do not test m_plotter, so they need a 2-D window. plotByCurveType meets that as
// long as the node does not change between a 2-D and a 3-D curve type while its window is open.
void QwtPlotEx::plotArea() { m_plotter->plotArea(); }
void QwtPlotEx::plotStick() { m_plotter->plotStick(); }
void QwtPlotEx::plotScatter() { m_plotter->plotScatter(); }
void QwtPlotEx::plotSeries(SeriesKind kind, int R) { m_plotter->plotSeries(kind, R); }
void QwtPlotEx::plotBar() { m_plotter->plotBar(); }
void QwtPlotEx::plotBarSeries(int R) { m_plotter->plotBarSeries(R); }
void QwtPlotEx::plotInternalScatter() { m_plotter->plotInternalScatter(); }
void QwtPlotEx::plotInternalScatterByClass() { m_plotter->plotInternalScatterByClass(); }
void QwtPlotEx::plotInternalScatterRows() { m_plotter->plotInternalScatterRows(); }
void QwtPlotEx::setupSpectrogram() { m_plotter->setupSpectrogram(); }

QwtPlotMultiBarChart* QwtPlotEx::getBarChart() const
{
    // Null in a 3-D window, so callers have to test the result.
    return m_plotter ? m_plotter->barChart() : nullptr;
}

const QVector<QwtPlotCurve*>& QwtPlotEx::internalScatterCurves() const
{
    // Static because the function returns a reference, which must stay valid after the call even
    // when there is no plotter.
    static const QVector<QwtPlotCurve*> none;
    return m_plotter ? m_plotter->internalScatterCurves() : none;
}

void QwtPlotEx::axisXLabels(QStringList& labels) const
{
    // An extractor is made for each call from the current node, so no extracted labels or values
    // are kept in this window.
    SeriesExtractor(m_node).axisXLabels(labels);
}

void QwtPlotEx::axisXValues(arma::vec& values) const
{
    SeriesExtractor(m_node).axisXValues(values);
}

bool QwtPlotEx::symbolColumnValues(arma::vec& values) const
{
    return SeriesExtractor(m_node).symbolColumnValues(values);
}

// ---------------------------------------------------------------- image

void QwtPlotEx::showSpectrogram()
{
    // Does nothing unless this is an image plot, since the constructor creates m_spectrogram for
    // that type only.
    if (!m_spectrogram || !m_plot)
        return;
    setupSpectrogram();
    emit addSpectrogramSignal();
}

// ---------------------------------------------------------------- result curves

void QwtPlotEx::applyAntialiasing()
{
    // The setting is read again on each call, so a change in the canvas property is picked up the
    // next time something is drawn.
    CanvasProperty* canvas = m_node ? m_node->getCanvasProperty() : nullptr;
    if (m_plotState && canvas)
        m_plotState->setAntialiased(canvas->antialiased);
}

// Puts a finished curve on the plot: samples, scales, zoom base, dialog entry, then the replot.
// Lines and Dots are announced to the dialog; a curve of another style is drawn without such a
// signal.
void QwtPlotEx::plotThis(QwtPlotCurve* curve, arma::vec& x, arma::vec& y, QwtPlotCurve::CurveStyle style)
{
    if (!curve || !m_plot)
        return;
    // Only as many points as both vectors hold.
    const int n = static_cast<int>(std::min(x.n_elem, y.n_elem));
    // setSamples copies the points, so the caller's vectors may go afterwards. With 5 x values and
    // 3 y values n is 3, and the last two x values are left out.
    curve->setSamples(x.memptr(), y.memptr(), n);
    // Once attached, the curve is deleted together with the plot unless it is detached first.
    curve->attach(m_plot);
    if (style == QwtPlotCurve::Dots)
        m_plotter->usePaddedScales();
    // Zooming fixes the axis scales. Autoscaling is turned on again so that the new curve is in
    // full view and the zoom base taken below covers it.
    m_plot->setAxisAutoScale(QwtPlot::xBottom, true);
    m_plot->setAxisAutoScale(QwtPlot::yLeft, true);
    m_plot->setAxisAutoScale(QwtPlot::yRight, true);
    if (m_zoomer)
        m_zoomer->setZoomBase(true);
    if (style == QwtPlotCurve::Lines)
        emit addLineSignal(curve);
    else if (style == QwtPlotCurve::Dots)
        emit addDotSignal(curve);
    applyAntialiasing();
    // Selects the tree's current entry once more, now that the curve has been announced and
    // styled.
    if (m_property)
        emit letPropertyTreeEmitSignal(m_property->propertyTree()->currentText());
    m_plot->replot();
}

void QwtPlotEx::plotThis(SymbolCurve* curve, arma::vec& x, arma::vec& y, QwtPlotCurve::CurveStyle style)
{
    // Works on the plain curve inside the symbol curve; if that one is null, the other overload
    // returns at once.
    if (curve)
        plotThis(curve->curve(), x, y, style);
}

void QwtPlotEx::propertyDialog()
{
    // The Property dialog exists in 2-D only; a 3-D window shows its own panel instead.
    if (!m_property) {
        if (m_mode3D)
            m_mode3D->showPanel();
        return;
    }
    if (m_property->isHidden()) {
        // Zooming and marking are ended before the dialog opens, and the ribbon's select action,
        // if there is one, is triggered in their place.
        if (m_picker) {
            m_picker->leaveZoomAndMarking();
            if (QAction* select = m_picker->ribbonSelectAction())
                select->trigger();
        }
        m_property->show();
    } else {
        // Already open: it is brought to the front, and showNormal also restores it from a
        // minimised state.
        m_property->activateWindow();
        m_property->showNormal();
    }
}

void QwtPlotEx::emitShowDataSignal()
{
    emit showSelectedMatrixSignal();
}

// Puts name choices back to source 0 after rows (isRow true) or columns (isRow false) were
// deleted, since the chosen source may be among them. With R 0, deleted columns reset the series
// titles, while deleted rows reset only the point labels of a scatter plot. With R 1 it is the
// other way round, and another R changes nothing.
void QwtPlotEx::resetNameSelections(bool isRow)
{
    if (!m_node)
        return;
    const int R = m_node->getPlotRowColType();
    const bool titlesAffected = (isRow && R == 1) || (!isRow && R == 0);
    if (m_node->getPlotCurveType() == PlotScatter && ((isRow && R == 0) || (!isRow && R == 1)))
        if (auto* dot = m_node->getDotRootProperty())
            dot->labelSource = 0;
    if (!titlesAffected)
        return;
    // Every kind of series is reset, not just the one on show. A kind without a root property is
    // skipped.
    if (auto* p = m_node->getDotRootProperty())
        p->titleSource = 0;
    if (auto* p = m_node->getLineRootProperty())
        p->titleSource = 0;
    if (auto* p = m_node->getBarRootProperty())
        p->titleSource = 0;
    if (auto* p = m_node->getStickRootProperty())
        p->titleSource = 0;
    if (auto* p = m_node->getAreaRootProperty())
        p->titleSource = 0;
}

// ---------------------------------------------------------------- zoom

void QwtPlotEx::zoomStateOff()
{
    // Hands the mouse from the zoomers to the picker, the reverse of the state the constructor
    // sets up. The signal goes out last, when the switch is complete.
    if (m_zoomer2)
        m_zoomer2->setEnabled(false);
    if (m_zoomer)
        m_zoomer->setEnabled(false);
    if (m_picker)
        m_picker->setEnabled(true);
    emit zoomStateOffSignal();
}

void QwtPlotEx::zoomRange()
{
    if (!m_picker)
        return;
    m_picker->leaveZoomAndMarking();
    if (QAction* zoom = m_picker->ribbonZoomRangeAction()) {
        // Triggering a checkable action flips its state. Clearing the check first makes sure the
        // trigger ends with it checked, even if it was checked before.
        zoom->setChecked(false);
        zoom->activate(QAction::Trigger);
    }
}

// ---------------------------------------------------------------- legend

void QwtPlotEx::setupLegend()
{
    LegendProperty* p = m_node ? m_node->getLegendProperty() : nullptr;
    // A property that was found also proves that m_node is not null, so the curve type can be read
    // without another test. A legend marked as not visible is not built at all.
    if (p && p->visible && m_plot)
        PlotLegend::setup(m_plot, p, m_node->getPlotCurveType() != PlotBar, m_property);
}

void QwtPlotEx::showHideLegend()
{
    if (!m_plot) {
        // The 3-D views: the colour legend.
        if (m_mode3D)
            m_mode3D->toggleColorLegend();
        return;
    }
    if (LegendProperty* p = m_node ? m_node->getLegendProperty() : nullptr)
        PlotLegend::toggle(m_plot, p, m_property, m_legendAction);
}

// ---------------------------------------------------------------- favourites, export, input

void QwtPlotEx::slot_addToFavorites()
{
    if (!m_node)
        return;
    // Climbs to the node without a parent, because the favourites folder is looked up from the
    // root of the tree.
    NodeBase* root = m_node;
    while (root->GetParent())
        root = root->GetParent();
    NodeBase* favourites = root->GetSubNode(NodeType::FolderFavorites, true);
    if (!favourites)
        return;
    // The folder receives a clone, so the node shown in this window keeps its own place in the
    // tree.
    NodeBase* copy = m_node->Clone();
    if (!copy)
        return;
    favourites->PushBackChildNode(copy);
    emit update_project();
}

bool QwtPlotEx::exportPdfTo(const QString& file, const QSizeF& sizeMM, int dpi)
{
    return PlotPdfWriter::writePdf(m_plot, file, sizeMM, dpi);
}

// Needs no QwtPlotEx object, which lets QwtPickerPopMenu export a plain QwtPlot through it.
bool QwtPlotEx::writePdf(QwtPlot* plot, const QString& file, const QSizeF& sizeMM, int dpi)
{
    return PlotPdfWriter::writePdf(plot, file, sizeMM, dpi);
}

bool QwtPlotEx::writeA4Pdf(QwtPlot* plot, const QString& file)
{
    return PlotPdfWriter::writeA4Pdf(plot, file);
}

void QwtPlotEx::exportPdf()
{
    if (!m_plot)
        return;
    const QString folder = nodePreferenceValue::Instance()->getBasicSet()->getSavePath();
    QSettings ini(QCoreApplication::applicationDirPath() + QStringLiteral("/setting.ini"), QSettings::IniFormat);
    // The defaults apply only when a key is absent. A value that is not a number converts to 0,
    // which the bounds below raise to 1, and a width of 9000 is cut to 5000.
    const unsigned height = ini.value(QStringLiteral("exportPlot/height"), 200).toUInt();
    const int width = ini.value(QStringLiteral("exportPlot/width"), 300).toInt();
    const int dpi = ini.value(QStringLiteral("exportPlot/dpi"), 72).toInt();
    const QString file = folder + QStringLiteral("/") + tr("exported.pdf");
    // Sizes from a hand-edited file: keep them within what a page can be.
    const QSizeF size(qBound(1, width, 5000), qBound(1u, height, 5000u));
    if (!exportPdfTo(file, size, qBound(1, dpi, 2400)))
        QMessageBox::warning(this, tr("Export"), tr("The file \"%1\" cannot be written.").arg(file));
}

void QwtPlotEx::keyPressEvent(QKeyEvent* event)
{
    // The comparison is exact, so Ctrl+Shift+E is not taken as Ctrl+E. The event goes on to
    // QWidget in either case.
    if (event->modifiers() == Qt::ControlModifier) {
        if (event->key() == Qt::Key_E)
            exportPdf();
        else if (event->key() == Qt::Key_P)
            propertyDialog();
        else if (event->key() == Qt::Key_L)
            showHideLegend();
    }
    QWidget::keyPressEvent(event);
}

void QwtPlotEx::mousePressEvent(QMouseEvent* event)
{
    // A press that reaches this widget removes the dialog's handle curve. The pointer is cleared
    // after the delete so that the next press does not free the curve again.
    if (m_property && m_property->m_handleCurve) {
        m_property->m_handleCurve->detach();
        delete m_property->m_handleCurve;
        m_property->m_handleCurve = nullptr;
    }
    QWidget::mousePressEvent(event);
}

void QwtPlotEx::hideEvent(QHideEvent* event)
{
    // The dialog is not created with this window as its parent, so it has to be hidden explicitly
    // or it would stay on screen alone.
    if (m_property)
        m_property->hide();
    if (m_mode3D)
        m_mode3D->hidePanels();
    QWidget::hideEvent(event);
}

// ---------------------------------------------------------------- re-plot

void QwtPlotEx::slot_deletedGUIDs(QStringList, bool)
{
    // Redraws everything from the node instead of removing single curves, which is why both
    // arguments are ignored. The order matters: clear the old items, draw the new ones, then put
    // marks and antialiasing on them.
    if (!m_plot)
        return;
    // The dialog clears the series where it exists; the state does so directly only when there is
    // no dialog.
    if (m_property)
        m_property->clearSeriesItems();
    else if (m_plotState)
        m_plotState->clearSeriesItems();
    // The bar chart is the plot widget's own: it goes here, once.
    if (m_plotter)
        m_plotter->forgetDrawnItems();
    plotByCurveType();
    if (m_plotState && m_plotState->m_markKindCombo) {
        // The node's stored marks are the fallback. If the state holds mark symbols, its own list
        // is used instead.
        QStringList marked = m_node ? m_node->getMarkedGUIDs() : QStringList();
        if (!m_plotState->m_markSymbols.isEmpty())
            marked = m_plotState->markedGuids();
        m_plotState->markThis(marked, m_plotState->m_markKindCombo->currentIndex() == 0);
    }
    if (m_plotState) {
        m_plotState->restoreMarks();
        if (m_property)
            m_property->createDotRootWidget();
        applyAntialiasing();
    }
}

// Drops references to deleted columns from the node before redrawing, so that plotByCurveType does
// not look for a column that is gone. The name choices are reset on every call, whatever the list
// contains.
void QwtPlotEx::slot_deletedFixColGUIDs(QStringList deleted)
{
    if (!m_node)
        return;
    const QString symbolKey = m_node->getSymbolColumnKey();
    const QString xKey = m_node->getAxisXKey();
    resetNameSelections(false);
    if (!symbolKey.isEmpty() && deleted.contains(symbolKey)) {
        m_node->setSymbolColumnKey(QString());
    } else if (deleted.contains(xKey)) {
        // The x axis falls back to plain numbering. The fresh scale draw replaces one that may
        // still show labels from the deleted column; the plot takes ownership of it and deletes
        // the old one.
        m_node->setAxisXKey(PlotInterface::numberFromOneKey());
        if (m_plot)
            m_plot->setAxisScaleDraw(QwtPlot::xBottom, new QwtScaleDraw());
    }
    slot_deletedGUIDs(QStringList(), false);
}

void QwtPlotEx::slot_deletedFixRowGUIDs(QStringList deleted)
{
    if (!m_node)
        return;
    // The row counterpart of slot_deletedFixColGUIDs. It has no symbol key to check, as that key
    // names a column.
    const QString xKey = m_node->getAxisXKey();
    resetNameSelections(true);
    if (deleted.contains(xKey)) {
        m_node->setAxisXKey(PlotInterface::numberFromOneKey());
        if (m_plot)
            m_plot->setAxisScaleDraw(QwtPlot::xBottom, new QwtScaleDraw());
    }
    slot_deletedGUIDs(QStringList(), false);
}

void QwtPlotEx::indexXYChangedSlot(int xIndex, int yIndex)
{
    // A negative index means that nothing is chosen. Testing m_plot also covers m_plotter, because
    // the constructor creates both in the same branch.
    if (xIndex < 0 || yIndex < 0 || !m_node || !m_plot)
        return;
    m_plotter->showColumnPair(xIndex, yIndex);
}

// ---------------------------------------------------------------- 3-D modes

void QwtPlotEx::build3DMenu()
{
    auto icon = [](const char* file) { return QIcon(QStringLiteral(":/res/") + QLatin1String(file)); };
    // Fills the same action members as build2DMenu, of which a window runs only one. The legend
    // and property slots are shared as well, and they take their 3-D path because this mode has no
    // m_plot and no m_property.
    m_menu3D = new QMenu();
    m_showDataAction = new QAction(icon("PlotMatrixView.png"), tr("Switch to Data"), this);
    connect(m_showDataAction, &QAction::triggered, this, &QwtPlotEx::emitShowDataSignal);
    m_legendAction = new QAction(icon("PlotLegend.png"), tr("Legend"), this);
    connect(m_legendAction, &QAction::triggered, this, &QwtPlotEx::showHideLegend);
    m_propertyAction = new QAction(icon("PlotProperty.png"), tr("Property"), this);
    connect(m_propertyAction, &QAction::triggered, this, &QwtPlotEx::propertyDialog);
    m_menu3D->addAction(m_showDataAction);
    m_menu3D->addAction(m_legendAction);
    m_menu3D->addAction(m_propertyAction);
}

const QwtPlotEx::Ranges3D& QwtPlotEx::ranges3D() const
{
    // As in internalScatterCurves, a static empty value keeps the returned reference valid in a
    // 2-D window.
    static const Ranges3D none;
    return m_mode3D ? m_mode3D->ranges3D() : none;
}

// The constructor calls these two right after setting m_mode3D, so they do not test it.
// plotGrid3D, plotPoints3D and the two apply3D calls likewise need a 3-D window.
void QwtPlotEx::createScatter3DView() { m_mode3D->createScatterView(); }
void QwtPlotEx::createSurface3DView() { m_mode3D->createSurfaceView(); }
void QwtPlotEx::plot3DScatter() { if (m_mode3D) m_mode3D->plotScatter(); }
void QwtPlotEx::plot3DSurface() { if (m_mode3D) m_mode3D->plotSurface(); }
void QwtPlotEx::plotGrid3D(Qwt3D::SurfacePlot* view) { m_mode3D->plotGrid(view); }
void QwtPlotEx::plotPoints3D(bool byRows, int a, int b, int c) { m_mode3D->plotPoints(byRows, a, b, c); }
void QwtPlotEx::apply3DLook(Qwt3D::SurfacePlot* view) { m_mode3D->applyLook(view); }

void QwtPlotEx::apply3DScales(Qwt3D::SurfacePlot* view, double xmin, double xmax, double ymin, double ymax,
                              double zmin, double zmax)
{
    m_mode3D->applyScales(view, xmin, xmax, ymin, ymax, zmin, zmax);
}

void QwtPlotEx::indexXYZChangedSlot(int xIndex, int yIndex, int zIndex)
{
    // A 2-D window ignores this call; there indexXYChangedSlot takes the choice of columns.
    if (m_mode3D)
        m_mode3D->indexXYZChanged(xIndex, yIndex, zIndex);
}
