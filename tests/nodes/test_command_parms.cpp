// The declared-parameter mechanism of the commands, over every registered
// node type that declares parameters: values outside a field's range are
// refused by the setter and by the reader, every field at each of its
// bounds survives the content XML and Clone, and a default record's values
// are copied to a new command.

#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

#include "nodes/commands/NodeCommand.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/io/FileFormatError.h"
#include "CanonicalXml.h"

using namespace KVB::Interfaces;

// QVERIFY2 with a message built of byte arrays.
#define CHECK(cond, message) QVERIFY2(cond, QByteArray(message).constData())

namespace {

std::unique_ptr<NodeCommand> make(int type)
{
    std::unique_ptr<NodeBase> node(NodeFactrory::CreateNode(type));
    if (!qobject_cast<NodeCommand*>(node.get()))
        return nullptr;
    return std::unique_ptr<NodeCommand>(qobject_cast<NodeCommand*>(node.release()));
}

// The content of n as an element of doc.
QDomElement contentOf(NodeCommand* n, QDomDocument& doc)
{
    QDomElement e = doc.createElement(QStringLiteral("Content"));
    doc.appendChild(e);
    n->Save2XML_Content(doc, e);
    return e;
}

QString canonicalContent(NodeCommand* n)
{
    QDomDocument doc;
    QString out;
    CanonicalXml::canonical(contentOf(n, doc), out, 0);
    return out;
}

// The element that holds the values of table in content.
QDomElement holder(QDomElement& content, const QString& key)
{
    if (content.hasAttribute(key))
        return content;
    for (QDomElement c = content.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        if (c.hasAttribute(key))
            return c;
    return QDomElement();
}

// Every registered type whose nodes declare parameters.
QList<int> declaringTypes()
{
    QList<int> types;
    for (int type : NodeFactrory::knownTypes()) {
        std::unique_ptr<NodeCommand> n = make(type);
        if (n && n->parmTable())
            types << type;
    }
    return types;
}

} // namespace

class TestCommandParms : public QObject
{
    Q_OBJECT

private slots:
    void declarations();
    void refusedOutsideRange();
    void boundsRoundTrip();
    void defaultRecordCopy();
};

// Each declaration is sound: its keys are distinct, its defaults lie in
// range and a new command holds them.
void TestCommandParms::declarations()
{
    const QList<int> types = declaringTypes();
    QVERIFY(!types.isEmpty());
    for (int type : types) {
        std::unique_ptr<NodeCommand> n = make(type);
        const ParmTable& t = *n->parmTable();
        const QByteArray what = QByteArray(n->metaObject()->className());
        QSet<QString> keys;
        for (const ParmField& f : t.fields()) {
            CHECK(!keys.contains(f.key), what + " " + f.key.toUtf8());
            keys.insert(f.key);
            if (f.kind == ParmField::Text)
                continue;
            CHECK(f.min <= f.max, what + " " + f.key.toUtf8());
            CHECK(f.accepts(f.def), what + " " + f.key.toUtf8());
            QCOMPARE(n->parmValue(f.key), f.def);
        }
        CHECK(n->setParmValue(QStringLiteral("NoSuchParameter"), 1).size() > 0, what);
    }
}

void TestCommandParms::refusedOutsideRange()
{
    for (int type : declaringTypes()) {
        std::unique_ptr<NodeCommand> n = make(type);
        const QByteArray what = QByteArray(n->metaObject()->className());
        const QString before = canonicalContent(n.get());
        for (const ParmField& f : n->parmTable()->fields()) {
            if (f.kind == ParmField::Text)
                continue;
            const QByteArray which = what + " " + f.key.toUtf8();
            QList<double> bad{f.min - 1, f.max + 1, std::nan(""), HUGE_VAL};
            if (f.kind != ParmField::Double && f.min + 0.5 <= f.max)
                bad << f.min + 0.5;
            for (double v : bad) {
                CHECK(!n->setParmValue(f.key, v).isEmpty(), which);
                QCOMPARE(canonicalContent(n.get()), before);

                // The reader refuses the same value and keeps what it had.
                std::unique_ptr<NodeCommand> src = make(type);
                QDomDocument doc;
                QDomElement content = contentOf(src.get(), doc);
                QDomElement e = holder(content, f.key);
                CHECK(!e.isNull(), which);
                e.setAttribute(f.key, std::isfinite(v) ? QString::number(v, 'g', 17) : QStringLiteral("inf"));
                std::unique_ptr<NodeCommand> dst = make(type);
                bool refused = false;
                try {
                    dst->ReadFromXML_Content(content);
                } catch (const FileFormatError&) {
                    refused = true;
                }
                CHECK(refused, which);
                QCOMPARE(canonicalContent(dst.get()), before);
            }
        }
    }
}

// Each field at each bound, alone: accepted (unless the class's check
// across fields refuses the combination), then the same after a save and
// read of the content and after Clone. A real-valued field open on one side
// (any finite number) is tried there at the largest finite number.
void TestCommandParms::boundsRoundTrip()
{
    int tried = 0;
    for (int type : declaringTypes()) {
        const QByteArray what = QByteArray(make(type)->metaObject()->className());
        for (const ParmField& f : make(type)->parmTable()->fields()) {
            if (f.kind == ParmField::Text)
                continue;
            for (double side : {f.min, f.max}) {
                // A side left open (infinite) is tried at the largest finite number.
                const double bound = std::isfinite(side) ? side : std::copysign(std::numeric_limits<double>::max(), side);
                const QByteArray which = what + " " + f.key.toUtf8() + " " + QByteArray::number(bound);
                std::unique_ptr<NodeCommand> n = make(type);
                const QString why = n->setParmValue(f.key, bound);
                if (!why.isEmpty()) {
                    CHECK(n->parmTable()->hasCrossCheck(), which + ": " + why.toUtf8());
                    continue;
                }
                ++tried;
                QCOMPARE(n->parmValue(f.key), bound);

                QDomDocument doc;
                QDomElement content = contentOf(n.get(), doc);
                std::unique_ptr<NodeCommand> read = make(type);
                read->ReadFromXML_Content(content);
                for (const ParmField& g : n->parmTable()->fields())
                    if (g.kind == ParmField::Text)
                        QCOMPARE(read->parmText(g.key), n->parmText(g.key));
                    else
                        CHECK(read->parmValue(g.key) == n->parmValue(g.key), which + " " + g.key.toUtf8());
                QCOMPARE(canonicalContent(read.get()), canonicalContent(n.get()));

                std::unique_ptr<NodeBase> copy(n->Clone());
                auto* c = qobject_cast<NodeCommand*>(copy.get());
                CHECK(c, which);
                QCOMPARE(c->metaObject(), n->metaObject());
                QCOMPARE(c->parmValue(f.key), bound);
                QCOMPARE(canonicalContent(c), canonicalContent(n.get()));
            }
        }
    }
    QVERIFY(tried > 0);
}

// A default record's values go to a new command of its class, and only of its class.
void TestCommandParms::defaultRecordCopy()
{
    const QList<int> types = declaringTypes();
    for (int type : types) {
        std::unique_ptr<NodeCommand> record = make(type);
        const QByteArray what = QByteArray(record->metaObject()->className());
        for (const ParmField& f : record->parmTable()->fields())
            if (f.kind != ParmField::Text)
                record->setParmValue(f.key, f.max); // may be refused by a cross check: keeps the default
        std::unique_ptr<NodeCommand> fresh = make(type);
        CHECK(fresh->copyParmsFrom(record.get()), what);
        QCOMPARE(canonicalContent(fresh.get()), canonicalContent(record.get()));
        CHECK(!fresh->copyParmsFrom(fresh.get()), what);
        for (int other : types) {
            if (other == type)
                continue;
            std::unique_ptr<NodeCommand> stranger = make(other);
            if (stranger->metaObject() == record->metaObject())
                continue;
            const QString before = canonicalContent(stranger.get());
            CHECK(!stranger->copyParmsFrom(record.get()), what);
            QCOMPARE(canonicalContent(stranger.get()), before);
        }
    }
}

QTEST_GUILESS_MAIN(TestCommandParms)
#include "test_command_parms.moc"
