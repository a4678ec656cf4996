// The checkable folder tree driven as a user does: its file list grouped by
// suffix, the check marks a group and its files keep consistent, paths typed
// elsewhere, moves in the tree and the last open folder in the preferences.
#include "ImportTestData.h"

#include "import/tree_view.h"
#include "nodes/settings/nodePreferenceValue.h"

#include <QDir>
#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using ImportTestData::writeTemp;

namespace {

KVB::Interfaces::preference_basicSet* basic()
{
    return KVB::Interfaces::nodePreferenceValue::Instance()->getBasicSet();
}

QTreeWidgetItem* itemNamed(QTreeWidget* list, const QString& text)
{
    const QList<QTreeWidgetItem*> found = list->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// "1" for each checked, "0" for each unchecked item of names, "-" when absent.
QString checkMarks(QTreeWidget* list, const QStringList& names)
{
    QString marks;
    for (const QString& name : names) {
        QTreeWidgetItem* item = itemNamed(list, name);
        marks += !item ? QLatin1Char('-') : item->checkState(0) == Qt::Checked ? QLatin1Char('1') : QLatin1Char('0');
    }
    return marks;
}

const QStringList kItems = {QStringLiteral("spc"), QStringLiteral("b.SPC"), QStringLiteral("c.spc"),
                            QStringLiteral("txt"), QStringLiteral("a.txt")};

} // namespace

class TestGuiTreeView : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_root; // a.txt, b.SPC, c.spc, d.doc and the folder sub
    QString m_sub;  // e.doc only

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_root = QDir(m_dir.path()).absolutePath();
        for (const char* name : {"a.txt", "b.SPC", "c.spc", "d.doc"})
            writeTemp(m_dir, QString::fromLatin1(name), "1\n");
        QVERIFY(QDir(m_root).mkdir(QStringLiteral("sub")));
        m_sub = m_root + QStringLiteral("/sub");
        writeTemp(m_dir, QStringLiteral("sub/e.doc"), "x");
    }

    // The tree opens at the stored folder; a folder without importable files
    // gives an empty list headed by its name.
    void opensAtStoredFolder()
    {
        basic()->setOpenPath(m_sub);
        tree_view tree;
        QCOMPARE(tree.currentFilePath(), m_sub);
        QCOMPARE(tree.fileList()->topLevelItemCount(), 0);
        QCOMPARE(tree.fileList()->headerItem()->text(0), QStringLiteral("sub"));
        QVERIFY(tree.isExpanded(tree.currentIndex().parent()));
        QVERIFY(tree.isColumnHidden(1) && tree.isColumnHidden(2) && tree.isColumnHidden(3));
    }

    // Files are grouped under their lower-cased suffix (b.SPC with c.spc), in
    // the order the suffixes first occur in the folder; d.doc is left out.
    void groupsImportableFiles()
    {
        basic()->setOpenPath(m_root);
        tree_view tree;
        QTreeWidget* list = tree.fileList();
        QCOMPARE(list->headerItem()->text(0), QDir(m_root).dirName());

        QMap<QString, QStringList> groups;
        QStringList order;
        for (int g = 0; g < list->topLevelItemCount(); ++g) {
            QTreeWidgetItem* group = list->topLevelItem(g);
            order << group->text(0);
            QVERIFY(group->flags() & Qt::ItemIsUserCheckable);
            QCOMPARE(group->checkState(0), Qt::Unchecked);
            for (int i = 0; i < group->childCount(); ++i) {
                QTreeWidgetItem* file = group->child(i);
                groups[group->text(0)] << file->text(0);
                QVERIFY(file->flags() & Qt::ItemIsUserCheckable);
                QCOMPARE(file->checkState(0), Qt::Unchecked);
                QCOMPARE(file->data(0, Qt::UserRole).toString(), m_root + QLatin1Char('/') + file->text(0));
            }
            groups[group->text(0)].sort();
        }
        const QMap<QString, QStringList> expected{{QStringLiteral("txt"), {QStringLiteral("a.txt")}},
                                                  {QStringLiteral("spc"), {QStringLiteral("b.SPC"), QStringLiteral("c.spc")}}};
        QCOMPARE(groups, expected);

        QStringList listingOrder;
        for (const QFileInfo& f : QDir(m_root).entryInfoList(QDir::Files, QDir::Unsorted))
            if (f.suffix() != QLatin1String("doc") && !listingOrder.contains(f.suffix().toLower()))
                listingOrder << f.suffix().toLower();
        QCOMPARE(order, listingOrder);
    }

    // Space on an item of the list, as a keyboard user checks it; the marks
    // are spc, b.SPC, c.spc, txt, a.txt after all the presses.
    void checkCascade_data()
    {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("marks");
        QTest::newRow("group checks all its files") << QStringList{"spc"} << "11100";
        QTest::newRow("unchecking one file keeps the group") << QStringList{"spc", "b.SPC"} << "10100";
        QTest::newRow("unchecking the last file unchecks the group") << QStringList{"spc", "b.SPC", "c.spc"} << "00000";
        QTest::newRow("one file checks its group alone") << QStringList{"c.spc"} << "10100";
        QTest::newRow("second file joins") << QStringList{"c.spc", "b.SPC"} << "11100";
        QTest::newRow("unchecking the group unchecks its files") << QStringList{"c.spc", "b.SPC", "spc"} << "00000";
        QTest::newRow("groups are independent") << QStringList{"a.txt", "spc", "txt"} << "11100";
    }

    void checkCascade()
    {
        QFETCH(QStringList, presses);
        QFETCH(QString, marks);
        basic()->setOpenPath(m_root);
        tree_view tree;
        QTreeWidget* list = tree.fileList();
        list->expandAll();
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list, kPatientMs));
        for (const QString& name : presses) {
            QTreeWidgetItem* item = itemNamed(list, name);
            QVERIFY(item);
            list->setCurrentItem(item);
            QTest::keyClick(list, Qt::Key_Space);
        }
        QCOMPARE(checkMarks(list, kItems), marks);
        delete list;
    }

    // A path typed elsewhere, from the folder start; typing it a second time
    // changes nothing more.
    void typedPath_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("folder"); // the folder current afterwards
        QTest::addColumn<bool>("moves");
        QTest::addColumn<QString>("marks");
        const QString root = m_root, sub = m_sub;
        QTest::newRow("file in another folder") << sub << root + "/c.spc" << root << true << "10100";
        QTest::newRow("file of a suffix without group") << sub << root + "/d.doc" << root << true << "00000";
        QTest::newRow("file of the current folder") << root << root + "/b.SPC" << root << false << "11000";
        QTest::newRow("folder with trailing slash") << root << sub + "/" << sub << true << "-----";
        QTest::newRow("the current folder") << root << root << root << false << "00000";
        QTest::newRow("file-system root") << root << "/" << "/" << true << "-----";
        QTest::newRow("lone colon") << root << ":" << root << false << "00000";
        QTest::newRow("drive letter") << root << "F:" << root << false << "00000";
        QTest::newRow("resource path") << root << ":/res" << root << false << "00000";
        QTest::newRow("nothing there") << root << root + "/missing/x.spc" << root << false << "00000";
        QTest::newRow("empty") << root << "" << root << false << "00000";
    }

    void typedPath()
    {
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(QString, folder);
        QFETCH(bool, moves);
        QFETCH(QString, marks);
        basic()->setOpenPath(start);
        tree_view tree;
        QTreeWidget* list = tree.fileList();
        QSignalSpy spy(&tree, &tree_view::currentDirChanged);
        QTreeWidgetItem* firstGroup = list->topLevelItem(0);

        tree.filePathChanged(typed);
        QCOMPARE(tree.currentFilePath(), folder);
        QCOMPARE(basic()->getOpenPath(), moves ? folder : start);
        // Told before the move and once more by the move itself.
        const QList<QVariant> told = moves ? QList<QVariant>{folder, folder} : QList<QVariant>{};
        QCOMPARE(spy.count(), told.size());
        for (int i = 0; i < spy.count(); ++i)
            QCOMPARE(spy.at(i).at(0), told.at(i));
        QCOMPARE(checkMarks(list, kItems), marks);
        if (!moves && firstGroup)
            QCOMPARE(list->topLevelItem(0), firstGroup); // not rebuilt
        for (int g = 0; g < list->topLevelItemCount(); ++g) {
            QTreeWidgetItem* group = list->topLevelItem(g);
            QCOMPARE(group->isExpanded(), group->checkState(0) == Qt::Checked);
        }
        if (moves)
            QCOMPARE(list->headerItem()->text(0), QDir(folder).dirName());

        firstGroup = list->topLevelItem(0);
        spy.clear();
        tree.filePathChanged(typed);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(tree.currentFilePath(), folder);
        QCOMPARE(checkMarks(list, kItems), marks);
        QCOMPARE(list->topLevelItem(0), firstGroup);
    }

    // Moving to the parent folder with the keyboard reports the folder,
    // lists its files and stores it as the last open folder.
    void movingInTheTree()
    {
        basic()->setOpenPath(m_sub);
        tree_view tree;
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree, kPatientMs));
        QSignalSpy spy(&tree, &tree_view::currentDirChanged);
        QTest::keyClick(&tree, Qt::Key_Left);
        QCOMPARE(tree.currentFilePath(), m_root);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), m_root);
        QCOMPARE(basic()->getOpenPath(), m_root);
        QCOMPARE(checkMarks(tree.fileList(), kItems), QStringLiteral("00000"));
    }

    // The model may report the current folder as newly current again (from
    // the row another folder had, while it sorts a busy parent's entries):
    // nothing moves, the ticks stay and no folder change is sent.
    void sameFolderReportedAgain()
    {
        basic()->setOpenPath(m_root);
        tree_view tree;
        QSignalSpy spy(&tree, &tree_view::currentDirChanged);
        itemNamed(tree.fileList(), QStringLiteral("a.txt"))->setCheckState(0, Qt::Checked);
        const QModelIndex current = tree.currentIndex();
        QVERIFY(QMetaObject::invokeMethod(&tree, "currentChanged", Q_ARG(QModelIndex, current),
                                          Q_ARG(QModelIndex, current.model()->index(0, 0, current))));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(checkMarks(tree.fileList(), kItems), QStringLiteral("00011"));
    }

    // The file list goes with the tree unless a widget adopted it.
    void fileListOwnership()
    {
        basic()->setOpenPath(m_root);
        auto* tree = new tree_view;
        QPointer<QTreeWidget> list = tree->fileList();
        delete tree;
        QVERIFY(list.isNull());

        QWidget host;
        tree = new tree_view;
        list = tree->fileList();
        list->setParent(&host);
        delete tree;
        QVERIFY(!list.isNull());
        list->topLevelItem(0)->setCheckState(0, Qt::Checked); // no tree left to answer
        QCOMPARE(list->topLevelItem(0)->child(0)->checkState(0), Qt::Unchecked);
    }
};

QTEST_MAIN(TestGuiTreeView)
#include "test_gui_tree_view.moc"
