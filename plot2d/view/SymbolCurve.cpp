/*
 * Splits a scatter curve into class curves, joins it again and labels its points. setup and
 * setClassColumn only store what is needed; showDifferrenceShape and refreshDifferenceShape do the
 * building. A build sorts the points into classes and records for each point its class curve and
 * its index there, and showLabels later reads those two maps. Labels are not rewritten when the
 * shape changes, so showLabels has to follow. Curves and labels report their own deletion through
 * onDeleted, which keeps the stored pointers valid when a plot deletes its items.
 */
#include "plot2d/view/SymbolCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <QSet>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_symbol.h>
#include <qwt_text.h>

#include "nodes/core/NodeBase.h"
#include "nodes/matrix/NodeMatrix.h"
#include "plot2d/view/OwnedPlotItem.h"
#include "plot2d/view/PlotState.h"
#include "plot2d/properties/Property.h"
#include "qwtext/GuidTag.h"
#include "qwtext/TaggedCurve.h"
#include "qwtext/TaggedMarker.h"

using KVB::Interfaces::NodeBase;
using KVB::Interfaces::NodeMatrix;

namespace {

using OwnedCurve = OwnedItem<TaggedCurve>;
using OwnedLabel = OwnedItem<TaggedMarker>;

// The blanks that keep a label clear of its point.
const QString kLabelIndent = QStringLiteral("       ");

QString classValueText(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    // The 'g' format drops trailing zeros: 1.0 reads "1" and 2.5 reads "2.5".
    return QStringLiteral("%1").arg(v, 0, 'g', -1);
}

} // namespace

SymbolCurve::SymbolCurve(NodeBase* node, QString title) : m_node(node)
{
    auto* curve = new OwnedCurve(title);
    // A plot may delete the items attached to it; the callback then clears the pointer, which is
    // why other methods test m_curve.
    curve->onDeleted = [this] { m_curve = nullptr; };
    m_curve = curve;
}

SymbolCurve::~SymbolCurve()
{
    // The editor lets go of this object first, while its curves and labels still exist.
    if (m_property) {
        m_property->removeSymbolCurveItems(this);
        m_property->plotState()->forgetSymbolCurve(this);
    }
    removeLabels();
    // Class curves still on a plot stay with it; the others go.
    for (QwtPlotCurve* c : qAsConst(m_classCurves)) {
        // The callback captures this object, so it must be removed from a curve that outlives it.
        // The cast holds because m_classCurves is filled from newOwnedCurve alone.
        if (c->plot())
            static_cast<OwnedCurve*>(c)->onDeleted = nullptr;
        else
            OwnedPlotItem::release(c);
    }
    m_classCurves.clear();
    OwnedPlotItem::release(m_curve);
    m_curve = nullptr;
}

void SymbolCurve::setup(bool difference, Property* property, QString guid, const QStringList& classGuids,
                        NodeMatrix* nameSource)
{
    m_difference = difference;
    m_property = property;
    setGUID(guid);
    m_classGuids = classGuids;
    m_nameSource = nameSource;
}

void SymbolCurve::setGUID(QString guid)
{
    if (m_curve)
        QwtExt::setGUID(m_curve, guid);
}

void SymbolCurve::setClassColumn(const arma::Col<double>& classes)
{
    // Storing the values redraws nothing; refreshDifferenceShape(false) applies them in difference
    // mode.
    m_classes = classes;
}

void SymbolCurve::setNameSource(NodeMatrix* nameSource)
{
    m_nameSource = nameSource;
}

NodeMatrix* SymbolCurve::nameSource() const
{
    return m_nameSource.data();
}

Property* SymbolCurve::property() const
{
    return m_property.data();
}

QColor SymbolCurve::symbolColor() const
{
    if (m_curve && m_curve->symbol())
        return m_curve->symbol()->brush().color();
    return QColor(Qt::black);
}

QwtPlot* SymbolCurve::targetPlot() const
{
    // The editor's plot comes first, so class curves find a plot even while the wrapped curve is
    // attached to none. The result may be null.
    if (m_property && m_property->plot())
        return m_property->plot();
    return m_curve ? m_curve->plot() : nullptr;
}

QString SymbolCurve::titleSuffix() const
{
    // The title is compared with translated text, so it must carry the same translation to get its
    // one or two blanks.
    const QString title = m_curve ? m_curve->title().text() : QString();
    if (title == tr("Validation Set"))
        return QStringLiteral(" ");
    if (title == tr("Prediction Set"))
        return QStringLiteral("  ");
    return QString();
}

QwtPlotCurve* SymbolCurve::newOwnedCurve(const QString& title)
{
    auto* c = new OwnedCurve(title);
    c->onDeleted = [this, c] {
        m_classCurves.removeAll(c);
        for (auto it = m_pointCurve.begin(); it != m_pointCurve.end();) {
            if (it.value() == c) {
                // The key is read before erase makes the iterator invalid. Both maps lose the
                // point together, so neither refers to a curve that is gone.
                m_pointIndex.remove(it.key());
                it = m_pointCurve.erase(it);
            } else {
                ++it;
            }
        }
    };
    return c;
}

void SymbolCurve::buildClassCurves()
{
    // Needs a wrapped curve and an empty m_classCurves, both seen to by showDifferrenceShape.
    // Example: class values 2, 1, NaN, 2 give the distinct values 1, 2 and three classes; the
    // points fall into classes 1, 0, 2, 1.
    QwtPlot* plot = targetPlot();
    const int n = static_cast<int>(m_curve->dataSize());
    const QString suffix = titleSuffix();
    const QString title = m_curve->title().text();
    const double nan = std::numeric_limits<double>::quiet_NaN();

    // Class value of each point; a point without one (NaN, or beyond the
    // class column) belongs to the class "NaN", drawn last.
    std::vector<double> value(static_cast<size_t>(n));
    std::vector<double> distinct;
    bool anyNaN = false;
    for (int i = 0; i < n; ++i) {
        const double v = arma::uword(i) < m_classes.n_elem ? m_classes(arma::uword(i)) : nan;
        value[size_t(i)] = v;
        // NaN is kept out of the list because it has no place in the ordering that sort and
        // lower_bound rely on.
        if (std::isnan(v))
            anyNaN = true;
        else
            distinct.push_back(v);
    }
    // std::unique removes only neighbouring duplicates, so the values are sorted first.
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    const int classCount = static_cast<int>(distinct.size()) + (anyNaN ? 1 : 0);

    std::vector<int> classOf(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double v = value[size_t(i)];
        // Every other value is in the list, so lower_bound finds its exact position; NaN takes the
        // number after the last one.
        classOf[size_t(i)] = std::isnan(v) ? static_cast<int>(distinct.size())
                                           : static_cast<int>(std::lower_bound(distinct.begin(), distinct.end(), v) -
                                                              distinct.begin());
    }

    QVector<QVector<QPointF>> points(classCount);
    for (int i = 0; i < n; ++i)
        points[classOf[size_t(i)]].append(m_curve->sample(size_t(i)));

    for (int k = 0; k < classCount; ++k) {
        const double v = k < static_cast<int>(distinct.size()) ? distinct[size_t(k)] : nan;
        QwtPlotCurve* c = newOwnedCurve(title + QStringLiteral("  ") + classValueText(v) + suffix);
        // Until a stored style says otherwise, a class looks like the curve.
        c->setStyle(QwtPlotCurve::Dots);
        c->setPen(m_curve->pen());
        // A curve owns and deletes its symbol, so each class curve gets a copy of its own.
        if (const QwtSymbol* s = m_curve->symbol())
            c->setSymbol(new QwtSymbol(s->style(), s->brush(), s->pen(), s->size()));
        c->setLegendAttribute(QwtPlotCurve::LegendShowLine, false);
        c->setLegendAttribute(QwtPlotCurve::LegendShowSymbol, true);
        c->setAxes(m_curve->xAxis(), m_curve->yAxis());
        c->setRenderHint(QwtPlotItem::RenderAntialiased, m_curve->testRenderHint(QwtPlotItem::RenderAntialiased));
        c->setSamples(points.at(k));
        if (plot)
            c->attach(plot);
        // k is the class's place in ascending order, the same order as the class GUIDs.
        if (m_property)
            m_property->applyDotPropertyToCurve(this, c, k);
        m_classCurves.append(c);
    }
    if (m_property)
        m_property->addSymbolCurveItems(this, true, false);

    m_pointCurve.clear();
    m_pointIndex.clear();
    // Counts the points met so far per class, in the order they were appended above, so the number
    // equals the sample index. For classes 1, 0, 2, 1 the indices are 0, 0, 0, 1.
    QVector<int> seen(classCount, 0);
    for (int i = 0; i < n; ++i) {
        const int k = classOf[size_t(i)];
        m_pointCurve.insert(i, m_classCurves.at(k));
        m_pointIndex.insert(i, seen[k]++);
    }
    // Hidden, not detached: showLabels takes its plot from the wrapped curve.
    m_curve->setVisible(false);
    m_curve->setItemAttribute(QwtPlotItem::Legend, false);
}

void SymbolCurve::deleteClassCurves()
{
    // Called while classCurves() still lists the curves about to go.
    if (m_property)
        m_property->addSymbolCurveItems(this, false, false);
    const QVector<QwtPlotCurve*> curves = m_classCurves;
    // Cleared before the release, so a deletion callback finds nothing to remove from the list and
    // the loop runs over its own copy.
    m_classCurves.clear();
    for (QwtPlotCurve* c : curves)
        OwnedPlotItem::release(c);
    m_pointCurve.clear();
    m_pointIndex.clear();
}

void SymbolCurve::showDifferrenceShape(bool bDifference)
{
    if (!m_curve) {
        m_difference = bDifference;
        return;
    }
    // Old class curves go first in either direction, so calling with true twice is a rebuild and
    // not a second set.
    if (!m_classCurves.isEmpty())
        deleteClassCurves();
    if (bDifference) {
        buildClassCurves();
    } else {
        m_curve->setVisible(true);
        m_curve->setItemAttribute(QwtPlotItem::Legend, true);
    }
    m_difference = bDifference;
    finishShapeChange();
}

void SymbolCurve::finishShapeChange()
{
    QwtPlot* plot = targetPlot();
    if (!plot)
        return;
    // Set before the replot, which computes the scales. A range fixed earlier on these two axes is
    // given up.
    plot->setAxisAutoScale(QwtPlot::xBottom, true);
    plot->setAxisAutoScale(QwtPlot::yLeft, true);
    plot->updateLegend();
    plot->replot();
}

void SymbolCurve::refreshDifferenceShape(bool keepOff)
{
    if (!m_difference)
        return;
    // This call also clears m_difference, so keepOff has to set it again; otherwise the check
    // above would stop the later refresh. After setup with the mode on,
    // refreshDifferenceShape(false) makes the first build.
    showDifferrenceShape(false);
    if (keepOff)
        m_difference = true;
    else
        showDifferrenceShape(true);
}

void SymbolCurve::addLabel(QwtPlot* plot, QwtPlotCurve* curve, int sample, const QString& name)
{
    auto* label = new OwnedLabel(QString());
    // A label is listed here and in the editor's registry, so its deletion has to clear both.
    label->onDeleted = [this, label] {
        m_labels.removeAll(label);
        if (m_property)
            m_property->plotState()->forgetLabel(label);
    };
    QwtText text(kLabelIndent + name);
    text.setColor(curve->symbol() ? curve->symbol()->brush().color() : QColor(Qt::black));
    label->setLabel(text);
    // The caller must pass a sample index below the curve's dataSize().
    label->setValue(curve->sample(size_t(sample)));
    label->setAxes(curve->xAxis(), curve->yAxis());
    // Filed under the curve that draws the point, which is a class curve in difference mode.
    if (m_property)
        m_property->m_labels[curve].append(label);
    m_labels.append(label);
    label->attach(plot);
}

void SymbolCurve::showLabels(int nameColumn)
{
    QwtPlot* plot = m_curve ? m_curve->plot() : nullptr;
    if (!plot)
        return;
    const QStringList names = m_nameSource ? m_nameSource->getFixedRowNames(nameColumn) : QStringList();
    removeLabels();
    // In difference mode the names go by the point's number in the wrapped curve and the position
    // by its index in the class curve: point 3 in the example above takes name 3 at sample 1 of
    // class "2". Before a build the map is empty and no label appears.
    if (m_difference) {
        for (auto it = m_pointCurve.constBegin(); it != m_pointCurve.constEnd(); ++it) {
            QwtPlotCurve* c = it.value();
            const int index = m_pointIndex.value(it.key(), -1);
            if (c && index >= 0 && size_t(index) < c->dataSize())
                addLabel(plot, c, index, names.value(it.key()));
        }
    } else {
        const int n = static_cast<int>(m_curve->dataSize());
        // QStringList::value gives an empty string past the end, so points beyond the names get a
        // blank label.
        for (int i = 0; i < n; ++i)
            addLabel(plot, m_curve, i, names.value(i));
    }
    plot->replot();
}

void SymbolCurve::removeLabels()
{
    const QVector<QwtPlotMarker*> own = m_labels;
    // The list is emptied before the labels are released, so their callbacks do not change a list
    // being walked.
    m_labels.clear();
    // Out of the editor's label registry first (an entry left empty goes
    // with them), then off the plot.
    if (m_property)
        m_property->plotState()->forgetLabels(QSet<QwtPlotItem*>(own.begin(), own.end()));
    for (QwtPlotMarker* label : own)
        OwnedPlotItem::release(label);
}

void SymbolCurve::detach()
{
    // Class curves stay on the plot; refreshDifferenceShape(true) is what removes them.
    if (m_curve)
        m_curve->detach();
    removeLabels();
}
