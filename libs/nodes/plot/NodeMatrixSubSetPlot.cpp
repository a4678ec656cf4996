/*
 * Keeps the look of a matrix plot: a map of owned style records, the objects drawn on it, the
 * marked items and references to related matrices. Fixed records exist under set keys from
 * construction on; curve records are keyed by row or column GUID, and ensureCurveProperties()
 * brings them in line whenever the plot settings or the matrix structure change. m_curveKeys names
 * the records the node may delete by itself. Saving and copying first ask open views to store
 * their objects, and loading parses into locals before it replaces the members.
 */
#include "nodes/plot/NodeMatrixSubSetPlot.h"

#include <QThread>

#include <climits>
#include <cmath>
#include <map>
#include <memory>

#include "nodes/props/AreaProperty.h"
#include "nodes/props/AreaRootProperty.h"
#include "nodes/props/BarProperty.h"
#include "nodes/props/BarRootProperty.h"
#include "nodes/props/CanvasProperty.h"
#include "nodes/props/DotProperty.h"
#include "nodes/props/DotRootProperty.h"
#include "nodes/props/DotRootProperty2.h"
#include "nodes/props/DotRootPropertyPrediction.h"
#include "nodes/io/FileFormatError.h"
#include "nodes/props/InternalScatterColProperty.h"
#include "nodes/props/LegendProperty.h"
#include "nodes/props/LineObjectProperty.h"
#include "nodes/props/LineProperty.h"
#include "nodes/props/LineRootProperty.h"
#include "nodes/props/MarkOneByOneProperty.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/props/PlotTittleProperty.h"
#include "nodes/props/PropertyFactory.h"
#include "nodes/props/Scatter3DProperty.h"
#include "nodes/props/StickProperty.h"
#include "nodes/props/StickRootProperty.h"
#include "nodes/props/Surface3DProperty.h"
#include "nodes/props/TextObjectProperty.h"
#include "nodes/io/XMLIO.h"
#include "nodes/io/XmlText.h"
#include "nodes/props/axisXProperty.h"
#include "nodes/props/axisYProperty.h"

namespace KVB {
namespace Interfaces {

namespace {

// More class GUIDs than this are never made for one list: a plot cannot
// show more classes than it has points, and a caller passing a wild count
// must not exhaust memory.
constexpr int kMaxClassGUIDs = 1 << 20;
// A view that answers a relayed mark list with another one is served again,
// but not forever.
constexpr int kMaxRelayRounds = 8;

// Gives every record class a maker of one plain function type, so that a FixedRecord can store it
// as a pointer. The caller owns the result.
template <class T>
PropertyBase* make()
{
    return new T;
}

// Both Y axes use the same record class; only the axis id and the key tell them apart. The right
// axis starts switched off.
PropertyBase* makeSecondYAxis()
{
    auto* y = new axisYProperty;
    y->axisId = 1;      // QwtPlot::yRight
    y->enabled = false;
    return y;
}

// Deletes the records of a map of owned pointers.
template <class Map>
void deleteAll(Map& map)
{
    for (auto it = map.begin(); it != map.end(); ++it)
        delete it.value();
    // Until this call the map still holds pointers to deleted records.
    map.clear();
}

// Makes a deep copy, since both nodes delete their own records. The cast relies on clone()
// returning the class it was called on.
template <class T>
void copyRecords(QMap<QString, T*>& to, const QMap<QString, T*>& from)
{
    deleteAll(to);
    for (auto it = from.constBegin(); it != from.constEnd(); ++it)
        to.insert(it.key(), static_cast<T*>(it.value()->clone()));
}

// A missing attribute gives the fallback, but one that is present must be a number from min to
// max. With the range 0 to 1, "1" gives 1, while "2" or "abc" raises FileFormatError.
int readInt(const QDomElement& e, const QString& name, int fallback, int min, int max)
{
    if (!e.hasAttribute(name))
        return fallback;
    bool ok = false;
    const int v = e.attribute(name).toInt(&ok);
    // The ok flag is needed because toInt() returns 0 on failure, which may lie in the range. The
    // message quotes at most 40 characters of the value.
    if (!ok || v < min || v > max)
        throw FileFormatError(NodeMatrixSubSetPlot::tr("plot: %1 holds \"%2\"").arg(name, e.attribute(name).left(40)));
    return v;
}

// Writes one Entry per record with its key, and curve="1" where the key is in curveKeys. A null
// curveKeys means that the list has no such flag.
void saveEntries(QDomDocument& doc, QDomElement& parent, const QString& tag,
                 const QList<QPair<QString, const PropertyBase*>>& entries, const QSet<QString>* curveKeys)
{
    QDomElement list = doc.createElement(tag);
    for (const auto& entry : entries) {
        QDomElement e = doc.createElement(QStringLiteral("Entry"));
        e.setAttribute(QStringLiteral("key"), XmlText::cleanText(entry.first));
        if (curveKeys && curveKeys->contains(entry.first))
            e.setAttribute(QStringLiteral("curve"), 1);
        QDomElement record = doc.createElement(QStringLiteral("Record"));
        entry.second->saveTo(doc, record);
        e.appendChild(record);
        list.appendChild(e);
    }
    parent.appendChild(list);
}

// The pointers are borrowed from the map and must not outlive it. QMap iterates in key order, so
// the entries are written sorted by key.
template <class T>
QList<QPair<QString, const PropertyBase*>> entriesOf(const QMap<QString, T*>& map)
{
    QList<QPair<QString, const PropertyBase*>> out;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        out.append({it.key(), it.value()});
    return out;
}

using RecordMap = std::map<QString, std::unique_ptr<PropertyBase>>;

// Reads the entries of one list. Records of an unknown type are skipped;
// accept() decides for each key whether a record of that type may stand
// there. A later entry with the same key replaces an earlier one.
template <class Accept>
void readEntries(const QDomElement& parent, const QString& tag, RecordMap& out, QSet<QString>* curveKeys,
                 Accept accept)
{
    const QDomElement list = parent.firstChildElement(tag);
    for (QDomElement e = list.firstChildElement(QStringLiteral("Entry")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Entry"))) {
        const QString key = e.attribute(QStringLiteral("key"));
        std::unique_ptr<PropertyBase> record(PropertyFactory::load(e.firstChildElement(QStringLiteral("Record"))));
        if (!record || !accept(key, *record))
            continue;
        // The last accepted entry for a key also decides its flag: a flagged entry followed by an
        // unflagged one leaves the key out of the set.
        if (curveKeys) {
            if (e.attribute(QStringLiteral("curve")) == QLatin1String("1"))
                curveKeys->insert(key);
            else
                curveKeys->remove(key);
        }
        // Assigning frees the record an earlier entry, or a default, had put under the key.
        out[key] = std::move(record);
    }
}

// Moves ownership from the parsed map to a member map. The static_cast is unchecked, so the accept
// function used while reading must already have settled the class.
template <class T>
void adoptEntries(RecordMap& from, QMap<QString, T*>& to)
{
    deleteAll(to);
    for (auto& entry : from)
        to.insert(entry.first, static_cast<T*>(entry.second.release()));
    from.clear();
}

} // namespace

// ---------------------------------------------------------------- construction

QVector<NodeMatrixSubSetPlot::FixedRecord> NodeMatrixSubSetPlot::fixedRecords2D()
{
    // The class made here is binding for its key: insertProperty() and ReadFromXML_Content()
    // refuse a record of another type. The table also sets the order of fixedPropertyKeys().
    return {
        {canvasKey(), &make<CanvasProperty>},
        {legendKey(), &make<LegendProperty>},
        {tittleKey(), &make<PlotTittleProperty>},
        {axisXPropertyKey(), &make<axisXProperty>},
        {axisYPropertyKey(), &make<axisYProperty>},
        {axisY2PropertyKey(), &makeSecondYAxis},
        {lineRootKey(), &make<LineRootProperty>},
        {dotRootKey(), &make<DotRootProperty>},
        {dotRoot2Key(), &make<DotRootProperty2>},
        {dotRootPredictionKey(), &make<DotRootPropertyPrediction>},
        {areaRootKey(), &make<AreaRootProperty>},
        {stickRootKey(), &make<StickRootProperty>},
        {barRootKey(), &make<BarRootProperty>},
        {scatter3DKey(), &make<Scatter3DProperty>},
        {surface3DKey(), &make<Surface3DProperty>},
    };
}

// An empty plot: rows first, lines, no matrix. Curve records follow once a parent matrix is there.
NodeMatrixSubSetPlot::NodeMatrixSubSetPlot(const QString& name, NodeBase* parent)
    : NodeMatrixSubSetPlot(Kind::SubSet, name, PlotRowFirst, PlotLine, nullptr, QStringList(), QStringList(),
                           fixedRecords2D(), true)
{
    if (parent)
        parent->PushBackChildNode(this);
}

NodeMatrixSubSetPlot::NodeMatrixSubSetPlot(const QString& name, int rowColType, int curveType, NodeMatrix* matrix,
                                           const QStringList& rowGUIDs, const QStringList& colGUIDs,
                                           NodeBase* parent)
    : NodeMatrixSubSetPlot(Kind::SubSet, name, rowColType, curveType, matrix, rowGUIDs, colGUIDs, fixedRecords2D(),
                           true)
{
    if (parent)
        parent->PushBackChildNode(this);
}

// The constructor the others delegate to. It takes no parent, so each public constructor attaches
// the node itself after this one has finished.
NodeMatrixSubSetPlot::NodeMatrixSubSetPlot(Kind kind, const QString& name, int rowColType, int curveType,
                                           NodeMatrix* matrix, const QStringList& rowGUIDs,
                                           const QStringList& colGUIDs, const QVector<FixedRecord>& fixedRecords,
                                           bool curveRecords)
    : NodeMatrixSubSet(kind, name, matrix, rowGUIDs, colGUIDs),
      PlotInterface(rowColType, curveType),
      m_fixed(fixedRecords),
      m_curveRecords(curveRecords)
{
    // A virtual call made from here reaches this class's version, as the derived part does not
    // exist yet.
    init();
}

void NodeMatrixSubSetPlot::init()
{
    // These GUIDs name the records behind getProperty1() and getProperty2(), which are made only
    // when first asked for.
    m_curveGUID1 = NewGUID();
    m_curveGUID2 = NewGUID();
    createFixedRecords();
    // Direct: the node may belong to the thread that computed it, while the
    // views that emit live in the GUI thread; a mark list is relayed at once.
    connect(this, &NodeMatrixSubSetPlot::markedDataGUIDsChangedSignal, this, &NodeMatrixSubSetPlot::markThisSlot,
            Qt::DirectConnection);
    ensureCurveProperties();
}

// The four maps own their records as raw pointers, so each is emptied by hand.
NodeMatrixSubSetPlot::~NodeMatrixSubSetPlot()
{
    clearProperties();
    deleteAll(m_lineObjects);
    deleteAll(m_textObjects);
    deleteAll(m_markObjects);
}

// Removes the fixed records too, so the caller must refill the map: loading adopts the parsed
// records and copying clones those of the source.
void NodeMatrixSubSetPlot::clearProperties()
{
    deleteAll(m_properties);
    m_curveKeys.clear();
}

void NodeMatrixSubSetPlot::createFixedRecords()
{
    for (const FixedRecord& f : m_fixed) {
        // value() gives null for a missing key, which delete accepts, so this works on an empty
        // map as well as on a filled one.
        delete m_properties.value(f.key, nullptr);
        m_properties.insert(f.key, f.make());
    }
}

// A curve type that is not listed gives a null string.
QString NodeMatrixSubSetPlot::plotBaseName(int curveType)
{
    switch (curveType) {
    case PlotLine: return QStringLiteral("Line");
    case PlotScatter: return QStringLiteral("Scatter");
    case PlotArea: return QStringLiteral("Area");
    case PlotStick: return QStringLiteral("Stick");
    case PlotBar: return QStringLiteral("Bar");
    case Plot3DScatter: return QStringLiteral("3DScatter");
    case Plot3DSurface: return QStringLiteral("3DSurface");
    default: return QString();
    }
}

// The 3-D curve types have no case here and get the general plot icon.
QString NodeMatrixSubSetPlot::GetIconPath() const
{
    switch (getPlotCurveType()) {
    case PlotLine: return QStringLiteral(":/res/plot_Line.png");
    case PlotScatter: return QStringLiteral(":/res/plot_Scatter.png");
    case PlotArea: return QStringLiteral(":/res/plot_Area.png");
    case PlotStick: return QStringLiteral(":/res/plot_Stick.png");
    case PlotBar: return QStringLiteral(":/res/plot_Bar.png");
    default: return QStringLiteral(":/res/plot.png");
    }
}

// ---------------------------------------------------------------- keys

QString NodeMatrixSubSetPlot::canvasKey() { return QStringLiteral("#Canvas"); }
// These keys are also written to the file. If one were renamed, a record stored under the old key
// would load as an ordinary entry and the fixed record would keep its defaults.
QString NodeMatrixSubSetPlot::legendKey() { return QStringLiteral("#Legend"); }
QString NodeMatrixSubSetPlot::tittleKey() { return QStringLiteral("#Title"); }
QString NodeMatrixSubSetPlot::axisXPropertyKey() { return QStringLiteral("#AxisX"); }
QString NodeMatrixSubSetPlot::axisYPropertyKey() { return QStringLiteral("#AxisY"); }
QString NodeMatrixSubSetPlot::axisY2PropertyKey() { return QStringLiteral("#AxisY2"); }
QString NodeMatrixSubSetPlot::lineRootKey() { return QStringLiteral("#LineRoot"); }
QString NodeMatrixSubSetPlot::dotRootKey() { return QStringLiteral("#DotRoot"); }
QString NodeMatrixSubSetPlot::dotRoot2Key() { return QStringLiteral("#DotRoot2"); }
QString NodeMatrixSubSetPlot::dotRootPredictionKey() { return QStringLiteral("#DotRootPrediction"); }
QString NodeMatrixSubSetPlot::areaRootKey() { return QStringLiteral("#AreaRoot"); }
QString NodeMatrixSubSetPlot::stickRootKey() { return QStringLiteral("#StickRoot"); }
QString NodeMatrixSubSetPlot::barRootKey() { return QStringLiteral("#BarRoot"); }
QString NodeMatrixSubSetPlot::scatter3DKey() { return QStringLiteral("#Scatter3D"); }
QString NodeMatrixSubSetPlot::surface3DKey() { return QStringLiteral("#Surface3D"); }

// The fixed list is a constructor argument, so a node built with another list need not hold all
// the records looked up here.
CanvasProperty* NodeMatrixSubSetPlot::getCanvasProperty() const { return findProperty<CanvasProperty>(canvasKey()); }
LegendProperty* NodeMatrixSubSetPlot::getLegendProperty() const { return findProperty<LegendProperty>(legendKey()); }
PlotTittleProperty* NodeMatrixSubSetPlot::getTittleProperty() const { return findProperty<PlotTittleProperty>(tittleKey()); }
axisXProperty* NodeMatrixSubSetPlot::getAxisXProperty() const { return findProperty<axisXProperty>(axisXPropertyKey()); }
axisYProperty* NodeMatrixSubSetPlot::getAxisYProperty() const { return findProperty<axisYProperty>(axisYPropertyKey()); }
axisYProperty* NodeMatrixSubSetPlot::getAxisY2Property() const { return findProperty<axisYProperty>(axisY2PropertyKey()); }
LineRootProperty* NodeMatrixSubSetPlot::getLineRootProperty() const { return findProperty<LineRootProperty>(lineRootKey()); }
DotRootProperty* NodeMatrixSubSetPlot::getDotRootProperty() const { return findProperty<DotRootProperty>(dotRootKey()); }
DotRootProperty2* NodeMatrixSubSetPlot::getDotRootProperty2() const { return findProperty<DotRootProperty2>(dotRoot2Key()); }
DotRootPropertyPrediction* NodeMatrixSubSetPlot::getDotRootPredictionProperty() const
{
    return findProperty<DotRootPropertyPrediction>(dotRootPredictionKey());
}
AreaRootProperty* NodeMatrixSubSetPlot::getAreaRootProperty() const { return findProperty<AreaRootProperty>(areaRootKey()); }
StickRootProperty* NodeMatrixSubSetPlot::getStickRootProperty() const { return findProperty<StickRootProperty>(stickRootKey()); }
BarRootProperty* NodeMatrixSubSetPlot::getBarRootProperty() const { return findProperty<BarRootProperty>(barRootKey()); }
Scatter3DProperty* NodeMatrixSubSetPlot::getScatter3DProperty() const { return findProperty<Scatter3DProperty>(scatter3DKey()); }
Surface3DProperty* NodeMatrixSubSetPlot::getSurface3DProperty() const { return findProperty<Surface3DProperty>(surface3DKey()); }

// ---------------------------------------------------------------- style map

bool NodeMatrixSubSetPlot::isFixedPropertyKey(const QString& key) const
{
    for (const FixedRecord& f : m_fixed)
        if (f.key == key)
            return true;
    return false;
}

// Returns the keys in table order, not in the sorted order of m_properties.
QStringList NodeMatrixSubSetPlot::fixedPropertyKeys() const
{
    QStringList keys;
    for (const FixedRecord& f : m_fixed)
        keys.append(f.key);
    return keys;
}

// Takes ownership of the record in every case, also when it returns false for a type mismatch. A
// fixed key accepts only a record with the typeKey() of the one already there; other keys accept
// any record.
bool NodeMatrixSubSetPlot::insertProperty(const QString& key, PropertyBase* record)
{
    if (!record)
        return false;
    if (isFixedPropertyKey(key)) {
        const PropertyBase* current = m_properties.value(key, nullptr);
        if (!current || current->typeKey() != record->typeKey()) {
            // Deleted here because the node already owns it; the caller must not touch the record
            // after a refusal.
            delete record;
            return false;
        }
    }
    PropertyBase* old = m_properties.value(key, nullptr);
    // Without this test, putting back the same pointer would delete the record and then store it.
    if (old == record)
        return true;
    delete old;
    m_properties.insert(key, record);
    // A record put there by someone else is no longer one the node manages.
    m_curveKeys.remove(key);
    return true;
}

// Fixed records can be replaced but not removed; an unknown key also gives false.
bool NodeMatrixSubSetPlot::removeProperty(const QString& key)
{
    if (isFixedPropertyKey(key) || !m_properties.contains(key))
        return false;
    delete m_properties.take(key);
    m_curveKeys.remove(key);
    return true;
}

// ---------------------------------------------------------------- curves

QStringList NodeMatrixSubSetPlot::getGUIDs() const
{
    // One GUID per curve: columns when the plot runs column first, otherwise rows.
    return getPlotRowColType() == PlotColFirst ? getColGUIDs() : getRowGUIDs();
}

// Makes a default record for the current curve type and colours it by the curve's position. The
// caller owns it; a type without curve records gives null.
PropertyBase* NodeMatrixSubSetPlot::makeCurveRecord(int index) const
{
    // A default record serves only as the source of the colour palette.
    const PropertyBase palette;
    const QColor c = palette.colorAt(index);
    switch (getPlotCurveType()) {
    case PlotLine: {
        auto* p = new LineProperty;
        p->lineColor = p->symbolBrushColor = p->symbolPenColor = c;
        return p;
    }
    case PlotScatter: {
        auto* p = new DotProperty;
        p->symbolBrushColor = p->symbolPenColor = c;
        return p;
    }
    case PlotArea: {
        auto* p = new AreaProperty;
        p->lineColor = p->symbolBrushColor = p->symbolPenColor = c;
        // The alpha goes on a copy, so that line and symbols keep the plain colour and only the
        // fill gets the record's brushAlpha.
        QColor fill = c;
        fill.setAlpha(p->brushAlpha);
        p->brushColor = fill;
        return p;
    }
    case PlotStick: {
        auto* p = new StickProperty;
        p->lineColor = p->symbolBrushColor = p->symbolPenColor = c;
        return p;
    }
    case PlotBar: {
        auto* p = new BarProperty;
        p->barColor = c;
        return p;
    }
    // The 3-D types arrive here.
    default:
        return nullptr;
    }
}

// Brings the curve records in line with the current GUIDs. With wanted a, b, c and managed b, d,
// the record of d is deleted, b is kept if its type fits, and a and c are made with colours 0 and
// 2. Does nothing without curve records or a parent matrix.
void NodeMatrixSubSetPlot::ensureCurveProperties()
{
    if (!m_curveRecords || !getParentMatrix())
        return;
    QStringList wanted = getGUIDs();
    // One throwaway record tells both whether this curve type has curve records and which
    // typeKey() they carry.
    std::unique_ptr<PropertyBase> probe(makeCurveRecord(0));
    // With nothing wanted, the loop below drops every record the node manages before the function
    // returns.
    if (!probe)
        wanted.clear();
    else if (getPlotCurveType() == PlotScatter && getExteriorPlotType() == 1 && wanted.size() > 1)
        wanted = wanted.mid(0, 1);   // an internal scatter of columns uses the first curve GUID only
    const QSet<QString> keep(wanted.cbegin(), wanted.cend());

    // Runs over a copy of the keys because the body removes from m_curveKeys.
    for (const QString& key : QStringList(m_curveKeys.values()))
        if (!keep.contains(key)) {
            // A fixed record is never deleted here; its key only leaves the managed set.
            if (!isFixedPropertyKey(key))
                delete m_properties.take(key);
            m_curveKeys.remove(key);
        }
    if (!probe)
        return;
    const QString type = probe->typeKey();
    for (int i = 0; i < wanted.size(); ++i) {
        const QString& g = wanted.at(i);
        if (isFixedPropertyKey(g))
            continue;
        PropertyBase* current = m_properties.value(g, nullptr);
        // A fitting record is kept with its style, whoever stored it, and counts as managed from
        // now on, so it goes when its GUID goes.
        if (current && current->typeKey() == type) {
            m_curveKeys.insert(g);
            continue;
        }
        // A record of another kind that a window stored under the GUID stays.
        if (current && !m_curveKeys.contains(g))
            continue;
        // Reached with no record, or with a managed one of the wrong type, such as a line record
        // after a switch to bars. Its style is not carried over.
        delete current;
        m_properties.insert(g, makeCurveRecord(i));
        m_curveKeys.insert(g);
    }
}

// Curve type and row or column order decide the class and the keys of the curve records, so they
// are renewed at once.
void NodeMatrixSubSetPlot::plotSettingsChanged()
{
    ensureCurveProperties();
}

void NodeMatrixSubSetPlot::parentChanged()
{
    const NodeMatrix* p = getParentMatrix();
    // The revision is compared so that a change which leaves the matrix structure alone does not
    // trigger the pass over the records. m_seenParent forces it the first time.
    if (p && (!m_seenParent || p->structureRevision() != m_seenRevision)) {
        m_seenParent = true;
        m_seenRevision = p->structureRevision();
        ensureCurveProperties();
    }
    // Called last, so that the base class acts with the curve records already up to date.
    NodeMatrixSubSet::parentChanged();
}

bool NodeMatrixSubSetPlot::isInteriorScatterCol() const
{
    return getPlotCurveType() == PlotScatter && getExteriorPlotType() == 1 && getPlotRowColType() == PlotColFirst;
}

// Adds count new GUIDs to the list, each with its own dot record. The records are not entered in
// m_curveKeys, so ensureCurveProperties() does not delete them when rows or columns change.
void NodeMatrixSubSetPlot::appendClassGUIDs(QStringList& list, int count)
{
    const PropertyBase palette;
    // Caps the length of the whole list at 1048576. A zero or negative count adds nothing.
    count = qMin(count, kMaxClassGUIDs - list.size());
    for (int k = 0; k < count; ++k) {
        const QString g = NewGUID();
        auto* dot = new DotProperty;
        // The colour follows the position in the list, not k: with 3 GUIDs already there, the
        // first new one gets colour 3.
        dot->symbolBrushColor = dot->symbolPenColor = palette.colorAt(list.size());
        insertProperty(g, dot);
        list.append(g);
    }
}

// Counts the distinct values of the Y column named by the symbol column key. The values 1, 2, 2,
// NaN give 3 classes. No matrix, no key, a key that is not a Y column or no rows all give 1.
int NodeMatrixSubSetPlot::interiorClassCount() const
{
    const NodeMatrix* p = getParentMatrix();
    const QString key = getSymbolColumnKey();
    if (!p || key.isEmpty())
        return 1;
    const int yCol = p->getYcolGUIDs().indexOf(key);
    if (yCol < 0)
        return 1;
    QSet<double> values;
    bool nan = false;
    const int rows = getMatRowNum();
    for (int r = 0; r < rows; ++r) {
        // Rows are those of this subset, so a value found only outside it makes no class.
        const double v = getY(r, yCol);
        // NaN is not equal to itself, so a set would take each one as a new value; the flag counts
        // them as one class.
        if (std::isnan(v))
            nan = true;
        else
            values.insert(v == 0.0 ? 0.0 : v);   // -0 and 0 are one class
    }
    return qMax(1, values.size() + (nan ? 1 : 0));
}

// The list only grows, so existing classes keep their GUID and style: with 5 GUIDs and 3 needed
// nothing changes.
void NodeMatrixSubSetPlot::setInteriorScatterColGUIDs()
{
    const int needed = interiorClassCount();
    if (m_interiorGUIDs.size() < needed)
        appendClassGUIDs(m_interiorGUIDs, needed - m_interiorGUIDs.size());
}

// The count is the wanted total, not an increment: with 2 present, a count of 5 adds 3. A smaller
// count leaves the list as it is.
void NodeMatrixSubSetPlot::setGuid1Proprty(int count)
{
    if (count > m_guids1.size())
        appendClassGUIDs(m_guids1, count - m_guids1.size());
}

// Works like setGuid1Proprty() on a list of its own; its colours start again from 0.
void NodeMatrixSubSetPlot::setGuid2Proprty(int count)
{
    if (count > m_guids2.size())
        appendClassGUIDs(m_guids2, count - m_guids2.size());
}

// Makes the record on first use with palette colour 0 for the first curve GUID and 1 for the
// other, so both curves can be told apart.
InternalScatterColProperty* NodeMatrixSubSetPlot::curveProperty(const QString& key)
{
    if (!m_properties.contains(key)) {
        auto* p = new InternalScatterColProperty;
        const QColor c = PropertyBase().colorAt(key == m_curveGUID1 ? 0 : 1);
        p->symbolBrushColor = p->symbolPenColor = c;
        insertProperty(key, p);
    }
    return findProperty<InternalScatterColProperty>(key);
}

// Not const, since the first call may add a record to the style map.
InternalScatterColProperty* NodeMatrixSubSetPlot::getProperty1()
{
    return curveProperty(m_curveGUID1);
}

InternalScatterColProperty* NodeMatrixSubSetPlot::getProperty2()
{
    return curveProperty(m_curveGUID2);
}

// Uses the cached pointer while it still carries the stored GUID, and otherwise searches the whole
// tree. The node found is not cached here, so a reference read from a file is searched for on each
// call until it is set again.
NodeMatrix* NodeMatrixSubSetPlot::resolve(const MatrixRef& ref) const
{
    if (ref.guid.isEmpty())
        return nullptr;
    if (ref.node && ref.node->GetGUID() == ref.guid)
        return ref.node.data();
    // The cast gives null if the GUID belongs to a node that is not a matrix.
    return qobject_cast<NodeMatrix*>(FindNodeInWholeTree(ref.guid));
}

// Stores the GUID next to the pointer, since only the GUID is saved. Null clears both.
void NodeMatrixSubSetPlot::setRef(MatrixRef& ref, NodeMatrix* matrix)
{
    ref.node = matrix;
    ref.guid = matrix ? matrix->GetGUID() : QString();
}

// Resolved on each call, so the result can be null after the matrix has left the tree.
NodeMatrix* NodeMatrixSubSetPlot::getNodeMatrix1() const { return resolve(m_matrix1); }
NodeMatrix* NodeMatrixSubSetPlot::getNodeMatrix2() const { return resolve(m_matrix2); }
NodeMatrix* NodeMatrixSubSetPlot::getNodeMatrix1y() const { return resolve(m_matrix1y); }
NodeMatrix* NodeMatrixSubSetPlot::getNodeMatrix2y() const { return resolve(m_matrix2y); }
void NodeMatrixSubSetPlot::setNodeMatrix1(NodeMatrix* matrix) { setRef(m_matrix1, matrix); }
void NodeMatrixSubSetPlot::setNodeMatrix2(NodeMatrix* matrix) { setRef(m_matrix2, matrix); }
void NodeMatrixSubSetPlot::setNodeMatrix1y(NodeMatrix* matrix) { setRef(m_matrix1y, matrix); }
void NodeMatrixSubSetPlot::setNodeMatrix2y(NodeMatrix* matrix) { setRef(m_matrix2y, matrix); }

// Null when no current matrix is set or its GUID is not found.
NodeMatrix* NodeMatrixSubSetPlot::getResultMatrix() const
{
    return resolve(m_current);
}

bool NodeMatrixSubSetPlot::isResultMatrixRows() const
{
    return m_currentRows;
}

// The matrix and its orientation are set together, so that isResultMatrixRows() refers to the
// matrix getResultMatrix() returns.
void NodeMatrixSubSetPlot::setCurrentPlotNodeMatrix(NodeMatrix* matrix, bool isRow)
{
    setRef(m_current, matrix);
    m_currentRows = isRow;
}

void NodeMatrixSubSetPlot::setGuid1Guid2Proprty(int count)
{
    setGuid1Proprty(count);
    setGuid2Proprty(count);
}

// ---------------------------------------------------------------- drawn objects

void NodeMatrixSubSetPlot::savedLineObjPropertyClear()
{
    // Frees the records themselves, so pointers taken from the map earlier are no longer valid.
    deleteAll(m_lineObjects);
}

void NodeMatrixSubSetPlot::savedTextObjPropertyClear()
{
    deleteAll(m_textObjects);
}

void NodeMatrixSubSetPlot::savedMarkOneByOnePropertyClear()
{
    deleteAll(m_markObjects);
}

// ---------------------------------------------------------------- marks

void NodeMatrixSubSetPlot::markThisSlot(QStringList& guids, bool isRow)
{
    // True only while relayMarks() is emitting: a view answered from inside the signal, and
    // emitting again here would nest the rounds.
    if (m_relayDepth > 0) {
        // A view answered while the list went round: pass the new list on
        // once the current round is over, unless nothing changed.
        if (guids != m_marked || isRow != m_markedRows)
            m_relayPending = true;
        // The last answer wins if several views reply in one round.
        m_marked = guids;
        m_markedRows = isRow;
        return;
    }
    // Stored before the relay, because relayMarks() sends the members and not the arguments.
    m_marked = guids;
    m_markedRows = isRow;
    relayMarks();
}

// Sends the marks to the views and repeats while they answer with a changed list. Counting the
// first round, at most 8 are sent; after that the last answer stays stored but is not sent round.
void NodeMatrixSubSetPlot::relayMarks()
{
    int rounds = 0;
    do {
        // Cleared before the signal, so that an answer given during this round is the one that
        // sets it.
        m_relayPending = false;
        // The views get a copy: one that edits its argument in place must
        // not change the node's list behind its back.
        QStringList copy = m_marked;
        ++m_relayDepth;
        emit markThisSignal(copy, m_markedRows);
        --m_relayDepth;
    } while (m_relayPending && ++rounds < kMaxRelayRounds);
    // Drops a request left over when the limit ended the loop, so the next relay starts fresh.
    m_relayPending = false;
}

// ---------------------------------------------------------------- persistence

void NodeMatrixSubSetPlot::askViewsToStore()
{
    // The signal goes out only from the node's own thread. From another one, a direct connection
    // would run view code in the wrong thread, and a queued one would come too late for the save.
    if (QThread::currentThread() == thread())
        emit savedObjPropertySignal();
}

void NodeMatrixSubSetPlot::Save2XML(QDomDocument& doc, QDomElement& elem)
{
    // Asked before anything is written, so that objects drawn in open windows get into the file.
    askViewsToStore();
    NodeMatrixSubSet::Save2XML(doc, elem);
}

// Adds a PlotData element after the content of the base class. Matrix references are written as
// GUIDs, since pointers mean nothing in a later session, and m_seenRevision is left out.
void NodeMatrixSubSetPlot::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeMatrixSubSet::Save2XML_Content(doc, content);
    QDomElement e = doc.createElement(QStringLiteral("PlotData"));
    savePlotInterface(e);
    e.setAttribute(QStringLiteral("markedRows"), m_markedRows ? 1 : 0);
    e.setAttribute(QStringLiteral("markKind"), m_markKind);
    e.setAttribute(QStringLiteral("indexX"), m_indexX);
    e.setAttribute(QStringLiteral("indexY"), m_indexY);
    e.setAttribute(QStringLiteral("indexZ"), m_indexZ);
    e.setAttribute(QStringLiteral("curveGUID1"), XmlText::cleanText(m_curveGUID1));
    e.setAttribute(QStringLiteral("curveGUID2"), XmlText::cleanText(m_curveGUID2));
    e.setAttribute(QStringLiteral("nodeMatrix1"), XmlText::cleanText(m_matrix1.guid));
    e.setAttribute(QStringLiteral("nodeMatrix2"), XmlText::cleanText(m_matrix2.guid));
    e.setAttribute(QStringLiteral("nodeMatrix1y"), XmlText::cleanText(m_matrix1y.guid));
    e.setAttribute(QStringLiteral("nodeMatrix2y"), XmlText::cleanText(m_matrix2y.guid));
    e.setAttribute(QStringLiteral("currentMatrix"), XmlText::cleanText(m_current.guid));
    e.setAttribute(QStringLiteral("currentRows"), m_currentRows ? 1 : 0);
    XMLIO::saveStringList(doc, e, QStringLiteral("MarkedGUIDs"), m_marked, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("InteriorGUIDs"), m_interiorGUIDs, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("ClassGUIDs1"), m_guids1, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("ClassGUIDs2"), m_guids2, true);
    // Only the styles carry the curve flag, as only they mix records the node manages with records
    // put there by others.
    saveEntries(doc, e, QStringLiteral("Styles"), entriesOf(m_properties), &m_curveKeys);
    saveEntries(doc, e, QStringLiteral("LineObjects"), entriesOf(m_lineObjects), nullptr);
    saveEntries(doc, e, QStringLiteral("TextObjects"), entriesOf(m_textObjects), nullptr);
    saveEntries(doc, e, QStringLiteral("Marks"), entriesOf(m_markObjects), nullptr);
    content.appendChild(e);
}

void NodeMatrixSubSetPlot::ReadFromXML_Content(QDomElement& content)
{
    NodeMatrixSubSet::ReadFromXML_Content(content);
    const QDomElement e = content.firstChildElement(QStringLiteral("PlotData"));
    // Content without plot data leaves the plot settings and styles of the node as they are.
    if (e.isNull())
        return;

    // Everything is read into locals first: a bad value raises before the
    // node changes.
    const bool markedRows = readInt(e, QStringLiteral("markedRows"), m_markedRows ? 1 : 0, 0, 1) == 1;
    // The current value is the fallback, so a missing attribute changes nothing. The indices below
    // allow -1 as their lowest value.
    const int markKind = readInt(e, QStringLiteral("markKind"), m_markKind, 0, 1);
    const int indexX = readInt(e, QStringLiteral("indexX"), m_indexX, -1, INT_MAX);
    const int indexY = readInt(e, QStringLiteral("indexY"), m_indexY, -1, INT_MAX);
    const int indexZ = readInt(e, QStringLiteral("indexZ"), m_indexZ, -1, INT_MAX);
    // A missing attribute means rows here, whatever the node held before.
    const bool currentRows = readInt(e, QStringLiteral("currentRows"), 1, 0, 1) == 1;
    const QStringList marked = XMLIO::readStringList(e, QStringLiteral("MarkedGUIDs"), true);
    const QStringList interior = XMLIO::readStringList(e, QStringLiteral("InteriorGUIDs"), true);
    const QStringList guids1 = XMLIO::readStringList(e, QStringLiteral("ClassGUIDs1"), true);
    const QStringList guids2 = XMLIO::readStringList(e, QStringLiteral("ClassGUIDs2"), true);

    // Fixed records start from their defaults; the file's record replaces
    // one only when it is of the fixed record's class.
    RecordMap styles;
    // Holds the types apart from the records, because the records in styles are replaced while the
    // entries are read.
    QHash<QString, QString> fixedTypes;
    for (const FixedRecord& f : m_fixed) {
        std::unique_ptr<PropertyBase> d(f.make());
        fixedTypes.insert(f.key, d->typeKey());
        styles[f.key] = std::move(d);
    }
    QSet<QString> curveKeys;
    readEntries(e, QStringLiteral("Styles"), styles, &curveKeys, [&](const QString& key, const PropertyBase& r) {
        // A free key takes any record type. A legend record under the canvas key is refused, and
        // the default canvas record stays.
        return !fixedTypes.contains(key) || fixedTypes.value(key) == r.typeKey();
    });
    // A file may flag a fixed key as a curve; fixed records are never managed as curves, so the
    // flag is dropped.
    for (auto it = fixedTypes.constBegin(); it != fixedTypes.constEnd(); ++it)
        curveKeys.remove(it.key());
    RecordMap lines, texts, marks;
    readEntries(e, QStringLiteral("LineObjects"), lines, nullptr,
                [](const QString&, const PropertyBase& r) { return dynamic_cast<const LineObjectProperty*>(&r); });
    readEntries(e, QStringLiteral("TextObjects"), texts, nullptr,
                [](const QString&, const PropertyBase& r) { return dynamic_cast<const TextObjectProperty*>(&r); });
    readEntries(e, QStringLiteral("Marks"), marks, nullptr,
                [](const QString&, const PropertyBase& r) { return dynamic_cast<const MarkOneByOneProperty*>(&r); });

    readPlotInterface(e);   // checks all its values before it changes any
    m_markedRows = markedRows;
    m_markKind = markKind;
    m_indexX = indexX;
    m_indexY = indexY;
    m_indexZ = indexZ;
    m_marked = marked;
    m_interiorGUIDs = interior;
    m_guids1 = guids1;
    m_guids2 = guids2;
    const QString g1 = e.attribute(QStringLiteral("curveGUID1"));
    const QString g2 = e.attribute(QStringLiteral("curveGUID2"));
    m_curveGUID1 = g1.isEmpty() ? NewGUID() : g1;
    // Two equal GUIDs would make getProperty1() and getProperty2() share one record, so the second
    // is made new.
    m_curveGUID2 = g2.isEmpty() || g2 == m_curveGUID1 ? NewGUID() : g2;
    // Only the GUIDs are set; resolve() finds the nodes later, since they may not be in the tree
    // yet while it is being read.
    m_matrix1 = {e.attribute(QStringLiteral("nodeMatrix1")), nullptr};
    m_matrix2 = {e.attribute(QStringLiteral("nodeMatrix2")), nullptr};
    m_matrix1y = {e.attribute(QStringLiteral("nodeMatrix1y")), nullptr};
    m_matrix2y = {e.attribute(QStringLiteral("nodeMatrix2y")), nullptr};
    m_current = {e.attribute(QStringLiteral("currentMatrix")), nullptr};
    m_currentRows = currentRows;
    // Empties m_curveKeys as well, so the keys from the file must be assigned after this call.
    clearProperties();
    adoptEntries(styles, m_properties);
    m_curveKeys = curveKeys;
    adoptEntries(lines, m_lineObjects);
    adoptEntries(texts, m_textObjects);
    adoptEntries(marks, m_markObjects);
    // Makes the next parentChanged() check the curve records, whatever revision was seen before.
    m_seenParent = false;
}

// Called when the GUIDs can be turned into nodes: the base goes first, then the curve records are
// matched to the matrix. Noting the revision spares parentChanged() a second pass for the same
// structure.
void NodeMatrixSubSetPlot::UpdateNodeGUID2NodePtr()
{
    NodeMatrixSubSet::UpdateNodeGUID2NodePtr();
    if (const NodeMatrix* p = getParentMatrix()) {
        m_seenParent = true;
        m_seenRevision = p->structureRevision();
    }
    ensureCurveProperties();
}

// Copies the plot with clones of all records, so that either node can be deleted alone. A source
// that is not a plot gives only its base part.
void NodeMatrixSubSetPlot::CopyContentFrom(const NodeBase* other)
{
    const auto* src = qobject_cast<const NodeMatrixSubSetPlot*>(other);
    if (!src) {
        NodeMatrixSubSet::CopyContentFrom(other);
        return;
    }
    // Open windows of the original store their drawn objects first.
    const_cast<NodeMatrixSubSetPlot*>(src)->askViewsToStore();
    NodeMatrixSubSet::CopyContentFrom(other);
    // Assigns just the PlotInterface part, so all plot settings come over in one step.
    static_cast<PlotInterface&>(*this) = static_cast<const PlotInterface&>(*src);

    clearProperties();
    // Only the values are cloned; the keys stay the same, which is why the GUID lists below are
    // copied rather than made new.
    for (auto it = src->m_properties.constBegin(); it != src->m_properties.constEnd(); ++it)
        m_properties.insert(it.key(), it.value()->clone());
    m_curveKeys = src->m_curveKeys;
    copyRecords(m_lineObjects, src->m_lineObjects);
    copyRecords(m_textObjects, src->m_textObjects);
    copyRecords(m_markObjects, src->m_markObjects);

    m_interiorGUIDs = src->m_interiorGUIDs;
    m_curveGUID1 = src->m_curveGUID1;
    m_curveGUID2 = src->m_curveGUID2;
    m_guids1 = src->m_guids1;
    m_guids2 = src->m_guids2;
    // The references still name the matrices of the source; RemapNodeGUIDs() redirects those that
    // were copied along.
    m_matrix1 = src->m_matrix1;
    m_matrix2 = src->m_matrix2;
    m_matrix1y = src->m_matrix1y;
    m_matrix2y = src->m_matrix2y;
    m_current = src->m_current;
    m_currentRows = src->m_currentRows;
    m_marked = src->m_marked;
    m_markedRows = src->m_markedRows;
    m_markKind = src->m_markKind;
    m_indexX = src->m_indexX;
    m_indexY = src->m_indexY;
    m_indexZ = src->m_indexZ;
    m_seenParent = false;
}

// Redirects the stored references after a copy. A GUID that is not in the map stays, so a
// reference to a matrix outside the copied part keeps pointing to the original.
void NodeMatrixSubSetPlot::RemapNodeGUIDs(const QHash<QString, QString>& oldToNew)
{
    NodeMatrixSubSet::RemapNodeGUIDs(oldToNew);
    for (MatrixRef* ref : {&m_matrix1, &m_matrix2, &m_matrix1y, &m_matrix2y, &m_current}) {
        const auto it = oldToNew.find(ref->guid);
        if (it != oldToNew.end()) {
            ref->guid = it.value();
            // The cached pointer is that of the old matrix; with it cleared, resolve() looks up
            // the new GUID in the tree.
            ref->node.clear();
        }
    }
}

} // namespace Interfaces
} // namespace KVB
