// Preference store and default-value store: registry, persistence, bad files.
#include <QtTest>

#include <memory>

#include "nodes/io/FileFormatError.h"
#include "nodes/core/NodeBase.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/settings/nodePreferenceValue.h"

using namespace KVB::Interfaces;

namespace {

// A method's default record as a node: two numbers and a text, set together.
constexpr int kTestMethodType = 0x7f300;
// Differs from kTestMethodType so that a test can give an entry a type that is registered, yet
// belongs to another key.
constexpr int kOtherMethodType = 0x7f400;

// Stands in for a method's defaults. The two content methods must agree on the attribute names
// Window, Threshold and Label, and reading either sets all three members or, when it throws, none.
class TestMethodDefaults : public NodeBase
{
    Q_OBJECT
public:
    TestMethodDefaults() : NodeBase(QStringLiteral("Test Method")) {}
    int GetNodeType() const override { return kTestMethodType; }

    // Takes values unchecked; the range of the window is enforced on reading. A test that saves
    // and reads back must therefore stay within 1 to 1001.
    void setDefaultPara(int window, double threshold, const QString& label)
    {
        m_window = window;
        m_threshold = threshold;
        m_label = label;
    }
    int window() const { return m_window; }
    double threshold() const { return m_threshold; }
    QString label() const { return m_label; }

    void Save2XML_Content(QDomDocument&, QDomElement& c) override
    {
        c.setAttribute(QStringLiteral("Window"), m_window);
        // 17 significant digits identify a double exactly. The sum 0.1 + 0.2 is written as
        // 0.30000000000000004, where the default of 6 digits would give 0.3.
        c.setAttribute(QStringLiteral("Threshold"), QString::number(m_threshold, 'g', 17));
        c.setAttribute(QStringLiteral("Label"), m_label);
    }
    void ReadFromXML_Content(QDomElement& c) override
    {
        // The bounds decide which test rows are good: 21 lies inside them, 100000 does not. The
        // result goes to a local because the threshold may still be refused.
        const int window = NodeContentIO::readInt(c, QStringLiteral("Window"), m_window, 1, 1001);
        bool ok = false;
        const double threshold = c.attribute(QStringLiteral("Threshold")).toDouble(&ok);
        if (!ok)
            throw FileFormatError(QStringLiteral("bad threshold"));
        // Assignment starts only when both numbers have been read. Moving it above the throw would
        // leave a new window beside an old threshold after a bad file.
        m_window = window;
        m_threshold = threshold;
        // Unlike the threshold, a missing label is no error and reads as an empty string.
        m_label = c.attribute(QStringLiteral("Label"));
    }

private:
    int m_window = 5;
    double m_threshold = 0.5;
    QString m_label = QStringLiteral("default");
};

// Has no content of its own, so what the tests save and restore through it is the note kept by
// NodeBase.
class OtherMethodDefaults : public NodeBase
{
    Q_OBJECT
public:
    OtherMethodDefaults() : NodeBase(QStringLiteral("Other")) {}
    int GetNodeType() const override { return kOtherMethodType; }
};

// Hands back the root through the pointer as well. QDom objects are references into one shared
// tree, so later edits through that root show up in the returned document.
QDomDocument newDocument(QDomElement* root)
{
    QDomDocument doc(QStringLiteral("DefaultParameterProject"));
    *root = doc.createElement(QStringLiteral("DefaultParameterProject"));
    doc.appendChild(*root);
    return doc;
}

// The document through its text and back, as a file would carry it.
QDomElement reparsed(const QDomDocument& doc, QDomDocument* holder)
{
    // Going through text puts escaping and parsing under test too. The caller supplies the holder
    // because the returned element only refers into its tree, so the holder must outlive the
    // element. Text that does not parse gives a null element.
    const QByteArray text = doc.toByteArray(2);
    if (!holder->setContent(text))
        return {};
    return holder->documentElement();
}

// Gives the basic set a known state, always with the user name "user", project protection on and
// the password "secret". Language must be 0 or 1 and cores at least 1, or the setter refuses them.
void setBasic(int language, quint16 cores, bool xres, const QString& save, const QString& open)
{
    preference_basicSet* b = nodePreferenceValue::Instance()->getBasicSet();
    // A failing QVERIFY returns from this helper only: the failure is recorded, but the calling
    // test goes on.
    QVERIFY(b->setDefaultPara(language, cores, xres, save, open, QStringLiteral("user"), true));
    b->setPassword(QStringLiteral("secret"));
}

// Yields the stored node itself, not a copy, so values set through the pointer are what the store
// saves next. The key must have been registered first, as initTestCase does.
TestMethodDefaults* testEntry()
{
    return NodeDefultValue::Instance()->getDefault<TestMethodDefaults>(QStringLiteral("TestMethod"));
}

} // namespace

// Qt Test runs the slots in the order declared, initTestCase first, and a slot ending in _data
// feeds rows to its namesake. The tests share the two singletons, so each one sets the values it
// relies on instead of expecting defaults.
class TestSingletons : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void preferencesRoundTrip();
    void preferenceSettersRefuseBadValues();
    void passwordIsSaltedHash();
    void badPasswordHashesChangeNothing_data();
    void badPasswordHashesChangeNothing();
    void badPreferenceFilesChangeNothing_data();
    void badPreferenceFilesChangeNothing();
    void defaultEntriesAreNeverMissing();
    void defaultsRoundTrip();
    void badDefaultFilesChangeNothing_data();
    void badDefaultFilesChangeNothing();
    void filesOfTheOtherKindChangeNothing();
};

void TestSingletons::initTestCase()
{
    // The factories and the keys have to be known before any test asks the store for an entry. The
    // cast makes each lambda return NodeBase* and not the derived pointer type.
    NodeFactrory::registerType(kTestMethodType, [] { return static_cast<NodeBase*>(new TestMethodDefaults()); });
    NodeFactrory::registerType(kOtherMethodType, [] { return static_cast<NodeBase*>(new OtherMethodDefaults()); });
    NodeDefultValue::registerEntry(QStringLiteral("TestMethod"), kTestMethodType);
    NodeDefultValue::registerEntry(QStringLiteral("OtherMethod"), kOtherMethodType);
}

void TestSingletons::preferencesRoundTrip()
{
    nodePreferenceValue* prefs = nodePreferenceValue::Instance();
    QCOMPARE(nodePreferenceValue::Instance(), prefs);
    // The open path holds characters that XML must escape, so an error in writing or parsing them
    // changes the compared string.
    setBasic(1, 6, true, QStringLiteral("/data/save"), QStringLiteral("/data/open <&> \"x\""));
    prefs->getReportSet()->setDefaultPara(QStringLiteral("Ann"), QStringLiteral("Lab"), QStringLiteral("r.pdf"),
                                          QStringLiteral("QC"), QStringLiteral("line1\nline2"));
    // The values differ from one another, so two fields swapped on saving or reading would show in
    // the comparisons below.
    prefs->getDatabaseSet()->setDefaultPara(QStringLiteral("rec"), QStringLiteral("ru"), QStringLiteral("co"),
                                            QStringLiteral("2026-01-02 03:04"), QStringLiteral("good"),
                                            QStringLiteral("NIR"), QStringLiteral("inst"), QStringLiteral("model"),
                                            QStringLiteral("wheat"), QStringLiteral("25 C"), QStringLiteral("spc"),
                                            QStringLiteral("n1"), QStringLiteral("n2"));
    QDomElement root;
    QDomDocument doc = newDocument(&root);
    prefs->Save2XML(doc, root);
    QVERIFY(!doc.toString().contains(QStringLiteral("secret")));   // the password never in clear

    // Change everything, then read the file back.
    setBasic(0, 1, false, QString(), QString());
    prefs->getReportSet()->setDefaultPara({}, {}, {}, {}, {});
    prefs->getDatabaseSet()->setDefaultPara({}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
    prefs->getBasicSet()->setSavePath(QStringLiteral("/elsewhere"));
    // With another password live, the later checks prove that the hash and salt came from the
    // file: "secret" must match again and "other" must not.
    prefs->getBasicSet()->setPassword(QStringLiteral("other"));

    QDomDocument holder;
    QString error;
    QVERIFY2(prefs->ReadFromXML(reparsed(doc, &holder), &error), qPrintable(error));
    const preference_basicSet* b = prefs->getBasicSet();
    QCOMPARE(b->getLanguage(), 1);
    QCOMPARE(b->getCoreNum(), quint16(6));
    QVERIFY(b->getCalculateXResidual());
    QCOMPARE(b->getSavePath(), QStringLiteral("/data/save"));
    QCOMPARE(b->getOpenPath(), QStringLiteral("/data/open <&> \"x\""));
    QCOMPARE(b->getUserName(), QStringLiteral("user"));
    QVERIFY(b->checkPassword(QStringLiteral("secret")));
    QVERIFY(!b->checkPassword(QStringLiteral("other")));
    QVERIFY(b->isProjectProtected());
    const preference_reportSet* r = prefs->getReportSet();
    QCOMPARE(r->getUser(), QStringLiteral("Ann"));
    QCOMPARE(r->getFileName(), QStringLiteral("r.pdf"));
    QCOMPARE(r->getRemark(), QStringLiteral("line1\nline2"));
    const preference_database* d = prefs->getDatabaseSet();
    QCOMPARE(d->getRecordName(), QStringLiteral("rec"));
    QCOMPARE(d->getRecordDateTime(), QStringLiteral("2026-01-02 03:04"));
    QCOMPARE(d->getExperimentCondition(), QStringLiteral("25 C"));
    QCOMPARE(d->getNote2(), QStringLiteral("n2"));
}

void TestSingletons::preferenceSettersRefuseBadValues()
{
    setBasic(0, 2, false, QStringLiteral("/s"), QStringLiteral("/o"));
    preference_basicSet* b = nodePreferenceValue::Instance()->getBasicSet();
    // Each refused call has one bad value: here language 2 with a valid core count, next zero
    // cores with a valid language. The other arguments differ from the stored ones, so a setter
    // that stored before checking would be caught.
    QVERIFY(!b->setDefaultPara(2, 4, true, QStringLiteral("/x"), QStringLiteral("/y"), {}, false));
    QVERIFY(!b->setDefaultPara(1, 0, true, QStringLiteral("/x"), QStringLiteral("/y"), {}, false));
    QCOMPARE(b->getLanguage(), 0);
    QCOMPARE(b->getCoreNum(), quint16(2));
    QCOMPARE(b->getSavePath(), QStringLiteral("/s"));
    b->setOpenPath(QStringLiteral("/new/open"));
    // Fetches the set afresh to show that the single setter changed the shared object.
    QCOMPARE(nodePreferenceValue::Instance()->getBasicSet()->getOpenPath(), QStringLiteral("/new/open"));
}

void TestSingletons::passwordIsSaltedHash()
{
    // Local objects keep the singleton's password out of this test.
    preference_basicSet a;
    preference_basicSet b;
    QVERIFY(!a.hasPassword());
    // With no password set, even an empty one must fail, so "none set" is not the same as "empty
    // matches".
    QVERIFY(!a.checkPassword(QString()));
    a.setPassword(QStringLiteral("pässword"));
    b.setPassword(QStringLiteral("pässword"));
    QVERIFY(a.checkPassword(QStringLiteral("pässword")));
    QVERIFY(!a.checkPassword(QStringLiteral("Pässword")));
    // Lengths are in characters. The bad salt rows below build on this: "00ff" has 4 instead of
    // 32, while the upper-case row has the full 32 and fails for its case alone.
    QCOMPARE(a.getPasswordSalt().size(), 32);
    QCOMPARE(a.getPasswordHash().size(), 64);
    // A fresh salt per password: the same password hashes differently.
    QVERIFY(a.getPasswordSalt() != b.getPasswordSalt());
    QVERIFY(a.getPasswordHash() != b.getPasswordHash());
    // The hash must depend on nothing but salt and password, otherwise a password read back from a
    // file could not be checked.
    QCOMPARE(preference_basicSet::hashPassword(a.getPasswordSalt(), QStringLiteral("pässword")), a.getPasswordHash());
    // An empty password removes protection altogether, and the salt goes with the hash so that
    // neither remains without the other.
    a.setPassword(QString());
    QVERIFY(!a.hasPassword());
    QVERIFY(a.getPasswordSalt().isEmpty());
}

void TestSingletons::badPasswordHashesChangeNothing_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("value");
    QTest::newRow("clear text as hash") << "PasswordHash" << "secret";
    QTest::newRow("short salt") << "PasswordSalt" << "00ff";
    QTest::newRow("upper-case hex") << "PasswordSalt" << "00112233445566778899AABBCCDDEEFF";
    // Empties only the hash; the salt saved with it stays valid, leaving half a pair.
    QTest::newRow("salt without hash") << "PasswordHash" << "";
}

void TestSingletons::badPasswordHashesChangeNothing()
{
    QFETCH(QString, tag);
    QFETCH(QString, value);
    nodePreferenceValue* prefs = nodePreferenceValue::Instance();
    setBasic(1, 3, false, QStringLiteral("/save"), QStringLiteral("/open"));
    QDomElement root;
    QDomDocument doc = newDocument(&root);
    prefs->Save2XML(doc, root);
    QDomElement basic = root.firstChildElement(QStringLiteral("Preferences")).firstChildElement(QStringLiteral("BasicSet"));
    QDomElement e = basic.firstChildElement(tag);
    // An element's text is a child node, so the old hash or salt has to be removed before the new
    // text is added, or the two would be joined.
    while (e.hasChildNodes())
        e.removeChild(e.firstChild());
    e.appendChild(doc.createTextNode(value));
    // Set after saving, so the live password differs from the file's. Had the read applied
    // anything before failing, "kept" would no longer match.
    prefs->getBasicSet()->setPassword(QStringLiteral("kept"));

    QDomDocument holder;
    QString error;
    QVERIFY(!prefs->ReadFromXML(reparsed(doc, &holder), &error));
    QVERIFY2(error.contains(QStringLiteral("Password")), qPrintable(error));
    QVERIFY(prefs->getBasicSet()->checkPassword(QStringLiteral("kept")));
}

void TestSingletons::badPreferenceFilesChangeNothing_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("value");
    QTest::newRow("language 5") << "Language" << "5";
    QTest::newRow("language text") << "Language" << "en";
    QTest::newRow("no cores") << "CoreNum" << "0";
    // Cut to 16 bits, 70000 would become 4464, a plausible count, so the range must be checked
    // before the value is narrowed.
    QTest::newRow("cores beyond 16 bits") << "CoreNum" << "70000";
    QTest::newRow("flag text") << "CalculateXResidual" << "maybe";
    QTest::newRow("protection flag text") << "ProjectProtected" << "2";
}

void TestSingletons::badPreferenceFilesChangeNothing()
{
    QFETCH(QString, attribute);
    QFETCH(QString, value);
    nodePreferenceValue* prefs = nodePreferenceValue::Instance();
    setBasic(1, 3, false, QStringLiteral("/save"), QStringLiteral("/open"));
    prefs->getReportSet()->setDefaultPara(QStringLiteral("kept"), {}, {}, {}, {});
    QDomElement root;
    QDomDocument doc = newDocument(&root);
    prefs->Save2XML(doc, root);
    // The file's other values differ, so a partial read would show.
    QDomElement pref = root.firstChildElement(QStringLiteral("Preferences"));
    QDomElement basic = pref.firstChildElement(QStringLiteral("BasicSet"));
    basic.setAttribute(attribute, value);
    // Works on the text node that saving "/save" produced; with an empty path there might be no
    // child to change.
    basic.firstChildElement(QStringLiteral("SavePath")).firstChild().setNodeValue(QStringLiteral("/changed"));
    // Alters a different section from the one with the bad attribute, so the test covers the
    // preferences as a whole and not just the basic set.
    pref.firstChildElement(QStringLiteral("ReportSet")).firstChildElement(QStringLiteral("User"))
        .firstChild().setNodeValue(QStringLiteral("changed"));

    QString error;
    QVERIFY(!prefs->ReadFromXML(root, &error));
    // The message has to name the offending attribute, so a refusal for some other reason does not
    // pass.
    QVERIFY(error.contains(attribute));
    QCOMPARE(prefs->getBasicSet()->getLanguage(), 1);
    QCOMPARE(prefs->getBasicSet()->getCoreNum(), quint16(3));
    QCOMPARE(prefs->getBasicSet()->getSavePath(), QStringLiteral("/save"));
    QCOMPARE(prefs->getReportSet()->getUser(), QStringLiteral("kept"));
}

void TestSingletons::defaultEntriesAreNeverMissing()
{
    NodeDefultValue* store = NodeDefultValue::Instance();
    QVERIFY(store);
    QCOMPARE(NodeDefultValue::Instance(), store);
    TestMethodDefaults* e = testEntry();
    QVERIFY(e);
    QCOMPARE(testEntry(), e);                       // one stored node per method
    QVERIFY(!e->GetParent());
    QVERIFY(!store->getDefaultNode(QStringLiteral("NoSuchMethod")));
    // The key exists but its node has another class, and the typed getter must give null instead
    // of a wrongly cast pointer.
    QVERIFY(!store->getDefault<OtherMethodDefaults>(QStringLiteral("TestMethod")));
    QVERIFY(NodeDefultValue::registeredKeys().contains(QStringLiteral("TestMethod")));
    e->setDefaultPara(9, 0.25, QStringLiteral("written"));
    QCOMPARE(testEntry()->window(), 9);            // a read after a write gives the written values
}

void TestSingletons::defaultsRoundTrip()
{
    NodeDefultValue* store = NodeDefultValue::Instance();
    testEntry()->setDefaultPara(21, 0.1 + 0.2, QStringLiteral("SG <window>"));
    NodeBase* other = store->getDefaultNode(QStringLiteral("OtherMethod"));
    QVERIFY(other);
    // The note belongs to NodeBase, so this checks that base data is saved along with a node's
    // content.
    other->SetNote(QStringLiteral("other note"));

    QDomElement root;
    QDomDocument doc = newDocument(&root);
    store->Save2XML(doc, root);
    testEntry()->setDefaultPara(3, 9.0, QStringLiteral("changed"));
    other->SetNote(QString());

    QDomDocument holder;
    QString error;
    QVERIFY2(store->ReadFromXML(reparsed(doc, &holder), &error), qPrintable(error));
    QCOMPARE(testEntry()->window(), 21);
    QCOMPARE(testEntry()->threshold(), 0.1 + 0.2);
    QCOMPARE(testEntry()->label(), QStringLiteral("SG <window>"));
    QCOMPARE(store->getDefaultNode(QStringLiteral("OtherMethod"))->GetNote(), QStringLiteral("other note"));

    // Entries of methods this build does not know are passed over, and
    // entries the file lacks keep their values.
    QDomElement all = root.firstChildElement(QStringLiteral("DefaultValues"));
    // The deep copy is a well-formed entry in all but its key, so the key alone can be why it is
    // passed over.
    QDomElement unknown = all.firstChildElement(QStringLiteral("Entry")).cloneNode(true).toElement();
    unknown.setAttribute(QStringLiteral("Key"), QStringLiteral("FutureMethod"));
    all.appendChild(unknown);
    for (QDomElement e = all.firstChildElement(QStringLiteral("Entry")); !e.isNull(); e = e.nextSiblingElement())
        if (e.attribute(QStringLiteral("Key")) == QLatin1String("OtherMethod")) {
            // Leaving the loop at once matters: a removed element has no siblings, so the walk
            // could not continue from it.
            all.removeChild(e);
            break;
        }
    store->getDefaultNode(QStringLiteral("OtherMethod"))->SetNote(QStringLiteral("kept"));
    QVERIFY(store->ReadFromXML(root));
    QCOMPARE(store->getDefaultNode(QStringLiteral("OtherMethod"))->GetNote(), QStringLiteral("kept"));
    QVERIFY(!store->getDefaultNode(QStringLiteral("FutureMethod")));
}

void TestSingletons::badDefaultFilesChangeNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("nodeType");
    QTest::addColumn<QString>("window");
    QTest::newRow("window not a number") << "TestMethod" << QString::number(kTestMethodType) << "wide";
    QTest::newRow("window out of range") << "TestMethod" << QString::number(kTestMethodType) << "100000";
    QTest::newRow("entry of another type") << "TestMethod" << QString::number(kOtherMethodType) << "7";
    // 0x7f300 is 520960, the right type, but entries carry it in decimal. Hexadecimal text must be
    // refused even though its value would fit.
    QTest::newRow("type not a number") << "TestMethod" << "0x7f300" << "7";
    // Only the key counts in this row; it selects the duplicate branch, which ignores the type and
    // window columns.
    QTest::newRow("entry twice") << "OtherMethod" << QString::number(kOtherMethodType) << "7";
}

void TestSingletons::badDefaultFilesChangeNothing()
{
    QFETCH(QString, key);
    QFETCH(QString, nodeType);
    QFETCH(QString, window);
    NodeDefultValue* store = NodeDefultValue::Instance();
    testEntry()->setDefaultPara(7, 1.5, QStringLiteral("file"));
    store->getDefaultNode(QStringLiteral("OtherMethod"))->SetNote(QStringLiteral("from file"));
    QDomElement root;
    QDomDocument doc = newDocument(&root);
    store->Save2XML(doc, root);

    QDomElement all = root.firstChildElement(QStringLiteral("DefaultValues"));
    QDomElement testElem;
    for (QDomElement e = all.firstChildElement(QStringLiteral("Entry")); !e.isNull(); e = e.nextSiblingElement())
        if (e.attribute(QStringLiteral("Key")) == QLatin1String("TestMethod"))
            testElem = e;
    QVERIFY(!testElem.isNull());
    if (key == QLatin1String("OtherMethod")) {
        // A second entry for a key the file already holds.
        for (QDomElement e = all.firstChildElement(QStringLiteral("Entry")); !e.isNull(); e = e.nextSiblingElement())
            if (e.attribute(QStringLiteral("Key")) == key) {
                // The copy lands at the end of the list being walked. Without the break the loop
                // would reach it, match its key and append another, without end.
                all.appendChild(e.cloneNode(true));
                break;
            }
    } else {
        // Both attributes are overwritten, but each row spoils just one of them, so a refusal can
        // be traced to that value.
        testElem.setAttribute(QStringLiteral("NodeType"), nodeType);
        testElem.firstChildElement(QStringLiteral("Node")).firstChildElement(QStringLiteral("Content"))
            .setAttribute(QStringLiteral("Window"), window);
    }

    // The live values now differ from the file's 7, "file" and "from file". In the duplicate row
    // the TestMethod entry is itself valid, and it must still not be applied.
    testEntry()->setDefaultPara(2, 2.5, QStringLiteral("live"));
    store->getDefaultNode(QStringLiteral("OtherMethod"))->SetNote(QStringLiteral("live"));
    QString error;
    QVERIFY(!store->ReadFromXML(root, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(testEntry()->window(), 2);
    QCOMPARE(testEntry()->label(), QStringLiteral("live"));
    QCOMPARE(store->getDefaultNode(QStringLiteral("OtherMethod"))->GetNote(), QStringLiteral("live"));
}

void TestSingletons::filesOfTheOtherKindChangeNothing()
{
    // Both kinds of file have the root "DefaultParameterProject"; each store
    // reads only its own part.
    nodePreferenceValue* prefs = nodePreferenceValue::Instance();
    NodeDefultValue* store = NodeDefultValue::Instance();
    setBasic(1, 4, false, QStringLiteral("/p"), QStringLiteral("/o"));
    testEntry()->setDefaultPara(11, 2.0, QStringLiteral("d"));

    QDomElement prefRoot, defRoot;
    QDomDocument prefDoc = newDocument(&prefRoot), defDoc = newDocument(&defRoot);
    prefs->Save2XML(prefDoc, prefRoot);
    store->Save2XML(defDoc, defRoot);
    // Sharing a root name, the files differ in the element below it: Preferences in one,
    // DefaultValues in the other. A store that misses its own element must report failure, not
    // succeed with nothing read.
    QVERIFY(!store->ReadFromXML(prefRoot));
    QVERIFY(!prefs->ReadFromXML(defRoot));
    QCOMPARE(testEntry()->window(), 11);
    QCOMPARE(prefs->getBasicSet()->getSavePath(), QStringLiteral("/p"));
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSingletons)
#include "test_singletons.moc"
