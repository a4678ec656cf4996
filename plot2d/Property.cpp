#include "plot2d/Property.h"

#include <QHBoxLayout>
#include <QIcon>
#include "qwtext/PlotCurve.h"
#include <qwt_plot_curve.h>
#include <qwt_plot_multi_barchart.h>

#include "plot2d/PlotPicker.h"
#include "plot2d/PlotState.h"
#include "plot2d/PropertyTreeView.h"
#include "plot2d/SeriesExtractor.h"

using KVB::Interfaces::NodeMatrixSubSetPlot;

Property::Property(NodeMatrixSubSetPlot* node, PlotPicker* picker, QwtPlot* plot, QwtPlotCanvas* canvas,
                   QwtPlotGrid* grid, QObject*, QWidget* parent)
    : Property(new PlotState(node, plot, picker), picker, canvas, grid, parent)
{
    m_ownState.reset(m_state);
}

Property::Property(PlotState* state, PlotPicker* picker, QwtPlotCanvas* canvas, QwtPlotGrid* grid, QWidget* parent)
    : QDialog(parent),
      m_state(state),
      m_markSymbols(state->m_markSymbols),
      m_markKindCombo(state->m_markKindCombo),
      m_markOneByOneAction(state->m_markOneByOneAction),
      m_symbolCurves(state->m_symbolCurves),
      m_labels(state->m_labels),
      m_pointCurve(state->m_pointCurve),
      m_pointPosition(state->m_pointPosition),
      m_series(state->m_series),
      m_barChart(state->m_barChart),
      m_hasSpectrogram(state->m_hasSpectrogram),
      m_picker(picker),
      m_canvas(canvas),
      m_grid(grid)
{
    setWindowTitle(tr("Properties"));
    setWindowIcon(QIcon(QStringLiteral(":/res/PlotProperty.png")));
    auto* layout = new QHBoxLayout(this);
    m_tree = new PropertyTreeView(this);
    m_container = new QWidget(this);
    layout->addWidget(m_tree);
    layout->addWidget(m_container, 1);
    if (m_state->node()) {
        for (const QString& key : {tr("Canvas"), tr("Legend"), tr("Axis X"), tr("Axis Y"), tr("Title")})
            m_tree->appendKey(key);
    }
    connect(m_state, &PlotState::itemKeyAdded, m_tree, &PropertyTreeView::appendKey);
    connect(m_state, &PlotState::itemKeyRemoved, m_tree, &PropertyTreeView::removeKey);
    if (m_picker) {
        connect(m_picker, &PlotPicker::objectAddedSignal, this, &Property::addObjItemSlot);
        connect(m_picker, &PlotPicker::objectDeleteSignal, this, &Property::deleteObjItemSlot);
        connect(m_picker, &PlotPicker::currentSelectedSignal, this, &Property::currentSelectedSlot);
    }
}

Property::~Property() = default;

void Property::createDotRootWidget()
{
    // The scatter-root panel comes with the property editor; the marks kept
    // in the node are brought back by the plot's state.
}

void Property::colScatterLabels(QStringList& labels, int n) const
{
    SeriesExtractor(m_state->node()).columnLabels(labels, n);
}

void Property::rowScatterLabels(QStringList& labels, int n) const
{
    SeriesExtractor(m_state->node()).rowLabels(labels, n);
}

QwtPlot* Property::plot() const
{
    return m_state->plot();
}

void Property::markThis(QStringList& guids, bool isRow)
{
    m_state->markThis(guids, isRow);
}

void Property::removeAllMarks()
{
    m_state->removeAllMarks();
}

QwtSymbol* Property::newMarkSymbol()
{
    return PlotState::newMarkSymbol();
}

void Property::clearSeriesItems()
{
    m_state->clearSeriesItems();
}

void Property::removeSeriesItem(QwtPlotItem* item, int kind)
{
    m_state->removeSeriesItem(item, kind);
}

void Property::removeSymbolCurveItems(SymbolCurve*)
{
}

void Property::addSymbolCurveItems(SymbolCurve*, bool, bool)
{
}

void Property::applyDotPropertyToCurve(SymbolCurve*, QwtPlotCurve*, int)
{
}

void Property::showDotPropertyWidget(QString)
{
}

QPointF Property::plotToCanvas(const QPointF& p) const
{
    return m_state->plotToCanvas(p);
}

void Property::addLineSlot(QwtPlotCurve* curve)
{
    m_state->addLineSlot(curve);
}

void Property::addDotSlot(QwtPlotCurve* curve)
{
    m_state->addDotSlot(curve);
}

void Property::addAreaSlot(QwtPlotCurve* curve)
{
    m_state->addAreaSlot(curve);
}

void Property::addStickSlot(QwtPlotCurve* curve)
{
    m_state->addStickSlot(curve);
}

void Property::addBarSlot(int count, QwtPlotMultiBarChart* chart)
{
    m_state->addBarSlot(count, chart);
}

void Property::addSpectrogramSlot()
{
    m_state->addSpectrogramSlot();
}

void Property::addObjItemSlot(PlotCurve*)
{
}

void Property::deleteObjItemSlot(PlotCurve*)
{
}

void Property::currentSelectedSlot(QwtPlotItem*)
{
}

void Property::dataSelected(QPointF point)
{
    m_state->dataSelected(point);
}

void Property::markWithRect(QPointF from, QPointF to)
{
    m_state->markWithRect(from, to);
}

void Property::unmarkWithRect(QPointF from, QPointF to)
{
    m_state->unmarkWithRect(from, to);
}

void Property::reverseMarkSlot()
{
    m_state->reverseMarkSlot();
}

void Property::renderAntialiasedSlot(int state)
{
    m_state->setAntialiased(state == Qt::Checked);
}

void Property::slot_legendChecked(const QVariant&, bool, int)
{
}

void Property::scatterLabelChangedCheckBox()
{
}

void Property::scatterLabelChangedInteriorColCheckBox()
{
}

void Property::scatterLabelChangedAlgorithmInteriorColCheckBox()
{
}

void Property::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    hide();
}
