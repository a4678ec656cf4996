// The model result windows on a PLS model of gasoline: the scores window
// with its T² ellipse, the Hotelling T² and leverage window with its limit
// line, the loadings window, the marking of the frame and the path of a
// mark through the node, view state kept in the node, and the registry.
#include <QAction>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QPointer>
#include <QScopeGuard>
#include <QTableView>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

#include "ResultFixtures.h"
#include "base/WindowFactory.h"
#include "nodes/models/results/NodeModelLeverageHotellingT2Base.h"
#include "nodes/models/results/NodeModelLoadingBase.h"
#include "nodes/models/results/NodeModelScoresBase.h"
#include "plot2d/view/QwtPlotEx.h"
#include "qwtext/PlotCurve.h"
#include "results/LeverageHotellingT2Windows.h"
#include "results/LoadingWindows.h"
#include "results/ResultWindows.h"
#include "results/ScoresWindows.h"
#include "ribbon/RibbonPage.h"
#include "tables/FreezeSubTabeView.h"

using namespace KVB::Interfaces;

namespace {

// Reaches the members the tests look at.
class ScoresProbe : public MdiPLSScores
{
public:
    using MdiPLSScores::MdiPLSScores;
    QAction* cal() const { return m_calAction; }
    QAction* val() const { return m_valAction; }
    QAction* ellipseAction() const { return m_ellipseAction; }
    QComboBox* xCombo() const { return m_xComponent; }
    QComboBox* yCombo() const { return m_yComponent; }
    QComboBox* significance() const { return m_significance; }
    PlotCurve* ellipse() const { return m_ellipse; }
    QwtPlotCurve* marks() const { return m_markCurve; }
    QAction* oneByOne() const { return m_markOneByOneAction; }
    QAction* markRect() const { return m_markRectAction; }
    QAction* unmarkRect() const { return m_unmarkRectAction; }
    QAction* reverse() const { return m_reverseMarkAction; }
    const arma::vec& calX() const { return m_calX; }
    const arma::vec& calY() const { return m_calY; }
    QPointF pixel(int i) { return transformToPixel(QPointF(m_calX(arma::uword(i)), m_calY(arma::uword(i)))); }
};

class T2Probe : public MdiPLSLeverageHotellingT2
{
public:
    using MdiPLSLeverageHotellingT2::MdiPLSLeverageHotellingT2;
    QAction* t2() const { return m_t2Action; }
    QAction* lev() const { return m_levAction; }
    QComboBox* component() const { return m_componentCombo; }
    QComboBox* level() const { return m_limitCombo; }
    QwtPlotCurve* limitLine() const { return m_limitLine; }
    QwtPlotCurve* curve() const { return m_curve; }
    QAction* suggested() const { return m_suggestedAction; }
};

class LoadingProbe : public MdiPLSLoading
{
public:
    using MdiPLSLoading::MdiPLSLoading;
    QwtPlotCurve* marks() const { return m_markCurve; }
};

QPointF sampleAt(const QwtPlotCurve* c, int i)
{
    return c->sample(size_t(i));
}

QSet<QString> asSet(const QStringList& l)
{
    return QSet<QString>(l.begin(), l.end());
}

} // namespace

class TestResultWindows : public QObject
{
    Q_OBJECT

private:
    GasolinePls m_pls;
    NodeModelScoresBase* m_scores = nullptr;
    NodeModelLeverageHotellingT2Base* m_t2 = nullptr;
    NodeModelLoadingBase* m_loading = nullptr;
    std::unique_ptr<Qtitan::RibbonPage> m_page;

    // Emissions of a window's changed mark list.
    static int countEmits(MdiChildMatrixPlot* w, const std::function<void()>& act)
    {
        int n = 0;
        auto c = QObject::connect(w, &MdiChildMatrixPlot::markedDataGUIDsChangedSignal, [&n](QStringList&, bool) {
            ++n;
        });
        act();
        QObject::disconnect(c);
        return n;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_pls.build());
        m_scores = m_pls.plot<NodeModelScoresBase>(0x20a11f);
        m_t2 = m_pls.plot<NodeModelLeverageHotellingT2Base>(0x20a10a);
        m_loading = m_pls.plot<NodeModelLoadingBase>(0x20a106);
        QVERIFY(m_scores && m_t2 && m_loading);
        m_page = std::make_unique<Qtitan::RibbonPage>(QStringLiteral("Plot"));
    }

    void init()
    {
        m_scores->setMarkedGUIDs({});
        m_loading->setMarkedGUIDs({});
    }

    // Titles and axes; the ellipse of "5%" has the semi-axes of the fourth
    // row of the ellipse matrix; switching it off disables the level combo
    // and keeps its index.
    void scoresTitlesAndEllipse()
    {
        ScoresProbe w(m_page.get(), m_scores);
        QwtPlot* plot = w.plotWidget()->getPlot();
        QCOMPARE(plot->title().text(), QStringLiteral("Scores"));
        QCOMPARE(plot->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("PC 1"));
        QCOMPARE(plot->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("PC 2"));
        QCOMPARE(w.significance()->count(), 6);
        QCOMPARE(w.significance()->itemText(0), QStringLiteral("0.1%"));
        QCOMPARE(w.significance()->itemText(5), QStringLiteral("25%"));
        QVERIFY(w.toolbarGroup());

        if (!w.ellipseAction()->isChecked())
            w.ellipseAction()->trigger();
        w.significance()->setCurrentIndex(3);
        QCOMPARE(w.significance()->currentText(), QStringLiteral("5%"));
        const arma::mat& E = *m_scores->getEllipse()->getMat();
        QVERIFY(w.ellipse()->plot() == plot);
        QCOMPARE(w.ellipse()->dataSize(), size_t(2));
        QCOMPARE(w.ellipse()->sample(0), QPointF(-E(3, 0), E(3, 1)));
        QCOMPARE(w.ellipse()->sample(1), QPointF(E(3, 0), -E(3, 1)));

        // Other components: the ellipse and the axis titles follow.
        w.yCombo()->setCurrentIndex(2);
        QCOMPARE(w.ellipse()->sample(1), QPointF(E(3, 0), -E(3, 2)));
        QCOMPARE(plot->axisTitle(QwtPlot::yLeft).text(), w.yCombo()->currentText());

        w.ellipseAction()->trigger();
        QVERIFY(!w.ellipse()->plot());
        QVERIFY(!w.significance()->isEnabled());
        QCOMPARE(w.significance()->currentIndex(), 3);

        // The only shown set cannot be hidden.
        if (w.val()->isChecked())
            w.val()->trigger();
        QVERIFY(w.cal()->isChecked());
        w.cal()->trigger();
        QVERIFY(w.cal()->isChecked());
    }

    // Both sets: the table lists the calibration samples in blue, then the
    // validation samples in red.
    void scoresTableOfBothSets()
    {
        ScoresProbe w(m_page.get(), m_scores);
        if (!w.val()->isChecked())
            w.val()->trigger();
        QVERIFY(w.cal()->isChecked() && w.val()->isChecked());
        QAbstractItemModel* centre = w.tableView()->centreTable()->model();
        const int n = int(m_scores->getCalScores()->getMat()->n_rows);
        const int nv = int(m_scores->getValScores()->getMat()->n_rows);
        QCOMPARE(centre->rowCount(), n + nv);
        QCOMPARE(centre->columnCount(), 2);
        QCOMPARE(centre->data(centre->index(0, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::blue));
        QCOMPARE(centre->data(centre->index(n, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        QCOMPARE(centre->data(centre->index(n, 1)).toDouble(),
                 m_scores->getValScores()->getMat()->at(0, arma::uword(w.yCombo()->currentIndex())));
        w.val()->trigger();   // back to the calibration set alone
    }

    // The limit line runs from (0, L) to (n, L); the leverage view removes
    // it and disables the level combo; back to T², the line shows the limit
    // of the component and level chosen now. Sample names label the axis
    // from position 1.
    void t2LimitLine()
    {
        T2Probe w(m_page.get(), m_t2);
        if (!w.t2()->isChecked())
            w.t2()->trigger();
        const arma::mat& limits = *m_t2->getLimits()->getMat();
        const double n = double(m_t2->getLeverage()->getMat()->n_rows);
        auto check = [&] {
            const double L = limits(arma::uword(w.level()->currentIndex()), arma::uword(w.component()->currentIndex()));
            QCOMPARE(w.limitLine()->dataSize(), size_t(2));
            QCOMPARE(sampleAt(w.limitLine(), 0), QPointF(0.0, L));
            QCOMPARE(sampleAt(w.limitLine(), 1), QPointF(n, L));
        };
        QVERIFY(w.limitLine()->plot());
        QCOMPARE(w.limitLine()->pen().color(), QColor(Qt::red));
        check();
        QCOMPARE(w.plotWidget()->getPlot()->title().text(), QStringLiteral("Hotelling's T2 Statistics"));
        const QwtScaleDraw* axis = w.plotWidget()->getPlot()->axisScaleDraw(QwtPlot::xBottom);
        QCOMPARE(axis->label(1.0).text(), m_t2->getT2()->getRowNames().first().first());
        QVERIFY(axis->label(0.0).isEmpty());

        w.lev()->trigger();
        QVERIFY(!w.limitLine()->plot());
        QVERIFY(!w.level()->isEnabled());
        QVERIFY(!w.t2()->isChecked());
        QCOMPARE(w.plotWidget()->getPlot()->title().text(), QStringLiteral("Leverage"));
        w.lev()->trigger();   // the checked one cannot be switched off
        QVERIFY(w.lev()->isChecked());

        w.component()->setCurrentIndex(3);
        w.level()->setCurrentIndex(1);
        w.t2()->trigger();
        QVERIFY(w.limitLine()->plot());
        QVERIFY(w.level()->isEnabled());
        check();
        // The level moves only the line.
        const QPointF before = sampleAt(w.curve(), 5);
        w.level()->setCurrentIndex(4);
        check();
        QCOMPARE(sampleAt(w.curve(), 5), before);
    }

    // "Suggested PC" is disabled on the suggested component; a window
    // opened again on the node opens there when it was shown last.
    void t2SuggestedComponent()
    {
        // The model of the fixture suggests no component: suggest the third.
        const int s = 3;
        const int kept = m_t2->getSuggestedPC();
        m_t2->setSuggestedPC(s);
        auto restore = qScopeGuard([&] { m_t2->setSuggestedPC(kept); });
        QPointer<T2Probe> w = new T2Probe(m_page.get(), m_t2);
        w->component()->setCurrentIndex(s == 1 ? 1 : 0);
        QVERIFY(w->component()->currentIndex() != s - 1);
        w->close();
        QTRY_VERIFY(!w);
        T2Probe again(m_page.get(), m_t2);
        QVERIFY(again.component()->currentIndex() != s - 1);
        QVERIFY(again.suggested() && again.suggested()->isEnabled());
        again.suggested()->trigger();
        QCOMPARE(again.component()->currentIndex(), s - 1);
        QVERIFY(!again.suggested()->isEnabled());
        QVERIFY(m_t2->isAtSuggested());
        T2Probe third(m_page.get(), m_t2);
        QCOMPARE(third.component()->currentIndex(), s - 1);
    }

    // A mark made in one window shows in a second window of the node and in
    // its table; the table's selection comes back as marks.
    void marksTravelThroughTheNode()
    {
        ScoresProbe a(m_page.get(), m_scores);
        ScoresProbe b(m_page.get(), m_scores);
        a.resize(700, 500);
        a.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a, kPatientMs));
        a.plotWidget()->getPlot()->replot();
        a.oneByOne()->trigger();
        QVERIFY(a.oneByOne()->isChecked());
        a.markOneByOne(a.pixel(7));
        const QString g7 = m_scores->getCalScores()->getRowGUIDs().at(7);
        QCOMPARE(m_scores->getMarkedGUIDs(), QStringList{g7});
        QCOMPARE(b.marks()->dataSize(), size_t(1));
        QCOMPARE(sampleAt(b.marks(), 0), QPointF(b.calX()(7), b.calY()(7)));

        // The table of b selects the marked sample's row.
        b.showSelectedMatrixSlot();
        QTableView* centre = b.tableView()->centreTable();
        QVERIFY(centre->selectionModel()->isRowSelected(7, QModelIndex()));
        // A row selected there becomes a mark when the plot comes back.
        centre->selectionModel()->select(centre->model()->index(9, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
        b.showGraphicsSlot();
        QCOMPARE(asSet(m_scores->getMarkedGUIDs()),
                 asSet({g7, m_scores->getCalScores()->getRowGUIDs().at(9)}));
        QCOMPARE(a.marks()->dataSize(), size_t(2));

        // Clicking a marked point unmarks it.
        a.markOneByOne(a.pixel(7));
        QVERIFY(!m_scores->getMarkedGUIDs().contains(g7));
    }

    // Closing and opening again restores components, checks and marks.
    void viewStateAndMarksSurviveReopening()
    {
        QPointer<ScoresProbe> w = new ScoresProbe(m_page.get(), m_scores);
        w->xCombo()->setCurrentIndex(1);
        w->yCombo()->setCurrentIndex(2);
        if (!w->ellipseAction()->isChecked())
            w->ellipseAction()->trigger();
        w->significance()->setCurrentIndex(2);
        const QStringList guids = m_scores->getCalScores()->getRowGUIDs();
        QStringList marks{guids.at(1), guids.at(4)};
        emit w->markedDataGUIDsChangedSignal(marks, true);
        const int groups = m_page->groupCount();
        w->close();
        QTRY_VERIFY(!w);
        QTRY_VERIFY(m_page->groupCount() < groups);

        ScoresProbe again(m_page.get(), m_scores);
        QCOMPARE(again.xCombo()->currentIndex(), 1);
        QCOMPARE(again.yCombo()->currentIndex(), 2);
        QVERIFY(again.ellipseAction()->isChecked());
        QCOMPARE(again.significance()->currentIndex(), 2);
        QCOMPARE(again.marks()->dataSize(), size_t(2));
        QCOMPARE(sampleAt(again.marks(), 1), QPointF(again.calX()(4), again.calY()(4)));
    }

    // The frame's marking rules: the 10-pixel reach, rectangle borders,
    // unmarking over unmarked points, reverse twice, marks of samples the
    // window does not show, and the orientation of marks.
    void markingRules()
    {
        ScoresProbe w(m_page.get(), m_scores);
        w.resize(700, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
        w.plotWidget()->getPlot()->replot();
        const QStringList guids = m_scores->getCalScores()->getRowGUIDs();
        // A sample this window does not show stays marked.
        QStringList start{QStringLiteral("{not-shown}")};
        emit w.markedDataGUIDsChangedSignal(start, true);

        // Nothing within 10 pixels: no change, nothing emitted.
        w.oneByOne()->trigger();
        const arma::vec& x = w.calX();
        int far = -1;
        QPointF probe;
        for (int i = 0; i < int(x.n_elem) && far < 0; ++i) {
            const QPointF p = w.pixel(i) + QPointF(15.0, 0.0);
            bool clear = true;
            for (int j = 0; j < int(x.n_elem); ++j)
                if (QLineF(p, w.pixel(j)).length() <= 10.0)
                    clear = false;
            if (clear) {
                far = i;
                probe = p;
            }
        }
        QVERIFY(far >= 0);
        QCOMPARE(countEmits(&w, [&] { w.markOneByOne(probe); }), 0);
        QCOMPARE(m_scores->getMarkedGUIDs(), start);
        // Within reach it marks; the unshown mark stays.
        QCOMPARE(countEmits(&w, [&] { w.markOneByOne(w.pixel(far) + QPointF(6.0, 6.0)); }), 1);
        QCOMPARE(m_scores->getMarkedGUIDs(), (QStringList{start.first(), guids.at(far)}));

        // A rectangle of zero width through a point marks it.
        w.markRect()->trigger();
        const QPointF p3 = w.pixel(3);
        QCOMPARE(countEmits(&w, [&] { w.markWithRect(QPointF(p3.x(), p3.y() + 1.0), QPointF(p3.x(), p3.y() - 1.0)); }),
                 1);
        QVERIFY(m_scores->getMarkedGUIDs().contains(guids.at(3)));

        // Unmarking over unmarked points: the list stays, one emission.
        w.unmarkRect()->trigger();
        const QStringList before = m_scores->getMarkedGUIDs();
        const QPointF q = probe;
        QCOMPARE(countEmits(&w, [&] { w.unmarkWithRect(q, q); }), 1);
        QCOMPARE(m_scores->getMarkedGUIDs(), before);
        // Over a marked one it goes.
        w.unmarkWithRect(p3 - QPointF(1, 1), p3 + QPointF(1, 1));
        QVERIFY(!m_scores->getMarkedGUIDs().contains(guids.at(3)));

        // Reverse: every drawn sample toggled, the unshown mark kept; twice
        // gives the same set.
        const QSet<QString> marked = asSet(m_scores->getMarkedGUIDs());
        w.reverse()->trigger();
        QCOMPARE(m_scores->getMarkedGUIDs().size(), guids.size() - 1 + 1);
        QVERIFY(m_scores->getMarkedGUIDs().contains(start.first()));
        QVERIFY(!m_scores->getMarkedGUIDs().contains(guids.at(far)));
        w.reverse()->trigger();
        QCOMPARE(asSet(m_scores->getMarkedGUIDs()), marked);

        // Marks of variables leave a window of samples as it was.
        QStringList columns{QStringLiteral("{a-variable}")};
        w.markThisSlot(columns, false);
        QCOMPARE(asSet(m_scores->getMarkedGUIDs()), marked);
    }

    // The loadings window draws a component's loadings over the variables
    // and marks variables.
    void loadings()
    {
        LoadingProbe w(m_page.get(), m_loading);
        QwtPlot* plot = w.plotWidget()->getPlot();
        QCOMPARE(plot->title().text(), QStringLiteral("Loadings"));
        const NodeMatrix* L = m_loading->getXLoadings();
        QCOMPARE(w.tableView()->centreTable()->model()->columnCount(), int(L->getMat()->n_cols));
        QStringList cols{L->getColGUIDs().at(10), L->getColGUIDs().at(20)};
        emit w.markedDataGUIDsChangedSignal(cols, false);
        QCOMPARE(w.marks()->dataSize(), size_t(2));
        QCOMPARE(sampleAt(w.marks(), 0).x(), 11.0);
        QStringList rows{m_scores->getCalScores()->getRowGUIDs().first()};
        w.markThisSlot(rows, true);
        QCOMPARE(m_loading->getMarkedGUIDs(), cols);
    }

    // The registry: each code opens its class; a code in no table opens
    // nothing; a listed code on a node of another class gives an empty
    // window without groups.
    void registry()
    {
        Qtitan::RibbonPage page(QStringLiteral("Plot"));   // outlives the windows
        WindowFactory factory;
        registerResultWindows(factory);
        std::unique_ptr<MdiChild> scores(factory.create(m_scores));
        QVERIFY(scores);
        QCOMPARE(scores->metaObject()->className(), "MdiPLSScores");
        std::unique_ptr<MdiChild> t2(factory.create(m_t2));
        QCOMPARE(t2->metaObject()->className(), "MdiPLSLeverageHotellingT2");
        std::unique_ptr<MdiChild> loading(factory.create(m_loading));
        QVERIFY(qobject_cast<MdiModelLoadingBase*>(loading.get()));
        for (int code : {0x20a11f, 0x20a10a, 0x20a106, 0x201114, 0x201115, 0x201108, 0x202105, 0x202125, 0x20210a,
                         0x20e125, 0x20e106, 0x20e121, 0x20b106, 0x20f106})
            QVERIFY2(factory.has(code), qPrintable(QString::number(code, 16)));
        QVERIFY(!factory.has(0x20a1ff));
        QVERIFY(!factory.create(m_pls.data.get()));

        // Made without a page, the window places its groups when asked.
        auto* window = qobject_cast<MdiChildMatrixPlot*>(scores.get());
        window->createRibbonGroups(&page);
        const int groups = page.groupCount();
        QVERIFY(groups > 0);
        window->createRibbonGroups(&page);
        QCOMPARE(page.groupCount(), groups);

        Qtitan::RibbonPage empty(QStringLiteral("Plot"));
        MdiPLSScores wrong(&empty, m_loading);
        QVERIFY(!wrong.plotWidget());
        QVERIFY(!wrong.toolbarGroup());
        wrong.createRibbonGroups(&empty);
        QCOMPARE(empty.groupCount(), 0);
    }
};

QTEST_MAIN(TestResultWindows)
#include "test_result_windows.moc"
