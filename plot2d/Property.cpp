/*
 * Shows the properties dialog of a 2-D plot and keeps the list of objects drawn on it. Work on
 * series, marks and labels is handed to PlotState, which the dialog either owns or borrows. The
 * drawn objects are kept here, in one map per style: the picker's signals add and remove entries,
 * savedObjPropertySlot copies them into the plot node, and the constructor rebuilds them from
 * there. The copy is made on the node's request and again when the dialog is destroyed, so the
 * objects survive closing the window.
 */
#include "plot2d/Property.h"

#include <QHBoxLayout>
#include <QIcon>
#include "qwtext/PlotCurve.h"
#include "qwtext/Symbol.h"
#include <qwt_plot_curve.h>
#include <qwt_plot_multi_barchart.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/DotProperty.h"
#include "nodes/props/LineObjectProperty.h"
#include "nodes/props/TextObjectProperty.h"
#include "plot2d/PlotPicker.h"
#include "plot2d/PlotState.h"
#include "plot2d/PropertyTreeView.h"
#include "plot2d/QwtPlotEx.h"
#include "plot2d/SymbolCurve.h"
#include "qwtext/GuidTag.h"
#include "plot2d/SeriesExtractor.h"

using KVB::Interfaces::NodeMatrixSubSetPlot;

// Builds a PlotState of its own and delegates to the other constructor, which only borrows it. The
// reset in the body then takes ownership, so this state goes away with the dialog. The QObject
// argument is not used.
Property::Property(NodeMatrixSubSetPlot* node, PlotPicker* picker, QwtPlot* plot, QwtPlotCanvas* canvas,
                   QwtPlotGrid* grid, QObject*, QWidget* parent)
    : Property(new PlotState(node, plot, picker), picker, canvas, grid, parent)
{
    m_ownState.reset(m_state);
}

// The state must not be null, since the initializers read it at once, and a borrowed state must
// outlive the dialog because the destructor still asks it for the node. A state without a node is
// accepted: the tree then starts without the fixed keys and no drawn objects are restored. A null
// picker merely leaves out its connections.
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
    // The tree follows the state by signal from here on, so keys announced before this point are
    // not picked up.
    connect(m_state, &PlotState::itemKeyAdded, m_tree, &PropertyTreeView::appendKey);
    connect(m_state, &PlotState::itemKeyRemoved, m_tree, &PropertyTreeView::removeKey);
    if (m_picker) {
        connect(m_picker, &PlotPicker::objectAddedSignal, this, &Property::addObjItemSlot);
        connect(m_picker, &PlotPicker::objectDeleteSignal, this, &Property::deleteObjItemSlot);
        connect(m_picker, &PlotPicker::currentSelectedSignal, this, &Property::currentSelectedSlot);
    }
    if (NodeMatrixSubSetPlot* node = m_state->node()) {
        connect(node, &NodeMatrixSubSetPlot::savedObjPropertySignal, this, &Property::savedObjPropertySlot);
        // A node on its way out takes nothing more.
        connect(node, &KVB::Interfaces::NodeBase::aboutToBeDeleted, this, [this] { m_nodeGoing = true; });
        // Either signal sets the flag, after which savedObjPropertySlot no longer touches the
        // node, even if the state still returns its pointer.
        connect(node, &QObject::destroyed, this, [this] { m_nodeGoing = true; });
        // Runs after the connections and fills the drawn maps from what an earlier dialog stored
        // in the node.
        restoreLineObjects();
        restoreTextObjects();
    }
}

// Members are destroyed after this body, so an owned PlotState is still usable here. The drawn
// objects are read as well and must still exist, which is why deleted ones have to leave the maps
// first.
Property::~Property()
{
    // The window closes: its drawn objects stay with the plot node.
    savedObjPropertySlot();
}

namespace {

// The key pattern of each kind of drawn object, by PlotCurve style.
const char* const kObjectKeys[5] = {"line%1", "rect%1", "ellipse%1", "arrow%1", "text%1"};

} // namespace

// Out of range styles such as -1 or 5 give a shared empty map, so the caller gets a valid
// reference in any case. For styles 0 to 4 the reference is to the live map and changes as objects
// come and go.
const QMap<QString, PlotCurve*>& Property::drawnObjects(int style) const
{
    static const QMap<QString, PlotCurve*> none;
    return style >= 0 && style < 5 ? m_drawn[style] : none;
}

// Rewrites the node's two saved maps from scratch, so an object deleted since the last call
// disappears from them too. Styles 0 to 3 are line, rectangle, ellipse and arrow and share one
// record type; style 4 is text and has its own.
void Property::savedObjPropertySlot()
{
    NodeMatrixSubSetPlot* node = m_state->node();
    if (!node || m_nodeGoing)
        return;
    using KVB::Interfaces::LineObjectProperty;
    using KVB::Interfaces::TextObjectProperty;
    node->savedLineObjPropertyClear();
    node->savedTextObjPropertyClear();
    for (int style : {0, 1, 2, 3})
        for (auto it = m_drawn[style].constBegin(); it != m_drawn[style].constEnd(); ++it) {
            const PlotCurve* o = it.value();
            // A shape needs both end points, and sample(1) would read past the end of a shorter
            // curve. Such an object is left out of the saved map.
            if (o->dataSize() < 2)
                continue;
            node->savedLineObjProperty().insert(
                it.key(), new LineObjectProperty(LineObjectProperty::Style(style), o->sample(0), o->sample(1),
                                                 int(o->pen().width()), o->pen().color()));
        }
    for (auto it = m_drawn[4].constBegin(); it != m_drawn[4].constEnd(); ++it) {
        const PlotCurve* o = it.value();
        if (o->dataSize() < 1)
            continue;
        // Family, point size and style are the font attributes that are stored. Another attribute
        // would have to be added both here and in restoreTextObjects.
        const QFont font = o->getFont();
        node->savedTextObjProperty().insert(
            it.key(), new TextObjectProperty(font.family(), font.pointSize(), int(font.style()), o->sample(0),
                                             QPointF(o->textWidth, o->textHeight), o->text()));
    }
}

// Rebuilds the saved shapes from their two end points, which are in plot coordinates, so they
// return to the same place on the axes whatever the window size. The saved key is not used:
// addObjItemSlot numbers the objects afresh.
void Property::restoreLineObjects()
{
    QwtPlot* plot = m_state->plot();
    if (!plot)
        return;
    const auto& saved = m_state->node()->savedLineObjProperty();
    for (auto it = saved.constBegin(); it != saved.constEnd(); ++it) {
        const KVB::Interfaces::LineObjectProperty* r = it.value();
        auto* o = new PlotCurve(QString());
        o->setPen(r->color, r->width, Qt::SolidLine);
        o->setSamples({r->point1, r->point2});
        o->attach(plot);
        o->setItemAttribute(QwtPlotItem::Legend, false);
        if (r->style >= 0 && r->style <= 2) {
            o->setStyle(r->style);
        } else if (r->style == 3) {
            // The head is not saved itself but derived again from the colour and the two end
            // points.
            o->setSymbol(Symbol::arrowHead(plot, r->color, r->point1, r->point2));
            o->setStyle(3);
        }
        if (r->style >= 0 && r->style <= 3 && m_picker)
            m_picker->addObject(o, r->style);
        // Has to come after setStyle, because the style decides which map and key the object gets.
        addObjItemSlot(o);
    }
}

// Counterpart of the text part of savedObjPropertySlot. The anchor is in plot coordinates, while
// the box size is in pixels with the width in x and the height in y.
void Property::restoreTextObjects()
{
    QwtPlot* plot = m_state->plot();
    if (!plot)
        return;
    const auto& saved = m_state->node()->savedTextObjProperty();
    for (auto it = saved.constBegin(); it != saved.constEnd(); ++it) {
        const KVB::Interfaces::TextObjectProperty* r = it.value();
        auto* o = new PlotCurve(QString());
        if (m_picker)
            m_picker->addObject(o, 4);
        o->setSamples({r->anchor});
        QFont font(r->fontFamily, r->fontPointSize);
        font.setStyle(QFont::Style(r->fontStyle));
        o->textWidth = int(r->boxSize.x());
        o->textHeight = int(r->boxSize.y());
        o->setItemAttribute(QwtPlotItem::Legend, false);
        o->setStyle(4);
        o->setFont(font);
        o->setText(r->text);
        o->attach(plot);
        addObjItemSlot(o);
    }
}


// The extractor is made anew for each call, so it works on the node the state holds at that
// moment.
void Property::colScatterLabels(QStringList& labels, int n) const
{
    SeriesExtractor(m_state->node()).columnLabels(labels, n);
}

void Property::rowScatterLabels(QStringList& labels, int n) const
{
    SeriesExtractor(m_state->node()).rowLabels(labels, n);
}

// Can be null; both restore functions check for that before attaching anything.
QwtPlot* Property::plot() const
{
    return m_state->plot();
}

// The list goes on by non-const reference, so PlotState is able to change the caller's list.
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

void Property::removeSymbolCurveItems(SymbolCurve* curve)
{
    m_state->removeSymbolCurveItems(curve);
}

// The last argument is ignored, so the result is the same as with the two-argument overload.
void Property::addSymbolCurveItems(SymbolCurve* curve, bool on, bool)
{
    m_state->addSymbolCurveItems(curve, on);
}

// Takes the class GUID at the given index, tags the curve with it and applies the DotProperty the
// node holds under that GUID. A bad index or null curve changes nothing; without a node or a
// stored property the curve still gets its tag but keeps its look.
void Property::applyDotPropertyToCurve(SymbolCurve* symbolCurve, QwtPlotCurve* curve, int index)
{
    if (!symbolCurve || !curve || index < 0 || index >= symbolCurve->classGuids().size())
        return;
    const QString guid = symbolCurve->classGuids().at(index);
    QwtExt::setGUID(curve, guid);
    NodeMatrixSubSetPlot* node = m_state->node();
    if (auto* style = node ? node->findProperty<KVB::Interfaces::DotProperty>(guid) : nullptr)
        QwtPlotEx::applyDotProperty(style, curve);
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

// Files the object under its style with a numbered key: with the rectangle counter at 2 it becomes
// "rect2" and the counter moves to 3. Null objects and styles outside 0 to 4 are ignored.
void Property::addObjItemSlot(PlotCurve* object)
{
    const int style = object ? int(object->style()) : -1;
    if (style < 0 || style > 4)
        return;
    m_drawn[style].insert(QString::fromLatin1(kObjectKeys[style]).arg(m_drawnCounter[style]), object);
    // The counter does not go down on deletion. Numbering by map size would reuse keys: after
    // deleting rect1 from rect0 to rect2 the next would be rect2 again and replace the existing
    // entry.
    ++m_drawnCounter[style];
}

// Searches all the maps by pointer value and does not read the object, so its style does not
// matter. erase returns the next entry, which keeps the loop valid while removing.
void Property::deleteObjItemSlot(PlotCurve* object)
{
    for (auto& map : m_drawn)
        for (auto it = map.begin(); it != map.end();)
            it = it.value() == object ? map.erase(it) : std::next(it);
}

void Property::currentSelectedSlot(QwtPlotItem*)
{
}

void Property::dataSelected(QPointF point)
{
    m_state->dataSelected(point);
}

// The two corners are passed on as they come, neither sorted nor converted here.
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


void Property::slot_legendChecked(const QVariant&, bool, int)
{
}




// A hide event also arrives when the window system minimizes the dialog; hide() then makes Qt
// treat it as hidden. If the event comes from hide() itself, the dialog is already hidden and the
// call changes nothing.
void Property::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    hide();
}

// ==== scatter labels, scatter panels and series bookkeeping ====
// (forwarders to the plot's state; merge by hand)

void Property::createDotRootWidget() { m_state->createDotRootWidget(this, m_container); }

void Property::showDotPropertyWidget(QString key, QWidget*)
{
    if (m_state->showScatterColPanel(key, this, m_container))
        return;
    // TODO(lead): build the scatter series panel here once it lands:
    //   m_dotPropertyWidget = new DotPropertyWidget(node, curve of `key` in the scatter series,
    //                                               plot, this, m_container);
    //   connect its symbolSizeChangeSignal(int) to symbolSizeChangeSlot(int); show it.
}

void Property::addSymbolCurveItems(SymbolCurve* curve, bool on) { m_state->addSymbolCurveItems(curve, on); }
void Property::resultScatterLabels(const QwtPlotCurve* curve, QStringList& labels, int n) const { m_state->resultScatterLabels(curve, labels, n); }
void Property::updateScatterLabels(QwtPlotCurve* curve) { m_state->updateScatterLabels(curve); }
void Property::createResultLabels(QwtPlotCurve* curve) { m_state->createResultLabels(curve); }
void Property::createSymbolCurveLabels(SymbolCurve* curve) { m_state->createSymbolCurveLabels(curve); }
void Property::createBiplotLabels(QwtPlotCurve* curve, bool ofSymbolCurve, SymbolCurve* symbolCurve) { m_state->createBiplotLabels(curve, ofSymbolCurve, symbolCurve); }
void Property::deleteAllLabels() { m_state->deleteAllLabels(); }
void Property::setLabelsHidden(bool hide, QwtPlotCurve* curve) { m_state->setLabelsHidden(hide, curve); }
DotRootPropertyWidget* Property::dotRootWidget() const { return m_state->dotRootWidget(); }
DotRootPropertyWidget2* Property::dotRootWidget2() const { return m_state->dotRootWidget2(); }
// Takes a check state as a number: 0 switches antialiasing off, while 1 (partly checked) and 2
// (checked) both switch it on.
void Property::renderAntialiasedSlot(int state) { m_state->setAntialiased(state != 0); }
void Property::scatterLabelChangedCheckBox() { m_state->scatterLabelChangedCheckBox(); }
void Property::scatterLabelChangedComboBox() { m_state->scatterLabelChangedComboBox(); }
void Property::scatterLabelChangedInteriorColCheckBox() { m_state->scatterLabelChangedInteriorColCheckBox(); }
void Property::scatterLabelChangedInteriorColComboBox() { m_state->scatterLabelChangedInteriorColComboBox(); }
void Property::scatterLabelChangedAlgorithmCheckBox() { m_state->scatterLabelChangedAlgorithmCheckBox(); }
void Property::scatterLabelChangedAlgorithmComboBox() { m_state->scatterLabelChangedAlgorithmComboBox(); }
void Property::scatterLabelChangedAlgorithmInteriorColCheckBox() { m_state->scatterLabelChangedAlgorithmInteriorColCheckBox(); }
void Property::scatterLabelChangedAlgorithmInteriorColComboBox() { m_state->scatterLabelChangedAlgorithmInteriorColComboBox(); }
void Property::scatterLabelChangedAlgorithmCheckBox2() { m_state->scatterLabelChangedAlgorithmCheckBox2(); }
void Property::scatterLabelChangedAlgorithmComboBox2() { m_state->scatterLabelChangedAlgorithmComboBox2(); }
// ==== end of scatter labels block ====
