// The result windows of finished variable selections: the UVE window on the
// synthetic set (criterion, noise, threshold lines, the informative
// variables selected), the two tables with their states, sorting and
// copying, forced and out-of-range indices, the value windows of the other
// methods, the CARS window without plot, the S-plot window, and the
// registry of every result node code.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSplitter>
#include <QTableView>
#include <QtTest>

#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_symbol.h>

#include "VarSelWindowFixtures.h"
#include "app/ProgramRegistries.h"
#include "base/WindowFactory.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/varsel/NodeVarSelPlots.h"
#include "plot2d/view/QwtPlotEx.h"
#include "ribbon/RibbonPage.h"
#include "varsel/MdiVarSel_CarsPLS.h"
#include "varsel/MdiVarSel_FisherCoefficient.h"
#include "varsel/MdiVarSel_Splot_OPLS.h"
#include "varsel/MdiVarSel_UVE_PLS.h"
#include "varsel/VarSelResultWindows.h"

using namespace KVB::Interfaces;
using VarSelFixtures::informative;

namespace {

// The plotted curve of that title, or null when no such curve is attached.
QwtPlotCurve* curve(MdiVarSelBase& w, const QString& title)
{
    // The item list is filtered to Rtti_PlotCurve, which is what makes the static_cast below
    // valid. The first curve with an equal title wins, so the tests rely on titles being unique
    // within a plot.
    for (QwtPlotItem* item : w.plotWidget()->getPlot()->itemList(QwtPlotItem::Rtti_PlotCurve))
        if (item->title().text() == title)
            return static_cast<QwtPlotCurve*>(item);
    // Tests use this null both ways: as a failure where a curve must exist and as the expected
    // answer where it must not be attached.
    return nullptr;
}

// The samples of a curve in plotting order. A null curve gives an empty vector, so a missing curve
// shows up as a size or value mismatch instead of a crash.
QVector<QPointF> points(const QwtPlotCurve* c)
{
    QVector<QPointF> p;
    for (size_t i = 0; c && i < c->dataSize(); ++i)
        p << c->sample(int(i));
    return p;
}

// The texts of the plot's legend entries.
QStringList legendTexts(MdiVarSelBase& w)
{
    QStringList texts;
    QwtPlot* plot = w.plotWidget()->getPlot();
    // Goes over items of every kind, not just curves, and keeps those whose Legend attribute is
    // set.
    for (QwtPlotItem* item : plot->itemList())
        if (item->testItemAttribute(QwtPlotItem::Legend))
            texts << item->title().text();
    // Sorting makes the result independent of the order in which items are attached, so expected
    // lists must be written in character order.
    texts.sort();
    return texts;
}

// The display texts of one column, top to bottom in the model's current row order. A later sort of
// the model changes the result; a null model gives an empty list.
QStringList column(const QAbstractItemModel* m, int c)
{
    QStringList texts;
    for (int r = 0; m && r < m->rowCount(); ++r)
        texts << m->index(r, c).data().toString();
    return texts;
}

// Turns zero-based column indices into the one-based numbers shown under "#": the informative
// indices 7, 31, 58, 84, 109 become "8", "32", "59", "85", "110".
QStringList numbers(const arma::uvec& indices)
{
    QStringList texts;
    for (arma::uword i : indices)
        texts << QString::number(i + 1);
    return texts;
}

QStringList repeated(int n, const QString& text)
{
    QStringList texts;
    for (int i = 0; i < n; ++i)
        texts << text;
    return texts;
}

// Sends a real mouse click to the middle of a header section, away from the edges where a drag
// would resize it. The position is in viewport coordinates, so the section's centre must be inside
// the visible header.
void clickHeader(QTableView* table, int section)
{
    QHeaderView* h = table->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(section) + h->sectionSize(section) / 2, h->height() / 2));
}

// Replaces the selection with single cells, added in the order given. The plain Select flag adds
// to what is there, so the clearing has to come first.
void select(QTableView* table, const QList<QPair<int, int>>& cells)
{
    table->selectionModel()->clearSelection();
    for (const auto& c : cells)
        table->selectionModel()->select(table->model()->index(c.first, c.second), QItemSelectionModel::Select);
}

using Cells = QList<QPair<int, int>>;
// Clipboard text put in place before each copy. It doubles as the pattern of the row in which
// copying must leave the clipboard alone.
const QString kCopied = QStringLiteral("untouched");

} // namespace

// The slots share one finished UVE selection, built in initTestCase and only read afterwards. A
// test that needs other parameters, forced lists or another method runs a command of its own, so
// the order of the tests does not matter.
class TestVarSelWindows : public QObject
{
    Q_OBJECT
private:
    // Input of the shared selection and of the tests that run their own on regression data.
    // VarSelFixtures::run works on a copy, so this matrix stays unchanged between runs.
    std::unique_ptr<NodeMatrix> m_data;
    std::unique_ptr<NodeCommandVarSel> m_uve;
    // Set once in initTestCase from the criterion itself; the limit lines are compared with it,
    // and the test of forced indices runs with it from the start.
    double m_threshold = 0.0;

private slots:
    void initTestCase()
    {
        ReportMsg::registerMetaTypes();
        m_data.reset(VarSelFixtures::synthetic());
        QVERIFY(m_data);
        // The run uses threshold 0 because a useful one can only be derived from the criterion
        // this run produces.
        m_uve = VarSelFixtures::run(NodeType::CommandVarSelPLSUVE, *m_data, 0.0, 0,
                                    {{QStringLiteral("MaxPC"), 5}});
        QVERIFY(m_uve);
        // A threshold between the informative variables and the rest.
        const arma::rowvec v = arma::abs(m_uve->criterion());
        // Absolute values are used because a strongly negative criterion counts as much as a
        // positive one. The informative columns are then cut from the copy, leaving just the
        // competitors.
        arma::rowvec rest = v;
        rest.shed_cols(informative());
        const double weakest = arma::rowvec(v.cols(informative())).min();
        // The midpoint leaves equal room on both sides: if the weakest informative value were 10
        // and the largest other one 4, the threshold would be 7.
        m_threshold = 0.5 * (weakest + rest.max());
        // Without this gap no threshold could separate the two groups, and the tests that expect
        // exactly five variables would fail for a reason unrelated to the windows. A failure here
        // makes Qt Test skip the remaining slots.
        QVERIFY(weakest > rest.max());
        QVERIFY(m_uve->setParm0(m_threshold, 0, {}, {}));
        // Applies the new threshold to the criterion already computed; setParm0 is followed by
        // this call, without another Apply2Matrix.
        QVERIFY(m_uve->reSelectVar());
    }

    // Blue criterion over 1..p+k, red noise again over p+1..p+k, black
    // limits from x = 0 to p+k, the five informative variables listed.
    void uveWindowShowsCriterionNoiseLimitsAndSelection()
    {
        const int p = 120, k = m_uve->getResultNoiseCount();
        QCOMPARE(k, 120);
        // Holds 240 values: indices 0 to 119 belong to the real variables, 120 to 239 to the added
        // noise.
        const arma::rowvec values = m_uve->resultNode()->values();
        MdiVarSel_UVE_PLS w(nullptr, m_uve->resultNode());

        QwtPlotCurve* basic = curve(w, QStringLiteral("Basic Result"));
        QVERIFY(basic);
        QCOMPARE(int(basic->dataSize()), p + k);
        // Plot positions are one-based while values is zero-based, so index 0 is drawn at x = 1
        // and index 239 at x = 240.
        QCOMPARE(basic->sample(0), QPointF(1, values(0)));
        QCOMPARE(basic->sample(p + k - 1), QPointF(p + k, values(p + k - 1)));
        QCOMPARE(basic->pen().color(), QColor(Qt::blue));

        QwtPlotCurve* noise = curve(w, QStringLiteral("Noise"));
        QVERIFY(noise);
        QCOMPARE(int(noise->dataSize()), k);
        // The first noise value has index 120 and is drawn at x = 121, right on top of the same
        // point of the basic curve.
        QCOMPARE(noise->sample(0), QPointF(p + 1, values(p)));
        QCOMPARE(noise->sample(k - 1), QPointF(p + k, values(p + k - 1)));
        QCOMPARE(noise->pen().color(), QColor(Qt::red));

        QwtPlotCurve* upper = curve(w, QStringLiteral("horizontalLine1"));
        QwtPlotCurve* lower = curve(w, QStringLiteral("horizontalLine2"));
        QVERIFY(upper && lower);
        // The lines start at 0 rather than at the first variable and end at 240. There is one for
        // each sign because the selection goes by magnitude.
        QCOMPARE(points(upper), QVector<QPointF>({{0, m_threshold}, {double(p + k), m_threshold}}));
        QCOMPARE(points(lower), QVector<QPointF>({{0, -m_threshold}, {double(p + k), -m_threshold}}));
        QCOMPARE(upper->pen().color(), QColor(Qt::black));
        QCOMPARE(lower->pen().color(), QColor(Qt::black));

        // The selected markers sit on their variables' values.
        QwtPlotCurve* selected = curve(w, QStringLiteral("Selected"));
        QVERIFY(selected);
        QCOMPARE(int(selected->dataSize()), 5);
        // Maps each marker back to its value: a marker at x = 8 must have the height of values(7).
        // This catches a shift by one that the count of five would miss.
        for (const QPointF& s : points(selected))
            QCOMPARE(s.y(), values(arma::uword(s.x()) - 1));
        QCOMPARE(selected->symbol()->brush().color(), QColor(Qt::red));
        // Unplotted markers have no legend entry; lines and criterion never do.
        QCOMPARE(legendTexts(w), QStringList{QStringLiteral("Selected")});
        // With no forced indices the curve must not be attached at all, which is stricter than
        // having no points.
        QVERIFY(!curve(w, QStringLiteral("Included by Force")));

        QAbstractItemModel* table = w.selectedVariablesTable()->model();
        QCOMPARE(table->columnCount(), 3);
        QCOMPARE(table->headerData(0, Qt::Horizontal).toString(), QStringLiteral("#"));
        QCOMPARE(table->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
        QCOMPARE(table->headerData(2, Qt::Horizontal).toString(), QStringLiteral("State"));
        QCOMPARE(column(table, 0), numbers(informative()));
        QCOMPARE(column(table, 2), repeated(5, QStringLiteral("Selected")));
        QCOMPARE(w.plotWidget()->getPlot()->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("Variable No."));
        QCOMPARE(w.plotWidget()->getPlot()->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("Index Value"));
    }

    // The plot's "Switch to Data" fills the all-variable table once, with
    // the state of every variable; "Back" returns; the page follows.
    void allVariableTableAndViews()
    {
        // Declared before the window so that it is destroyed after it; the window is handed a
        // pointer to this page.
        Qtitan::RibbonPage page(QStringLiteral("Plot"));
        MdiVarSel_UVE_PLS w(&page, m_uve->resultNode());
        w.resize(900, 600);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
        QVERIFY(page.groupCount() > 0);
        QTableView* all = w.allVariablesTable();
        QVERIFY(!all->isVisible());
        // Before the first switch the table may have no model or an empty one; either is accepted.
        QCOMPARE(all->model() ? all->model()->rowCount() : 0, 0);

        // Has to be connected before the first switch, or the one expected fill would go
        // uncounted.
        QSignalSpy fills(&w, &MdiVarSelBase::firstShowAllVarTableSignal);
        w.plotWidget()->emitShowDataSignal();
        QVERIFY(all->isVisible());
        QVERIFY(!w.plotWidget()->isVisible());
        QVERIFY(!page.isEnabled());
        QCOMPARE(all->model()->rowCount(), 240);
        QCOMPARE(column(all->model(), 0).first(), QStringLiteral("1"));
        QCOMPARE(column(all->model(), 0).last(), QStringLiteral("240"));
        // Read before any header click, because the loop takes row v - 1 to be variable v. That
        // holds only in the unsorted order.
        const QStringList states = column(all->model(), 2);
        for (int v = 1; v <= 240; ++v) {
            const bool inf = arma::any(informative() == arma::uword(v - 1));
            const QString want = v > 120 ? QStringLiteral("Noise")
                                         : inf ? QStringLiteral("Selected") : QStringLiteral("Unselected");
            QCOMPARE(states[v - 1], want);
        }

        // Sort by value, go back and return: the same rows, not refilled.
        clickHeader(all, 1);
        // This column's first click sorts upwards. The order of the numbers is kept here to be
        // compared after the round trip through the plot.
        const QStringList sorted = column(all->model(), 0);
        QVector<double> v;
        for (const QString& s : column(all->model(), 1))
            v << s.toDouble();
        // The texts are compared as numbers, so sorting them as strings would fail: "10" would
        // come before "9".
        QVERIFY(std::is_sorted(v.begin(), v.end()));
        w.allVariablesMenu()->actions().at(0)->trigger();   // "Back"
        QVERIFY(!all->isVisible());
        QVERIFY(w.plotWidget()->isVisible());
        QVERIFY(page.isEnabled());
        w.plotWidget()->emitShowDataSignal();
        QCOMPARE(column(all->model(), 0), sorted);
        // Still one fill after two switches. A refill would also have lost the user's sort order.
        QCOMPARE(fills.count(), 1);
        QStringList menu;
        for (QAction* a : w.allVariablesMenu()->actions())
            menu << a->text();
        QCOMPARE(menu, QStringList({QStringLiteral("Back"), QStringLiteral("Copy")}));
    }

    // Each column alternates on its own; the icons follow the last click.
    void headerClicksSortEachColumnOnItsOwn()
    {
        MdiVarSel_UVE_PLS w(nullptr, m_uve->resultNode());
        w.resize(1400, 600);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
        QTableView* table = w.selectedVariablesTable();
        QHeaderView* header = table->horizontalHeader();
        // A click beyond the visible header would miss its section, so the centre of the last
        // column must be in view. The window is made wide for this.
        QVERIFY(header->sectionViewportPosition(2) + header->sectionSize(2) / 2 < header->viewport()->width());
        auto* model = qobject_cast<QStandardItemModel*>(table->model());
        QVERIFY(model);
        const QStringList ascending = numbers(informative());
        QStringList descending = ascending;
        std::reverse(descending.begin(), descending.end());
        // The table opens sorted upwards by "#" and shows it with an icon, which is why the first
        // click on that column below gives the descending order.
        QVERIFY(!model->horizontalHeaderItem(0)->icon().isNull());

        clickHeader(table, 0);
        QCOMPARE(column(model, 0), descending);
        clickHeader(table, 1);
        QVector<double> v;
        for (const QString& s : column(model, 1))
            v << s.toDouble();
        QVERIFY(std::is_sorted(v.begin(), v.end()));
        QVERIFY(model->horizontalHeaderItem(0)->icon().isNull());
        QVERIFY(!model->horizontalHeaderItem(1)->icon().isNull());
        // Column 0 was last descending, so it now turns ascending although column 1 was clicked in
        // between. One direction shared by all columns would not pass the whole sequence.
        clickHeader(table, 0);
        QCOMPARE(column(model, 0), ascending);
        // Text order of the states is plain character order, stable on ties.
        clickHeader(table, 2);
        QCOMPARE(column(model, 0), ascending);
    }

    // A block of cells becomes tab-separated lines; gaps stay lone tabs.
    void copyingCells_data()
    {
        QTest::addColumn<Cells>("cells");
        QTest::addColumn<QString>("pattern");
        // Markers stand for cells of the third and fourth row: %1 and %2 are number and value of
        // row index 2, %3 and %4 those of row index 3.
        QTest::newRow("gap in the first column") << Cells{{2, 0}, {2, 1}, {3, 1}} << QStringLiteral("%1\t%2\r\n\t%4");
        // Same cells as above, selected in reverse, with the same expected text: output follows
        // the position in the table, not the order of selecting.
        QTest::newRow("bottom row first") << Cells{{3, 1}, {2, 1}, {2, 0}} << QStringLiteral("%1\t%2\r\n\t%4");
        QTest::newRow("single cell") << Cells{{2, 1}} << QStringLiteral("%2");
        // A gap at the end of a line leaves two tabs after the number, while a gap at its start
        // leaves one.
        QTest::newRow("gap in the last column") << Cells{{2, 0}, {2, 1}, {3, 0}} << QStringLiteral("%1\t%2\r\n%3\t\t");
        QTest::newRow("nothing") << Cells{} << kCopied;
    }
    void copyingCells()
    {
        QFETCH(Cells, cells);
        QFETCH(QString, pattern);
        MdiVarSel_UVE_PLS w(nullptr, m_uve->resultNode());
        // Fills the all-variable table; its model is read right below. Each data row builds a new
        // window, so the rows are still in variable order.
        w.plotWidget()->emitShowDataSignal();
        QTableView* all = w.allVariablesTable();
        QAbstractItemModel* m = all->model();
        const QString a = m->index(2, 0).data().toString(), b = m->index(2, 1).data().toString();
        const QString a3 = m->index(3, 0).data().toString(), c = m->index(3, 1).data().toString();
        // With an empty text a copied cell could not be told from a gap.
        QVERIFY(!a.isEmpty() && !b.isEmpty() && !c.isEmpty());
        QApplication::clipboard()->setText(kCopied);
        select(all, cells);
        w.allVariablesMenu()->actions().at(1)->trigger();   // "Copy"
        // Replacing the markers one by one lets a pattern use just some of them.
        const QString want = pattern == kCopied
            ? kCopied
            : QString(pattern).replace("%1", a).replace("%2", b).replace("%3", a3).replace("%4", c);
        QCOMPARE(QApplication::clipboard()->text(), want);
        // The same on the selected-variable table: a whole row of "#",
        // value and state.
        if (cells.size() == 1) {
            select(w.selectedVariablesTable(), {{0, 0}, {0, 1}, {0, 2}});
            w.selectedVariablesMenu()->actions().at(0)->trigger();
            QCOMPARE(QApplication::clipboard()->text(),
                     QStringLiteral("8\t%1\tSelected")
                         .arg(w.selectedVariablesTable()->model()->index(0, 1).data().toString()));
        }
    }

    // Forced states win over the selection, forced out over forced in; an
    // index beyond the values is neither drawn nor listed nor read.
    void forcedAndOutOfRangeIndices()
    {
        auto c = VarSelFixtures::run(NodeType::CommandVarSelPLSUVE, *m_data, m_threshold, 0,
                                     {{QStringLiteral("MaxPC"), 5}});
        QVERIFY(c);
        // Lists set after the run: nothing has dropped what lies beyond.
        const arma::Col<unsigned int> in{7, 3, 5, 900};
        // The last index fits an unsigned int but not a signed one, so a range check made after
        // converting to int would see a negative number.
        const arma::Col<unsigned int> out{5, 2, 4000000000u};
        QVERIFY(c->setParm0(m_threshold, 0, in, out));
        arma::Col<unsigned int> selected = c->getSelectedIndex();
        // resize keeps the existing elements, so the five selected indices stay in front. The two
        // added ones are 240, the first index past the end, and 100000. They must be set before
        // the window is built from the node.
        selected.resize(selected.n_elem + 2);
        selected(selected.n_elem - 2) = 240;
        selected(selected.n_elem - 1) = 100000;
        c->setSelectedIndex(selected);

        MdiVarSel_UVE_PLS w(nullptr, c->resultNode());
        QCOMPARE(column(w.selectedVariablesTable()->model(), 0), numbers(informative()));
        QCOMPARE(points(curve(w, QStringLiteral("Selected"))).size(), 5);
        // Counts 7, 3 and 5 but not 900. Index 5 is drawn here and also among the two excluded
        // markers; only the table has to settle on one state.
        QCOMPARE(points(curve(w, QStringLiteral("Included by Force"))).size(), 3);
        QCOMPARE(points(curve(w, QStringLiteral("Excluded by Force"))).size(), 2);
        w.plotWidget()->emitShowDataSignal();
        const QStringList states = column(w.allVariablesTable()->model(), 2);
        QCOMPARE(states.size(), 240);
        QCOMPARE(states[7], QStringLiteral("Included by Force"));   // variable 8: selected and forced in
        QCOMPARE(states[3], QStringLiteral("Included by Force"));
        QCOMPARE(states[5], QStringLiteral("Excluded by Force"));   // forced in and out
        QCOMPARE(states[2], QStringLiteral("Excluded by Force"));
        QCOMPARE(column(w.selectedVariablesTable()->model(), 2).first(), QStringLiteral("Included by Force"));
        QVERIFY(legendTexts(w).contains(QStringLiteral("Excluded by Force")));
    }

    // The other value windows: the method's values over the variables,
    // one limit line (two for MC-UVE, with its noise), the selection marked.
    void valueWindowsOfTheOtherMethods_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("classes");
        QTest::addColumn<bool>("twoLines");
        QTest::addColumn<double>("threshold");
        QTest::newRow("VIP-PLS") << NodeType::CommandVarSelVIPPLS << false << false << 0.0;
        QTest::newRow("SR-PLS") << NodeType::CommandVarSelSRPLS << false << false << 0.0;
        QTest::newRow("Fisher ratio") << NodeType::CommandVarSelFisherCoeff << true << false << 0.0;
        // A limit of -1e9 holds no value back, so the five selected variables come from the
        // maximum count passed to the run.
        QTest::newRow("weighted loading weights") << NodeType::CommandVarSelWeightedW << false << false << -1e9;
        QTest::newRow("MC-UVE-PLS") << NodeType::CommandVarSelPLSMCUVE << false << true << 0.0;
        // The limit has the opposite sign here because this method keeps values below it; again
        // the maximum count decides.
        QTest::newRow("moving-window PLS") << NodeType::CommandVarSelMWPLS << false << false << 1e9;
    }
    void valueWindowsOfTheOtherMethods()
    {
        QFETCH(int, type);
        QFETCH(bool, classes);
        QFETCH(bool, twoLines);
        QFETCH(double, threshold);
        std::unique_ptr<NodeMatrix> data(VarSelFixtures::synthetic(classes));
        QList<QPair<QString, double>> parms;
        // A throwaway command, asked just for the parameters it knows. VarSelFixtures::run returns
        // null when setParm is refused, so an unknown key must not be put in the list.
        std::unique_ptr<NodeCommandVarSel> probe(
            qobject_cast<NodeCommandVarSel*>(NodeFactrory::CreateNode(type)));
        if (probe->hasParm(QStringLiteral("MaxPC")))
            parms << qMakePair(QStringLiteral("MaxPC"), 3.0);
        if (probe->hasParm(QStringLiteral("Samplings")))
            parms << qMakePair(QStringLiteral("Samplings"), 50.0);
        auto c = VarSelFixtures::run(type, *data, threshold, 5, parms);
        QVERIFY(c);
        NodeVarSelPlotBase* node = c->resultNode();
        const arma::rowvec values = node->values();
        QVERIFY(values.n_elem >= 120);

        WindowFactory factory;
        registerVarSelResultWindows(factory);
        // Made through the factory, so the link from node to window class is tested too. Declared
        // after the command, the window is destroyed before it.
        std::unique_ptr<MdiChild> made(factory.create(node));
        auto* w = qobject_cast<MdiVarSelBase*>(made.get());
        QVERIFY(w);
        const QVector<QPointF> basic = points(curve(*w, QStringLiteral("Basic Result")));
        QCOMPARE(basic.size(), int(values.n_elem));
        QCOMPARE(basic.last(), QPointF(values.n_elem, values(values.n_elem - 1)));
        // The noise curve and the second limit line go together: of these methods MC-UVE alone has
        // them.
        QCOMPARE(bool(curve(*w, QStringLiteral("Noise"))), twoLines);
        QVERIFY(curve(*w, QStringLiteral("horizontalLine1")));
        QCOMPARE(bool(curve(*w, QStringLiteral("horizontalLine2"))), twoLines);
        QCOMPARE(w->selectedVariablesTable()->model()->rowCount(), 5);
        QCOMPARE(points(curve(*w, QStringLiteral("Selected"))).size(), 5);
    }

    // CARS: no plot, a full-height table with "#" and "State", "Selected
    // Data" leading to all variables, and the page disabled throughout.
    void carsWindowHasTablesOnly()
    {
        auto c = VarSelFixtures::run(NodeType::CommandVarSelCarsPLS, *m_data, 0.0, 0,
                                     {{QStringLiteral("MaxPC"), 5}, {QStringLiteral("Samplings"), 20}});
        QVERIFY(c);
        // An empty selection would let the row count and state checks below pass with nothing in
        // the table.
        QVERIFY(!c->getSelectedIndex().is_empty());
        Qtitan::RibbonPage page(QStringLiteral("Plot"));
        MdiVarSel_CarsPLS w(&page, c->resultNode());
        w.resize(900, 600);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
        QVERIFY(!page.isEnabled());
        QVERIFY(!w.plotWidget()->isVisible());
        QTableView* table = w.selectedVariablesTable();
        QVERIFY(table->isVisible());
        // Of a window height of 600 this leaves under 100 for everything else, so no hidden plot
        // can be holding space.
        QVERIFY(table->height() > 500);
        QCOMPARE(table->model()->columnCount(), 2);
        QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("State"));
        QCOMPARE(table->model()->rowCount(), int(c->getSelectedIndex().n_elem));
        QCOMPARE(column(table->model(), 1), repeated(table->model()->rowCount(), QStringLiteral("Selected")));
        QStringList menu;
        for (QAction* a : w.selectedVariablesMenu()->actions())
            menu << a->text();
        QCOMPARE(menu, QStringList({QStringLiteral("Selected Data"), QStringLiteral("Copy")}));

        w.selectedVariablesMenu()->actions().at(0)->trigger();
        QVERIFY(w.allVariablesTable()->isVisible());
        // Just the 120 real variables, with no noise rows. The state is in column 1 here, as there
        // is no "Value" column.
        QCOMPARE(w.allVariablesTable()->model()->rowCount(), 120);
        QCOMPARE(column(w.allVariablesTable()->model(), 1).count(QStringLiteral("Unselected")),
                 120 - table->model()->rowCount());
        w.allVariablesMenu()->actions().at(0)->trigger();   // "Back"
        QVERIFY(!page.isEnabled());
        // Showing the window again must not enable the page, as there is no plot for it to act on.
        w.hide();
        w.show();
        QVERIFY(!page.isEnabled());
    }

    // S-plot: every variable at (loading, correlation), the markers on
    // their points, vertical limits at ±threshold over the cloud's height.
    void sPlotWindow()
    {
        auto c = VarSelFixtures::run(NodeType::CommandVarSelOplsSPlot, *m_data, 0.0, 5,
                                     {{QStringLiteral("MaxPC"), 2}});
        QVERIFY(c);
        // The run used threshold 0; the limit and the forced index 3 are set afterwards and take
        // effect through reSelectVar.
        QVERIFY(c->setParm0(0.05, 5, {3}, {}));
        QVERIFY(c->reSelectVar());
        NodeVarSelPlotBase* node = c->resultNode();
        const arma::rowvec p = node->sPlotLoadings(), r = node->sPlotCorrelations();
        QCOMPARE(p.n_elem, arma::uword(120));
        MdiVarSel_Splot_OPLS w(nullptr, node);

        const QVector<QPointF> cloud = points(curve(w, QStringLiteral("All Var")));
        QCOMPARE(cloud.size(), 120);
        QCOMPARE(cloud[17], QPointF(p(17), r(17)));
        const QVector<QPointF> selected = points(curve(w, QStringLiteral("Selected")));
        QCOMPARE(selected.size(), int(c->getSelectedIndex().n_elem));
        // Selected indices are zero-based positions in the cloud, so each marker must coincide
        // with the cloud point of its variable, in the order of the selection.
        for (int k = 0; k < selected.size(); ++k)
            QCOMPARE(selected[k], cloud[int(c->getSelectedIndex()(arma::uword(k)))]);
        QCOMPARE(points(curve(w, QStringLiteral("Included by Force"))), QVector<QPointF>{cloud[3]});
        QCOMPARE(points(curve(w, QStringLiteral("V-Line (1)"))), QVector<QPointF>({{0.05, r.min()}, {0.05, r.max()}}));
        QCOMPARE(points(curve(w, QStringLiteral("V-Line (2)"))),
                 QVector<QPointF>({{-0.05, r.min()}, {-0.05, r.max()}}));
        // Unlike the criterion curve of the UVE window, the cloud has a legend entry; the two
        // limit lines have none.
        QCOMPARE(legendTexts(w), QStringList({QStringLiteral("All Var"), QStringLiteral("Included by Force"),
                                              QStringLiteral("Selected")}));
        QCOMPARE(w.plotWidget()->getPlot()->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("X-Loading"));
        QCOMPARE(w.plotWidget()->getPlot()->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("Corr(tp,X)"));
        QCOMPARE(w.plotWidget()->getPlot()->title().text(), QString());
        QAbstractItemModel* table = w.selectedVariablesTable()->model();
        QCOMPARE(table->columnCount(), 2);
        QCOMPARE(table->rowCount(), int(c->getSelectedIndex().n_elem));
    }

    // Every result node code but selectivity ratio with PCR has its window;
    // a node of another class gives an empty window; a window made without
    // a page places its groups once when given one.
    void registry()
    {
        // A factory of its own holds nothing but what the next call registers, so has() cannot
        // succeed through another part of the program.
        WindowFactory factory;
        registerVarSelResultWindows(factory);
        // Covers 32 consecutive codes and expects 31 of them; the one left out must be absent, not
        // merely unchecked.
        for (int code = 0x401000; code <= 0x40101f; ++code)
            QCOMPARE(factory.has(code), code != 0x40100c);
        // The program's own registry opens them from the tree.
        registerProgramParts();
        QVERIFY(WindowFactory::instance().has(0x401003));
        QVERIFY(WindowFactory::instance().has(0x40101b));

        Qtitan::RibbonPage page(QStringLiteral("Plot"));
        std::unique_ptr<MdiChild> made(factory.create(m_uve->resultNode()));
        QCOMPARE(made->metaObject()->className(), "MdiVarSel_UVE_PLS");
        auto* w = qobject_cast<MdiVarSelBase*>(made.get());
        // The factory made the window without a page. The first call places the groups, and the
        // repeated call must leave the count as it is.
        w->createRibbonGroups(&page);
        const int groups = page.groupCount();
        QVERIFY(groups > 0);
        w->createRibbonGroups(&page);
        QCOMPARE(page.groupCount(), groups);
        QCOMPARE(w->plotPage(), &page);

        NodeVarSelPlot_VIP_PLS other;
        MdiVarSel_UVE_PLS empty(nullptr, &other);
        QVERIFY(!curve(empty, QStringLiteral("Basic Result")));
        QCOMPARE(empty.selectedVariablesTable()->model() ? empty.selectedVariablesTable()->model()->rowCount() : 0,
                 0);
        // Without a node there is not even a plot widget, so curve() must not be called on this
        // window: it would dereference null. The window for the wrong node class above still has
        // one.
        MdiVarSel_FisherCoefficient none(nullptr, nullptr);
        QVERIFY(!none.plotWidget());
    }
};

// Provides the main function and the application object that the windows and the clipboard need.
// The moc file is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestVarSelWindows)
#include "test_varsel_windows.moc"
