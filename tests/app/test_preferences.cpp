// The preference dialog: what it shows of the preferences, what Ok, Save,
// Open and Cancel store and write, and the password kept only as a hash.
#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "support/ModalDriver.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "nodes/settings/nodePreferenceValue.h"
#include "app/preferenceSetting.h"

using KVB::Interfaces::nodePreferenceValue;

namespace {

// Drives the real preference dialog through its named widgets and checks the places where its
// values can land: the shared preference set, the application's settings and global switches, and
// the XML file on disk. Before each test a known set whose texts start with "a" goes into the
// shared singleton, so a ShownDialog must be created after the values it is to show. Where a click
// leads to a file dialog or message box, the answers are queued on a ModalDriver first, to be
// ready when the box opens. The tests share one temporary folder and one preference set, hence the
// resetting between them.
const QString kPassword = QStringLiteral("Sesame-42");

auto* basic()
{
    return nodePreferenceValue::Instance()->getBasicSet();
}

// Gives thirteen distinct texts, "a0" to "a12" for the prefix "a", so that two database fields
// swapped anywhere between set, file and dialog show up in a comparison.
QStringList databaseValues(const QString& prefix)
{
    QStringList values;
    for (int i = 0; i < 13; ++i)
        values << prefix + QString::number(i);
    return values;
}

// Fills the basic, report and database parts with values that carry the prefix, so a test can tell
// which set it sees: "a" gives the user "aAnn", "b" gives "bAnn". Residuals and protection are
// always switched on here; a test that needs them off overwrites the basic part afterwards.
void setPreferences(quint16 cores, const QString& folder, const QString& prefix)
{
    auto* prefs = nodePreferenceValue::Instance();
    // A failing QVERIFY returns from this helper only, not from the test that called it, and the
    // parts below then keep their old values.
    QVERIFY(basic()->setDefaultPara(0, cores, true, folder + QStringLiteral("/save"), folder + QStringLiteral("/open"),
                                    prefix + QStringLiteral("user"), true));
    basic()->setPassword(kPassword);
    prefs->getReportSet()->setDefaultPara(prefix + QStringLiteral("Ann"), prefix + QStringLiteral("Lab"),
                                          prefix + QStringLiteral("r.pdf"), prefix + QStringLiteral("QC"),
                                          prefix + QStringLiteral("remark"));
    const QStringList d = databaseValues(prefix);
    prefs->getDatabaseSet()->setDefaultPara(d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8], d[9], d[10], d[11],
                                            d[12]);
}

// Reads the database part back in the order in which setPreferences passes it, so the list
// compares directly with databaseValues; a getter moved here would look like a swapped field.
QStringList storedDatabase()
{
    const auto* d = nodePreferenceValue::Instance()->getDatabaseSet();
    return {d->getRecordName(),     d->getRecordUserName(),      d->getCompanyName(),    d->getRecordDateTime(),
            d->getDataQuality(),    d->getInstrumentCategory(),  d->getInstrumentName(), d->getInstrumentModel(),
            d->getSampleName(),     d->getExperimentCondition(), d->getDataFileType(),   d->getNote1(),
            d->getNote2()};
}

// Shows the dialog without a modal loop, so the test goes on after construction and can reach the
// widgets by object name. The dialog closes with the end of the scope that holds this struct.
struct ShownDialog {
    preferenceSetting dialog;

    ShownDialog()
    {
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog, kPatientMs))
            qWarning("preference dialog not exposed");
    }
    template <class T>
    T* w(const char* name) const
    {
        // The name must match the object name set in the dialog as well as the type T. The warning
        // names a widget that is not found; QVERIFY cannot stand here, as its bare return does not
        // fit a function returning a pointer.
        T* found = dialog.findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qWarning("no widget %s", name);
        return found;
    }
    QLineEdit* edit(const char* name) const { return w<QLineEdit>(name); }
    void click(const char* button) { QTest::mouseClick(w<QPushButton>(button), Qt::LeftButton); }
    // Collects databaseEdit0 to databaseEdit12 by number, which ties the numbering of the edits to
    // the order of databaseValues.
    QStringList databaseTexts() const
    {
        QStringList texts;
        for (int i = 0; i < 13; ++i)
            texts << edit(qPrintable(QStringLiteral("databaseEdit%1").arg(i)))->text();
        return texts;
    }
};

// A file that cannot be opened reads as an empty text, the same as an empty file, so a check that
// something is not in the text also passes when there is no file.
QString fileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// Qt Test calls initTestCase once, and init and cleanup around each test function and each data
// row, so a row of passwords also starts from the fresh "a" set.
class TestPreferences : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsThePreferences();
    void okStoresAndWritesTheFixedFile();
    void passwords_data();
    void passwords();
    void saveTwiceProposesTheEditedFolder();
    void openReadsAFileAtOnce();
    void openRefusesWhatIsNotXml();
    void cancelStoresNothing();
    void storedInTheUsersFolderAndReadAtStart();

private:
    // Lives as long as the test object, so files and folders made by one test are still there for
    // the next; init and cleanup remove only the preference files.
    QTemporaryDir m_dir;
    // The upper limit the dialog puts on its core count; read from the machine in initTestCase, so
    // the tests do not depend on a certain processor.
    quint16 m_machineCores = 1;
};

void TestPreferences::initTestCase()
{
    // The user's configuration folder of a test run, not the real one.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // Setting the path affects only QSettings objects created afterwards, so it has to come before
    // the first init, which already writes the language.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("settings")));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("settings")));
    m_machineCores = KVB::get_CPU_Core_Num();
    QVERIFY(m_machineCores >= 1);
}

void TestPreferences::init()
{
    // The language in the settings is 1 while the set below holds 0; the difference lets a test
    // see which of the two the dialog follows.
    QSettings(QStringLiteral("ZK"), QStringLiteral("Orvane")).setValue(QStringLiteral("language"), 1);
    // Five cores more than the machine has, so that the dialog must lower the value: with 8 cores
    // the set holds 13 and the dialog shows 8.
    setPreferences(quint16(m_machineCores + 5), m_dir.path(), QStringLiteral("a"));
    // Zero cores and no residuals are values the dialog would not apply from this set, so a later
    // change of either switch proves that the values were applied.
    gOpenMP_core_num = 0;
    gCalculate_x_residual = false;
    QFile::remove(preferenceSetting::preferenceFilePath());
}

void TestPreferences::cleanup()
{
    // Runs after a failed test too, so a set left in the user's or the program's folder cannot
    // reach the next test or a later run.
    QFile::remove(preferenceSetting::preferenceFilePath());
    QFile::remove(preferenceSetting::earlierPreferenceFilePath());
}

void TestPreferences::showsThePreferences()
{
    ShownDialog d;
    QCOMPARE(d.dialog.windowTitle(), QStringLiteral("Preference Setting"));
    auto* tabs = d.dialog.findChild<QTabWidget*>();
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Basic Setting."));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Report"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Database"));
    QCOMPARE(d.w<QPushButton>("okButton")->text(), QStringLiteral("Ok"));
    QVERIFY(d.w<QPushButton>("okButton")->isDefault());
    QVERIFY(!d.w<QPushButton>("openButton")->icon().isNull());

    QCOMPARE(d.w<QComboBox>("languageCombo")->currentText(), QStringLiteral("English"));
    // A stored core count above the machine's shows as the machine's.
    QCOMPARE(d.w<QSpinBox>("coreNumSpin")->maximum(), int(m_machineCores));
    QCOMPARE(d.w<QSpinBox>("coreNumSpin")->value(), int(m_machineCores));
    QVERIFY(d.w<QCheckBox>("xResidualCheck")->isChecked());
    QCOMPARE(d.edit("savePathEdit")->text(), m_dir.path() + QStringLiteral("/save"));
    QCOMPARE(d.edit("openPathEdit")->text(), m_dir.path() + QStringLiteral("/open"));

    // Protection: not offered; the password is never shown.
    QVERIFY(!d.w<QGroupBox>("protectionGroup")->isVisible());
    QVERIFY(d.w<QCheckBox>("protectionCheck")->isChecked());
    QCOMPARE(d.edit("userNameEdit")->text(), QStringLiteral("auser"));
    QVERIFY(d.edit("passwordEdit")->text().isEmpty());
    QVERIFY(d.edit("passwordConfirmEdit")->text().isEmpty());
    QCOMPARE(d.edit("passwordEdit")->echoMode(), QLineEdit::Password);
    QVERIFY(d.edit("passwordEdit")->isEnabled());

    tabs->setCurrentIndex(1);
    // A widget on a tab page that is not current counts as not visible, so the Report page is
    // brought to the front before its edits are checked; the hidden file name edit would otherwise
    // prove nothing.
    QVERIFY(d.edit("reportUserEdit")->isVisible());
    QCOMPARE(d.edit("reportUserEdit")->text(), QStringLiteral("aAnn"));
    QCOMPARE(d.edit("reportCompanyEdit")->text(), QStringLiteral("aLab"));
    QCOMPARE(d.edit("reportPurposeEdit")->text(), QStringLiteral("aQC"));
    QCOMPARE(d.edit("reportRemarkEdit")->text(), QStringLiteral("aremark"));
    QVERIFY(!d.edit("reportFileNameEdit")->isVisible());
    QCOMPARE(d.databaseTexts(), databaseValues(QStringLiteral("a")));
}

void TestPreferences::okStoresAndWritesTheFixedFile()
{
    // Salt and hash are taken before the dialog exists, to show below that an Ok with both
    // password edits empty hashes nothing anew.
    const QString salt = basic()->getPasswordSalt();
    const QString hash = basic()->getPasswordHash();
    ShownDialog d;
    d.w<QComboBox>("languageCombo")->setCurrentIndex(0);
    d.edit("reportPurposeEdit")->setText(QStringLiteral("calibration"));
    d.edit("databaseEdit12")->setText(QStringLiteral("last note"));
    d.click("okButton");
    QVERIFY(!d.dialog.isVisible());
    QCOMPARE(d.dialog.result(), int(QDialog::Accepted));

    // Nobody touched the core count, yet Ok stores it as shown: the set held the machine's cores
    // plus 5 and now holds the machine's own number.
    QCOMPARE(basic()->getCoreNum(), m_machineCores);
    QCOMPARE(gOpenMP_core_num, m_machineCores);
    QVERIFY(gCalculate_x_residual);
    QCOMPARE(basic()->getLanguage(), 0);
    QCOMPARE(QSettings(QStringLiteral("ZK"), QStringLiteral("Orvane")).value(QStringLiteral("language")).toInt(), 0);
    QCOMPARE(nodePreferenceValue::Instance()->getReportSet()->getPurpose(), QStringLiteral("calibration"));
    // The report's file name has no visible edit, but it must survive an Ok that rewrites the rest
    // of the report part.
    QCOMPARE(nodePreferenceValue::Instance()->getReportSet()->getFileName(), QStringLiteral("ar.pdf"));
    QCOMPARE(storedDatabase().last(), QStringLiteral("last note"));
    // The protection values come back unchanged.
    QVERIFY(basic()->isProjectProtected());
    QCOMPARE(basic()->getUserName(), QStringLiteral("auser"));
    QCOMPARE(basic()->getPasswordSalt(), salt);
    QCOMPARE(basic()->getPasswordHash(), hash);

    const QString text = fileText(preferenceSetting::preferenceFilePath());
    QDomDocument doc;
    QVERIFY(doc.setContent(text));
    QCOMPARE(doc.doctype().name(), QStringLiteral("DefaultParameterProject"));
    QCOMPARE(doc.documentElement().tagName(), QStringLiteral("DefaultParameterProject"));
    QVERIFY(text.contains(QStringLiteral("\n  <Preferences>")));   // indent of 2
    // The hash has to be in the file, or the password would be lost at the next start; its plain
    // text must not be.
    QVERIFY(text.contains(hash));
    QVERIFY(!text.contains(kPassword));
}

// Each row starts with kPassword set and protection on. An empty pair means no change, not an
// empty password, and the row with "n3w" and "N3w" shows that the comparison minds upper and lower
// case.
void TestPreferences::passwords_data()
{
    QTest::addColumn<bool>("protectedOn");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("stored");   // the password that passes afterwards; empty: none
    QTest::newRow("empty pair keeps") << true << "" << "" << "" << kPassword;
    QTest::newRow("new pair replaces") << true << "n3w" << "n3w" << "" << "n3w";
    QTest::newRow("mismatch refused") << true << "n3w" << "N3w" << "No Matching of the Two Passwords." << kPassword;
    QTest::newRow("half pair refused") << true << "n3w" << "" << "No Matching of the Two Passwords." << kPassword;
    QTest::newRow("protection off clears") << false << "" << "" << "" << "";
}

void TestPreferences::passwords()
{
    QFETCH(bool, protectedOn);
    QFETCH(QString, password);
    QFETCH(QString, confirm);
    QFETCH(QString, warning);
    QFETCH(QString, stored);
    const QString hash = basic()->getPasswordHash();
    ShownDialog d;
    d.w<QCheckBox>("protectionCheck")->setChecked(protectedOn);
    d.edit("passwordEdit")->setText(password);
    d.edit("passwordConfirmEdit")->setText(confirm);
    // An unrelated edit is changed as well, to show that a refused pair stops the whole Ok: the
    // report user must then still be "aAnn".
    d.edit("reportUserEdit")->setText(QStringLiteral("changed"));

    ModalDriver driver;
    QString title, text;
    if (!warning.isEmpty())
        driver.thenMessage(&title, &text);
    d.click("okButton");
    // For rows without a warning nothing is queued on the driver; title and text stay empty and so
    // match the empty warning.
    QTRY_VERIFY(driver.done());
    QCOMPARE(text, warning);
    QCOMPARE(title, warning.isEmpty() ? QString() : QStringLiteral("Warning!"));
    // The edits never keep a password.
    QVERIFY(d.edit("passwordEdit")->text().isEmpty());
    QVERIFY(d.edit("passwordConfirmEdit")->text().isEmpty());
    if (!warning.isEmpty()) {
        QVERIFY(d.dialog.isVisible());
        QCOMPARE(nodePreferenceValue::Instance()->getReportSet()->getUser(), QStringLiteral("aAnn"));
        QVERIFY(!QFile::exists(preferenceSetting::preferenceFilePath()));
    } else {
        QVERIFY(!d.dialog.isVisible());
        // With an empty pair the text to look for is kPassword, since an empty string is contained
        // in any text and the check would fail.
        QVERIFY(!fileText(preferenceSetting::preferenceFilePath()).contains(password.isEmpty() ? kPassword : password));
    }
    QCOMPARE(basic()->isProjectProtected(), protectedOn);
    QCOMPARE(basic()->hasPassword(), !stored.isEmpty());
    if (!stored.isEmpty())
        QVERIFY(basic()->checkPassword(stored));
    // Equal only where the old password stays. For "new pair replaces" stored is "n3w", so the
    // hash must differ; for "protection off clears" stored is empty and the old hash must be gone.
    QCOMPARE(basic()->getPasswordHash() == hash, stored == kPassword);
    // Switching protection off clears the user name together with the password.
    QCOMPARE(basic()->getUserName(), protectedOn ? QStringLiteral("auser") : QString());
}

// Lets the folder in the edit (A) and the folder of the chosen file (B) differ, to show which of
// them the set holds after each Save and which one the next proposal uses.
void TestPreferences::saveTwiceProposesTheEditedFolder()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("A"));
    QDir(m_dir.path()).mkpath(QStringLiteral("B"));
    const QString a = m_dir.filePath(QStringLiteral("A"));
    const QString target = m_dir.filePath(QStringLiteral("B/mine.ZK.xml"));
    ShownDialog d;
    d.edit("savePathEdit")->setText(a);

    ModalDriver driver;
    QString proposal1, proposal2, title, text;
    // The order matters: Save first asks for the file and then reports its success, and the driver
    // answers in the order queued.
    driver.thenFile(target, &proposal1);
    driver.thenMessage(&title, &text);
    d.click("saveButton");
    QTRY_VERIFY(driver.done());
    QCOMPARE(proposal1, a + QStringLiteral("/Preference Set.ZK.xml"));
    QCOMPARE(title, QStringLiteral("Information"));
    QCOMPARE(text, QStringLiteral("File Saved Success."));
    QVERIFY(fileText(target).contains(QStringLiteral("<DefaultParameterProject>")));
    QVERIFY(d.dialog.isVisible());
    // The set now holds the folder of the file just saved, B, while the edit still says A.
    QCOMPARE(basic()->getSavePath(), m_dir.filePath(QStringLiteral("B")));
    QCOMPARE(gOpenMP_core_num, m_machineCores);   // Save applies the values

    // The next Save applies the edit's folder again before proposing.
    driver.thenFile(QString(), &proposal2);
    d.click("saveButton");
    QTRY_VERIFY(driver.done());
    QCOMPARE(proposal2, proposal1);
    // Applying the edits comes before the file dialog, so the cancelled Save has still put the
    // folder back from B to A.
    QCOMPARE(basic()->getSavePath(), a);
    // Save writes only the chosen file; the fixed file in the user's folder is left to Ok.
    QVERIFY(!QFile::exists(preferenceSetting::preferenceFilePath()));
}

void TestPreferences::openReadsAFileAtOnce()
{
    // A preference file with other values, written by the dialog itself.
    setPreferences(1, QStringLiteral("/elsewhere"), QStringLiteral("b"));
    // setPreferences switches residuals and protection on and sets a password, so the basic part
    // is written again with both off and the password is cleared; the file then differs from the
    // "a" set in these values too.
    QVERIFY(basic()->setDefaultPara(1, 1, false, QStringLiteral("/elsewhere/save"), QStringLiteral("/elsewhere/open"),
                                    QString(), false));
    basic()->clearPassword();
    const QString file = m_dir.filePath(QStringLiteral("other.ZK.xml"));
    {
        ShownDialog writer;
        ModalDriver driver;
        QString title, text;
        driver.thenFile(file);
        driver.thenMessage(&title, &text);
        writer.click("saveButton");
        QTRY_VERIFY(driver.done());
        QVERIFY(QFile::exists(file));
    }
    // Back to the "a" set and zeroed switches, as the writer's Save has applied its own values.
    // Without this the dialog below would already hold what the file is expected to bring.
    init();
    // The file was written while this setting was 1. With 0 set before the dialog is created, an
    // index of 0 at the end shows that opening the file does not move the language.
    QSettings(QStringLiteral("ZK"), QStringLiteral("Orvane")).setValue(QStringLiteral("language"), 0);

    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("open")));
    ShownDialog d;
    const quint16 coresBefore = gOpenMP_core_num;
    ModalDriver driver;
    QString folder;
    driver.thenFile(file, nullptr, &folder);
    d.click("openButton");
    QTRY_VERIFY(driver.done());
    QCOMPARE(folder, m_dir.path() + QStringLiteral("/open"));   // starts in the open-folder edit's folder
    QCOMPARE(d.edit("savePathEdit")->text(), QStringLiteral("/elsewhere/save"));
    QCOMPARE(d.w<QSpinBox>("coreNumSpin")->value(), 1);
    QVERIFY(!d.w<QCheckBox>("xResidualCheck")->isChecked());
    QVERIFY(!d.w<QCheckBox>("protectionCheck")->isChecked());
    QCOMPARE(d.edit("reportUserEdit")->text(), QStringLiteral("bAnn"));
    QCOMPARE(d.databaseTexts(), databaseValues(QStringLiteral("b")));
    // The preferences hold the file's values at once; the switches and the
    // language wait for Ok or Save.
    QCOMPARE(basic()->getSavePath(), QStringLiteral("/elsewhere/save"));
    // The "a" set had a password, so opening a file without one has to remove it, not just leave
    // it as it was.
    QVERIFY(!basic()->hasPassword());
    QCOMPARE(storedDatabase(), databaseValues(QStringLiteral("b")));
    QCOMPARE(gOpenMP_core_num, coresBefore);
    QCOMPARE(d.w<QComboBox>("languageCombo")->currentIndex(), 0);
    QVERIFY(d.dialog.isVisible());
}

void TestPreferences::openRefusesWhatIsNotXml()
{
    const QString file = m_dir.filePath(QStringLiteral("broken.ZK.xml"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Neither element is closed, so the text is not well-formed XML and parsing fails although
        // the root has the right name.
        f.write("<DefaultParameterProject><Preferences>");
    }
    ShownDialog d;
    // The edit says "typed" and the set "aAnn", so the checks at the end can tell a changed edit
    // from a changed set.
    d.edit("reportUserEdit")->setText(QStringLiteral("typed"));
    ModalDriver driver;
    QString title, text;
    driver.thenFile(file);
    driver.thenMessage(&title, &text);
    d.click("openButton");
    QTRY_VERIFY(driver.done());
    QCOMPARE(title, QStringLiteral("Warning!"));
    QCOMPARE(text, QStringLiteral("Invalid File Format!"));
    QCOMPARE(d.edit("reportUserEdit")->text(), QStringLiteral("typed"));
    QCOMPARE(nodePreferenceValue::Instance()->getReportSet()->getUser(), QStringLiteral("aAnn"));
}

void TestPreferences::cancelStoresNothing()
{
    ShownDialog d;
    d.w<QComboBox>("languageCombo")->setCurrentIndex(0);
    d.w<QSpinBox>("coreNumSpin")->setValue(1);
    d.edit("openPathEdit")->setText(QStringLiteral("/typed"));
    d.click("cancelButton");
    QVERIFY(!d.dialog.isVisible());
    QCOMPARE(d.dialog.result(), int(QDialog::Rejected));
    QCOMPARE(basic()->getOpenPath(), m_dir.path() + QStringLiteral("/open"));
    // The number above the machine's limit is still there: not even the lowered value that the
    // dialog showed is stored on Cancel.
    QCOMPARE(basic()->getCoreNum(), quint16(m_machineCores + 5));
    QCOMPARE(gOpenMP_core_num, quint16(0));
    QCOMPARE(QSettings(QStringLiteral("ZK"), QStringLiteral("Orvane")).value(QStringLiteral("language")).toInt(), 1);
    QVERIFY(!QFile::exists(preferenceSetting::preferenceFilePath()));
}

// Ok writes the set into the user's configuration folder, never the
// program's; the next start reads it back. A set an earlier version left in
// the program folder is read once: it moves to the user's folder (the old
// file stays), and from then on only the user's file counts.
void TestPreferences::storedInTheUsersFolderAndReadAtStart()
{
    const QString mine = preferenceSetting::preferenceFilePath();
    QCOMPARE(QFileInfo(mine).absolutePath(), QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    QCOMPARE(QFileInfo(mine).fileName(), QStringLiteral("Preference Set.ZK.xml"));
    const QString earlier = preferenceSetting::earlierPreferenceFilePath();
    QCOMPARE(QFileInfo(earlier).absolutePath(), QCoreApplication::applicationDirPath());
    QVERIFY(mine != earlier);

    {
        ShownDialog d;
        // A text found nowhere else in the set, by which the file and the set read back can be
        // recognised.
        d.edit("reportUserEdit")->setText(QStringLiteral("Okayed"));
        d.click("okButton");
        QVERIFY(!d.dialog.isVisible());
    }
    QVERIFY(fileText(mine).contains(QStringLiteral("Okayed")));
    QVERIFY(!QFile::exists(earlier));
    // Another value in memory: the start reads the stored one back.
    nodePreferenceValue::Instance()->getReportSet()->setDefaultPara(QStringLiteral("changed"), QString(), QString(),
                                                                    QString(), QString());
    QVERIFY(preferenceSetting::readStoredPreferences());
    QCOMPARE(nodePreferenceValue::Instance()->getReportSet()->getUser(), QStringLiteral("Okayed"));

    // Only the program folder holds a set: it is read and copied over once.
    QVERIFY(QFile::rename(mine, earlier));
    nodePreferenceValue::Instance()->getReportSet()->setDefaultPara(QStringLiteral("changed"), QString(), QString(),
                                                                    QString(), QString());
    QVERIFY(preferenceSetting::readStoredPreferences());
    QCOMPARE(nodePreferenceValue::Instance()->getReportSet()->getUser(), QStringLiteral("Okayed"));
    QVERIFY(QFile::exists(mine) && QFile::exists(earlier));
    QVERIFY(QFile::remove(earlier));
    // With the earlier file gone, this read succeeds only from the copy that the previous read put
    // into the user's folder.
    QVERIFY(preferenceSetting::readStoredPreferences());

    // No file anywhere: nothing is read; a damaged one changes nothing.
    QVERIFY(QFile::remove(mine));
    QVERIFY(!preferenceSetting::readStoredPreferences());
    {
        QFile f(mine);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<DefaultParameterProject><Preferences>");
    }
    // A damaged file gives the same false as a missing one, and the user read before, "Okayed", is
    // still in the set.
    QVERIFY(!preferenceSetting::readStoredPreferences());
    QCOMPARE(nodePreferenceValue::Instance()->getReportSet()->getUser(), QStringLiteral("Okayed"));
}

QTEST_MAIN(TestPreferences)
#include "test_preferences.moc"
