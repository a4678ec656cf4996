/*
 * Checks that pretreatment commands keep their parameters through XML, cloning, project files and
 * the default-parameter store, and that refused values change nothing. The comparisons rest mainly
 * on a command's serialised content: a snapshot is taken, an operation runs, and a second snapshot
 * must equal the first. Valid parameter sets come from the shared tweak table, while refused ones
 * are listed here, once as setter calls and once as edited XML attributes. The slots build their
 * own nodes, except that the last one edits the default records held by a process-wide store.
 */
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include "nodes/io/FileFormatError.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/ProjectFile.h"
#include "CommandTweaks.h"

using namespace KVB;
using namespace KVB::Interfaces;
namespace T = KVB::Interfaces::NodeType;
namespace P = KVB::CDataPretreat;

using namespace CommandTweaks;

namespace {

// Serialises a command's parameters into a throwaway document and returns the text. Comparing two
// such strings covers whatever the command writes, so a newly saved parameter is checked without a
// change here. A parameter that is never written stays invisible to these comparisons.
QString contentOf(NodeBase* n)
{
    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("Content"));
    doc.appendChild(e);
    n->Save2XML_Content(doc, e);
    return doc.toString();
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in declaration order. A
// failed check returns from the current slot only, so later slots still run.
class TestPretreatCommandsIO : public QObject
{
    Q_OBJECT

private slots:
    // Parameters survive a project file and a clone, class and all.
    void parametersRoundTrip()
    {
        NodeProject project;
        QStringList contents;
        for (const auto& t : tweaks()) {
            NodeBase* n = NodeFactrory::CreateNode(t.first);
            QVERIFY(n);
            // Taken before the tweak is applied, because the check at the end of the loop needs
            // the untouched state to show that the tweak really changed something.
            const QString defaults = contentOf(n);
            QVERIFY2(t.second(n), qPrintable(QString::number(t.first, 16)));
            // Snapshots are appended in the same order as the nodes are pushed, so contents.at(i)
            // belongs to child i. The comparison after reading the file depends on this pairing.
            contents << contentOf(n);
            project.PushBackChildNode(n);

            std::unique_ptr<NodeBase> copy(n->Clone());
            // Comparing the class names catches a Clone that returns a base class object whose
            // written content happens to match.
            QCOMPARE(copy->metaObject()->className(), n->metaObject()->className());
            QCOMPARE(contentOf(copy.get()), contents.last());
            // Any parameter a method has differs from its default here.
            if (!withoutParameters(t.first))
                QVERIFY2(contents.last() != defaults, qPrintable(QString::number(t.first, 16)));
        }
        // The directory and the saved file are removed when this object goes out of scope, so it
        // has to outlive the read below.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("commands.lmx"));
        QVERIFY(ProjectFile::save(&project, path).ok());
        ProjectFile::Result r;
        std::unique_ptr<NodeProject> read = ProjectFile::read(path, &r);
        QVERIFY2(read, qPrintable(r.message));
        QCOMPARE(read->GetChildren().size(), contents.size());
        for (int i = 0; i < contents.size(); ++i) {
            NodeBase* n = read->GetChildren().at(i);
            // Type and name are compared separately from the content string, so two commands with
            // the same attributes cannot pass for one another.
            QCOMPARE(n->GetNodeType(), project.GetChildren().at(i)->GetNodeType());
            QCOMPARE(n->GetName(), project.GetChildren().at(i)->GetName());
            QCOMPARE(contentOf(n), contents.at(i));
        }
        // The airPLS lambda and noise level are real numbers, not truncated.
        auto* air = as<NodeCommandPretreatBaseLineRemoveAirPLS>(read->GetChildren().at(10));
        // Position 10 is where airPLS stands in the tweak table, as children keep that order. An
        // entry inserted before it shifts the index and this lookup must follow.
        QVERIFY(air);
        // 10000000.5 needs double precision: at this size neighbouring float values are 1 apart,
        // so a float would lose the .5, as would text cut to six significant digits. The fuzzy
        // comparison of doubles still sees the loss, since 0.5 in ten million is far above its
        // tolerance of about 1e-12.
        QCOMPARE(air->getLambda(), 10000000.5);
        QCOMPARE(air->getNoise(), 0.025);
    }

    // Values a method cannot take are refused and leave the command as it was.
    void setParmRefusesOutOfRange()
    {
        // A list of pairs rather than a map, because a type may occur more than once; COW has four
        // cases. The callbacks return the setter's own result, and the loop below expects false.
        const QList<QPair<int, Tweak>> bad{
            {T::CommandPretreatSmoothingMoveAverage, [](NodeBase* n) { return as<NodeCommandPretreatSmoothingMoveAverage>(n)->setParm(-1, 3); }},
            {T::CommandPretreatSmoothingGaussiaFilter, [](NodeBase* n) { return as<NodeCommandPretreatSmoothingGaussiaFilter>(n)->setParm(3, 3, 0.0); }},
            {T::CommandPretreatSmoothingSG, [](NodeBase* n) { return as<NodeCommandPretreatSmoothingSG>(n)->setParm(2, 2, 4); }},
            {T::CommandPretreatSmoothingPLS, [](NodeBase* n) { return as<NodeCommandPretreatSmoothingPLS>(n)->setParm(-5.0, 2); }},
            {T::CommandPretreatDerivativeGap, [](NodeBase* n) { return as<NodeCommandPretreatDerivativeGap>(n)->setParm(5, 5); }},
            {T::CommandPretreatDerivativeSG, [](NodeBase* n) { return as<NodeCommandPretreatDerivativeSG>(n)->setParm(7, 7, 2, 3); }},
            {T::CommandPretreatBaseLineRemoveAirPLS, [](NodeBase* n) {
                 return as<NodeCommandPretreatBaseLineRemoveAirPLS>(n)->setParm(100.0, 0.5, 0.1, 2, 0.0, 10); }},
            {T::CommandPretreatBaseLineRemoveAirPLS, [](NodeBase* n) {
                 return as<NodeCommandPretreatBaseLineRemoveAirPLS>(n)->setParm(100.0, 0.1, 0.1, 2, 1.5, 10); }},
            {T::CommandPretreatReduceAverage, [](NodeBase* n) {
                 return as<NodeCommandPretreatReduceAverage>(n)->setParm(NodeCommandPretreatReduceAverage::Sample, 1); }},
            {T::CommandPretreatInterpolate, [](NodeBase* n) {
                 // Here 2000 comes before 1000, so the range runs backwards; the next case has the
                 // ends in order but a zero interval between them.
                 return as<NodeCommandPretreatInterpolate>(n)->setParm(QString(), 2000.0, 1.0, 1000.0); }},
            {T::CommandPretreatInterpolate, [](NodeBase* n) {
                 return as<NodeCommandPretreatInterpolate>(n)->setParm(QString(), 1000.0, 0.0, 2000.0); }},
            {T::CommandPretreatAlimentCOW, [](NodeBase* n) { return as<NodeCommandPretreatAlimentCOW>(n)->setParm(0, 4, 1, {0, 1, 0, 0, 0}); }},
            {T::CommandPretreatAlimentCOW, [](NodeBase* n) { return as<NodeCommandPretreatAlimentCOW>(n)->setParm(0, 20, 6, {0, 1, 0, 0, 0}); }},
            {T::CommandPretreatAlimentCOW, [](NodeBase* n) { return as<NodeCommandPretreatAlimentCOW>(n)->setParm(0, 20, 1, {0, 5, 0, 0, 0}); }},
            {T::CommandPretreatAlimentCOW, [](NodeBase* n) {
                 // 4000000000 fits an unsigned 32-bit value but exceeds the signed maximum of
                 // 2147483647, so it would turn negative if narrowed to int.
                 return as<NodeCommandPretreatAlimentCOW>(n)->setParm(0, 20, 1, {0, 1, 0, 0, 4000000000u}); }},
            {T::CommandPretreatNormalizePeakNorm, [](NodeBase* n) { return as<NodeCommandPretreatNormalizePeakNorm>(n)->setParm(-1); }},
            // A member of the normalisation group keeps its own method.
            {T::CommandPretreatNormalizeAreaNorm, [](NodeBase* n) {
                 return as<NodeCommandPretreatNormalizeAreaNorm>(n)->setParm(P::NormalizeRange, 0); }},
            {T::CommandPretreatCenterScale, [](NodeBase* n) {
                 return as<NodeCommandPretreatCenterScale>(n)->setParm(P::CenterMethod(3), P::ScaleNone); }},
            {T::CommandPretreatNoise, [](NodeBase* n) { return as<NodeCommandPretreatNoise>(n)->setParm(-0.1, 0.0); }},
            {T::CommandPretreatOSC, [](NodeBase* n) { return as<NodeCommandPretreatOSC>(n)->setParm(0); }},
        };
        for (const auto& b : bad) {
            // A fresh node per case keeps one case from affecting the next, and makes the snapshot
            // below the default state.
            std::unique_ptr<NodeBase> n(NodeFactrory::CreateNode(b.first));
            const QString before = contentOf(n.get());
            QVERIFY2(!b.second(n.get()), qPrintable(QString::number(b.first, 16)));
            // Returning false is not enough: a setter that stores its first arguments before
            // checking a later one would fail here.
            QCOMPARE(contentOf(n.get()), before);
        }
    }

    // A file whose parameters break the same rules raises FileFormatError
    // and leaves the command as it was.
    void hostileContentIsRejected_data()
    {
        // Rows must stream their values in this column order and with these types, as the test
        // fetches them by column name.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        QTest::newRow("SG order above the window") << T::CommandPretreatSmoothingSG << "PolyOrder" << "14";
        QTest::newRow("negative window") << T::CommandPretreatSmoothingMedianFilter << "LeftWnd" << "-3";
        QTest::newRow("window not a number") << T::CommandPretreatSmoothingMoveAverage << "RightWnd" << "7x";
        QTest::newRow("COW reference below 0") << T::CommandPretreatAlimentCOW << "StandardIndex" << "-1";
        QTest::newRow("COW power 9") << T::CommandPretreatAlimentCOW << "Options" << "0 9 0 0 0";
        QTest::newRow("COW negative option") << T::CommandPretreatAlimentCOW << "Options" << "0 -1";
        // Builds 500 entries that are valid numbers one by one, so the length of the list is what
        // has to be refused.
        QTest::newRow("COW endless options") << T::CommandPretreatAlimentCOW << "Options" << QString("1 ").repeated(500);
        QTest::newRow("airPLS noise above 1") << T::CommandPretreatBaseLineRemoveAirPLS << "Noise" << "1.5";
        QTest::newRow("airPLS lambda NaN") << T::CommandPretreatBaseLineRemoveAirPLS << "Lambda" << "nan";
        QTest::newRow("peak index below 0") << T::CommandPretreatNormalizePeakNorm << "PeakIndex" << "-2";
        // The value is a well-formed number; it is refused because this command is tied to its own
        // method.
        QTest::newRow("area command holding another method") << T::CommandPretreatNormalizeAreaNorm << "Method" << "5";
        QTest::newRow("unknown direction") << T::CommandPretreatReduceAverage << "Type" << "2";
        QTest::newRow("zero interval") << T::CommandPretreatInterpolate << "xNewInterval" << "0";
        QTest::newRow("unknown scaling") << T::CommandPretreatCenterScale << "Scale" << "7";
        QTest::newRow("unknown quantile method") << T::CommandPretreatQuantileNorm << "Method" << "0";
        QTest::newRow("infinite exponent") << T::CommandPretreatCalculatePow << "Exponent" << "inf";
        QTest::newRow("derivative order 5") << T::CommandPretreatDerivativeGapSeg << "Order" << "5";
    }
    void hostileContentIsRejected()
    {
        QFETCH(int, type);
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        std::unique_ptr<NodeBase> n(NodeFactrory::CreateNode(type));
        QVERIFY(n);
        const QString before = contentOf(n.get());
        QDomDocument doc;
        QDomElement e = doc.createElement(QStringLiteral("Content"));
        doc.appendChild(e);
        // The node writes its own valid content first and a single attribute is then replaced, so
        // an exception can be traced to that attribute.
        n->Save2XML_Content(doc, e);
        // setAttribute would quietly add a misspelled name as a new attribute, so the name must
        // already exist for the row to test anything.
        QVERIFY2(e.hasAttribute(attribute), qPrintable(attribute));
        e.setAttribute(attribute, value);
        QVERIFY_EXCEPTION_THROWN(n->ReadFromXML_Content(e), FileFormatError);
        QCOMPARE(contentOf(n.get()), before);
    }

    // The COW option list is kept apart from the declared numbers: a file
    // whose list is sound but whose numbers are refused takes neither, and a
    // list refused by setParms leaves the numbers as they were.
    void cowOptionsFollowTheNumbers()
    {
        NodeCommandPretreatAlimentCOW cow;
        QVERIFY(cow.setParm(3, 30, 2, {0, 2, 0, 0, 0}));
        const QString before = contentOf(&cow);
        QDomDocument doc;
        QDomElement e = doc.createElement(QStringLiteral("Content"));
        doc.appendChild(e);
        cow.Save2XML_Content(doc, e);
        // This list is acceptable by itself, while the segment length of 4 set next is not. If the
        // reader stored the options before checking the numbers, the snapshot would show 0 4 0
        // instead of 0 2 0 0 0.
        e.setAttribute(QStringLiteral("Options"), QStringLiteral("0 4 0"));
        e.setAttribute(QStringLiteral("Seg"), QStringLiteral("4"));
        QVERIFY_EXCEPTION_THROWN(cow.ReadFromXML_Content(e), FileFormatError);
        QCOMPARE(contentOf(&cow), before);

        // A separate copy, so the edits reach the command only through setParms. Now the roles are
        // swapped: 40 is acceptable and the option 7 is not.
        NodeCommandPretreatAlimentCOW::Parms p = cow.parms();
        p.segmentLength = 40;
        p.options = {0, 7};
        QVERIFY(!cow.setParms(p));
        QCOMPARE(contentOf(&cow), before);
        p.options = {0, 4, 0};
        // The same 40 is accepted once the list is replaced, which shows that the list alone
        // caused the refusal above.
        QVERIFY(cow.setParms(p));
        QCOMPARE(cow.getSeg(), 40);
        // The list keeps its given length of three and is not padded to the five entries it had
        // before. The cast gives both sides of the comparison the same type.
        QCOMPARE(cow.getOptions().n_elem, arma::uword(3));
    }

    // Every method with parameters has a default record; the records travel
    // through the default-parameter file with real-valued fields intact.
    void defaultRecords()
    {
        // The store is shared by the whole process and this slot leaves its records changed. A
        // slot added after it would find lambda 1234.75 there, not the library's default.
        NodeDefultValue* store = NodeDefultValue::Instance();
        const QStringList keys = NodeDefultValue::registeredKeys();
        for (const auto& t : tweaks()) {
            std::unique_ptr<NodeBase> n(NodeFactrory::CreateNode(t.first));
            if (withoutParameters(t.first))
                continue;
            bool found = false;
            for (const QString& key : keys) {
                NodeBase* d = key.startsWith(QLatin1String("CommandPretreat_")) ? store->getDefaultNode(key) : nullptr;
                if (d && d->GetNodeType() == t.first) {
                    found = true;
                    // Must run before the records are edited below, since it expects them to equal
                    // a newly created command.
                    QCOMPARE(contentOf(d), contentOf(n.get()));   // the library's defaults
                }
            }
            QVERIFY2(found, qPrintable(QString::number(t.first, 16)));
        }
        auto* air = NodeCommandPretreatBaseLineRemoveAirPLS::defaultRecord();
        QVERIFY(air);
        QVERIFY(air->setParm(1234.75, 0.1, 0.05, 2, 0.004, 20));
        auto* cow = NodeCommandPretreatAlimentCOW::defaultRecord();
        QVERIFY(cow->setParm(7, 30, 2, {0, 2, 0, 0, 0}));
        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("DefaultParameterProject"));
        doc.appendChild(root);
        store->Save2XML(doc, root);
        // Overwrites the saved values, so that a read which did nothing would leave 100.0 in place
        // and fail the checks below.
        QVERIFY(air->setParm(100.0, 0.1, 0.05, 2, 0.001, 15));
        QVERIFY(cow->setParm(0, 20, 1, {0, 1, 0, 0, 0}));
        QString error;
        QVERIFY2(store->ReadFromXML(root, &error), qPrintable(error));
        // Both records are fetched again, so the checks do not depend on the read keeping the same
        // node objects.
        air = NodeCommandPretreatBaseLineRemoveAirPLS::defaultRecord();
        QCOMPARE(air->getLambda(), 1234.75);
        QCOMPARE(air->getNoise(), 0.004);
        cow = NodeCommandPretreatAlimentCOW::defaultRecord();
        QCOMPARE(cow->getStandardIndex(), 7);
        QCOMPARE(cow->getSeg(), 30);
    }
};

// Runs with a core application only, so the tests need no display and must not create widgets.
QTEST_GUILESS_MAIN(TestPretreatCommandsIO)
#include "test_pretreat_commands_io.moc"
