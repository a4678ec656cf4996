// The default-parameter editor: which panel a method gets, what OK stores,
// panels built over the stored defaults and refreshed after a load, and
// default-parameter files.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include "batch/defaultParaDlg.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/commands/NodeCommandPretreatSmoothingSG.h"
#include "nodes/core/NodeProject.h"
#include "nodes/models/NodeCommandModelHCA.h"
#include "nodes/settings/NodeDefultValue.h"
#include "params/ModelHCAPropertyDlg.h"
#include "params/PreSmoothingSGPropertyDlg.h"
#include "projectmodel/ProjectTreeModel.h"

#include "support/BoxCatcher.h"

#include "support/MethodFamilies.h"

using namespace KVB::Interfaces;

namespace {

// Drives the default-parameter dialog without showing it and compares its panels with the records
// in the NodeDefultValue singleton. A test puts known values in the store, builds a dialog,
// selects a method through press and then edits the panel, presses OK, or goes through a file. The
// store outlives the dialogs and is shared by the tests, so init puts the SG record back to 3, 3,
// 2 each time. Panels hold their own values until OK, so the order of store change, panel creation
// and OK decides what each check proves.
NodeCommandPretreatSmoothingSG* storedSG()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatSmoothingSG>(
        NodeCommandPretreatSmoothingSG::defaultKey());
}

NodeCommandModelHCA* storedHCA()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandModelHCA>(QStringLiteral("NodeCommandModelHCA"));
}

template <class T>
void press(defaultParaDlg& dlg)
{
    // The exact meta-object is compared, so a node of a derived class does not match. The dialog
    // lives in the test's thread, so invokeMethod runs the slot before it returns and the caller
    // can look for the panel at once.
    for (NodeBase* n : dlg.treeModel()->rootNode()->GetChildrenAll())
        if (n->metaObject() == &T::staticMetaObject) {
            QMetaObject::invokeMethod(&dlg, "selectedChangedSlot", Q_ARG(QModelIndex, dlg.treeModel()->indexOfNode(n)));
            return;
        }
    // QFAIL returns from this helper only; the calling test goes on with its next line.
    QFAIL("method not in the catalogue");
}

void ok(defaultParaDlg& dlg)
{
    QMetaObject::invokeMethod(&dlg, "OkBtnSlot");
}

// Values shown by a new SG panel's "Default Parameters".
QList<int> sgDefaultsShown()
{
    // A fresh command and panel are used, so the numbers come from the stored defaults and not
    // from a panel the test has edited.
    NodeCommandPretreatSmoothingSG cmd;
    PreSmoothingSGPropertyDlg panel(&cmd);
    panel.mCheckSync->setChecked(false);
    panel.setParaDefaultValue();
    return {panel.mSpinLeftWnd->value(), panel.mSpinRightWnd->value(), panel.mSpinPolyOrder->value()};
}

} // namespace

class TestDefaultParameters : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerMethodFamilies(); }
    void init()
    {
        // Only the SG record is reset here. A change to the HCA record lasts into later tests, so
        // tests must not assume a fixed HCA value.
        QVERIFY(storedSG()->setParm(3, 3, 2));
    }
    void opensOnFirstMethodAndShowsMessages();
    void okStoresEveryBuiltPanel();
    void pretreatPanelStartsFromStore();
    void fileRoundTripAndRefresh();
    void badFilesLeaveStoreUnchanged();
};

void TestDefaultParameters::opensOnFirstMethodAndShowsMessages()
{
    defaultParaDlg dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Default Parameters Setting."));
    // No method has been selected yet: the constructor alone has built this panel.
    QCOMPARE(dlg.panelKeys(), QStringList{"ReduceAverage"});
    // A folder and a method without parameters show a message and build nothing.
    QMetaObject::invokeMethod(&dlg, "selectedChangedSlot", Q_ARG(QModelIndex, dlg.treeModel()->index(0, 0)));
    QCOMPARE(dlg.messageText(), QStringLiteral("This is a File Fold"));
    press<NodeCommandPretreatSNV>(dlg);
    QCOMPARE(dlg.messageText(), QStringLiteral("No Parameters Included in this Method!"));
    QCOMPARE(dlg.panelKeys(), QStringList{"ReduceAverage"});
    // The same method twice: the same panel.
    press<NodeCommandPretreatSmoothingSG>(dlg);
    QWidget* first = dlg.panel("SmoothingSG");
    press<NodeCommandPretreatSNV>(dlg);
    press<NodeCommandPretreatSmoothingSG>(dlg);
    // Comparing pointers proves reuse. A rebuilt panel would lose edits made before the user moved
    // to another method.
    QCOMPARE(dlg.panel("SmoothingSG"), first);
    QVERIFY(dlg.messageText().isEmpty());
}

void TestDefaultParameters::okStoresEveryBuiltPanel()
{
    defaultParaDlg dlg;
    press<NodeCommandPretreatSmoothingSG>(dlg);
    auto* sg = qobject_cast<PreSmoothingSGPropertyDlg*>(dlg.panel("SmoothingSG"));
    QVERIFY(sg);
    // The dialog is never shown, so isVisible would be false for any child. isVisibleTo asks
    // whether the box would appear if its group box were shown.
    QVERIFY(sg->mCheckSync->isHidden() || !sg->mCheckSync->isVisibleTo(sg->mGroupBox));
    sg->mCheckSync->setChecked(false);
    sg->mSpinLeftWnd->setValue(5);
    sg->mSpinRightWnd->setValue(5);
    sg->mSpinPolyOrder->setValue(3);
    // HCA (a row that stored nothing before) stores its values too; it is
    // not the shown panel when OK comes.
    press<NodeCommandModelHCA>(dlg);
    auto* hca = qobject_cast<ModelHCAPropertyDlg*>(dlg.panel("NodeCommandModelHCA"));
    QVERIFY(hca);
    // The next linkage after the stored one, wrapped at the end, so that the store must change:
    // with 4 entries and 3 stored this gives 0.
    const int linkage = (storedHCA()->getLinkage() + 1) % hca->linkageCombo->count();
    // The item is found by its data, not its row. An unknown value would give -1 and clear the
    // selection.
    hca->linkageCombo->setCurrentIndex(hca->linkageCombo->findData(linkage));
    press<NodeCommandPretreatSNV>(dlg);
    // Nothing is stored before OK.
    QCOMPARE(storedSG()->getLeftWnd(), 3);
    ok(dlg);
    // Read through a new panel, which also proves that "Default Parameters" takes its values from
    // the store.
    QCOMPARE(sgDefaultsShown(), (QList<int>{5, 5, 3}));
    QCOMPARE(storedHCA()->getLinkage(), linkage);
}

void TestDefaultParameters::pretreatPanelStartsFromStore()
{
    // Three different numbers, so a mix-up of left, right and order shows up. They must be stored
    // before the panel is built.
    QVERIFY(storedSG()->setParm(7, 4, 5));
    defaultParaDlg dlg;
    press<NodeCommandPretreatSmoothingSG>(dlg);
    auto* sg = qobject_cast<PreSmoothingSGPropertyDlg*>(dlg.panel("SmoothingSG"));
    QCOMPARE(sg->mSpinLeftWnd->value(), 7);
    QCOMPARE(sg->mSpinRightWnd->value(), 4);
    QCOMPARE(sg->mSpinPolyOrder->value(), 5);
    // OK at once keeps the stored defaults.
    ok(dlg);
    QCOMPARE(storedSG()->getLeftWnd(), 7);
    QCOMPARE(storedSG()->getPolyOrder(), 5);
}

void TestDefaultParameters::fileRoundTripAndRefresh()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Default Parameters.ZKD");
    BoxCatcher boxes(10);
    QVERIFY(storedSG()->setParm(5, 5, 3));
    {
        defaultParaDlg dlg;
        dlg.saveTo(path);
        // takeLast also removes the message from the list.
        QCOMPARE(boxes.texts.takeLast(), QStringLiteral("File Saved Success!"));
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("<!DOCTYPE DefaultParameterProject>"));
    QVERIFY(!bytes.contains("<?xml"));

    // A panel built before the load shows the loaded values, and OK after
    // the load keeps them.
    QVERIFY(storedSG()->setParm(2, 2, 1));
    defaultParaDlg dlg;
    press<NodeCommandPretreatSmoothingSG>(dlg);
    auto* sg = qobject_cast<PreSmoothingSGPropertyDlg*>(dlg.panel("SmoothingSG"));
    QCOMPARE(sg->mSpinLeftWnd->value(), 2);
    const int shownBefore = boxes.texts.size();
    dlg.loadFrom(path);
    QCOMPARE(boxes.texts.size(), shownBefore);   // no message after a good load
    QCOMPARE(storedSG()->getLeftWnd(), 5);
    // Needed for the OK below: a panel still showing 2 would write it back over the loaded 5.
    QCOMPARE(sg->mSpinLeftWnd->value(), 5);
    ok(dlg);
    QCOMPARE(sgDefaultsShown(), (QList<int>{5, 5, 3}));
}

void TestDefaultParameters::badFilesLeaveStoreUnchanged()
{
    QTemporaryDir dir;
    BoxCatcher boxes(10);
    defaultParaDlg dlg;
    QVERIFY(storedSG()->setParm(4, 4, 2));
    // The file closes when the lambda returns, so its bytes are written out before loadFrom opens
    // the path.
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    dlg.loadFrom(write("a.ZKD", "not xml at all"));
    QCOMPARE(boxes.texts.takeLast(), QStringLiteral("Invalid File Format!"));
    dlg.loadFrom(dir.filePath("missing.ZKD"));
    QCOMPARE(boxes.texts.takeLast(), QStringLiteral("File Opened in Failure!"));
    // Another document element without defaults is taken without complaint
    // and changes nothing.
    const int shown = boxes.texts.size();
    dlg.loadFrom(write("b.ZKD", "<Something/>"));
    QCOMPARE(boxes.texts.size(), shown);
    QCOMPARE(storedSG()->getLeftWnd(), 4);
    // Defaults of which one entry is bad: refused whole.
    const QString saved = dir.filePath("good.ZKD");
    dlg.saveTo(saved);
    // Drops the message of the save, so that the whole list can be compared after the broken load.
    boxes.texts.clear();
    QFile f(saved);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    // The file holds a left window of 4. With 6 in the store, a load that took even the SG entry
    // would be noticed.
    QVERIFY(storedSG()->setParm(6, 6, 2));
    // The SG entry's node type made unreadable.
    QByteArray broken = bytes;
    // Searches backwards from the SG key to the start of its own entry, then forwards to that
    // entry's NodeType, so the other entries stay intact.
    const int entry = broken.lastIndexOf("<Entry", broken.indexOf("\"CommandPretreat_Smoothing_SG\""));
    const int at = broken.indexOf("NodeType=\"", entry);
    QVERIFY(at > 0);
    // The search text is 10 characters long, so the x lands just after the opening quote and
    // becomes the first character of the value.
    broken.insert(at + int(strlen("NodeType=\"")), "x");
    dlg.loadFrom(write("c.ZKD", broken));
    QCOMPARE(boxes.texts, QStringList{"Invalid File Format!"});
    QCOMPARE(storedSG()->getLeftWnd(), 6);
    QCOMPARE(storedSG()->getPolyOrder(), 2);
}

// With the widgets headers included, QTEST_MAIN creates the QApplication that the dialogs need.
QTEST_MAIN(TestDefaultParameters)
#include "test_default_parameters.moc"
