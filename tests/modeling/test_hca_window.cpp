/*
 * Tests the HCA tree window on small linkage fixtures: the drawn dendrogram, the class table and
 * colours that follow the class count, and the copy of selected cells. Each window is built on a
 * node; changing the class count in its dialog cuts the tree again, and the tests then read the
 * table model or the markers on the plot. Where a test makes its own tree node, that node is
 * declared before the window, so the window is destroyed first and does not outlive the data it
 * was built on.
 */
#include <QApplication>
#include <QClipboard>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_div.h>

#include <algorithm>
#include <memory>

#include "HcaFixtures.h"
#include "app/ProgramRegistries.h"
#include "base/WindowFactory.h"
#include "modeling/HCAClassifyDlg.h"
#include "modeling/HCAClassifyModel.h"
#include "modeling/mdichildHCAPlot.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelClustering.h"

using namespace KVB::Interfaces;

namespace {

struct Label
{
    double y;
    QString text;
    QColor colour;
};

// The sample labels as drawn, from the bottom up.
QVector<Label> labels(QwtPlot* plot)
{
    QVector<Label> out;
    // The cast below is sound because itemList() is filtered by the marker rtti; the sort then
    // makes the result independent of the order in which the plot holds its items.
    for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotMarker)) {
        auto* m = static_cast<QwtPlotMarker*>(item);
        out.push_back({m->yValue(), m->label().text(), m->label().color()});
    }
    std::sort(out.begin(), out.end(), [](const Label& a, const Label& b) { return a.y < b.y; });
    return out;
}

std::unique_ptr<NodeHCATreePlot> treeOf(const arma::mat& linkage)
{
    auto tree = std::make_unique<NodeHCATreePlot>();
    // A refused linkage ends the whole program, since QVERIFY cannot return from a function that
    // has a result.
    if (!tree->setLinkage(linkage))
        qFatal("fixture linkage is not a tree");
    return tree;
}

QStringList column(QAbstractItemModel* m, int c)
{
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, c).data().toString();
    return out;
}

} // namespace

class TestHcaWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerProgramParts(); }

    void dendrogramStacksLeavesAndColoursTwoClasses()
    {
        auto tree = treeOf(fiveSampleLinkage());
        // The window comes from the registry, as a double-click opens it.
        std::unique_ptr<MdiChild> child(WindowFactory::instance().create(tree.get()));
        auto* window = qobject_cast<mdichildHCAPlot*>(child.get());
        QVERIFY(window);
        auto* plot = window->findChild<QwtPlot*>(QStringLiteral("m_qwtPlot"));
        QVERIFY(plot);

        const QVector<Label> shown = labels(plot);
        QCOMPARE(shown.size(), 5);
        const QStringList texts{"1", "2", "5", "3", "4"};
        const QColor red(Qt::red), blue(Qt::blue);
        const QVector<QColor> colours{red, red, blue, blue, blue};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(shown[i].y, double(i + 1));
            QCOMPARE(shown[i].text, texts[i]);
            QCOMPARE(shown[i].colour, colours[i]);
        }
        // One line per leaf, then per merge its vertical and (below the
        // root) its line up to the parent.
        QCOMPARE(plot->itemList(QwtPlotItem::Rtti_PlotCurve).size(), 5 + 4 + 3);
        // The height axis reaches 0.4 past both 0 and 4, a tenth of that span, while the five
        // leaves at 1 to 5 leave the hidden left axis ending at 6.
        QCOMPARE(plot->axisScaleDiv(QwtPlot::xBottom).lowerBound(), -0.4);
        QCOMPARE(plot->axisScaleDiv(QwtPlot::xBottom).upperBound(), 4.4);
        QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft).upperBound(), 6.0);
        QVERIFY(!plot->axisEnabled(QwtPlot::yLeft));

        // Recolouring replaces the labels: still one per leaf, in the
        // colours of the new classes ({2,3}, {4}, {0,1}).
        window->classifyDialog()->classCountBox()->setValue(3);
        // Passing through 4 makes the second 3 a real change, because QSpinBox signals nothing
        // when the value stays the same. Labels left over from an earlier colouring would raise
        // the count above five.
        window->classifyDialog()->classCountBox()->setValue(4);
        window->classifyDialog()->classCountBox()->setValue(3);
        const QVector<Label> again = labels(plot);
        QCOMPARE(again.size(), 5);
        QCOMPARE(plot->itemList(QwtPlotItem::Rtti_PlotCurve).size(), 12);
        QCOMPARE(again[0].colour, QColor(Qt::green));
        QCOMPARE(again[2].colour, red); // sample 5 alone
        QCOMPARE(again[3].colour, blue);
    }

    // The constructor takes a node of another kind without failing, but both the plot and the
    // dialog stay null, so callers have to test them.
    void otherNodeGivesAnEmptyWindow()
    {
        NodeMatrix matrix(QStringLiteral("m"), arma::mat(3, 2, arma::fill::ones), true, true, nullptr);
        mdichildHCAPlot window(&matrix);
        QVERIFY(!window.plot());
        QVERIFY(!window.classifyDialog());
    }

    void classesFollowTheCut()
    {
        auto tree = treeOf(fiveSampleLinkage());
        mdichildHCAPlot window(tree.get());
        HCAClassifyDlg* dlg = window.classifyDialog();
        QAbstractItemModel* m = dlg->table()->model();
        // No count has been set yet: the window opens on two classes, of 3 and 2 samples.
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(m->columnCount(), 3);
        QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Samples Index"));
        QCOMPARE(column(m, 0), (QStringList{"1", "2"}));
        QCOMPARE(column(m, 1), (QStringList{"3", "2"}));
        // Sample numbers from the last stored index to the first.
        QCOMPARE(column(m, 2), (QStringList{"4,  3,  5", "2,  1"}));
        QCOMPARE(m->index(1, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));

        // The next cut splits the first class, {4, 3, 5}, into {4, 3} and {5}; {2, 1} moves down a
        // row and so takes the next colour.
        dlg->classCountBox()->setValue(3);
        QCOMPARE(column(m, 2), (QStringList{"4,  3", "5", "2,  1"}));
        // Zero keeps the previous classes; more than the samples gives one
        // class per sample.
        dlg->classCountBox()->setValue(0);
        QCOMPARE(m->rowCount(), 3);
        dlg->classCountBox()->setValue(12);
        QCOMPARE(m->rowCount(), 5);
        dlg->classCountBox()->setValue(1);
        QCOMPARE(column(m, 1), QStringList{"5"});
    }

    // With four classes from five samples one pair must stay whole. The merges tie in height, and
    // the expected table shows {2, 1} split while {4, 3} remains.
    void equalHeightsSplitTheLaterClassFirst()
    {
        auto tree = treeOf(equalHeightLinkage());
        mdichildHCAPlot window(tree.get());
        HCAClassifyDlg* dlg = window.classifyDialog();
        dlg->classCountBox()->setValue(4);
        QCOMPARE(column(dlg->table()->model(), 2), (QStringList{"4,  3", "2", "1", "5"}));
    }

    // The palette has 13 entries indexed from 0, with blue at 0, 8 and 12. Index 13 wraps to entry
    // 0 and 14 to entry 1, red, so two classes can share a colour.
    void coloursRepeatAfterThirteen()
    {
        QCOMPARE(HCAClassifyModel::classColor(0), QColor(Qt::blue));
        QCOMPARE(HCAClassifyModel::classColor(8), QColor(Qt::blue));
        QCOMPARE(HCAClassifyModel::classColor(12), QColor(Qt::blue));
        QCOMPARE(HCAClassifyModel::classColor(13), QColor(Qt::blue));
        QCOMPARE(HCAClassifyModel::classColor(14), QColor(Qt::red));
    }

    void copiesTheSelectedBlockAsTabbedLines()
    {
        auto tree = treeOf(fiveSampleLinkage());
        mdichildHCAPlot window(tree.get());
        QTableView* view = window.classifyDialog()->table();
        QAbstractItemModel* m = view->model();
        for (auto rc : {std::make_pair(0, 0), std::make_pair(0, 2), std::make_pair(1, 1)})
            view->selectionModel()->select(m->index(rc.first, rc.second), QItemSelectionModel::Select);
        // The slot is called by name, so renaming it fails here at run time and not when
        // compiling.
        QVERIFY(QMetaObject::invokeMethod(window.classifyDialog(), "onCopy"));
        // Unselected cells in the block are a single tab, the last column
        // included; no line break after the last row.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1\t\t4,  3,  5\r\n\t2\t\t"));
    }
};

QTEST_MAIN(TestHcaWindow)
#include "test_hca_window.moc"
