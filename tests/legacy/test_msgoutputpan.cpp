// The message pane under Xvfb: its check boxes filter the table, its buttons
// clear the messages, save them to a text file and close the dock around it;
// without a message model nothing happens.
#include "support/ModalDriver.h"

#include "legacy/MsgOutputPan.h"
#include "nodes/core/MsgCollector.h"
#include "nodes/core/MsgTableViewModel.h"
#include "nodes/settings/nodePreferenceValue.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QMainWindow>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using KVB::Interfaces::Msg;
using KVB::Interfaces::MsgCollector;
using KVB::Interfaces::MsgTableViewModel;

namespace {

// The save folder is a preference shared by the whole process and outlives a single test, so tests
// that depend on it set it first.
QString savePath()
{
    return KVB::Interfaces::nodePreferenceValue::Instance()->getBasicSet()->getSavePath();
}

void setSavePath(const QString& path)
{
    KVB::Interfaces::nodePreferenceValue::Instance()->getBasicSet()->setSavePath(path);
}

// The marker keeps a file that cannot be opened apart from an empty one, which saveToFile expects
// after saving no messages.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A shown pane over a collector with one message of each kind.
struct Pane
{
    // Members are destroyed in reverse order: the pane first, then the model it shows, then the
    // collector the model points to. Another order would leave pointers to destroyed objects.
    MsgCollector collector;
    MsgTableViewModel model;
    MsgOutputPan pane;

    Pane()
    {
        // The second argument is the kind: 0 for information, 1 for a warning, 2 for an error. The
        // non-ASCII name makes the encoding of the saved file matter.
        collector.addMsg(QSharedPointer<Msg>::create(QStringLiteral("Loaded ünïcode.spc"), 0, 0));
        collector.addMsg(QSharedPointer<Msg>::create(QStringLiteral("Column 3 is constant"), 1, 0));
        collector.addMsg(QSharedPointer<Msg>::create(QStringLiteral("Out of Memory!"), 2, 0));
        model.setMsgCollector(&collector);
        pane.setModel(&model);
        pane.resize(700, 300);
        pane.show();
    }
    // Looks widgets up by object name, so the spelling must match the pane's exactly; the result
    // is null if no widget of that type has the name.
    template <class T> T* child(const char* name) { return pane.findChild<T*>(QLatin1String(name)); }
    void click(const char* name)
    {
        auto* b = child<QAbstractButton>(name);
        // A failed QVERIFY returns from this helper only; the calling test is marked as failed but
        // carries on.
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // The message texts the table shows.
    QStringList shown()
    {
        QStringList texts;
        QAbstractItemModel* m = pane.tableView()->model();
        // Column 1 holds the text, column 0 the kind. Without a model the loop does not start and
        // the list stays empty.
        for (int r = 0; m && r < m->rowCount(); ++r)
            texts << m->index(r, 1).data().toString();
        return texts;
    }
};

} // namespace

class TestMsgOutputPan : public QObject
{
    Q_OBJECT
private slots:
    void checkBoxesFilterTheTable();
    void clearAll();
    void saveToFile();
    void saveFailures();
    void closeHidesOnlyADock();
    void withoutModelNothingHappens();

private:
    QTemporaryDir m_dir;
};

void TestMsgOutputPan::checkBoxesFilterTheTable()
{
    Pane p;
    const QStringList all {"Loaded ünïcode.spc", "Column 3 is constant", "Out of Memory!"};
    QCOMPARE(p.shown(), all);
    QCOMPARE(p.pane.tableView()->model()->index(1, 0).data().toString(), QStringLiteral("Warning"));

    p.click("CheckBox_Warrning");
    QVERIFY(!p.child<QCheckBox>("CheckBox_Warrning")->isChecked());
    QCOMPARE(p.shown(), (QStringList{"Loaded ünïcode.spc", "Out of Memory!"}));
    QVERIFY(!p.collector.showWarning());

    // Only the box's state counts: a slot call saying "checked" keeps warnings hidden.
    QVERIFY(QMetaObject::invokeMethod(&p.pane, "on_CheckBox_Warrning_stateChanged", Q_ARG(int, Qt::Checked)));
    QCOMPARE(p.shown(), (QStringList{"Loaded ünïcode.spc", "Out of Memory!"}));

    // With warnings already hidden, these two clicks empty the table. Error alone then gives one
    // row, and the last two clicks bring all three back in their first order.
    p.click("CheckBox_Info");
    p.click("CheckBox_Error");
    QCOMPARE(p.shown(), QStringList());
    p.click("CheckBox_Error");
    QCOMPARE(p.shown(), QStringList{"Out of Memory!"});
    p.click("CheckBox_Info");
    p.click("CheckBox_Warrning");
    QCOMPARE(p.shown(), all);

    // A model set later takes the boxes to its collector's flags.
    MsgCollector quiet;
    // Only this flag is turned off, so the Error box staying ticked shows that each box follows
    // its own flag.
    quiet.setShowInfo(false);
    MsgTableViewModel model;
    model.setMsgCollector(&quiet);
    p.pane.setModel(&model);
    QVERIFY(!p.child<QCheckBox>("CheckBox_Info")->isChecked());
    QVERIFY(p.child<QCheckBox>("CheckBox_Error")->isChecked());
}

void TestMsgOutputPan::clearAll()
{
    Pane p;
    p.click("ClearAll");
    QCOMPARE(p.shown(), QStringList());
    QVERIFY(p.collector.allMsgs().isEmpty());
    // A message added after clearing must reach the table through the same model, without setting
    // it again.
    p.collector.addMsg(QSharedPointer<Msg>::create(QStringLiteral("next"), 0, 0));
    QCOMPARE(p.shown(), QStringList{"next"});
}

void TestMsgOutputPan::saveToFile()
{
    const QString folder = m_dir.filePath(QStringLiteral("save"));
    QVERIFY(QDir().mkpath(folder));
    setSavePath(folder);
    Pane p;
    p.click("CheckBox_Error");      // saving writes every message, shown or not
    ModalDriver driver;
    QString proposal, title, text;

    // Cancelled: nothing written, the folder stays.
    driver.thenFile(QString(), &proposal);
    // The answer is queued before the click, because the click returns only when the modal dialog
    // is closed.
    p.click("Save2File");
    QVERIFY(driver.done());
    QCOMPARE(QFileInfo(proposal).fileName(), QStringLiteral("Message.txt"));
    // Canonical paths are compared, since a temporary folder may be reached through symbolic
    // links.
    QCOMPARE(QDir(QFileInfo(proposal).absolutePath()).canonicalPath(), QDir(folder).canonicalPath());
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());

    const QString other = m_dir.filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(other));
    const QString path = other + QStringLiteral("/log.txt");
    driver.thenFile(path);
    // One click brings two dialogs, so two answers are queued in the order of appearance: the
    // file, then the message.
    driver.thenMessage(&title, &text);
    p.click("Save2File");
    QVERIFY(driver.done());
    QCOMPARE(title, QStringLiteral("Information"));
    QCOMPARE(text, QStringLiteral("File Saved Success."));
    const QByteArray expected = QStringLiteral("[Information] Loaded ünïcode.spc\n"
                                               "[Warning] Column 3 is constant\n"
                                               "[Error] Out of Memory!\n").toUtf8();
    QCOMPARE(fileBytes(path), expected);
    // A successful save moves the preference to the folder of the chosen file.
    QCOMPARE(savePath(), other);

    // The next save proposes that folder; saving over the file replaces it.
    p.click("ClearAll");
    driver.thenFile(path, &proposal);
    driver.thenMessage(&title, &text);
    p.click("Save2File");
    QVERIFY(driver.done());
    QCOMPARE(proposal, other + QStringLiteral("/Message.txt"));
    // The file held three lines before, so an empty result proves that saving replaces and does
    // not append.
    QCOMPARE(fileBytes(path), QByteArray());
}

void TestMsgOutputPan::saveFailures()
{
    const QString folder = m_dir.filePath(QStringLiteral("fail"));
    // mkpath makes taken.txt a directory, so opening that path as a file to write fails whatever
    // rights the user has.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/taken.txt")));
    setSavePath(folder);
    Pane p;
    ModalDriver driver;
    // A folder in the file's place, and a file in a folder that does not exist.
    const QStringList targets {folder + QStringLiteral("/taken.txt"), folder + QStringLiteral("/none/m.txt")};
    for (const QString& target : targets) {
        QString title, text;
        driver.thenFile(target);
        driver.thenMessage(&title, &text);
        p.click("Save2File");
        QVERIFY(driver.done());
        QCOMPARE(title, QStringLiteral("Warning!"));
        QCOMPARE(text, QStringLiteral("File Opened in Failure!"));
        // A failed save must leave the preference alone, or the next proposal would name a folder
        // that could not be used.
        QCOMPARE(savePath(), folder);
    }
    QVERIFY(QFileInfo(folder + QStringLiteral("/taken.txt")).isDir());
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/none")));
}

void TestMsgOutputPan::closeHidesOnlyADock()
{
    // Declared before the pane, so that the pane leaves them before they go.
    QMainWindow window;
    QWidget host;
    auto* dock = new QDockWidget(QStringLiteral("Messages"), &window);
    Pane p;
    // setWidget makes the dock the pane's parent, and a parent deletes its children. The pane is a
    // member of p, so it has to be gone before the dock is.
    dock->setWidget(&p.pane);
    window.addDockWidget(Qt::BottomDockWidgetArea, dock);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kPatientMs));
    QVERIFY(dock->isVisible());
    p.click("Close");
    QVERIFY(dock->isHidden());

    // Inside a plain widget nothing is hidden.
    p.pane.setParent(&host);
    // setParent hides a widget, so the pane is shown again before its button is clicked.
    p.pane.show();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host, kPatientMs));
    p.click("Close");
    QVERIFY(host.isVisible());
    QVERIFY(p.pane.isVisible());
}

void TestMsgOutputPan::withoutModelNothingHappens()
{
    setSavePath(m_dir.path());
    // No model, a model of another kind, a message model without collector.
    QStandardItemModel foreign(2, 2);
    MsgTableViewModel empty;
    // The casts give the three pointers one common type, which a braced list in a range-based for
    // needs.
    for (QAbstractItemModel* model : {static_cast<QAbstractItemModel*>(nullptr),
                                      static_cast<QAbstractItemModel*>(&foreign),
                                      static_cast<QAbstractItemModel*>(&empty)}) {
        MsgOutputPan pane;
        // Set on the table view directly, so the pane meets a model that did not come through its
        // own setModel.
        pane.tableView()->setModel(model);
        pane.show();
        // Any dialog that shows up is recorded and closed.
        ModalDriver driver;
        bool dialogShown = false;
        driver.then([&dialogShown](QWidget* w) {
            dialogShown = true;
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->reject();
            else
                w->close();
        });
        for (const char* name : {"CheckBox_Info", "CheckBox_Warrning", "CheckBox_Error", "ClearAll",
                                 "Save2File", "Copy", "Close"})
            QTest::mouseClick(pane.findChild<QAbstractButton*>(QLatin1String(name)), Qt::LeftButton);
        // Gives a dialog that opens late the time to appear before the flag is read.
        QTest::qWait(60);
        QVERIFY(!dialogShown);
        QVERIFY(pane.isVisible());
        // ClearAll must leave the rows of a model that is no message model alone.
        QCOMPARE(foreign.rowCount(), 2);
    }
    QCOMPARE(savePath(), m_dir.path());
}

QTEST_MAIN(TestMsgOutputPan)
#include "test_msgoutputpan.moc"
