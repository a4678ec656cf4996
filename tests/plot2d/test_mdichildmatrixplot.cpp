// The plot window: plot and table halves, ribbon groups, marks between
// plot, table and node, and the selector states kept in the node.
#include "tables/FreezeSubTabeView.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "plot2d/properties/Property.h"
#include <QAction>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QSet>
#include <QTableView>
#include <QtTest>
#include "plot2d/view/QwtPlotEx.h"
#include "qwtext/QwtPlotZoomerEx.h"
#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonPage.h"

#include "PlotFixtures.h"
#include "PlotWindowProbe.h"

using namespace KVB::Interfaces;

namespace {
// A selected row contributes one index per selected cell, so the rows are gathered in a set, which
// also makes the result independent of the order of selection.
QSet<int> selectedRows(FreezeSubTabeView* view)
{
    QSet<int> rows;
    for (const QModelIndex& i : view->centreTable()->selectionModel()->selectedIndexes())
        rows.insert(i.row());
    return rows;
}
} // namespace

class TestMdiChildMatrixPlot : public QObject
{
    Q_OBJECT
private slots:
    void reverseMarksAndSwitchToData();
    void groupsByCurveType();
    void selectorsAndMarksSurviveReopening();
    void panTogglesThePanner();
};

void TestMdiChildMatrixPlot::reverseMarksAndSwitchToData()
{
    Qtitan::RibbonBar bar;
    Qtitan::RibbonPage* page = bar.addPage("Plot");
    SmallProject p(4, 3);
    NodeMatrixSubSetPlot* node = p.plot(PlotRowFirst, PlotLine);
    const QStringList rows = node->getRowGUIDs();
    // Created with new because close() deletes this window; the windows that are not closed live
    // on the stack instead.
    auto* w = new PlotWindowProbe(node);
    w->resize(800, 600);
    w->createRibbonGroups(page);
    w->show();
    QVERIFY(w->plotWidget()->isVisible());
    QVERIFY(!w->tableView()->isVisible());
    QVERIFY(w->plotWidget()->getZoomer()->isEnabled());
    QVERIFY(w->reverse());

    QStringList marked{rows[0], rows[2]};
    w->plotWidget()->getProperty()->markThis(marked, true);     // the node's list follows
    w->reverse()->trigger();
    // Of the four rows 0 and 2 were marked, so reversing leaves 1 and 3. The node's list is
    // compared in order, the symbol keys as a set because their order is that of the container.
    QCOMPARE(node->getMarkedGUIDs(), QStringList({rows[1], rows[3]}));
    QCOMPARE(w->plotWidget()->getProperty()->m_markSymbols.keys().toSet(), QSet<QString>({rows[1], rows[3]}));

    w->plotWidget()->emitShowDataSignal();     // "Switch to Data"
    QVERIFY(w->tableView()->isVisible());
    QVERIFY(!w->plotWidget()->isVisible());
    QVERIFY(!page->isEnabled());
    // The marks arrive in the table as selected rows, and the ribbon page is disabled for as long
    // as the table replaces the plot.
    QCOMPARE(selectedRows(w->tableView()), QSet<int>({1, 3}));
    emit w->tableView()->showGraphicsSignal();
    QVERIFY(w->plotWidget()->isVisible());
    QVERIFY(page->isEnabled());
    w->close();     // deletes the window
}

void TestMdiChildMatrixPlot::groupsByCurveType()
{
    Qtitan::RibbonBar bar;
    Qtitan::RibbonPage* page = bar.addPage("Plot");
    SmallProject p(3, 3);
    const int before = page->groupCount();
    {
        // Lives in a block of its own so that its destructor runs before the next count, which
        // must be back at the starting number.
        PlotWindowProbe area(p.plot(PlotColFirst, PlotArea));
        area.createRibbonGroups(page);
        QCOMPARE(page->groupCount(), before + 2);     // Comments, Zoom
        QVERIFY(!area.hasMarkGroup());
    }
    QCOMPARE(page->groupCount(), before);     // removed with the window
    NodeMatrixSubSetPlot* unmarked = p.plot(PlotColFirst, PlotLine);
    // Marking is switched off before the window creates its groups, since that is when the mark
    // group is left out.
    unmarked->setMarkingEnabled(false);
    PlotWindowProbe line(unmarked);
    line.createRibbonGroups(page);
    QVERIFY(!line.hasMarkGroup());
    // A node of another type gets no views.
    PlotWindowProbe other(p.matrix);
    QVERIFY(!other.plotWidget());
    QVERIFY(!other.tableView());
}

void TestMdiChildMatrixPlot::selectorsAndMarksSurviveReopening()
{
    Qtitan::RibbonBar bar;
    Qtitan::RibbonPage* page = bar.addPage("Plot");
    SmallProject p(5, 4);
    NodeMatrixSubSetPlot* node = p.plot(PlotColFirst, PlotScatter);
    node->setExteriorPlotType(1);
    const QStringList rows = node->getRowGUIDs();
    {
        auto* w = new PlotWindowProbe(node);
        w->createRibbonGroups(page);
        QVERIFY(w->xCombo());
        // One entry for each of the matrix's four columns.
        QCOMPARE(w->xCombo()->count(), 4);
        QCOMPARE(w->markKind()->currentIndex(), 0);     // points are samples
        QVERIFY(!w->markKind()->isEnabled());
        w->xCombo()->setCurrentIndex(2);
        w->yCombo()->setCurrentIndex(3);
        // The plot follows the selectors.
        const QwtPlotCurve* c = w->plotWidget()->internalScatterCurves().first();
        // Sample 1 is row 1 of the matrix: its x, 13, comes from column 2 and its y, 14, from
        // column 3, the two entries just chosen.
        QCOMPARE(c->sample(1), QPointF(13, 14));
        QStringList marked{rows[1], rows[4]};
        w->plotWidget()->getProperty()->markThis(marked, true);
        w->close();
    }
    // The window is gone by now, so these values and the marks checked below can come only from
    // the node, which is all the second window is given.
    QCOMPARE(node->getIndexX(), 2);
    QCOMPARE(node->getIndexY(), 3);
    PlotWindowProbe again(node);
    again.createRibbonGroups(page);
    QCOMPARE(again.xCombo()->currentIndex(), 2);
    QCOMPARE(again.yCombo()->currentIndex(), 3);
    QCOMPARE(again.plotWidget()->getProperty()->m_markSymbols.keys().toSet(), QSet<QString>({rows[1], rows[4]}));
}

void TestMdiChildMatrixPlot::panTogglesThePanner()
{
    Qtitan::RibbonBar bar;
    Qtitan::RibbonPage* page = bar.addPage("Plot");
    SmallProject p(3, 3);
    PlotWindowProbe w(p.plot(PlotColFirst, PlotLine));
    w.createRibbonGroups(page);
    // The second round shows that the panner can be created again after it was removed. While it
    // exists the zoomer is off.
    for (int k = 0; k < 2; ++k) {
        w.pan()->trigger();
        QVERIFY(w.hasPanner());
        QVERIFY(!w.plotWidget()->getZoomer()->isEnabled());
        w.pan()->trigger();
        QVERIFY(!w.hasPanner());
    }
    w.pan()->trigger();
    w.reverse();     // a marking mode turns Pan off
    // Calls the slot by its name. A name that does not match gives just a warning and a false
    // return, but then Pan would stay checked and the next line would fail.
    QMetaObject::invokeMethod(&w, "markWithRectActionSlot");
    QVERIFY(!w.pan()->isChecked());
    QVERIFY(!w.hasPanner());
}

QTEST_MAIN(TestMdiChildMatrixPlot)
#include "test_mdichildmatrixplot.moc"
