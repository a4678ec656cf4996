// The earlier main window's plot commands: the active table window's
// selection or the tree's current node plotted as a new plot node, opened as
// a sub-window and made the tree's current node; the third key a scatter
// leaves for the plots after it.
#include <QtTest>

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>

#include <memory>

#include "support/BoxCatcher.h"
#include "support/ModalDriver.h"
#include "support/TestFixtures.h"
#include "base/MdiChild.h"
#include "legacy/MainWindow.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/plot/NodeMatrixColSetPlot.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "plot2d/dialogs/PlotTypeDlg.h"
#include "plot2d/dialogs/PlotTypeDlg3D.h"
#include "plot2d/dialogs/PlotTypeDlg3DSurface.h"
#include "plot2d/dialogs/PlotTypeScatterDlg.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "tables/FreezeTabeView.h"
#include "tables/MdiChildMatrix.h"

using namespace KVB::Interfaces;

namespace {

// A shown earlier main window with the gasoline matrix in its project and the
// matrix's table as the active sub-window.
struct Fixture
{
    MainWindow w;
    // Both pointers refer to objects that live in the window and its project, and they are null
    // until open() has set them. The helpers below use them unchecked, so a test must verify
    // open() first.
    NodeMatrix* matrix = nullptr;
    MdiChildMatrix* table = nullptr;

    bool open()
    {
        w.show();
        // Sub-window activation, which the commands depend on, needs a window that is really on
        // screen.
        if (!QTest::qWaitForWindowExposed(&w, kPatientMs))
            return false;
        matrix = TestFixtures::loadGasoline(w.getProject());
        if (!matrix)
            return false;
        // The matrix was added straight to the project, so the window is told to take up the
        // changed project before the node is made current.
        w.update_currentProject();
        // Making the matrix current opens its table as a sub-window, which is then looked up by
        // node.
        w.on_currentNodeChanged(matrix);
        QMdiSubWindow* sub = w.findMdiSubWindow(matrix);
        table = sub ? qobject_cast<MdiChildMatrix*>(sub->widget()) : nullptr;
        // False when there is no sub-window, when it holds something other than a matrix table, or
        // when it is not the active one.
        return table && w.mdiArea()->activeSubWindow() == sub;
    }
    // Each new plot opens in a window that takes over the activation. The plot commands read the
    // active table window, so this must be called before the next one.
    void activateTable() { w.mdiArea()->setActiveSubWindow(w.findMdiSubWindow(matrix)); }
    QItemSelectionModel* selection() const { return table->editor()->centreTable()->selectionModel(); }
    QAbstractItemModel* values() const { return table->editor()->centreTable()->model(); }
    // Replaces the selection. The Columns flag widens each index to its whole column, so the cell
    // in row 0 is enough to name it.
    void selectColumns(std::initializer_list<int> columns)
    {
        selection()->clearSelection();
        for (int c : columns)
            selection()->select(values()->index(0, c), QItemSelectionModel::Select | QItemSelectionModel::Columns);
    }
    int plotCount() const
    {
        // Looks up without creating, so counting leaves the tree unchanged. A missing folder and
        // an empty one both count as 0.
        NodeBase* folder = matrix->GetSubNode(NodeType::FolderPlots, false);
        return folder ? folder->GetChildren().size() : 0;
    }
    NodeMatrixSubSetPlot* lastPlot() const
    {
        // New plots are appended, so the last child is the latest. The result is null when there
        // is no plot or the last child is of another type, and callers check it before use.
        NodeBase* folder = matrix->GetSubNode(NodeType::FolderPlots, false);
        return folder && !folder->GetChildren().isEmpty()
                   ? qobject_cast<NodeMatrixSubSetPlot*>(folder->GetChildren().last())
                   : nullptr;
    }
    // The plot's window is an active sub-window and the plot the tree's
    // current node.
    bool shownAndCurrent(NodeMatrixSubSetPlot* plot) const
    {
        QMdiSubWindow* sub = w.findMdiSubWindow(plot);
        return sub && w.mdiArea()->activeSubWindow() == sub && qobject_cast<MdiChild*>(sub->widget())
               && w.projectPane()->treeView()->currentNode() == plot;
    }
};

void choose(QWidget* dlg, const char* box, const QString& text)
{
    // The box is found by its object name. A failed check returns from this helper only, and the
    // caller's next step still runs.
    auto* combo = dlg->findChild<QComboBox*>(QLatin1String(box));
    QVERIFY2(combo, box);
    const int i = combo->findText(text);
    // findText gives -1 for an unknown text, and setting that index would silently clear the box,
    // so it is ruled out first.
    QVERIFY2(i >= 0, qPrintable(text));
    combo->setCurrentIndex(i);
}

void press(QWidget* dlg, const char* button)
{
    auto* b = dlg->findChild<QPushButton*>(QLatin1String(button));
    QVERIFY2(b, button);
    b->click();
}

} // namespace

// Each test opens its own Fixture, so selections, plots and the remembered third key never pass
// from one test to another.
class TestMainWindowLegacyPlots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void oneCellIsNothingToPlot_data();
    void oneCellIsNothingToPlot();
    void wholeColumnsAsLines();
    void thirdKeyCarriedOn();
    void wholeNodeFromTree();
    void noTableWindowActive();
};

void TestMainWindowLegacyPlots::initTestCase()
{
    // Has to precede the first window, so that the standard paths it asks for are the test
    // locations.
    QStandardPaths::setTestModeEnabled(true);
}

void TestMainWindowLegacyPlots::oneCellIsNothingToPlot_data()
{
    QTest::addColumn<QString>("slot");
    // The name is both the row's label and the slot to invoke, so a new plot command needs only
    // one more entry here.
    for (const char* s : {"addLine", "addScatter", "addArea", "addStick", "addBar", "addSpectrogram", "add3DScatter",
                          "add3DSurface"})
        QTest::newRow(s) << QString::fromLatin1(s);
}

void TestMainWindowLegacyPlots::oneCellIsNothingToPlot()
{
    QFETCH(QString, slot);
    Fixture f;
    QVERIFY(f.open());
    // The selection is not empty, yet a single cell is still too little to plot, and each command
    // must say so.
    f.selection()->select(f.values()->index(3, 3), QItemSelectionModel::Select);
    const int windows = f.w.mdiArea()->subWindowList().size();
    // Must exist before the slot is invoked, since the box comes up during that call.
    BoxCatcher boxes;
    // Without a connection type the call is direct, as window and test share a thread, so the box
    // has been dealt with when it returns.
    QVERIFY(QMetaObject::invokeMethod(&f.w, slot.toLatin1().constData()));
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Please Select Data to be Plotted.")});
    QCOMPARE(boxes.titles, QStringList{QStringLiteral(" ")});
    QCOMPARE(f.plotCount(), 0);
    // Besides the missing node, no empty plot window may be left behind.
    QCOMPARE(f.w.mdiArea()->subWindowList().size(), windows);
}

void TestMainWindowLegacyPlots::wholeColumnsAsLines()
{
    Fixture f;
    QVERIFY(f.open());
    // Three whole columns, 10 to 12; the plot must later report exactly these, which mid(10, 3)
    // picks from the matrix's column GUIDs.
    f.selectColumns({10, 11, 12});

    // Cancel makes nothing.
    ModalDriver driver;
    driver.then([](QWidget* dlg) {
        QVERIFY(qobject_cast<PlotTypeDlg*>(dlg));
        press(dlg, "cancelButton");
    });
    f.w.addLine();
    QTRY_VERIFY(driver.done());
    QCOMPARE(f.plotCount(), 0);

    driver.then([](QWidget* dlg) {
        QVERIFY(qobject_cast<PlotTypeDlg*>(dlg));
        choose(dlg, "priorityBox", QStringLiteral("Column First"));
        press(dlg, "okButton");
    });
    f.w.addLine();
    QTRY_VERIFY(driver.done());
    QCOMPARE(f.plotCount(), 1);
    auto* line = qobject_cast<NodeMatrixColSetPlot*>(f.lastPlot());
    QVERIFY(line);
    // Numbering starts at 1 and the cancelled attempt has not used up a number.
    QCOMPARE(line->GetName(), QStringLiteral("Line1"));
    QCOMPARE(line->getPlotCurveType(), int(PlotLine));
    QCOMPARE(line->getPlotRowColType(), int(PlotColFirst));
    // 0 is the value when the style box is left alone; choosing "Internal Plot" in the scatter
    // test gives 1.
    QCOMPARE(line->getExteriorPlotType(), 0);
    QCOMPARE(line->getColGUIDs(), f.matrix->getColGUIDs().mid(10, 3));
    // No scatter has been made in this window, so there is no third key to take over.
    QVERIFY(line->getSymbolColumnKey().isEmpty());
    QVERIFY(f.shownAndCurrent(line));
    QVERIFY(qobject_cast<MdiChildMatrixPlot*>(f.w.findMdiSubWindow(line)->widget()));

    // Whole rows give a row-set plot, a block of cells a subset plot.
    f.activateTable();
    f.selection()->clearSelection();
    // Rows 2 and 3 as wholes, which mid(2, 2) picks from the row GUIDs below.
    for (int r : {2, 3})
        f.selection()->select(f.values()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    driver.then([](QWidget* dlg) { press(dlg, "okButton"); });
    f.w.addBar();
    QTRY_VERIFY(driver.done());
    NodeMatrixSubSetPlot* bar = f.lastPlot();
    // The node type must differ from the column plot's, which shows that whole rows lead to
    // another kind of plot node.
    QVERIFY(bar && bar->GetNodeType() != line->GetNodeType());
    QCOMPARE(bar->getPlotCurveType(), int(PlotBar));
    QCOMPARE(bar->getRowGUIDs(), f.matrix->getRowGUIDs().mid(2, 2));
    QVERIFY(f.shownAndCurrent(bar));
}

void TestMainWindowLegacyPlots::thirdKeyCarriedOn()
{
    Fixture f;
    QVERIFY(f.open());
    // value(0) gives an empty string when the matrix has no Y column, so the next check fails
    // cleanly and nothing is read out of range.
    const QString octane = f.matrix->getYcolGUIDs().value(0);
    QVERIFY(!octane.isEmpty());
    f.selectColumns({5, 6, 7});

    // A scatter of columns, inside the plot, its symbols by octane.
    ModalDriver driver;
    driver.then([](QWidget* dlg) {
        QVERIFY(qobject_cast<PlotTypeScatterDlg*>(dlg));
        choose(dlg, "styleBox", QStringLiteral("Internal Plot"));
        choose(dlg, "priorityBox", QStringLiteral("Column First"));
        // The box lists the column by its name, while plot and window store its GUID, which is
        // what the checks below compare.
        choose(dlg, "symbolBox", QStringLiteral("octane"));
        press(dlg, "okButton");
    });
    f.w.addScatter();
    QTRY_VERIFY(driver.done());
    NodeMatrixSubSetPlot* scatter = f.lastPlot();
    QVERIFY(scatter);
    QCOMPARE(scatter->getPlotCurveType(), int(PlotScatter));
    QCOMPARE(scatter->getExteriorPlotType(), 1);
    QCOMPARE(scatter->getSymbolColumnKey(), octane);
    // The window itself remembers the key, and that is how the later plots get it.
    QCOMPARE(f.w.plotThirdKey(), octane);
    QVERIFY(f.shownAndCurrent(scatter));

    // The next line plot carries the symbol column on.
    f.activateTable();
    driver.then([](QWidget* dlg) { press(dlg, "okButton"); });
    f.w.addLine();
    QTRY_VERIFY(driver.done());
    NodeMatrixSubSetPlot* line = f.lastPlot();
    // Being a different node from the scatter proves that lastPlot() did not return the old one.
    QVERIFY(line && line != scatter);
    QCOMPARE(line->getPlotCurveType(), int(PlotLine));
    // This dialog was accepted untouched, so the key can only have come from the window.
    QCOMPARE(line->getSymbolColumnKey(), octane);

    // A 3-D surface never does, and leaves the key as it was.
    f.activateTable();
    f.selection()->clearSelection();
    // A block of rows 2 to 7 and columns 5 to 30, 6 by 26 cells, and no whole row or column.
    f.selection()->select(QItemSelection(f.values()->index(2, 5), f.values()->index(7, 30)),
                          QItemSelectionModel::Select);
    driver.then([](QWidget* dlg) {
        QVERIFY(qobject_cast<PlotTypeDlg3DSurface*>(dlg));
        press(dlg, "okButton");
    });
    f.w.add3DSurface();
    QTRY_VERIFY(driver.done());
    NodeMatrixSubSetPlot* surface = f.lastPlot();
    QVERIFY(surface && surface != line);
    QCOMPARE(surface->getPlotCurveType(), int(Plot3DSurface));
    QCOMPARE(surface->getPlotRowColType(), 0);
    QCOMPARE(surface->getExteriorPlotType(), 0);
    QVERIFY(surface->getSymbolColumnKey().isEmpty());
    // The surface neither uses the key nor clears it, so a later plot could still take it over.
    QCOMPARE(f.w.plotThirdKey(), octane);
    QVERIFY(f.shownAndCurrent(surface));

    // A cancelled 3-D scatter, inside the plot of rows, still empties it.
    f.activateTable();
    f.selectColumns({5, 6, 7});
    // Taken just before the cancelled dialog, so the check does not depend on how many plots were
    // made above.
    const int count = f.plotCount();
    driver.then([](QWidget* dlg) {
        QVERIFY(qobject_cast<PlotTypeDlg3D*>(dlg));
        choose(dlg, "styleBox", QStringLiteral("Internal Plot"));
        choose(dlg, "priorityBox", QStringLiteral("Row First"));
        press(dlg, "cancelButton");
    });
    f.w.add3DScatter();
    QTRY_VERIFY(driver.done());
    QCOMPARE(f.plotCount(), count);
    // The key is cleared although no plot was made, so cancelling this dialog does not undo the
    // change.
    QVERIFY(f.w.plotThirdKey().isEmpty());
}

void TestMainWindowLegacyPlots::wholeNodeFromTree()
{
    Fixture f;
    QVERIFY(f.open());
    ProjectTreeView* view = f.w.projectPane()->treeView();

    // A 3-D surface of the tree's node: no dialog, nothing made.
    view->expand_item(f.matrix->GetGUID());
    // expand_item also makes the node current, and the command below works on the tree's current
    // node.
    QCOMPARE(view->currentNode(), static_cast<NodeBase*>(f.matrix));
    const int windows = f.w.mdiArea()->subWindowList().size();
    QStringList shown;
    QTimer closer;
    // Should a dialog open after all, it would block the call. The timer closes it and keeps its
    // class name, so the test fails with a cause and does not hang.
    QObject::connect(&closer, &QTimer::timeout, [&shown] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown << QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }
    });
    closer.start(20);
    f.w.addLineWithNoMid(Plot3DSurface);
    QTest::qWait(100);
    closer.stop();
    QVERIFY(shown.isEmpty());
    QCOMPARE(f.plotCount(), 0);
    QCOMPARE(f.w.mdiArea()->subWindowList().size(), windows);

    // A row set plotted whole: every row and column of the set, filed with
    // the matrix's plots.
    auto* rows = new NodeMatrixRowSet(QStringLiteral("three"), f.matrix, QVector<int>{4, 5, 6}, nullptr);
    // The row set holds the matrix rows 4, 5 and 6. It is filed in the matrix's row-set folder,
    // made here if missing, so that the tree can show it.
    f.matrix->GetSubNode(NodeType::FolderRowSets, true)->PushBackChildNode(rows);
    // Rebuilds the tree and makes the node with this GUID current, which the next line confirms
    // before the plot command relies on it.
    f.w.updata_newProject(rows->GetGUID());
    QCOMPARE(view->currentNode(), static_cast<NodeBase*>(rows));
    ModalDriver driver;
    driver.then([](QWidget* dlg) {
        QVERIFY(qobject_cast<PlotTypeDlg*>(dlg));
        press(dlg, "okButton");
    });
    f.w.addLineWithNoMid(PlotStick);
    QTRY_VERIFY(driver.done());
    NodeMatrixSubSetPlot* stick = f.lastPlot();
    QVERIFY(stick);
    QCOMPARE(stick->GetName(), QStringLiteral("Stick1"));
    QCOMPARE(stick->getPlotCurveType(), int(PlotStick));
    // The plot belongs to the matrix and not to the row set, which is why lastPlot(), looking
    // under the matrix, finds it.
    QCOMPARE(stick->getParentMatrix(), f.matrix);
    // The three rows of the set with all columns of the matrix: a row set limits the rows only.
    QCOMPARE(stick->getRowGUIDs(), rows->getRowGUIDs());
    QCOMPARE(stick->getColGUIDs(), f.matrix->getColGUIDs());
    QVERIFY(f.shownAndCurrent(stick));
}

void TestMainWindowLegacyPlots::noTableWindowActive()
{
    Fixture f;
    QVERIFY(f.open());
    // There is enough data selected, so only the missing active window can explain why nothing is
    // plotted.
    f.selectColumns({1, 2, 3});
    f.w.mdiArea()->setActiveSubWindow(nullptr);
    BoxCatcher boxes;
    f.w.addLine();
    f.w.add3DSurface();
    QTest::qWait(60);
    // Unlike a selection that is too small, a missing table window is passed over in silence: no
    // box and no plot.
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(f.plotCount(), 0);
}

// Provides main() with the application object; the moc output follows because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(TestMainWindowLegacyPlots)
#include "test_mainwindow_legacy_plots.moc"
