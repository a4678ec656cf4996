#include "Property.h"

#include <CanvasProperty.h>
#include <NodeMatrix.h>
#include <NodeMatrixSubSetPlot.h>
#include <PlotInterface.h>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QSet>
#include <TaggedMarker.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_scale_map.h>
#include <qwt_symbol.h>

#include "GuidTag.h"
#include "PlotPicker.h"
#include "PropertyTreeView.h"

using namespace KVB::Interfaces;

Property::Property(NodeMatrixSubSetPlot* node, PlotPicker* picker, QwtPlot* plot, QwtPlotCanvas* canvas,
                   QwtPlotGrid* grid, QObject*, QWidget* parent)
    : QDialog(parent), m_node(node), m_picker(picker), m_plot(plot), m_canvas(canvas), m_grid(grid)
{
    setWindowTitle(tr("Properties"));
    setWindowIcon(QIcon(QStringLiteral(":/res/PlotProperty.png")));
    auto* layout = new QHBoxLayout(this);
    m_tree = new PropertyTreeView(this);
    m_container = new QWidget(this);
    layout->addWidget(m_tree);
    layout->addWidget(m_container, 1);
    if (m_node) {
        for (const QString& key : {tr("Canvas"), tr("Legend"), tr("Axis X"), tr("Axis Y"), tr("Title")})
            m_tree->appendKey(key);
    }
}

Property::~Property()
{
    clearMarks();
}

void Property::createDotRootWidget()
{
    // Marks kept in the node from an earlier opening come back on the plot.
    if (m_node && m_markSymbols.isEmpty() && !m_node->getMarkedGUIDs().isEmpty()) {
        QStringList marked = m_node->getMarkedGUIDs();
        markThis(marked, m_node->isMarkedRows());
    }
}

void Property::colScatterLabels(QStringList& labels, int n) const
{
    labels.clear();
    if (!m_node)
        return;
    const int cols = m_node->getMatColNum();
    const NodeMatrix* parent = m_node->getParentMatrix();
    const int nameLines = parent ? parent->getColNames().size() : 0;
    for (int j = 0; j < cols; ++j) {
        if (n < 0 || !parent) {
            labels << QString::number(j + 1);
            continue;
        }
        const int pc = m_node->parentCol(j);
        if (n < nameLines) {
            const QStringList& names = parent->getColNames().at(n);
            labels << (pc >= 0 && pc < names.size() ? names.at(pc) : QString());
        } else {
            labels << QStringLiteral("%1").arg(m_node->getX(n - nameLines, j));
        }
    }
}

void Property::rowScatterLabels(QStringList& labels, int n) const
{
    labels.clear();
    if (!m_node)
        return;
    const int rows = m_node->getMatRowNum();
    const NodeMatrix* parent = m_node->getParentMatrix();
    const int nameLines = parent ? parent->getRowNames().size() : 0;
    for (int i = 0; i < rows; ++i) {
        if (n < 0 || !parent) {
            labels << QString::number(i + 1);
            continue;
        }
        const int pr = m_node->parentRow(i);
        if (n < nameLines) {
            const QStringList& names = parent->getRowNames().at(n);
            labels << (pr >= 0 && pr < names.size() ? names.at(pr) : QString());
        } else {
            labels << QStringLiteral("%1").arg(m_node->getY(i, n - nameLines));
        }
    }
}

bool Property::locate(const QString& guid, bool isRow, QPointF& at) const
{
    if (!m_node)
        return false;
    const int point = (isRow ? m_node->getRowGUIDs() : m_node->getColGUIDs()).indexOf(guid);
    if (point < 0)
        return false;
    QwtPlotCurve* curve = m_pointCurve.value(point, nullptr);
    const int pos = m_pointPosition.value(point, -1);
    if (!curve || pos < 0 || static_cast<size_t>(pos) >= curve->dataSize())
        return false;
    at = curve->sample(static_cast<size_t>(pos));
    return true;
}

void Property::clearMarks()
{
    for (QwtPlotItem* item : qAsConst(m_markSymbols)) {
        if (!item)
            continue;
        item->detach();
        delete item;
    }
    m_markSymbols.clear();
}

void Property::markThis(QStringList& guids, bool isRow)
{
    clearMarks();
    m_marksRows = isRow;
    const QStringList own = m_node ? (isRow ? m_node->getRowGUIDs() : m_node->getColGUIDs()) : QStringList();
    const QSet<QString> known(own.begin(), own.end());
    for (const QString& guid : guids) {
        if (!known.contains(guid) || m_markSymbols.contains(guid))
            continue;
        auto* marker = new TaggedMarker();
        marker->setGuid(guid);
        marker->setItemAttribute(QwtPlotItem::Legend, false);
        QPointF at;
        if (m_plot && locate(guid, isRow, at)) {
            marker->setValue(at);
            marker->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(Qt::blue, Qt::BDiagPattern), QPen(Qt::red),
                                            QSize(10, 10)));
            marker->attach(m_plot);
        }
        m_markSymbols.insert(guid, marker);
    }
    if (m_plot)
        m_plot->replot();
}

void Property::reverseMarkSlot()
{
    if (!m_node)
        return;
    const bool rows = m_markKindCombo ? m_markKindCombo->currentIndex() == 0 : m_marksRows;
    const QStringList all = rows ? m_node->getRowGUIDs() : m_node->getColGUIDs();
    QStringList reversed;
    for (const QString& guid : all)
        if (!m_markSymbols.contains(guid))
            reversed << guid;
    markThis(reversed, rows);
}

void Property::addSeries(int kind, QwtPlotCurve* curve)
{
    if (!curve)
        return;
    const QString key = QwtExt::getGUID(curve);
    m_series[kind].insertMulti(key, curve);
    m_tree->appendKey(key);
}

void Property::addLineSlot(QwtPlotCurve* curve)
{
    addSeries(0, curve);
}

void Property::addDotSlot(QwtPlotCurve* curve)
{
    addSeries(1, curve);
}

void Property::addAreaSlot(QwtPlotCurve* curve)
{
    addSeries(3, curve);
}

void Property::addStickSlot(QwtPlotCurve* curve)
{
    addSeries(4, curve);
}

void Property::addBarSlot(int count, QwtPlotMultiBarChart* chart)
{
    m_barChart = chart;
    for (int k = 0; k < count; ++k)
        m_tree->appendKey(QString::number(k + 1));
}

void Property::addSpectrogramSlot()
{
    m_hasSpectrogram = true;
}

void Property::clearSeriesItems()
{
    clearMarks();
    for (auto kind = m_series.begin(); kind != m_series.end(); ++kind) {
        for (QwtPlotItem* item : qAsConst(kind.value())) {
            m_tree->removeKey(QwtExt::getGUID(item));
            for (QwtPlotItem* label : m_labels.take(item)) {
                label->detach();
                delete label;
            }
            item->detach();
            delete item;
        }
    }
    m_series.clear();
    if (m_barChart) {
        m_barChart->detach();
        delete m_barChart;
        m_barChart = nullptr;
    }
    m_pointCurve.clear();
    m_pointPosition.clear();
}

void Property::removeSeriesItem(QwtPlotItem* item, int kind)
{
    auto it = m_series.find(kind);
    if (it == m_series.end())
        return;
    for (auto e = it->begin(); e != it->end(); ++e) {
        if (e.value() == item) {
            m_tree->removeKey(e.key());
            it->erase(e);
            return;
        }
    }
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
    if (!m_plot)
        return p;
    return QPointF(m_plot->canvasMap(QwtPlot::xBottom).transform(p.x()),
                   m_plot->canvasMap(QwtPlot::yLeft).transform(p.y()));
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

void Property::dataSelected(QPointF)
{
}

void Property::markWithRect(QPointF, QPointF)
{
}

void Property::unmarkWithRect(QPointF, QPointF)
{
}

void Property::renderAntialiasedSlot(int state)
{
    const bool on = state == Qt::Checked;
    if (m_plot) {
        const QwtPlotItemList items = m_plot->itemList();
        for (QwtPlotItem* item : items) {
            const int rtti = item->rtti();
            if (rtti == QwtPlotItem::Rtti_PlotCurve || rtti == QwtPlotItem::Rtti_PlotMultiBarChart)
                item->setRenderHint(QwtPlotItem::RenderAntialiased, on);
        }
    }
    if (m_node && m_node->getCanvasProperty())
        m_node->getCanvasProperty()->antialiased = on;
    if (m_plot)
        m_plot->replot();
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
