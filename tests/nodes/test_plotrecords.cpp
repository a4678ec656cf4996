/*
 * Checks that plot style records survive being written to XML and read back, being cloned, and
 * being fed damaged attributes. The records expose their fields through visitFields, so one
 * visitor can change them all and another can print them all, and the tests compare the printed
 * lists instead of naming fields. Records come from PropertyFactory::create by type name, saved
 * writes them into a Style element, reparsed turns that into text and back, and
 * PropertyFactory::load builds a new record. A damaged record of a known type must throw
 * FileFormatError, while an unknown type gives a null pointer.
 */
#include <QtTest>

#include <memory>

#include "nodes/io/FileFormatError.h"
#include "nodes/props/LegendProperty.h"
#include "nodes/props/LineProperty.h"
#include "nodes/props/PropertyBase.h"
#include "nodes/props/PropertyFactory.h"
#include "nodes/props/PropertyFields.h"
#include "nodes/props/SuperProperty.h"
#include "nodes/props/AreaProperty.h"
#include "nodes/props/BarProperty.h"

using namespace KVB::Interfaces;

namespace {

// Gives every field a value other than its default, chosen from the field's
// limits and a seed, so that a round trip that drops or swaps a field shows.
class Scrambler : public PropertyFields
{
public:
    explicit Scrambler(int seed) : m_seed(seed) {}
    void field(const QString&, int& v, int min, int max) override
    {
        // The seed moves the pick between max, max - 1 and max - 2, so neighbouring int fields
        // with equal limits get different values and a swap shows. With limits 0 and 1 a pick of
        // -1 falls below min, and the next line takes the other end of the range instead.
        const int candidate = max - (m_seed++ % 3);
        v = candidate >= min && candidate != v ? candidate : (v == min ? max : min);
    }
    void field(const QString&, bool& v) override { v = !v; }
    void field(const QString&, double& v, double min, double max) override
    {
        v = min + (max - min) * 0.375;
    }
    // The text holds a non-ASCII letter and characters that XML must escape, so a writer that
    // skips escaping breaks the reparse.
    void field(const QString& name, QString& v) override { v = name + QStringLiteral(" \u00e9<&>\"") + QString::number(m_seed++); }
    // Alpha runs from 40 to 139 and is never opaque, so a file format that drops alpha fails the
    // comparison.
    void field(const QString&, QColor& v) override { v = QColor(10 + m_seed % 200, 20, 30, 40 + m_seed % 100); ++m_seed; }
    void field(const QString&, QPointF& v) override
    {
        ++m_seed;
        // Most multiples of 0.1 have no exact binary form, so they come back equal only if the
        // file holds enough digits.
        v = QPointF(1.5 * m_seed, -0.1 * m_seed);
    }
    void field(const QString&, QVector<QPointF>& v) override { v = {QPointF(1, 2), QPointF(0.1, 1e-300), QPointF(-3, 4e10)}; }

private:
    int m_seed;
};

// Collects every field as text, in order, for comparisons.
class Dump : public PropertyFields
{
public:
    QStringList out;
    void field(const QString& n, int& v, int, int) override { out << n + "=" + QString::number(v); }
    void field(const QString& n, bool& v) override { out << n + "=" + (v ? "1" : "0"); }
    // Seventeen significant digits tell any two doubles apart, so a loss in the last bit shows up
    // in the text.
    void field(const QString& n, double& v, double, double) override { out << n + "=" + QString::number(v, 'g', 17); }
    void field(const QString& n, QString& v) override { out << n + "=" + v; }
    // An invalid colour gets its own word because name() would print it like opaque black.
    void field(const QString& n, QColor& v) override { out << n + "=" + (v.isValid() ? v.name(QColor::HexArgb) : "invalid"); }
    void field(const QString& n, QPointF& v) override { out << n + "=" + QString::number(v.x(), 'g', 17) + "," + QString::number(v.y(), 'g', 17); }
    void field(const QString& n, QVector<QPointF>& v) override
    {
        QStringList p;
        for (const QPointF& q : v)
            p << QString::number(q.x(), 'g', 17) + "," + QString::number(q.y(), 'g', 17);
        out << n + "=" + p.join(";");
    }
};

QStringList dump(PropertyBase* p)
{
    Dump d;
    p->visitFields(d);
    return d.out;
}

// Callers pass an empty document, so the Style element becomes its root. The returned element is a
// handle into doc.
QDomElement saved(QDomDocument& doc, const PropertyBase& p)
{
    QDomElement e = doc.createElement("Style");
    doc.appendChild(e);
    p.saveTo(doc, e);
    return e;
}

// Reparses the element from text, as a file would be read.
QDomElement reparsed(QDomDocument& doc, const QDomElement& e)
{
    QString text;
    QTextStream ts(&text);
    e.save(ts, 0);
    QDomDocument fresh;
    if (!fresh.setContent(text))
        return {};
    // The caller's document takes over the new tree, so the returned element belongs to doc.
    doc = fresh;
    return doc.documentElement();
}

} // namespace

class TestPlotRecords : public QObject
{
    Q_OBJECT
private slots:
    void everyRecordRoundTripsAndClones_data();
    void everyRecordRoundTripsAndClones();
    void hostileFieldValues_data();
    void hostileFieldValues();
    void unknownTypeIsSkipped();
    void outOfRangeValuesAreClampedOnSave();
    void legendPointersAreNeverCopied();
    void superPropertyKeepsOneRecordPerStyle();
    void colourListNeverEmpty();
};

void TestPlotRecords::everyRecordRoundTripsAndClones_data()
{
    QTest::addColumn<QString>("type");
    // Rows come from the factory's own list, so a newly registered type is tested without an edit
    // here.
    for (const QString& t : PropertyFactory::knownTypes())
        QTest::newRow(qPrintable(t)) << t;
}

void TestPlotRecords::everyRecordRoundTripsAndClones()
{
    QFETCH(QString, type);
    std::unique_ptr<PropertyBase> original(PropertyFactory::create(type));
    QVERIFY(original);
    QCOMPARE(original->typeKey(), type);
    const QStringList defaults = dump(original.get());
    Scrambler s(type.size());
    original->visitFields(s);
    const QStringList changed = dump(original.get());
    // A type without fields prints an empty list both times, which is no failure.
    if (!changed.isEmpty())
        QVERIFY(changed != defaults);

    QDomDocument doc;
    QDomElement e = reparsed(doc, saved(doc, *original));
    QVERIFY(!e.isNull());
    std::unique_ptr<PropertyBase> back(PropertyFactory::load(e));
    QVERIFY(back);
    QCOMPARE(back->typeKey(), type);
    QCOMPARE(dump(back.get()), changed);

    // A clone is equal and independent.
    std::unique_ptr<PropertyBase> copy(original->clone());
    QCOMPARE(copy->typeKey(), type);
    QCOMPARE(dump(copy.get()), changed);
    // Shifting the seed by 7 moves the int picks, since 7 % 3 is 1, and the flags flip back. If
    // the clone shared storage with the original, the original's dump would change too.
    Scrambler again(type.size() + 7);
    copy->visitFields(again);
    QCOMPARE(dump(original.get()), changed);
}

void TestPlotRecords::hostileFieldValues_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("value");
    QTest::newRow("int not a number") << "LineProperty" << "lineWidth" << "wide";
    QTest::newRow("int above limit") << "BarProperty" << "brushStyle" << "15";
    QTest::newRow("int below limit") << "LegendProperty" << "position" << "-1";
    QTest::newRow("int overflow") << "DotProperty" << "symbolSize" << "99999999999999999999";
    // QColor itself understands this name; the record reader must still refuse it.
    QTest::newRow("colour name") << "CanvasProperty" << "backgroundColor" << "red";
    QTest::newRow("colour garbage") << "CanvasProperty" << "borderColor" << "#GGGGGGGG";
    QTest::newRow("bool text") << "DotRootProperty" << "labelVisible" << "yes";
    // NaN compares false with both limits, so a check written as below min or above max would let
    // it through.
    QTest::newRow("double nan") << "LineRootProperty" << "xSpan" << "nan";
    QTest::newRow("double out of range") << "ScatterProperty_3D" << "pointSize" << "2";
    QTest::newRow("point one number") << "LineObjectProperty" << "point1" << "1";
    QTest::newRow("point not numbers") << "TextObjectProperty" << "anchor" << "a b";
    QTest::newRow("point list odd") << "MarkOneByOneProperty" << "points" << "1 2 3";
    QTest::newRow("font style") << "PlotTittleProperty" << "fontStyle" << "7";
    QTest::newRow("combined plot style") << "SuperProperty" << "style" << "5";
}

void TestPlotRecords::hostileFieldValues()
{
    QFETCH(QString, type);
    QFETCH(QString, attribute);
    QFETCH(QString, value);
    std::unique_ptr<PropertyBase> p(PropertyFactory::create(type));
    QDomDocument doc;
    QDomElement e = saved(doc, *p);
    // Guards the table: a misspelt attribute name would otherwise add an attribute that the reader
    // might not look at.
    QVERIFY2(e.hasAttribute(attribute), qPrintable(attribute));
    e.setAttribute(attribute, value);
    // If load returns instead of throwing, delete frees the record and the macro reports the
    // failure.
    QVERIFY_EXCEPTION_THROWN(delete PropertyFactory::load(e), FileFormatError);
}

void TestPlotRecords::unknownTypeIsSkipped()
{
    QDomDocument doc;
    QDomElement e = doc.createElement("Style");
    e.setAttribute("type", "FancyFutureProperty");
    e.setAttribute("lineWidth", "3");
    QVERIFY(!PropertyFactory::load(e));
    QVERIFY(!PropertyFactory::create(QString()));

    // A record of a known type missing attributes keeps its defaults.
    QDomElement bare = doc.createElement("Style");
    bare.setAttribute("type", "LineProperty");
    bare.setAttribute("lineWidth", "4");
    std::unique_ptr<PropertyBase> p(PropertyFactory::load(bare));
    auto* line = dynamic_cast<LineProperty*>(p.get());
    QVERIFY(line);
    QCOMPARE(line->lineWidth, 4);
    QCOMPARE(line->symbolSize, LineProperty().symbolSize);
}

void TestPlotRecords::outOfRangeValuesAreClampedOnSave()
{
    // Whatever a record holds in memory must read back: the file keeps the
    // nearest allowed value rather than one the reader refuses.
    BarProperty bar;
    bar.lineWidth = 5000;
    bar.brushStyle = -3;
    QDomDocument doc;
    std::unique_ptr<PropertyBase> back(PropertyFactory::load(saved(doc, bar)));
    auto* b = dynamic_cast<BarProperty*>(back.get());
    QVERIFY(b);
    QCOMPARE(b->lineWidth, 100);
    QCOMPARE(b->brushStyle, 0);
}

void TestPlotRecords::legendPointersAreNeverCopied()
{
    LegendProperty legend;
    legend.visible = false;
    legend.position = 3;
    // The addresses are only non-null markers and point at no real Qwt object, so cloning, saving
    // and destroying the record must not follow or free them.
    legend.legendItem = reinterpret_cast<QwtPlotLegendItem*>(&legend);
    legend.legendWidget = reinterpret_cast<QwtLegend*>(&legend);
    std::unique_ptr<PropertyBase> copy(legend.clone());
    auto* c = dynamic_cast<LegendProperty*>(copy.get());
    QVERIFY(c);
    QVERIFY(!c->legendItem);
    QVERIFY(!c->legendWidget);
    QCOMPARE(c->position, 3);
    QCOMPARE(c->visible, false);

    QDomDocument doc;
    std::unique_ptr<PropertyBase> back(PropertyFactory::load(saved(doc, legend)));
    auto* l = dynamic_cast<LegendProperty*>(back.get());
    QVERIFY(l && !l->legendItem && !l->legendWidget);
    QCOMPARE(l->position, 3);
}

void TestPlotRecords::superPropertyKeepsOneRecordPerStyle()
{
    SuperProperty s;
    QCOMPARE(s.style(), int(SuperProperty::Line));
    s.setStyle(4);
    s.setStyle(9); // ignored
    QCOMPARE(s.style(), 4);
    QVERIFY(dynamic_cast<LineProperty*>(s.getProperty(0)));
    QVERIFY(dynamic_cast<AreaProperty*>(s.getProperty(3)));
    QVERIFY(dynamic_cast<BarProperty*>(s.getProperty(4)));
    QVERIFY(!s.getProperty(5));
    // The current style is 4, the bar, yet the line record is changed as well: records of styles
    // not in use must keep their values through clone and save.
    s.lineProperty()->lineWidth = 7;
    s.barProperty()->barColor = QColor(1, 2, 3);

    std::unique_ptr<PropertyBase> copy(s.clone());
    auto* c = dynamic_cast<SuperProperty*>(copy.get());
    QVERIFY(c && c->lineProperty() != s.lineProperty());
    c->lineProperty()->lineWidth = 2;
    QCOMPARE(s.lineProperty()->lineWidth, 7);

    QDomDocument doc;
    QDomElement e = reparsed(doc, saved(doc, s));
    std::unique_ptr<PropertyBase> back(PropertyFactory::load(e));
    auto* b = dynamic_cast<SuperProperty*>(back.get());
    QVERIFY(b);
    QCOMPARE(b->style(), 4);
    QCOMPARE(b->lineProperty()->lineWidth, 7);
    QCOMPARE(b->barProperty()->barColor, QColor(1, 2, 3));
}

void TestPlotRecords::colourListNeverEmpty()
{
    PropertyBase p;
    const int n = p.getColorList().size();
    QVERIFY(n >= 5);
    QCOMPARE(p.colorAt(0), p.getColorList().first());
    QCOMPARE(p.colorAt(n), p.colorAt(0));
    // In C++ -1 % n is -1, so the wrap to the last colour needs more than a plain remainder.
    QCOMPARE(p.colorAt(-1), p.getColorList().last());
}

QTEST_GUILESS_MAIN(TestPlotRecords)
#include "test_plotrecords.moc"
