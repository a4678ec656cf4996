/*
 * Ties the objects drawn on a plot to their keys, their rows in the dialog's tree and their
 * records in the plot node. add() gives an object its key and row, and lookup, handles and
 * deletion then work from that key. save() turns the maps into records, and the restore methods
 * build new curves from records, passing lines and texts through add() again. The style number 0
 * to 4 is the shared index of the maps, the counters and the table of kinds. Rows, mark curves and
 * the handle curve are kept in members of the dialog and the tree, which this code changes
 * directly.
 */
#include "plot2d/properties/DrawnObjects.h"

#include <cmath>

#include <QFont>
#include <QIcon>
#include <QPair>
#include <QPen>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/LineObjectProperty.h"
#include "nodes/props/MarkOneByOneProperty.h"
#include "nodes/props/TextObjectProperty.h"
#include "plot2d/properties/Property.h"
#include "plot2d/properties/PropertyTreeView.h"
#include "plot2d/properties/StandardItem.h"
#include "plot2d/view/PlotPicker.h"
#include "qwtext/PlotCurve.h"
#include "qwtext/Symbol.h"
#include "qwtext/TaggedCurve.h"

using KVB::Interfaces::NodeMatrixSubSetPlot;

namespace {

// The drawn objects by PlotCurve style: key pattern, group row text, group
// key and icon.
struct ObjectKind
{
    const char* keyPattern;
    const char* groupText;
    const char* groupKey;
    const char* icon;
};

// The index is the PlotCurve style, so the order must follow the style values. The group texts are
// only marked for translation here; add() translates them with Property::tr, hence the "Property"
// context.
const ObjectKind kObjectKinds[5] = {
    {"line%1", QT_TRANSLATE_NOOP("Property", "Line"), "line", ":/res/plot_Objects_Line.png"},
    {"rect%1", QT_TRANSLATE_NOOP("Property", "Rectangle"), "rect", ":/res/plot_Objects_Rect.png"},
    {"ellipse%1", QT_TRANSLATE_NOOP("Property", "Ellipse"), "ellipse", ":/res/plot_Objects_Oval.png"},
    {"arrow%1", QT_TRANSLATE_NOOP("Property", "Arrow"), "arrow", ":/res/plot_Objects_Arrow.png"},
    {"text%1", QT_TRANSLATE_NOOP("Property", "Text"), "text", ":/res/plot_Objects_Text.png"},
};

// Deletion order of the kinds: line, arrow, text, rectangle, ellipse.
const int kDeleteOrder[5] = {PlotCurve::Line, PlotCurve::Arrow, PlotCurve::Text, PlotCurve::Rectangle,
                             PlotCurve::Ellipse};

} // namespace

// The picker may be null and is tested before each use; the dialog and the tree are used without a
// test, so they must exist.
DrawnObjects::DrawnObjects(Property* dialog, PlotPicker* picker, PropertyTreeView* tree)
    : m_dialog(dialog), m_picker(picker), m_tree(tree)
{
}

const QMap<QString, PlotCurve*>& DrawnObjects::objects(int style) const
{
    // An out-of-range style still needs something to refer to, so one shared empty map outlives
    // the call.
    static const QMap<QString, PlotCurve*> none;
    return style >= 0 && style < 5 ? m_drawn[style] : none;
}

// Each kind has its own key prefix, so a key can match in one map only and the order of the search
// does not matter. When nothing matches, *style is left as it was.
PlotCurve* DrawnObjects::find(const QString& key, int* style) const
{
    for (int s : {PlotCurve::Line, PlotCurve::Arrow, PlotCurve::Rectangle, PlotCurve::Ellipse, PlotCurve::Text})
        if (PlotCurve* o = m_drawn[s].value(key, nullptr)) {
            if (style)
                *style = s;
            return o;
        }
    return nullptr;
}

namespace {
// Returns a reference to the tree's own pointer, not a copy, so that add() can store a new group
// row in it and remove() can reset it to null. Styles other than the four named ones fall to the
// text group; the callers check the range first.
StandardItem*& objectGroup(PropertyTreeView* tree, int style)
{
    switch (style) {
    case PlotCurve::Line: return tree->m_objLineRoot;
    case PlotCurve::Rectangle: return tree->m_objRectRoot;
    case PlotCurve::Ellipse: return tree->m_objEllipseRoot;
    case PlotCurve::Arrow: return tree->m_objArrowRoot;
    default: return tree->m_objTextRoot;
    }
}

} // namespace

void DrawnObjects::add(PlotCurve* object)
{
    // A null object gets style -1 and leaves by the same range test as an unknown style.
    const int style = object ? int(object->style()) : -1;
    if (style < 0 || style > 4)
        return;
    if (!m_tree->m_objectsRoot) {
        m_tree->m_objectsRoot = Property::keyedRow(Property::tr("Comments"), QStringLiteral("Objects"));
        m_tree->m_model->invisibleRootItem()->appendRow(m_tree->m_objectsRoot);
    }
    const ObjectKind& kind = kObjectKinds[style];
    const QIcon icon{QString::fromLatin1(kind.icon)};
    StandardItem*& group = objectGroup(m_tree, style);
    if (!group) {
        group = Property::keyedRow(Property::tr(kind.groupText), QString::fromLatin1(kind.groupKey), icon);
        m_tree->m_objectsRoot->appendRow(group);
    }
    // The counter only goes up, so a key is not used twice within a kind: after "line1" and
    // "line2", deleting "line1" makes the next one "line3".
    const int number = m_drawnCounter[style]++;
    const QString key = QString::fromLatin1(kind.keyPattern).arg(number);
    StandardItem* row = Property::keyedRow(QString::number(number), key, icon);
    // remove() later finds the row by the object pointer through this map.
    m_dialog->m_itemRows.insert(object, row);
    group->appendRow(row);
    m_drawn[style].insert(key, object);
}

// Takes the object out of the maps, the tree and the open panel, but does not delete it; that
// stays with the caller. The object must still be alive, because its style is read here.
void DrawnObjects::remove(PlotCurve* object)
{
    // The maps are searched by pointer, as the key is not given. This comes first so that the
    // empty tests further down already see the object gone.
    for (auto& map : m_drawn)
        for (auto it = map.begin(); it != map.end();)
            it = it.value() == object ? map.erase(it) : std::next(it);
    const int style = object ? int(object->style()) : -1;
    if (style >= 0 && style <= 4) {
        StandardItem*& group = objectGroup(m_tree, style);
        m_dialog->removeRow(m_dialog->m_itemRows.value(object, nullptr));
        if (m_drawn[style].isEmpty() && group) {
            m_dialog->removeRow(group);
            // The reference writes through to the tree's member, so the next add() of this kind
            // makes a new group row.
            group = nullptr;
        }
    }
    m_dialog->deletePanels();
    m_dialog->m_itemRows.remove(object);
    // The handles of the object's panel go with it.
    if (m_dialog->m_handleCurve) {
        m_dialog->m_handleCurve->detach();
        delete m_dialog->m_handleCurve;
        // Reset so that the next showHandles() does not delete the same curve again.
        m_dialog->m_handleCurve = nullptr;
    }
    bool any = false;
    for (const auto& map : m_drawn)
        any = any || !map.isEmpty();
    if (!m_tree->m_objectsRoot)
        return;
    if (any) {
        // With other objects left, the "Comments" row becomes the current one in place of the
        // removed row.
        m_tree->setCurrentIndex(m_tree->m_objectsRoot->index());
    } else {
        StandardItem* root = m_tree->m_objectsRoot;
        // Cleared before the row goes, so code that reads the member during the removal finds null
        // and not a row about to vanish.
        m_tree->m_objectsRoot = nullptr;
        m_dialog->removeRow(root);
    }
}

// The Dots style draws each sample as a point of the pen's width, so the handles appear as red
// spots 7 wide. The caller stores the curve and has to delete it.
QwtPlotCurve* DrawnObjects::newHandleCurve() const
{
    auto* c = new TaggedCurve();
    c->setPen(QPen(Qt::red, 7, Qt::SolidLine));
    c->setStyle(QwtPlotCurve::Dots);
    c->setItemAttribute(QwtPlotItem::Legend, false);
    if (m_dialog->plot())
        c->attach(m_dialog->plot());
    return c;
}

void DrawnObjects::deleteViaItem(const QString& key)
{
    // The picker is told to clear its selection while the objects still exist.
    if (m_picker) {
        m_picker->clearSelectedObject();
        m_picker->renewHandles();
    }
    // The keys are collected before anything is deleted, because remove() erases entries from the
    // very maps being walked.
    QList<QPair<int, QString>> doomed;
    auto addKind = [&](int style) {
        for (const QString& k : m_drawn[style].keys())
            doomed.append({style, k});
    };
    int style = -1;
    // The key is tried as the root row, then as an object, then as a group: "line2" dooms one
    // line, "line" dooms them all. An unknown key leaves the list empty, and only the replot
    // follows.
    if (key == QLatin1String("Objects")) {
        for (int s : kDeleteOrder)
            addKind(s);
    } else if (find(key, &style)) {
        doomed.append({style, key});
    } else {
        for (int s = 0; s < 5; ++s)
            if (key == QLatin1String(kObjectKinds[s].groupKey))
                addKind(s);
    }
    for (const auto& entry : qAsConst(doomed)) {
        PlotCurve* object = m_drawn[entry.first].value(entry.second, nullptr);
        if (!object)
            continue;
        // The outline of a selected ellipse belongs to the ellipse.
        if (entry.first == PlotCurve::Ellipse && m_picker)
            m_picker->dropOvalFrame();
        // The object is deleted last: remove() still reads its style and uses its pointer to find
        // the row, and the picker is handed the pointer too.
        remove(object);
        if (m_picker)
            m_picker->removeObject(object);
        m_drawn[entry.first].remove(entry.second);
        object->detach();
        delete object;
    }
    m_dialog->replot();
}

void DrawnObjects::showPanel(const QString& key)
{
    int style = -1;
    PlotCurve* object = find(key, &style);
    if (!object)
        return;
    m_dialog->buildPanel(key);
    if (m_picker)
        m_picker->clearDrawMode();
    QVector<QPointF> points;
    // The handles are worked out from a copy of the samples. Only a text also passes its curve,
    // since its box size is in textWidth and textHeight and not in the samples.
    for (size_t i = 0; i < object->dataSize(); ++i)
        points << object->sample(i);
    showHandles(points, style, style == PlotCurve::Text ? object : nullptr);
}

void DrawnObjects::showHandles(const QVector<QPointF>& points, int style, const PlotCurve* text)
{
    // Only one handle curve exists at a time, so the previous one is dropped first. If there are
    // too few points, the new curve simply stays empty.
    if (m_dialog->m_handleCurve) {
        m_dialog->m_handleCurve->detach();
        delete m_dialog->m_handleCurve;
    }
    m_dialog->m_handleCurve = newHandleCurve();
    QVector<QPointF> handles;
    // QVector::value() gives a default point when the entry is missing, so these two lines are
    // valid for short input; the cases below check the size before using them.
    const QPointF p0 = points.value(0);
    const QPointF p1 = points.value(1);
    switch (style) {
    case PlotCurve::Line:
    case PlotCurve::Arrow:
        handles = points;
        break;
    case PlotCurve::Rectangle:
        // Two opposite corners are stored and the other two are derived: (1,2) and (5,8) add (5,2)
        // and (1,8).
        if (points.size() >= 2)
            handles = {p0, p1, QPointF(p1.x(), p0.y()), QPointF(p0.x(), p1.y())};
        break;
    case PlotCurve::Ellipse:
        if (points.size() >= 2) {
            // The handles sit at the ends of the two axes of the bounding box. Corners (0,0) and
            // (10,4) give centre (5,2), rx 5 and ry 2, hence (5,4), (5,0), (0,2) and (10,2).
            // std::abs makes the direction of drawing irrelevant.
            const QPointF c = (p0 + p1) / 2;
            const double rx = std::abs(p0.x() - p1.x()) / 2;
            const double ry = std::abs(p0.y() - p1.y()) / 2;
            handles = {QPointF(c.x(), c.y() + ry), QPointF(c.x(), c.y() - ry), QPointF(c.x() - rx, c.y()),
                       QPointF(c.x() + rx, c.y())};
        }
        break;
    case PlotCurve::Text:
        if (text && !points.isEmpty()) {
            // The anchor is in plot coordinates but the box size is in canvas pixels, so the
            // corners are computed on the canvas and converted back. An anchor at canvas (100,50)
            // with an 80 by 20 box gives (180,50), (180,70) and (100,70). The result fits the
            // scales of this moment only.
            const QPointF P = m_dialog->plotToCanvas(p0);
            const int w = text->textWidth;
            const int h = text->textHeight;
            auto corner = [this](double x, double y) {
                return m_dialog->canvasToPlot(QPointF(int(x), int(y)));
            };
            handles = {p0, corner(P.x() + w, P.y()), corner(P.x() + w, P.y() + h), corner(P.x(), P.y() + h)};
        }
        break;
    default:
        break;
    }
    m_dialog->m_handleCurve->setSamples(handles);
    m_dialog->replot();
}

void DrawnObjects::save(NodeMatrixSubSetPlot* n)
{
    using KVB::Interfaces::LineObjectProperty;
    using KVB::Interfaces::TextObjectProperty;
    // Emptied first, so records of objects deleted since the last save do not survive.
    n->savedLineObjPropertyClear();
    n->savedTextObjPropertyClear();
    for (int style : {PlotCurve::Line, PlotCurve::Rectangle, PlotCurve::Ellipse, PlotCurve::Arrow})
        for (auto it = m_drawn[style].constBegin(); it != m_drawn[style].constEnd(); ++it) {
            const PlotCurve* o = it.value();
            // Both end points are read below, so a curve with fewer than two samples is not
            // stored.
            if (o->dataSize() < 2)
                continue;
            n->savedLineObjProperty().insert(
                it.key(), new LineObjectProperty(LineObjectProperty::Style(style), o->sample(0), o->sample(1),
                                                 int(o->pen().width()), o->pen().color()));
        }
    for (auto it = m_drawn[PlotCurve::Text].constBegin(); it != m_drawn[PlotCurve::Text].constEnd(); ++it) {
        const PlotCurve* o = it.value();
        if (o->dataSize() < 1)
            continue;
        const QFont font = o->getFont();
        // The box size travels as a point, width in x and height in y; restoreTextObjects()
        // unpacks it the same way.
        n->savedTextObjProperty().insert(
            it.key(), new TextObjectProperty(font.family(), font.pointSize(), int(font.style()), o->sample(0),
                                             QPointF(o->textWidth, o->textHeight), o->text()));
    }
    // saveMarks() fetches the node from the dialog itself and does not use n.
    if (!n->isResultPlot())
        saveMarks();
}

void DrawnObjects::saveMarks()
{
    NodeMatrixSubSetPlot* n = m_dialog->node();
    n->savedMarkOneByOnePropertyClear();
    for (auto it = m_dialog->m_markSymbols.constBegin(); it != m_dialog->m_markSymbols.constEnd(); ++it) {
        if (!it.value())
            continue;
        auto* record = new KVB::Interfaces::MarkOneByOneProperty();
        for (size_t i = 0; i < it.value()->dataSize(); ++i)
            record->points << it.value()->sample(i);
        // The mark keeps its key, by which restoreMarks() recognises one that is already shown.
        n->savedMarkOneByOneProperty().insert(it.key(), record);
    }
}

void DrawnObjects::restoreMarks()
{
    QwtPlot* p = m_dialog->plot();
    if (!p)
        return;
    const auto& saved = m_dialog->node()->savedMarkOneByOneProperty();
    for (auto it = saved.constBegin(); it != saved.constEnd(); ++it) {
        // A mark shown already is not drawn a second time.
        if (!it.value() || it.value()->points.isEmpty() || m_dialog->m_markSymbols.contains(it.key()))
            continue;
        auto* marker = new TaggedCurve();
        marker->setItemAttribute(QwtPlotItem::Legend, false);
        marker->setStyle(QwtPlotCurve::Dots);
        marker->setSamples(it.value()->points);
        marker->attach(p);
        marker->setSymbol(Property::newMarkSymbol());
        // Entered under the stored key, so a second call skips this mark and saveMarks() writes it
        // again.
        m_dialog->m_markSymbols.insert(it.key(), marker);
    }
}

// Unlike restoreMarks(), this does not look at what is already drawn: each call makes new curves,
// so a second call would draw the objects twice.
void DrawnObjects::restoreLineObjects()
{
    QwtPlot* p = m_dialog->plot();
    if (!p)
        return;
    const auto& saved = m_dialog->node()->savedLineObjProperty();
    for (auto it = saved.constBegin(); it != saved.constEnd(); ++it) {
        const KVB::Interfaces::LineObjectProperty* r = it.value();
        auto* o = new PlotCurve(QString());
        o->setPen(r->color, r->width, Qt::SolidLine);
        o->setSamples({r->point1, r->point2});
        o->attach(p);
        o->setItemAttribute(QwtPlotItem::Legend, false);
        if (r->style >= 0 && r->style <= 2) {
            o->setStyle(r->style);
        } else if (r->style == 3) {
            // An arrow is a line with a head as its symbol, built from both end points; the head
            // is not stored and must be made anew here.
            o->setSymbol(Symbol::arrowHead(p, r->color, r->point1, r->point2));
            o->setStyle(3);
        }
        if (r->style >= 0 && r->style <= 3 && m_picker)
            m_picker->addObject(o, r->style);
        // Must follow setStyle(), since add() picks the map and the group by the style. The stored
        // key is not reused: in a fresh dialog "line1" and "line3" come back as "line1" and
        // "line2".
        add(o);
    }
}

void DrawnObjects::restoreTextObjects()
{
    QwtPlot* p = m_dialog->plot();
    if (!p)
        return;
    const auto& saved = m_dialog->node()->savedTextObjProperty();
    for (auto it = saved.constBegin(); it != saved.constEnd(); ++it) {
        const KVB::Interfaces::TextObjectProperty* r = it.value();
        auto* o = new PlotCurve(QString());
        if (m_picker)
            m_picker->addObject(o, 4);
        // A text has the anchor as its single sample; its extent comes from the stored box size.
        o->setSamples({r->anchor});
        QFont font(r->fontFamily, r->fontPointSize);
        font.setStyle(QFont::Style(r->fontStyle));
        o->textWidth = int(r->boxSize.x());
        o->textHeight = int(r->boxSize.y());
        o->setItemAttribute(QwtPlotItem::Legend, false);
        o->setStyle(4);
        o->setFont(font);
        o->setText(r->text);
        o->attach(p);
        // As with the lines, the style has to be set by now and the object gets a newly counted
        // key.
        add(o);
    }
}
