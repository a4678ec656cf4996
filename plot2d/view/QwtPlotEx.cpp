#include "plot2d/view/QwtPlotEx.h"

#include "nodes/core/NodeText.h"
#include "nodes/props/AreaProperty.h"
#include "nodes/props/AreaRootProperty.h"
#include "nodes/props/BarProperty.h"
#include "nodes/props/BarRootProperty.h"
#include "nodes/props/CanvasProperty.h"
#include "nodes/props/DotProperty.h"
#include "nodes/props/DotRootProperty.h"
#include "nodes/props/InternalScatterColProperty.h"
#include "nodes/props/LegendProperty.h"
#include "nodes/props/LineProperty.h"
#include "nodes/props/LineRootProperty.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/plot/PlotInterface.h"
#include "nodes/props/PlotTittleProperty.h"
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QSet>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>
#include "nodes/props/StickProperty.h"
#include "nodes/props/StickRootProperty.h"
#include "nodes/props/axisXProperty.h"
#include "nodes/props/axisYProperty.h"
#include <cmath>
#include <typeinfo>
#include "nodes/settings/nodePreferenceValue.h"
#include <qwt_column_symbol.h>
#include <qwt_legend.h>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_legenditem.h>
#include <qwt_plot_magnifier.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_plot_panner.h>
#include <qwt_plot_renderer.h>
#include <qwt_plot_spectrogram.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>
#include <qwt_symbol.h>

#include "plot2d/colours/ColorMap.h"
#include "plot2d/colours/ColorTable3D.h"
#include "plot2d/view/LabelLinearScale.h"
#include "plot2d/view/MatrixSubSetSeriesData.h"
#include "plot2d/view/PSurface.h"
#include "plot3d/Scatter3DPropertyWidget.h"
#include "plot3d/Surface3DPropertyWidget.h"
#include "nodes/props/Scatter3DProperty.h"
#include "nodes/props/Surface3DProperty.h"
#include <qwt3d_enrichment_std.h>
#include <qwt3d_surfaceplot.h>
#include "qwtext/PaddedScaleEngine.h"
#include "qwtext/GuidTag.h"
#include "plot2d/view/MatrixSubSetSeriesData.h"
#include "plot2d/view/PlotPicker.h"
#include "plot2d/view/PlotState.h"
#include "plot2d/properties/Property.h"
#include "plot2d/properties/PropertyTreeView.h"
#include "plot2d/view/MatrixSubSetSeriesData.h"
#include "plot2d/view/SeriesExtractor.h"
#include "qwtext/QwtPlotZoomerEx.h"
#include "qwtext/ScaleDraw.h"
#include "plot2d/view/SpectrogramData.h"
#include "plot2d/view/SymbolCurve.h"
#include "qwtext/TaggedBarChart.h"
#include "qwtext/TaggedCurve.h"
#include "qwtext/TaggedSpectrogram.h"

using namespace KVB::Interfaces;

namespace {

QPen symbolOutline(const QColor& c)
{
    return QPen(QBrush(c, Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QwtSymbol::Style symbolStyle(int code)
{
    return static_cast<QwtSymbol::Style>(qBound(-1, code, static_cast<int>(QwtSymbol::Hexagon)));
}

Qt::PenStyle penStyle(int index)
{
    return static_cast<Qt::PenStyle>(qBound(1, index + 1, 5));
}

QFont makeFont(const QString& family, int size, int style, bool bold, bool underline, bool strike)
{
    QFont f(family);
    if (size > 0)
        f.setPointSize(size);
    f.setStyle(static_cast<QFont::Style>(qBound(0, style, 2)));
    f.setWeight(bold ? 75 : 50);
    f.setUnderline(underline);
    f.setStrikeOut(strike);
    return f;
}

// A style record the node should hold; a node read from an older or edited
// project file may lack it, then a default stands in.
template <class T>
T* recordOr(T* found, std::unique_ptr<T>& fallback)
{
    if (found)
        return found;
    if (!fallback)
        fallback.reset(new T);
    return fallback.get();
}

QString classTitle(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    return QStringLiteral("%1").arg(v, 0, 'g', 6);
}

} // namespace

QwtPlotEx::QwtPlotEx(NodeMatrixSubSetPlot* node, QWidget* parent) : QWidget(parent), m_node(node)
{
    const int curveType = node ? node->getPlotCurveType() : PlotNone;
    if (curveType != Plot3DScatter && curveType != Plot3DSurface) {
        m_plot = new QwtPlot(this);
        m_plot->setObjectName(QStringLiteral("m_qwtPlot"));
        setupCanvasAndGrid();
        m_picker = new PlotPicker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand, QwtPicker::AlwaysOn,
                                  m_plot->canvas(), m_plot);
        m_picker->setRubberBand(QwtPicker::RectRubberBand);
        m_picker->setRubberBandPen(QPen(QColor(Qt::black)));
        m_picker->setTrackerMode(QwtPicker::AlwaysOff);
        setCentralView(m_plot);
        m_plotState = new PlotState(node, m_plot, m_picker);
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
        m_zoomer->setEnabled(true);
        m_picker->setEnabled(false);
    } else {
        m_colorLegendHidden = false;
        build3DMenu();
        if (curveType == Plot3DScatter)
            createScatter3DView();
        else
            createSurface3DView();
    }

    showMaximized();
    if (parent)
        resize(parent->geometry().size());

    if (curveType == PlotImage && m_plot)
        m_spectrogram = new TaggedSpectrogram();
    plotByCurveType();

    if (m_plotState && node) {
        if (!node->isResultPlot()) {
            m_plotState->restoreMarks();
            m_property->createDotRootWidget();
        }
        CanvasProperty* canvas = node->getCanvasProperty();
        if (canvas)
            m_plotState->setAntialiased(canvas->antialiased);
    }
}

QwtPlotEx::~QwtPlotEx()
{
    if (m_node && m_node->getLegendProperty()) {
        m_node->getLegendProperty()->legendItem = nullptr;
        m_node->getLegendProperty()->legendWidget = nullptr;
    }
    delete m_property;
    m_property = nullptr;
    delete m_plotState;     // its marker curves, before the plot goes
    m_plotState = nullptr;
    delete m_menu2D;
    delete m_menu3D;
    delete m_scatterPanel;
    delete m_surfacePanel;
    if (m_spectrogram && !m_spectrogram->plot())
        delete m_spectrogram;
    delete m_plot;     // its items, canvas, zoomer, panner, magnifier
    m_plot = nullptr;
}

void QwtPlotEx::setCentralView(QWidget* view)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
}

void QwtPlotEx::build2DMenu()
{
    auto icon = [](const char* file) { return QIcon(QStringLiteral(":/res/") + QLatin1String(file)); };
    m_menu2D = new QMenu();
    m_showDataAction = new QAction(icon("PlotMatrixView.png"), tr("Switch to Data"), this);
    connect(m_showDataAction, &QAction::triggered, this, &QwtPlotEx::emitShowDataSignal);
    m_selectMenuAction = new QAction(tr("Select"), this);
    m_selectMenuAction->setCheckable(true);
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
        connect(a, &QAction::triggered, this, &QwtPlotEx::zoomStateOff);
        draw->addAction(a);
        *shape.member = a;
    }
    m_menu2D->addAction(m_propertyAction);
    if (m_picker)
        m_picker->setMenuActions({m_legendAction, m_selectMenuAction, m_zoomRangeMenuAction, m_textMenuAction,
                                  m_ovalMenuAction, m_lineMenuAction, m_arrowMenuAction, m_rectMenuAction});
}

void QwtPlotEx::contextMenuEvent(QContextMenuEvent*)
{
    if (m_menu2D)
        m_menu2D->exec(QCursor::pos());
    else if (m_menu3D)
        m_menu3D->exec(QCursor::pos());
}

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
    const QSet<QString> wanted(marked.begin(), marked.end());
    const QStringList columns = matrix->getColGUIDs();
    // Marks are all samples or all variables: columns when they name columns.
    bool byColumns = false;
    for (const QString& guid : columns)
        if (wanted.contains(guid)) {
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
    emit updata_project(set->GetGUID());
}

// ---------------------------------------------------------------- styling

void QwtPlotEx::setupCanvasAndGrid()
{
    CanvasProperty* p = m_node ? m_node->getCanvasProperty() : nullptr;
    if (!p || !m_plot)
        return;
    m_canvas = new QwtPlotCanvas();
    m_canvas->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_canvas->setLineWidth(1);
    m_plot->setCanvas(m_canvas);
    m_plot->setCanvasBackground(QBrush(p->backgroundColor, Qt::SolidPattern));
    m_plot->setPalette(QPalette(p->borderColor));
    m_plot->setAutoFillBackground(true);
    m_grid = new QwtPlotGrid();
    m_grid->enableX(p->majorGridXEnabled);
    m_grid->enableY(p->majorGridYEnabled);
    m_grid->setMajorPen(QPen(QBrush(p->majorGridColor, Qt::SolidPattern), p->majorGridWidth,
                             penStyle(p->majorGridStyle), Qt::SquareCap, Qt::BevelJoin));
    m_grid->enableXMin(p->minorGridXEnabled);
    m_grid->enableYMin(p->minorGridYEnabled);
    m_grid->setMinorPen(QPen(QBrush(p->minorGridColor, Qt::SolidPattern), p->minorGridWidth,
                             penStyle(p->minorGridStyle), Qt::SquareCap, Qt::BevelJoin));
    m_grid->attach(m_plot);
    m_plot->plotLayout()->setAlignCanvasToScales(true);
    m_plot->setAutoReplot(false);
}

void QwtPlotEx::applyTitleProperty()
{
    PlotTittleProperty* p = m_node ? m_node->getTittleProperty() : nullptr;
    if (!p || !m_plot)
        return;
    // Titles the program gave show in the interface's language.
    QwtText text(KVB::Interfaces::NodeText::shown(p->tittle));
    text.setFont(makeFont(p->fontFamily, p->fontPointSize, p->fontStyle, p->fontBold, p->fontUnderline,
                          p->fontStrikeOut));
    m_plot->setTitle(text);
}

namespace {
template <class A>
void applyAxis(QwtPlot* plot, const A* p)
{
    const int axis = p->axisId;
    if (axis < 0 || axis >= QwtPlot::axisCnt)
        return;
    QwtText text(KVB::Interfaces::NodeText::shown(p->tittle));
    text.setFont(makeFont(p->tittleFontFamily, p->tittleFontPointSize, p->tittleFontStyle, p->tittleFontBold,
                          p->tittleFontUnderline, p->tittleFontStrikeOut));
    plot->setAxisTitle(axis, text);
    plot->setAxisFont(axis, makeFont(p->axisFontFamily, p->axisFontPointSize, p->axisFontStyle, p->axisFontBold,
                                     p->axisFontUnderline, p->axisFontStrikeOut));
    plot->enableAxis(axis, p->enabled);
}
} // namespace

void QwtPlotEx::applyAxisXProperty()
{
    axisXProperty* p = m_node ? m_node->getAxisXProperty() : nullptr;
    if (p && m_plot)
        applyAxis(m_plot, p);
}

void QwtPlotEx::applyAxisYProperty()
{
    axisYProperty* p = m_node ? m_node->getAxisYProperty() : nullptr;
    if (!p || !m_plot)
        return;
    applyAxis(m_plot, p);
    if (axisYProperty* p2 = m_node->getAxisY2Property())
        applyAxis(m_plot, p2);
}

void QwtPlotEx::setupAxesAndNavigation(QwtPlot* plot)
{
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        if (QwtScaleWidget* w = plot->axisWidget(axis))
            w->setMargin(0);
        if (QwtScaleDraw* d = plot->axisScaleDraw(axis))
            d->enableComponent(QwtAbstractScaleDraw::Backbone, false);
    }
    m_zoomer = new QwtPlotZoomerEx(plot->canvas(), true);
    m_zoomer->setZoomBase(true);
    m_zoomer->setEnabled(false);
    plot->setAxisMaxMajor(QwtPlot::xBottom, 20);
    plot->setAxisMaxMajor(QwtPlot::yLeft, 20);
    auto* panner = new QwtPlotPanner(plot->canvas());
    panner->setMouseButton(Qt::LeftButton, Qt::ControlModifier);
    auto* magnifier = new QwtPlotMagnifier(plot->canvas());
    magnifier->setMouseButton(Qt::NoButton);
}

namespace {
// The look shared by line, stick and area curves: pen, curve style, legend
// icon and, when switched on, the symbol (a symbol set earlier stays when it
// is off).
template <class P>
void applyLineLook(const P* p, QwtPlotCurve* curve, QwtPlotCurve::CurveStyle style)
{
    curve->setPen(p->lineColor, p->lineWidth, Qt::SolidLine);
    curve->setStyle(style);
    curve->setLegendAttribute(QwtPlotCurve::LegendShowLine, true);
    curve->setLegendAttribute(QwtPlotCurve::LegendShowSymbol, true);
    curve->setLegendIconSize(QSize(22, 4));
    if (p->symbolEnabled)
        curve->setSymbol(new QwtSymbol(symbolStyle(p->symbolStyle), QBrush(p->symbolBrushColor),
                                       symbolOutline(p->symbolPenColor), QSize(p->symbolSize, p->symbolSize)));
}
} // namespace

void QwtPlotEx::applyLineProperty(const LineProperty* p, QwtPlotCurve* curve)
{
    applyLineLook(p, curve, QwtPlotCurve::Lines);
}

void QwtPlotEx::applyStickProperty(const StickProperty* p, QwtPlotCurve* curve)
{
    applyLineLook(p, curve, QwtPlotCurve::Sticks);
}

void QwtPlotEx::applyAreaProperty(const AreaProperty* p, QwtPlotCurve* curve)
{
    applyLineLook(p, curve, QwtPlotCurve::Lines);
    curve->setBrush(QBrush(p->brushColor, Qt::SolidPattern));
}

void QwtPlotEx::applyDotProperty(const DotProperty* p, QwtPlotCurve* curve)
{
    curve->setSymbol(new QwtSymbol(symbolStyle(p->symbolStyle), QBrush(p->symbolBrushColor),
                                   symbolOutline(p->symbolPenColor), QSize(p->symbolSize, p->symbolSize)));
    curve->setLegendAttribute(QwtPlotCurve::LegendShowLine, false);
    curve->setLegendAttribute(QwtPlotCurve::LegendShowSymbol, true);
    curve->setLegendIconSize(QSize(8, 8));
    curve->setPen(p->symbolBrushColor, 1.0, Qt::SolidLine);
    curve->setStyle(QwtPlotCurve::Dots);
}

void QwtPlotEx::applyScatterColProperty(const InternalScatterColProperty* p, QwtPlotCurve* curve)
{
    curve->setSymbol(new QwtSymbol(symbolStyle(p->symbolStyle), QBrush(p->symbolBrushColor),
                                   symbolOutline(p->symbolPenColor), QSize(p->symbolSize, p->symbolSize)));
    curve->setLegendAttribute(QwtPlotCurve::LegendShowSymbol, true);
    curve->setPen(p->symbolBrushColor, 1.0, Qt::SolidLine);
    curve->setStyle(QwtPlotCurve::Dots);
}

void QwtPlotEx::applyScatterColProperty(const InternalScatterColProperty* p, SymbolCurve* curve)
{
    if (p && curve && curve->curve())
        applyScatterColProperty(p, curve->curve());
}

void QwtPlotEx::applyBarProperty(const BarProperty* p, int series)
{
    if (!m_barChart || !p)
        return;
    m_barChart->setSymbol(series, barSymbol(p));
}

QwtColumnSymbol* QwtPlotEx::barSymbol(const BarProperty* p)
{
    auto* symbol = new QwtColumnSymbol(QwtColumnSymbol::Box);
    symbol->setLineWidth(p->lineWidth);
    symbol->setFrameStyle(QwtColumnSymbol::Raised);
    QPalette palette(p->barColor);
    QBrush brush = palette.brush(QPalette::Window);
    brush.setStyle(static_cast<Qt::BrushStyle>(qBound(0, p->brushStyle, static_cast<int>(Qt::DiagCrossPattern))));
    palette.setBrush(QPalette::Window, brush);
    symbol->setPalette(palette);
    return symbol;
}

// ---------------------------------------------------------------- dispatcher

void QwtPlotEx::plotByCurveType()
{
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
        if (m_spectrogram) {
            setupSpectrogram();
            emit addSpectrogramSignal();
        }
        break;
    default:
        break;
    }
    if (m_zoomer)
        m_zoomer->setZoomBase(true);
}

void QwtPlotEx::plotLine()
{
    plotSeries(KindLine, m_node->getPlotRowColType());
    m_plot->replot();
}

void QwtPlotEx::plotArea()
{
    plotSeries(KindArea, m_node->getPlotRowColType());
    m_plot->replot();
}

void QwtPlotEx::plotStick()
{
    plotSeries(KindStick, m_node->getPlotRowColType());
    m_plot->replot();
}

void QwtPlotEx::plotScatter()
{
    const int exterior = m_node->getExteriorPlotType();
    if (exterior == 0) {
        plotSeries(KindDot, m_node->getPlotRowColType());
    } else if (exterior == 1) {
        const int r = m_node->getPlotRowColType();
        if (r == 0) {
            plotInternalScatterRows();
        } else if (r == 1) {
            arma::vec classes;
            if (m_node->getSymbolColumnKey().isEmpty() || !symbolColumnValues(classes))
                plotInternalScatter();
            else
                plotInternalScatterByClass();
            setupLegend();
        }
    }
    m_plot->replot();
}

void QwtPlotEx::plotSeries(SeriesKind kind, int R)
{
    if (R != 0 && R != 1)
        return;
    const int rows = m_node->getMatRowNum();
    const int cols = m_node->getMatColNum();
    const int C = R == 1 ? cols : rows;
    const int P = R == 1 ? rows : cols;

    std::unique_ptr<LineRootProperty> lineFallback;
    std::unique_ptr<DotRootProperty> dotFallback;
    std::unique_ptr<AreaRootProperty> areaFallback;
    std::unique_ptr<StickRootProperty> stickFallback;
    LineRootProperty* lineRoot = recordOr(m_node->getLineRootProperty(), lineFallback);
    int choice = 0;
    switch (kind) {
    case KindLine:
        choice = lineRoot->titleSource;
        break;
    case KindDot:
        choice = recordOr(m_node->getDotRootProperty(), dotFallback)->titleSource;
        break;
    case KindArea:
        choice = recordOr(m_node->getAreaRootProperty(), areaFallback)->titleSource;
        break;
    case KindStick:
        choice = recordOr(m_node->getStickRootProperty(), stickFallback)->titleSource;
        break;
    }
    const SeriesExtractor series(m_node);
    QStringList titles;
    series.titles(choice, R, titles);

    const SeriesExtractor::XMode mode = series.xMode();
    const int xSource = series.xSource(R);
    QStringList labels;
    if (mode == SeriesExtractor::XLabel) {
        series.axisXLabels(labels);
        labels.prepend(QString());
    }

    const QStringList guids = m_node->getGUIDs();
    for (int i = 0; i < C; ++i) {
        auto* curve = new TaggedCurve(titles.value(i, QString::number(i + 1)));
        const QString guid = guids.value(i);
        curve->setGuid(guid);
        switch (kind) {
        case KindLine:
            if (auto* p = m_node->findProperty<LineProperty>(guid))
                applyLineProperty(p, curve);
            break;
        case KindDot:
            if (auto* p = m_node->findProperty<DotProperty>(guid))
                applyDotProperty(p, curve);
            break;
        case KindArea:
            if (auto* p = m_node->findProperty<AreaProperty>(guid))
                applyAreaProperty(p, curve);
            break;
        case KindStick:
            if (auto* p = m_node->findProperty<StickProperty>(guid))
                applyStickProperty(p, curve);
            break;
        }
        // Thousands of spectra: let Qwt drop points that fall on the same
        // pixel, and clip to the canvas.
        curve->setPaintAttribute(QwtPlotCurve::FilterPoints, true);
        curve->setPaintAttribute(QwtPlotCurve::ClipPolygons, true);
        curve->setSamples(series.seriesData(R, i, C, xSource, kind == KindLine ? lineRoot : nullptr));
        curve->attach(m_plot);
        switch (kind) {
        case KindLine:
            emit addLineSignal(curve);
            break;
        case KindDot:
            emit addDotSignal(curve);
            break;
        case KindArea:
            emit addAreaSignal(curve);
            break;
        case KindStick:
            emit addStickSignal(curve);
            break;
        }
    }

    if (mode == SeriesExtractor::XRunning && kind != KindLine) {
        m_plot->setAxisScale(QwtPlot::xBottom, 0, P);
        m_plot->setAxisAutoScale(QwtPlot::yLeft, true);
    } else {
        m_plot->setAxisAutoScale(QwtPlot::xBottom, true);
        m_plot->setAxisAutoScale(QwtPlot::yLeft, true);
        if (mode == SeriesExtractor::XLabel)
            m_plot->setAxisScaleDraw(QwtPlot::xBottom, new ScaleDraw(labels));
    }
}

void QwtPlotEx::axisXLabels(QStringList& labels) const
{
    SeriesExtractor(m_node).axisXLabels(labels);
}

void QwtPlotEx::axisXValues(arma::vec& values) const
{
    SeriesExtractor(m_node).axisXValues(values);
}

void QwtPlotEx::plotBar()
{
    auto* chart = new TaggedBarChart(QString());
    chart->setLayoutPolicy(QwtPlotAbstractBarChart::AutoAdjustSamples);
    chart->setMargin(3);
    // The distance between bar groups, as the bar group panel last set it.
    if (const BarRootProperty* root = m_node->getBarRootProperty())
        chart->setSpacing(root->groupDistance);
    chart->attach(m_plot);
    m_barChart = chart;
    const int R = m_node->getPlotRowColType();
    if (R == 0 || R == 1) {
        plotBarSeries(R);
        const QString key = m_node->getAxisXKey();
        if (key != PlotInterface::numberFromOneKey()) {
            QStringList labels;
            if (m_node->isAxisXNumeric()) {
                arma::vec values;
                axisXValues(values);
                for (double v : values)
                    labels << QStringLiteral("%1").arg(v, 0, 'g', 6);
            } else {
                axisXLabels(labels);
            }
            m_plot->setAxisScaleDraw(QwtPlot::xBottom, new ScaleDraw(labels));
        }
    }
    m_plot->replot();
}

void QwtPlotEx::plotBarSeries(int R)
{
    const int rows = m_node->getMatRowNum();
    const int cols = m_node->getMatColNum();
    const int S = R == 1 ? cols : rows;
    const int G = R == 1 ? rows : cols;
    const SeriesExtractor series(m_node);
    std::unique_ptr<BarRootProperty> fallback;
    QStringList titles;
    series.titles(recordOr(m_node->getBarRootProperty(), fallback)->titleSource, R, titles);
    QList<QwtText> barTitles;
    for (int k = 0; k < S; ++k)
        barTitles << QwtText(titles.value(k, QString::number(k + 1)));
    m_barChart->setBarTitles(barTitles);
    m_barChart->setLegendIconSize(QSize(10, 14));
    const QStringList guids = m_node->getGUIDs();
    for (int k = 0; k < S; ++k)
        if (auto* p = m_node->findProperty<BarProperty>(guids.value(k)))
            applyBarProperty(p, k);
    m_barChart->setSamples(series.barSamples(R));
    emit addBarSignal(S, m_barChart);
    QStringList groupLabels;
    for (int g = 0; g < G; ++g)
        groupLabels << QStringLiteral("%1").arg(g + 1);
    m_plot->setAxisScaleDraw(QwtPlot::xBottom, new ScaleDraw(groupLabels));
    autoScaleAxes();
}

// ---------------------------------------------------------------- internal scatter

bool QwtPlotEx::symbolColumnValues(arma::vec& values) const
{
    return SeriesExtractor(m_node).symbolColumnValues(values);
}

void QwtPlotEx::registerPoints(const QVector<QwtPlotCurve*>& curveOfPoint, const QVector<int>& positions)
{
    if (!m_plotState)
        return;
    for (int r = 0; r < curveOfPoint.size(); ++r)
        m_plotState->registerPoint(r, curveOfPoint.at(r), positions.at(r));
}

void QwtPlotEx::plotInternalScatter()
{
    const int rows = m_node->getMatRowNum();
    const int cols = m_node->getMatColNum();
    if (cols <= 0)
        return;
    QVector<double> x, y;
    SeriesExtractor(m_node).columnPair(0, cols > 1 ? 1 : 0, x, y);
    if (m_node->getInteriorScatterColGUIDs().isEmpty())
        m_node->setInteriorScatterColGUIDs();
    QwtPlotCurve* curve = addScatterCurve(QStringLiteral("%1").arg(1),
                                          m_node->getInteriorScatterColGUIDs().value(0), x, y);
    QVector<QwtPlotCurve*> of(rows, curve);
    QVector<int> pos(rows);
    for (int r = 0; r < rows; ++r)
        pos[r] = r;
    registerPoints(of, pos);
    autoScaleAxes();
}

void QwtPlotEx::plotInternalScatterByClass()
{
    const int rows = m_node->getMatRowNum();
    const int cols = m_node->getMatColNum();
    if (cols <= 0)
        return;
    // Distinct class values ascending; NaN (no class value) is a class of its
    // own, drawn last.
    QVector<SeriesExtractor::ClassPoints> classes;
    if (!SeriesExtractor(m_node).classPairs(0, cols > 1 ? 1 : 0, classes))
        return;
    if (m_node->getInteriorScatterColGUIDs().size() < classes.size())
        m_node->setInteriorScatterColGUIDs();
    const QStringList guids = m_node->getInteriorScatterColGUIDs();
    QVector<QwtPlotCurve*> of(rows, nullptr);
    QVector<int> pos(rows, 0);
    for (int k = 0; k < classes.size(); ++k) {
        const SeriesExtractor::ClassPoints& cls = classes.at(k);
        QwtPlotCurve* curve = addScatterCurve(classTitle(cls.value), guids.value(k), cls.x, cls.y);
        for (int i = 0; i < cls.rows.size(); ++i) {
            of[cls.rows.at(i)] = curve;
            pos[cls.rows.at(i)] = i;
        }
    }
    registerPoints(of, pos);
    autoScaleAxes();
}

void QwtPlotEx::plotInternalScatterRows()
{
    const int rows = m_node->getMatRowNum();
    if (rows <= 0)
        return;
    QVector<double> x, y;
    SeriesExtractor(m_node).rowPair(0, rows > 1 ? 1 : 0, x, y);
    addScatterCurve(QStringLiteral("%1").arg(1), m_node->getGUIDs().value(0), x, y);
    autoScaleAxes();
    if (m_zoomer)
        m_zoomer->setZoomBase(true);
}

QwtPlotCurve* QwtPlotEx::addScatterCurve(const QString& title, const QString& guid, const QVector<double>& x,
                                         const QVector<double>& y)
{
    auto* curve = new TaggedCurve(title);
    curve->setGuid(guid);
    if (auto* p = m_node->findProperty<DotProperty>(guid))
        applyDotProperty(p, curve);
    curve->setSamples(x, y);
    curve->attach(m_plot);
    usePaddedScales();
    m_scatterCurves.append(curve);
    emit addDotSignal(curve);
    return curve;
}

void QwtPlotEx::usePaddedScales()
{
    // Only the plain linear engines are replaced: an axis the user has set
    // otherwise keeps its engine.
    for (int axis : {QwtPlot::xBottom, QwtPlot::yLeft}) {
        QwtScaleEngine* engine = m_plot->axisScaleEngine(axis);
        if (engine && typeid(*engine) == typeid(QwtLinearScaleEngine))
            m_plot->setAxisScaleEngine(axis, new PaddedScaleEngine);
    }
}

void QwtPlotEx::autoScaleAxes()
{
    m_plot->setAxisAutoScale(QwtPlot::xBottom, true);
    m_plot->setAxisAutoScale(QwtPlot::yLeft, true);
}

// ---------------------------------------------------------------- image

void QwtPlotEx::setupSpectrogram()
{
    m_spectrogram->setRenderThreadCount(0);
    m_spectrogram->setColorMap(new ColorMap());
    m_spectrogram->setCachePolicy(QwtPlotRasterItem::PaintCache);
    m_spectrogram->setData(new SpectrogramData(m_node));
    m_spectrogram->attach(m_plot);
    autoScaleAxes();
    m_plot->replot();
}

void QwtPlotEx::showSpectrogram()
{
    if (!m_spectrogram || !m_plot)
        return;
    setupSpectrogram();
    emit addSpectrogramSignal();
}

// ---------------------------------------------------------------- result curves

void QwtPlotEx::applyAntialiasing()
{
    CanvasProperty* canvas = m_node ? m_node->getCanvasProperty() : nullptr;
    if (m_plotState && canvas)
        m_plotState->setAntialiased(canvas->antialiased);
}

void QwtPlotEx::plotThis(QwtPlotCurve* curve, arma::vec& x, arma::vec& y, QwtPlotCurve::CurveStyle style)
{
    if (!curve || !m_plot)
        return;
    // Only as many points as both vectors hold.
    const int n = static_cast<int>(std::min(x.n_elem, y.n_elem));
    curve->setSamples(x.memptr(), y.memptr(), n);
    curve->attach(m_plot);
    if (style == QwtPlotCurve::Dots)
        usePaddedScales();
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
    if (m_property)
        emit letPropertyTreeEmitSignal(m_property->propertyTree()->currentText());
    m_plot->replot();
}

void QwtPlotEx::plotThis(SymbolCurve* curve, arma::vec& x, arma::vec& y, QwtPlotCurve::CurveStyle style)
{
    if (curve)
        plotThis(curve->curve(), x, y, style);
}

void QwtPlotEx::propertyDialog()
{
    if (!m_property) {
        QDialog* panel = m_scatterPanel ? static_cast<QDialog*>(m_scatterPanel) : m_surfacePanel;
        if (panel) {
            panel->show();
            panel->raise();
            panel->activateWindow();
        }
        return;
    }
    if (m_property->isHidden()) {
        if (m_picker) {
            m_picker->leaveZoomAndMarking();
            if (QAction* select = m_picker->ribbonSelectAction())
                select->trigger();
        }
        m_property->show();
    } else {
        m_property->activateWindow();
        m_property->showNormal();
    }
}

void QwtPlotEx::emitShowDataSignal()
{
    emit showSelectedMatrixSignal();
}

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
        zoom->setChecked(false);
        zoom->activate(QAction::Trigger);
    }
}

// ---------------------------------------------------------------- legend

void QwtPlotEx::setupLegend()
{
    LegendProperty* p = m_node ? m_node->getLegendProperty() : nullptr;
    if (!p || !p->visible || !m_plot)
        return;
    if (p->outside) {
        auto* legend = new QwtLegend();
        if (m_node->getPlotCurveType() != PlotBar) {
            legend->setDefaultItemMode(QwtLegendData::Checkable);
            if (m_property)
                connect(legend, &QwtLegend::checked, m_property, &Property::slot_legendChecked);
        }
        m_plot->insertLegend(legend, static_cast<QwtPlot::LegendPosition>(qBound(0, p->position, 3)), -1.0);
        p->legendWidget = legend;
    } else {
        if (p->legendItem) {
            p->legendItem->detach();
            delete p->legendItem;
        }
        auto* item = new QwtPlotLegendItem();
        item->setBorderPen(QPen(QColor(Qt::gray)));
        p->legendItem = item;
        const Qt::Alignment vertical = p->verticalCorner == 2 ? Qt::AlignBottom : Qt::AlignTop;
        const Qt::Alignment horizontal = p->horizontalCorner == 0 ? Qt::AlignLeft : Qt::AlignRight;
        switch (p->position) {
        case 0:
            item->setAlignment(Qt::AlignLeft | vertical);
            break;
        case 1:
            item->setAlignment(Qt::AlignRight | vertical);
            break;
        case 2:
            item->setAlignment(Qt::AlignBottom | horizontal);
            break;
        case 3:
            item->setAlignment(Qt::AlignTop | horizontal);
            break;
        default:
            break;
        }
        item->attach(m_plot);
    }
}

void QwtPlotEx::showHideLegend()
{
    if (!m_plot) {
        // The 3-D views: the colour legend.
        for (Qwt3D::SurfacePlot* view : {m_scatterView, m_surfaceView}) {
            if (!view)
                continue;
            view->showColorLegend(m_colorLegendHidden);
            m_colorLegendHidden = !m_colorLegendHidden;
            view->updateGL();
        }
        return;
    }
    LegendProperty* p = m_node ? m_node->getLegendProperty() : nullptr;
    if (!p)
        return;
    if (p->legendItem || p->legendWidget) {
        if (p->legendItem) {
            p->legendItem->detach();
            delete p->legendItem;
            p->legendItem = nullptr;
        }
        if (p->legendWidget) {
            m_plot->insertLegend(nullptr);     // deletes the legend widget
            p->legendWidget = nullptr;
        }
        p->visible = false;
        if (m_legendAction)
            m_legendAction->setChecked(false);
    } else {
        if (!p->outside) {
            auto* item = new QwtPlotLegendItem();
            item->setBorderPen(QPen(QColor(Qt::gray)));
            static const Qt::Alignment sides[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignBottom, Qt::AlignTop};
            if (p->position >= 0 && p->position <= 3)
                item->setAlignment(sides[p->position]);
            item->attach(m_plot);
            p->legendItem = item;
        } else {
            auto* legend = new QwtLegend();
            legend->setDefaultItemMode(QwtLegendData::Checkable);
            if (m_property)
                connect(legend, &QwtLegend::checked, m_property, &Property::slot_legendChecked);
            m_plot->insertLegend(legend, static_cast<QwtPlot::LegendPosition>(qBound(0, p->position, 3)), -1.0);
            p->legendWidget = legend;
        }
        if (m_legendAction)
            m_legendAction->setChecked(true);
        p->visible = true;
    }
    // The legend panel, while the editor shows it, follows and rebuilds the
    // legend from its own choices.
    if (m_property && m_property->legendPanel())
        QMetaObject::invokeMethod(m_property->legendPanel(), "visibleChanged", Q_ARG(bool, p->visible));
    m_plot->updateLayout();
    m_plot->replot();
}

// ---------------------------------------------------------------- favourites, export, input

void QwtPlotEx::slot_addToFavorites()
{
    if (!m_node)
        return;
    NodeBase* root = m_node;
    while (root->GetParent())
        root = root->GetParent();
    NodeBase* favourites = root->GetSubNode(NodeType::FolderFavorites, true);
    if (!favourites)
        return;
    NodeBase* copy = m_node->Clone();
    if (!copy)
        return;
    favourites->PushBackChildNode(copy);
    emit update_project();
}

namespace {

// Puts the finished document in place the way projects are saved: a file
// it replaces keeps its permissions, a new one gets those of any file the
// user writes (the temporary file is the owner's alone), and a failure
// leaves an earlier file as it was.
bool putInPlace(const QString& part, const QString& target)
{
    QFile in(part);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(block.data(), block.size());
        if (n == 0)
            break;
        if (n < 0 || out.write(block.constData(), n) != n) {
            out.cancelWriting();
            return false;
        }
    }
    return out.commit();
}

} // namespace

bool QwtPlotEx::exportPdfTo(const QString& file, const QSizeF& sizeMM, int dpi)
{
    return writePdf(m_plot, file, sizeMM, dpi);
}

bool QwtPlotEx::writePdf(QwtPlot* plot, const QString& file, const QSizeF& sizeMM, int dpi)
{
    if (!plot)
        return false;
    // The renderer says nothing when it cannot write; the size tells.
    QTemporaryFile part(QFileInfo(file).absolutePath() + QStringLiteral("/.exportXXXXXX.pdf"));
    if (!part.open())
        return false;
    const QString partName = part.fileName();
    part.close();
    QwtPlotRenderer renderer;
    renderer.renderDocument(plot, partName, QStringLiteral("pdf"), sizeMM, dpi);
    if (QFileInfo(partName).size() <= 0)
        return false;
    return putInPlace(partName, file);
}

bool QwtPlotEx::writeA4Pdf(QwtPlot* plot, const QString& file)
{
    if (!plot)
        return false;
    QTemporaryFile part(QFileInfo(file).absolutePath() + QStringLiteral("/.exportXXXXXX.pdf"));
    if (!part.open())
        return false;
    const QString partName = part.fileName();
    part.close();
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setColorMode(QPrinter::Color);
        printer.setOutputFileName(partName);
        printer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter;
        if (!painter.begin(&printer))
            return false;
        QwtPlotRenderer renderer;
        renderer.render(plot, &painter, QRectF(30, 50, printer.width() - 60, 500));
        if (!painter.end())
            return false;
    }
    if (QFileInfo(partName).size() <= 0)
        return false;
    return putInPlace(partName, file);
}

void QwtPlotEx::exportPdf()
{
    if (!m_plot)
        return;
    const QString folder = nodePreferenceValue::Instance()->getBasicSet()->getSavePath();
    QSettings ini(QCoreApplication::applicationDirPath() + QStringLiteral("/setting.ini"), QSettings::IniFormat);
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
    if (m_property && m_property->m_handleCurve) {
        m_property->m_handleCurve->detach();
        delete m_property->m_handleCurve;
        m_property->m_handleCurve = nullptr;
    }
    QWidget::mousePressEvent(event);
}

void QwtPlotEx::hideEvent(QHideEvent* event)
{
    if (m_property)
        m_property->hide();
    if (m_scatterPanel)
        m_scatterPanel->hide();
    if (m_surfacePanel)
        m_surfacePanel->hide();
    QWidget::hideEvent(event);
}

// ---------------------------------------------------------------- re-plot

void QwtPlotEx::slot_deletedGUIDs(QStringList, bool)
{
    if (!m_plot)
        return;
    if (m_property)
        m_property->clearSeriesItems();
    else if (m_plotState)
        m_plotState->clearSeriesItems();
    // The bar chart is the plot widget's own: it goes here, once.
    if (m_barChart) {
        m_barChart->detach();
        delete m_barChart;
        m_barChart = nullptr;
    }
    m_scatterCurves.clear();
    plotByCurveType();
    if (m_plotState && m_plotState->m_markKindCombo) {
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
    if (xIndex < 0 || yIndex < 0 || !m_node || !m_plot)
        return;
    const int rows = m_node->getMatRowNum();
    const int cols = m_node->getMatColNum();
    const SeriesExtractor series(m_node);
    if (m_node->getPlotRowColType() != 0) {
        if (xIndex >= cols || yIndex >= cols)
            return;
        QVector<SeriesExtractor::ClassPoints> classes;
        if (!m_node->getSymbolColumnKey().isEmpty() && series.classPairs(xIndex, yIndex, classes)) {
            for (int k = 0; k < classes.size() && k < m_scatterCurves.size(); ++k)
                m_scatterCurves[k]->setSamples(classes.at(k).x, classes.at(k).y);
        } else if (!m_scatterCurves.isEmpty()) {
            QVector<double> X, Y;
            series.columnPair(xIndex, yIndex, X, Y);
            m_scatterCurves[0]->setSamples(X, Y);
        }
    } else if (m_scatterCurves.size() == 1 && xIndex < rows && yIndex < rows) {
        QVector<double> X, Y;
        series.rowPair(xIndex, yIndex, X, Y);
        m_scatterCurves[0]->setSamples(X, Y);
    }
    autoScaleAxes();
    if (m_zoomer)
        m_zoomer->setZoomBase(true);
    if (m_plotState) {
        const QStringList marked = m_plotState->markedGuids();
        const bool rowsMarked =
            m_plotState->m_markKindCombo ? m_plotState->m_markKindCombo->currentIndex() == 0 : true;
        m_plotState->markThis(marked, rowsMarked);
    }
    if (m_property)
        emit letPropertyTreeEmitSignal(m_property->propertyTree()->currentText());
    m_plot->replot();
}

// ---------------------------------------------------------------- 3-D modes

void QwtPlotEx::build3DMenu()
{
    auto icon = [](const char* file) { return QIcon(QStringLiteral(":/res/") + QLatin1String(file)); };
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

namespace {

// A 3-D view of the plot widget: no shared GL context.
Qwt3D::SurfacePlot* newView3D(QWidget* parent)
{
    auto* view = new Qwt3D::SurfacePlot(parent, static_cast<const QGLWidget*>(nullptr));
    view->setObjectName(QStringLiteral("m_plot3D"));
    return view;
}

void widen(double& min, double& max)
{
    if (min == max) {
        min -= 0.5;
        max += 0.5;
    }
}

// (v - min) / (max - min) of every value.
void normalise(arma::vec& v, double min, double max)
{
    v = (v - min) / (max - min);
}

} // namespace

void QwtPlotEx::createScatter3DView()
{
    m_scatterView = newView3D(this);
    // A node without the record (a 3-D plot node, an older file) gets a
    // default one of its own.
    Scatter3DProperty* p = recordOr(m_node ? m_node->getScatter3DProperty() : nullptr, m_scatter3DFallback);
    m_scatterView->setPlotStyle(Qwt3D::Dot(static_cast<double>(p->pointSize), true));
    m_scatterPanel = new Scatter3DPropertyWidget(m_node, m_scatterView, p);
    setCentralView(m_scatterView);
    m_scatterView->show();
    m_scatterView->setTitle(KVB::Interfaces::NodeText::shown(p->tittle));
    m_scatterView->showColorLegend(true);
}

void QwtPlotEx::createSurface3DView()
{
    m_surfaceView = newView3D(this);
    Surface3DProperty* p = recordOr(m_node ? m_node->getSurface3DProperty() : nullptr, m_surface3DFallback);
    m_surfacePanel = new Surface3DPropertyWidget(m_node, m_surfaceView, p);
    setCentralView(m_surfaceView);
    m_surfaceView->show();
    m_surfaceView->showColorLegend(true);
}

void QwtPlotEx::plot3DScatter()
{
    if (!m_scatterView || !m_node)
        return;
    const int exterior = m_node->getExteriorPlotType();
    if (exterior == 1) {
        const int R = m_node->getPlotRowColType();
        if (R == 1)
            plotPoints3D(true, 0, 1, 2);
        else if (R == 0)
            plotPoints3D(false, 0, 1, 2);
    } else if (exterior == 0) {
        plotGrid3D(m_scatterView);
    }
}

void QwtPlotEx::plot3DSurface()
{
    if (m_surfaceView && m_node)
        plotGrid3D(m_surfaceView);
}

void QwtPlotEx::plotGrid3D(Qwt3D::SurfacePlot* view)
{
    const int R = m_node->getMatRowNum();
    const int C = m_node->getMatColNum();
    if (R <= 0 || C <= 0)
        return;
    const NodeMatrix* parent = m_node->getParentMatrix();
    const QString running = QStringLiteral("theNumberFromOne");
    const QString xKey = m_node->getAxisXKey();
    const QString yKey = m_node->getAxisYKey();
    // A key naming a label line (numeric flag false) draws nothing.
    if ((xKey != running && !m_node->isAxisXNumeric()) || (yKey != running && !m_node->isAxisYNumeric()))
        return;

    arma::vec X(static_cast<arma::uword>(C));
    arma::vec Y(static_cast<arma::uword>(R));
    if (xKey == running) {
        X = arma::linspace<arma::vec>(1, C, static_cast<arma::uword>(C));
    } else {
        const int xRow = parent ? parent->getXrowGUIDs().indexOf(xKey) : -1;
        if (xRow < 0)
            return;
        for (int j = 0; j < C; ++j)
            X(j) = m_node->getX(xRow, j);
    }
    if (yKey == running) {
        Y = arma::linspace<arma::vec>(1, R, static_cast<arma::uword>(R));
    } else {
        const int yCol = parent ? parent->getYcolGUIDs().indexOf(yKey) : -1;
        if (yCol < 0)
            return;
        for (int i = 0; i < R; ++i)
            Y(i) = m_node->getY(i, yCol);
    }
    double zmin = 0.0, zmax = 0.0;
    if (!m_node->getMatDataMinMax(zmin, zmax))
        return;
    double xmin = X.min(), xmax = X.max(), ymin = Y.min(), ymax = Y.max();
    widen(xmin, xmax);
    widen(ymin, ymax);
    widen(zmin, zmax);
    normalise(X, xmin, xmax);
    normalise(Y, ymin, ymax);

    auto* points = new QList<Qwt3D::Triple*>;
    points->reserve(R * C);
    for (int i = 0; i < R; ++i)
        for (int j = 0; j < C; ++j)
            points->append(new Qwt3D::Triple(X(j), Y(i), (m_node->getMatData(i, j) - zmin) / (zmax - zmin)));
    createMesh3D(view, points, R, C);
    delete points;
    apply3DLook(view);
    apply3DScales(view, xmin, xmax, ymin, ymax, zmin, zmax);
}

void QwtPlotEx::plotPoints3D(bool byRows, int a, int b, int c)
{
    if (!m_scatterView || !m_node)
        return;
    const int R = m_node->getMatRowNum();
    const int C = m_node->getMatColNum();
    const int lines = byRows ? C : R;     // where a, b and c point
    const int n = byRows ? R : C;         // the points
    if (n <= 0 || a < 0 || b < 0 || c < 0 || a >= lines || b >= lines || c >= lines)
        return;
    arma::vec X(static_cast<arma::uword>(n)), Y(static_cast<arma::uword>(n)), Z(static_cast<arma::uword>(n));
    for (int k = 0; k < n; ++k) {
        X(k) = byRows ? m_node->getMatData(k, a) : m_node->getMatData(a, k);
        Y(k) = byRows ? m_node->getMatData(k, b) : m_node->getMatData(b, k);
        Z(k) = byRows ? m_node->getMatData(k, c) : m_node->getMatData(c, k);
    }
    double xmin = X.min(), xmax = X.max(), ymin = Y.min(), ymax = Y.max(), zmin = Z.min(), zmax = Z.max();
    widen(xmin, xmax);
    widen(ymin, ymax);
    widen(zmin, zmax);
    normalise(X, xmin, xmax);
    normalise(Y, ymin, ymax);
    normalise(Z, zmin, zmax);
    // The points repeated once per other line: the mesh needs two dimensions
    // and every mesh line lies on the same points.
    auto* points = new QList<Qwt3D::Triple*>;
    points->reserve(R * C);
    for (int line = 0; line < lines; ++line)
        for (int k = 0; k < n; ++k)
            points->append(new Qwt3D::Triple(X(k), Y(k), Z(k)));
    createMesh3D(m_scatterView, points, lines, n);
    delete points;
    apply3DLook(m_scatterView);
    apply3DScales(m_scatterView, xmin, xmax, ymin, ymax, zmin, zmax);
}

void QwtPlotEx::createMesh3D(Qwt3D::SurfacePlot* view, QList<Qwt3D::Triple*>* points, int outer, int inner)
{
    view->makeCurrent();
    PSurface surface(*view, points);     // deletes the points
    surface.setMesh(static_cast<unsigned>(outer), static_cast<unsigned>(inner));
    surface.setPeriodic(true, true);
    surface.setReadPosition(0);
    surface.create();
}

void QwtPlotEx::indexXYZChangedSlot(int xIndex, int yIndex, int zIndex)
{
    if (xIndex < 0 || yIndex < 0 || zIndex < 0 || !m_node)
        return;
    const int R = m_node->getPlotRowColType();
    if (R == 1)
        plotPoints3D(true, xIndex, yIndex, zIndex);
    else if (R == 0)
        plotPoints3D(false, xIndex, yIndex, zIndex);
    if (m_scatterView)
        m_scatterView->updateGL();
}

void QwtPlotEx::apply3DLook(Qwt3D::SurfacePlot* view)
{
    view->setRotation(30, 0, 15);
    view->setViewportShift(0.05, 0);
    view->setScale(1, 1, 1);
    view->setZoom(0.95);
    Qwt3D::CoordinateSystem* coords = view->coordinates();
    for (Qwt3D::Axis& axis : coords->axes)
        axis.setAutoScale(true);

    auto* color = new Qwt3D::StandardColor(view, 100);
    Qwt3D::ColorVector table;
    for (const QColor& c : ColorTable3D::colors())
        table.push_back(Qwt3D::RGBA(c.red() / 255.0, c.green() / 255.0, c.blue() / 255.0, 1.0));
    color->setColorVector(table);
    view->setMeshColor(Qwt3D::RGBA(0, 0, 0, 0));
    view->setMeshLineWidth(0.0001);
    view->setDataColor(color);
    view->updateData();
    view->updateNormals();
    view->showColorLegend(!m_colorLegendHidden);
    view->updateGL();
    view->legend()->setMajors(7);
    view->legend()->setMinors(5);

    coords->setStyle(Qwt3D::BOX, Qwt3D::X1, Qwt3D::Y1, Qwt3D::Z1);
    coords->axes[Qwt3D::Z1].setLabel(true);
    coords->setNumberColor(Qwt3D::RGBA(1, 0, 0, 1));
    static const struct
    {
        Qwt3D::AXIS axis;
        const char* name;
    } names[] = {{Qwt3D::X1, "X1"}, {Qwt3D::X2, "X2"}, {Qwt3D::X3, "X3"}, {Qwt3D::X4, "X4"},
                 {Qwt3D::Y1, "Y1"}, {Qwt3D::Y2, "Y2"}, {Qwt3D::Y3, "Y3"}, {Qwt3D::Y4, "Y4"},
                 {Qwt3D::Z1, "Z1"}, {Qwt3D::Z2, "Z2"}, {Qwt3D::Z3, "Z3"}, {Qwt3D::Z4, "Z4"}};
    for (const auto& n : names)
        coords->axes[n.axis].setLabelString(QLatin1String(n.name));
}

void QwtPlotEx::apply3DScales(Qwt3D::SurfacePlot* view, double xmin, double xmax, double ymin, double ymax,
                              double zmin, double zmax)
{
    Qwt3D::CoordinateSystem* coords = view->coordinates();
    for (Qwt3D::Axis& axis : coords->axes) {
        axis.setAutoScale(false);
        axis.setMajors(5);
        axis.setMinors(4);
    }
    coords->setStandardScale();
    for (Qwt3D::AXIS a : {Qwt3D::X1, Qwt3D::X2, Qwt3D::X3, Qwt3D::X4})
        coords->axes[a].setScale(new LabelLinearScale(xmin, xmax));
    for (Qwt3D::AXIS a : {Qwt3D::Y1, Qwt3D::Y2, Qwt3D::Y3, Qwt3D::Y4})
        coords->axes[a].setScale(new LabelLinearScale(ymin, ymax));
    for (Qwt3D::AXIS a : {Qwt3D::Z1, Qwt3D::Z2, Qwt3D::Z3, Qwt3D::Z4})
        coords->axes[a].setScale(new LabelLinearScale(zmin, zmax));
    view->legend()->setLimits(zmin, zmax);
    m_ranges3D.drawn = true;
    m_ranges3D.xmin = xmin;
    m_ranges3D.xmax = xmax;
    m_ranges3D.ymin = ymin;
    m_ranges3D.ymax = ymax;
    m_ranges3D.zmin = zmin;
    m_ranges3D.zmax = zmax;
    view->updateGL();
}
