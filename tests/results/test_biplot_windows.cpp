// The biplot and loading weights windows on PLS and PCA models of gasoline,
// the workflow's PCA scores and Hotelling T² windows (outliers above the
// limit, linked combos) and the variable-selection plot window.
#include <QAction>
#include <QComboBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTableView>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "ResultFixtures.h"
#include "base/WindowFactory.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/results/NodeModelBiplotBase.h"
#include "nodes/models/results/NodeModelLeverageHotellingT2Base.h"
#include "nodes/models/results/NodeModelLoadingWeightsBase.h"
#include "nodes/models/results/NodeModelResultPlot.h"
#include "nodes/models/results/NodeModelScoresBase.h"
#include "nodes/models/results/NodePCALeverageHotellingT2.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/QwtPlotEx.h"
#include "results/LoadingWeightsWindows.h"
#include "results/ClassSymbolCurve.h"
#include "results/MdiChildVarSelectMatrixPlot.h"
#include "results/ResultWindows.h"
#include "results/WorkflowPCAWindows.h"
#include "ribbon/RibbonPage.h"
#include "tables/FreezeSubTabeView.h"

using namespace KVB::Interfaces;

namespace {

class BiplotProbe : public MdiModelBiPlotBase
{
public:
    using MdiModelBiPlotBase::MdiModelBiPlotBase;
    QComboBox* xCombo() const { return m_xComponent; }
    QComboBox* yCombo() const { return m_yComponent; }
    QAction* origin() const { return m_originAction; }
    QwtPlotCurve* scores() const { return m_scoreCurve; }
    QwtPlotCurve* loadings() const { return m_loadingCurve; }
    QwtPlotCurve* sampleMarks() const { return m_sampleMarkCurve; }
    QwtPlotCurve* variableMarks() const { return m_markCurve; }
    const QVector<QwtPlotCurve*>& lines() const { return m_originLines; }
    QAction* oneByOne() const { return m_markOneByOneAction; }
    QAction* markRect() const { return m_markRectAction; }
    QAction* unmarkRect() const { return m_unmarkRectAction; }
    QPointF pixel(const QPointF& p) { return transformToPixel(p); }
};

class WeightsProbe : public MdiPLSLoadingWeights
{
public:
    using MdiPLSLoadingWeights::MdiPLSLoadingWeights;
    QAction* x() const { return m_xAction; }
    QAction* y() const { return m_yAction; }
    QComboBox* xCombo() const { return m_xComponent; }
    QComboBox* yCombo() const { return m_yComponent; }
    QwtPlotCurve* xCurve() const { return m_xCurve; }
    QwtPlotCurve* yCurve() const { return m_yCurve; }
    QwtPlotCurve* marks() const { return m_markCurve; }
    QAction* oneByOne() const { return m_markOneByOneAction; }
    QAction* markRect() const { return m_markRectAction; }
    QPointF pixel(int i) { return transformToPixel(QPointF(m_x(arma::uword(i)), m_y(arma::uword(i)))); }
};

class ScoresNewProbe : public MdiPCAScoresNew
{
public:
    using MdiPCAScoresNew::MdiPCAScoresNew;
    QAction* val() const { return m_valAction; }
    QComboBox* significance() const { return m_significance; }
};

class ResidualsNewProbe : public MdiPCAResidualsNew
{
public:
    using MdiPCAResidualsNew::MdiPCAResidualsNew;
    QComboBox* component() const { return m_componentCombo; }
};

class T2NewProbe : public MdiPCALeverageHotellingT2New
{
public:
    using MdiPCALeverageHotellingT2New::MdiPCALeverageHotellingT2New;
    QComboBox* component() const { return m_componentCombo; }
    QComboBox* level() const { return m_limitCombo; }
};

QVector<QPointF> pointsOf(const QwtPlotCurve* c)
{
    QVector<QPointF> out;
    for (size_t i = 0; i < c->dataSize(); ++i)
        out << c->sample(i);
    return out;
}

QSet<QString> asSet(const QStringList& l)
{
    return QSet<QString>(l.begin(), l.end());
}

double cell(const QAbstractItemModel* m, int r, int c)
{
    return m->data(m->index(r, c)).toDouble();
}

void showAndPaint(QWidget& w)
{
    w.resize(800, 560);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
}

// A small matrix node (row and column GUIDs made by the node).
std::unique_ptr<NodeMatrix> smallMatrix(const QString& name, const arma::mat& v, const QStringList& rows)
{
    QStringList cols;
    for (arma::uword j = 0; j < v.n_cols; ++j)
        cols << QStringLiteral("PC %1").arg(j + 1);
    auto m = std::make_unique<NodeMatrix>(name, v, true, true, nullptr);
    m->resetData(QString(), v, {rows}, {cols}, {QStringLiteral("Names")}, {QStringLiteral("Labels")}, {},
                 arma::mat(), {}, arma::mat(), {}, nullptr, false);
    return m;
}

} // namespace

class TestBiplotWindows : public QObject
{
    Q_OBJECT

private:
    GasolinePls m_pls;
    GasolinePca m_pca;
    NodeModelBiplotBase* m_biplot = nullptr;
    NodeModelLoadingWeightsBase* m_weights = nullptr;
    std::unique_ptr<Qtitan::RibbonPage> m_page;

private slots:
    void initTestCase()
    {
        QVERIFY(m_pls.build());
        QVERIFY(m_pca.build());
        m_biplot = m_pls.plot<NodeModelBiplotBase>(0x20a10e);
        m_weights = m_pls.plot<NodeModelLoadingWeightsBase>(0x20a123);
        QVERIFY(m_biplot && m_weights);
        m_page = std::make_unique<Qtitan::RibbonPage>(QStringLiteral("Plot"));
    }

    void init()
    {
        m_biplot->setMarkedGUIDs({});
        m_biplot->setMarkedGUIDs2({});
        m_weights->setMarkedGUIDs({});
    }

    // Scores of the samples and loadings of the variables on the chosen
    // components; the table shows the two score columns over the two
    // loading rows; a saved Y index beyond the components opens on 0.
    void biplotDrawsScoresAndLoadings()
    {
        for (NodeModelBiplotBase* node : {m_biplot, m_pca.plot<NodeModelBiplotBase>(0x20110a)}) {
            QVERIFY(node);
            node->setXIndex(1);
            node->setYIndex(99);
            BiplotProbe w(m_page.get(), node);
            QwtPlot* plot = w.plotWidget()->getPlot();
            QCOMPARE(w.xCombo()->currentIndex(), 1);
            QCOMPARE(w.yCombo()->currentIndex(), 0);
            QCOMPARE(plot->title().text(), QStringLiteral("BiPlot"));
            QCOMPARE(plot->axisTitle(QwtPlot::xBottom).text(), w.xCombo()->currentText());
            QCOMPARE(plot->axisTitle(QwtPlot::yLeft).text(), w.yCombo()->currentText());
            QCOMPARE(w.scores()->title().text(), QStringLiteral("X Scores"));
            QCOMPARE(w.loadings()->title().text(), QStringLiteral("X Loadings"));

            const arma::mat& T = *node->getScores()->getMat();
            const arma::mat& P = *node->getLoadings()->getMat();   // components x variables
            QCOMPARE(w.scores()->dataSize(), size_t(T.n_rows));
            QCOMPARE(w.loadings()->dataSize(), size_t(P.n_cols));
            QCOMPARE(w.scores()->sample(5), QPointF(T(5, 1), T(5, 0)));
            QCOMPARE(w.loadings()->sample(7), QPointF(P(1, 7), P(0, 7)));

            QAbstractItemModel* centre = w.tableView()->centreTable()->model();
            QCOMPARE(centre->rowCount(), int(T.n_rows + P.n_cols));
            QCOMPARE(centre->columnCount(), 2);
            QCOMPARE(cell(centre, 5, 0), T(5, 1));
            QCOMPARE(cell(centre, int(T.n_rows) + 7, 1), P(0, 7));

            // One component on both axes: every point on the diagonal.
            w.yCombo()->setCurrentIndex(1);
            QCOMPARE(node->getYIndex(), 1);
            for (const QPointF& p : pointsOf(w.scores()))
                QCOMPARE(p.x(), p.y());
            QCOMPARE(cell(centre, 3, 0), cell(centre, 3, 1));
        }
    }

    // "Loadings to Origin" draws one line per variable at once and removes
    // them again; a window opened again keeps the stored state.
    void biplotOriginLines()
    {
        m_biplot->setViewFlag(QStringLiteral("origin"), false);
        QPointer<BiplotProbe> w = new BiplotProbe(m_page.get(), m_biplot);
        const arma::mat& P = *m_biplot->getLoadings()->getMat();
        QCOMPARE(w->lines().size(), int(P.n_cols));
        QCOMPARE(w->lines().first()->dataSize(), size_t(0));
        w->origin()->trigger();
        const int a = w->xCombo()->currentIndex(), b = w->yCombo()->currentIndex();
        for (int i : {0, 100, int(P.n_cols) - 1}) {
            QCOMPARE(w->lines().at(i)->dataSize(), size_t(2));
            QCOMPARE(w->lines().at(i)->sample(0), QPointF(0.0, 0.0));
            QCOMPARE(w->lines().at(i)->sample(1), QPointF(P(arma::uword(a), arma::uword(i)), P(arma::uword(b), arma::uword(i))));
        }
        w->xCombo()->setCurrentIndex(a == 0 ? 2 : 0);   // stores the flag
        w->close();
        QTRY_VERIFY(!w);
        BiplotProbe again(m_page.get(), m_biplot);
        QVERIFY(again.origin()->isChecked());
        QCOMPARE(again.lines().at(3)->dataSize(), size_t(2));
        again.origin()->trigger();
        QCOMPARE(again.lines().at(3)->dataSize(), size_t(0));
    }

    // Sample and variable marks live side by side: the node's list keeps
    // the variables, the second list the samples; a second window shows
    // both; reversing and unmarking all act on both.
    void biplotMarksSamplesAndVariables()
    {
        BiplotProbe a(m_page.get(), m_biplot);
        BiplotProbe b(m_page.get(), m_biplot);
        showAndPaint(a);
        a.plotWidget()->getPlot()->replot();
        const QStringList samples = m_biplot->getScores()->getRowGUIDs();
        const QStringList variables = m_biplot->getLoadings()->getColGUIDs();

        // A click on a score marks that sample only.
        a.oneByOne()->trigger();
        const QPointF s3 = a.pixel(a.scores()->sample(3));
        a.markOneByOne(s3);
        QVERIFY(m_biplot->getMarkedGUIDs2().contains(samples.at(3)));
        QVERIFY(!m_biplot->isMarkedRows());
        QCOMPARE(b.sampleMarks()->dataSize(), size_t(m_biplot->getMarkedGUIDs2().size()));

        // A rectangle over the whole canvas marks every sample and every
        // variable.
        a.markRect()->trigger();
        const QRectF canvas = a.plotWidget()->getPlot()->canvas()->rect();
        a.markWithRect(canvas.topLeft() - QPointF(5, 5), canvas.bottomRight() + QPointF(5, 5));
        QCOMPARE(asSet(m_biplot->getMarkedGUIDs2()), asSet(samples));
        QCOMPARE(asSet(m_biplot->getMarkedGUIDs()), asSet(variables));
        QVERIFY(!m_biplot->isMarkedRows());
        QCOMPARE(b.sampleMarks()->dataSize(), size_t(samples.size()));
        QCOMPARE(b.variableMarks()->dataSize(), size_t(variables.size()));

        // Variable marks from elsewhere leave the samples as they are.
        QStringList two{variables.at(1), variables.at(2)};
        emit b.markedDataGUIDsChangedSignal(two, false);
        QCOMPARE(asSet(m_biplot->getMarkedGUIDs2()), asSet(samples));
        QCOMPARE(a.variableMarks()->dataSize(), size_t(2));
        QCOMPARE(a.variableMarks()->sample(1), a.loadings()->sample(2));

        // Reverse: every other sample and variable.
        a.reverseMark();
        QVERIFY(m_biplot->getMarkedGUIDs2().isEmpty());
        QCOMPARE(m_biplot->getMarkedGUIDs().size(), variables.size() - 2);
        QVERIFY(!m_biplot->getMarkedGUIDs().contains(variables.at(1)));

        a.unmarkAll();
        QVERIFY(m_biplot->getMarkedGUIDs().isEmpty());
        QVERIFY(m_biplot->getMarkedGUIDs2().isEmpty());
        QCOMPARE(b.sampleMarks()->dataSize(), size_t(0));

        // A reopened window shows the marks of both lists.
        QStringList s{samples.at(0), samples.at(4)};
        emit a.markedDataGUIDsChangedSignal(s, true);
        QStringList v{variables.at(9)};
        emit a.markedDataGUIDsChangedSignal(v, false);
        BiplotProbe c(m_page.get(), m_biplot);
        QCOMPARE(c.sampleMarks()->dataSize(), size_t(2));
        QCOMPARE(c.sampleMarks()->sample(1), c.scores()->sample(4));
        QCOMPARE(c.variableMarks()->dataSize(), size_t(1));
    }

    // The loading weights: titles per shown series, at least one series
    // shown, the Y loadings alone in red; with both the table stacks the
    // two weight rows (one value per variable) over the two Y loading rows
    // (one per response) without reading past the Y loadings.
    void loadingWeightsSeriesAndTable()
    {
        m_weights->setXShown(true);
        m_weights->setYShown(false);
        m_weights->setXIndex(0);
        m_weights->setYIndex(42);
        WeightsProbe w(m_page.get(), m_weights);
        QwtPlot* plot = w.plotWidget()->getPlot();
        const arma::mat& W = *m_weights->getXLoadingWeights()->getMat();
        const arma::mat& Q = *m_weights->getYLoadings()->getMat();
        QCOMPARE(w.yCombo()->currentIndex(), 0);
        w.yCombo()->setCurrentIndex(1);
        QCOMPARE(plot->title().text(), QStringLiteral("X-Loading Weights"));
        QCOMPARE(plot->axisTitle(QwtPlot::xBottom).text(), w.xCombo()->currentText());
        QCOMPARE(w.xCurve()->sample(4), QPointF(W(0, 4), W(1, 4)));
        QVERIFY(!w.yCurve()->plot());
        QAbstractItemModel* centre = w.tableView()->centreTable()->model();
        QCOMPARE(centre->rowCount(), 2);
        QCOMPARE(centre->columnCount(), int(W.n_cols));

        // The only shown series cannot be hidden.
        w.x()->trigger();
        QVERIFY(w.x()->isChecked());

        w.y()->trigger();
        QCOMPARE(plot->title().text(), QStringLiteral("X-loadings Weights and Y-loadings"));
        QVERIFY(w.xCurve()->plot() && w.yCurve()->plot());
        QCOMPARE(w.yCurve()->sample(0), QPointF(Q(0, 0), Q(1, 0)));
        QCOMPARE(centre->rowCount(), 4);
        QCOMPARE(centre->columnCount(), int(W.n_cols));
        QVERIFY(Q.n_cols < W.n_cols);
        QCOMPARE(cell(centre, 2, 0), Q(0, 0));
        QCOMPARE(cell(centre, 3, 0), Q(1, 0));
        QVERIFY(std::isnan(cell(centre, 3, int(Q.n_cols))));
        QCOMPARE(centre->data(centre->index(1, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::blue));
        QCOMPARE(centre->data(centre->index(2, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));

        // Y alone: red rows of the Y loadings, no weights drawn.
        w.x()->trigger();
        QCOMPARE(plot->title().text(), QStringLiteral("Y-Loadings"));
        QVERIFY(!w.xCurve()->plot());
        QCOMPARE(centre->rowCount(), 2);
        QCOMPARE(centre->columnCount(), int(Q.n_cols));
        QCOMPARE(centre->data(centre->index(0, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        QVERIFY(!m_weights->isXShown());
        QCOMPARE(m_weights->getYIndex(), 1);
        w.x()->trigger();   // back to both for the next test
    }

    // Marks are of the weights' variables: a click needs "X" shown, marked
    // points hide with the series and come back with it.
    void loadingWeightsMarking()
    {
        m_weights->setXShown(true);
        m_weights->setYShown(false);
        WeightsProbe w(m_page.get(), m_weights);
        showAndPaint(w);
        w.plotWidget()->getPlot()->replot();
        const QStringList variables = m_weights->getXLoadingWeights()->getColGUIDs();
        w.oneByOne()->trigger();
        w.markOneByOne(w.pixel(12));
        QCOMPARE(m_weights->getMarkedGUIDs(), QStringList{variables.at(12)});
        QCOMPARE(w.marks()->dataSize(), size_t(1));

        w.y()->trigger();
        w.x()->trigger();   // Y alone
        QVERIFY(!w.marks()->plot());
        w.markOneByOne(w.pixel(20));
        QCOMPARE(m_weights->getMarkedGUIDs(), QStringList{variables.at(12)});
        // Samples' marks are not the window's.
        QStringList rows{QStringLiteral("{sample}")};
        w.markThisSlot(rows, true);
        QCOMPARE(m_weights->getMarkedGUIDs(), QStringList{variables.at(12)});

        w.x()->trigger();
        QVERIFY(w.marks()->plot());
        QCOMPARE(w.marks()->dataSize(), size_t(1));
        QCOMPARE(w.marks()->sample(0), w.xCurve()->sample(12));
    }

    // The workflow scores window opens with the calibration set alone and
    // clears the node's flag; its level index goes out as a signal.
    void workflowScoresWindow()
    {
        auto* node = m_pca.plot<NodeModelScoresBase>(0x201114);
        QVERIFY(node);
        node->setValShown(true);
        ScoresNewProbe w(m_page.get(), node);
        QVERIFY(!w.val()->isChecked());
        QVERIFY(!node->isValShown());
        QSignalSpy spy(&w, &MdiPCAScoresNew::signal_ComboBoxPercentChanged);
        w.significance()->setCurrentIndex(1);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 1);
        w.setComboBoxPercentIndex(4);
        QCOMPARE(w.significance()->currentIndex(), 4);
    }

    // reCalOutliers marks exactly the samples above the limit of the
    // chosen level and component, and again when either changes; the two
    // windows' levels follow each other as the step page links them.
    void workflowT2Outliers()
    {
        auto* node = m_pca.plot<NodeModelLeverageHotellingT2Base>(0x201108);
        auto* scoresNode = m_pca.plot<NodeModelScoresBase>(0x201114);
        QVERIFY(node && scoresNode);
        T2NewProbe t2(m_page.get(), node);
        ScoresNewProbe scores(m_page.get(), scoresNode);
        connect(&scores, &MdiPCAScoresNew::signal_ComboBoxPercentChanged, &t2,
                &MdiPCALeverageHotellingT2New::onComboBoxPercentChanged);
        connect(&t2, &MdiPCALeverageHotellingT2New::signal_ComboBoxPercentChanged, &scores,
                &MdiPCAScoresNew::setComboBoxPercentIndex);
        QSignalSpy pcSpy(&t2, &MdiPCALeverageHotellingT2New::signal_ComboBoxPCChanged);

        const arma::mat& T = *node->getT2()->getMat();
        const arma::mat& L = *node->getLimits()->getMat();
        const QStringList guids = node->getT2()->getRowGUIDs();
        auto expected = [&] {
            const arma::uword p = arma::uword(t2.level()->currentIndex()), k = arma::uword(t2.component()->currentIndex());
            QStringList out;
            for (arma::uword i = 0; i < T.n_rows; ++i)
                if (T(i, k) > L(p, k))
                    out << guids.at(int(i));
            return out;
        };
        node->setMarkedGUIDs({QStringLiteral("{stale}")});
        t2.reCalOutliers();
        QCOMPARE(node->getMarkedGUIDs(), expected());
        QVERIFY(node->isMarkedRows());

        // The loosest level marks more samples than the strictest one.
        t2.level()->setCurrentIndex(int(L.n_rows) - 1);
        const QStringList last = node->getMarkedGUIDs();
        QCOMPARE(last, expected());
        QCOMPARE(scores.significance()->currentIndex(), int(L.n_rows) - 1);
        t2.level()->setCurrentIndex(0);
        QCOMPARE(node->getMarkedGUIDs(), expected());
        QVERIFY(node->getMarkedGUIDs().size() != last.size());

        t2.component()->setCurrentIndex(2);
        QCOMPARE(pcSpy.count(), 1);
        QCOMPARE(pcSpy.at(0).at(0).toInt(), 2);
        QCOMPARE(node->getMarkedGUIDs(), expected());

        // The scores window's level reaches the T² window, which recomputes
        // from its own combos.
        node->setMarkedGUIDs({});
        scores.significance()->setCurrentIndex(3);
        QCOMPARE(node->getMarkedGUIDs(), expected());
    }

    // The residuals window's components reach the T² window, which
    // recomputes its outliers, and back; the level slots of the residuals
    // window do nothing.
    void workflowResidualsLinkedToT2()
    {
        auto* t2Node = m_pca.plot<NodeModelLeverageHotellingT2Base>(0x201108);
        auto* resNode = m_pca.plot<NodeModelResultPlot>(0x201118);
        QVERIFY(t2Node && resNode);
        T2NewProbe t2(m_page.get(), t2Node);
        ResidualsNewProbe res(m_page.get(), resNode);
        QVERIFY(res.component());
        connect(&res, &MdiPCAResidualsNew::signal_ComboBoxPCChanged, &t2, &MdiPCALeverageHotellingT2New::setComboBoxPC);
        connect(&t2, &MdiPCALeverageHotellingT2New::signal_ComboBoxPCChanged, &res, &MdiPCAResidualsNew::setComboBoxPC);
        QSignalSpy levels(&res, &MdiPCAResidualsNew::signal_ComboBoxPercentChanged);

        t2.component()->setCurrentIndex(0);
        t2Node->setMarkedGUIDs({});
        res.component()->setCurrentIndex(3);
        QCOMPARE(t2.component()->currentIndex(), 3);
        const arma::mat& T = *t2Node->getT2()->getMat();
        const arma::mat& L = *t2Node->getLimits()->getMat();
        const double limit = L(arma::uword(t2.level()->currentIndex()), 3);
        QCOMPARE(t2Node->getMarkedGUIDs().size(), int(arma::accu(T.col(3) > limit)));
        t2.component()->setCurrentIndex(1);
        QCOMPARE(res.component()->currentIndex(), 1);

        const QStringList before = t2Node->getMarkedGUIDs();
        res.setComboBoxPercentIndex(0);
        res.onComboBoxPercentChanged(0);
        res.reCalOutliers();
        QCOMPARE(levels.count(), 0);
        QCOMPARE(t2Node->getMarkedGUIDs(), before);
    }

    // A T² equal to the limit is no outlier; without a limit matrix, or
    // with a level beyond it, the marks stay as they are.
    void workflowT2Fixture()
    {
        auto t2 = smallMatrix(QStringLiteral("T2"), arma::mat{{1.0, 4.0}, {2.0, 5.0}, {3.0, 6.0}},
                              {QStringLiteral("s1"), QStringLiteral("s2"), QStringLiteral("s3")});
        const QStringList rows = t2->getRowGUIDs();
        QCOMPARE(rows.size(), 3);
        auto limits = smallMatrix(QStringLiteral("Limits"), arma::mat{{2.0, 5.0}, {1.5, 4.0}}, {QStringLiteral("95%"), QStringLiteral("90%")});
        NodePCALeverageHotellingT2 node(QStringLiteral("T2"));
        node.setT2(t2.get());
        node.setLeverage(t2.get());
        node.setLimits(limits.get());
        node.setComponentIndex(0);
        node.setLimitIndex(0);
        T2NewProbe w(m_page.get(), &node);
        QCOMPARE(w.level()->count(), 2);
        QSignalSpy marks(&w, &MdiChildMatrixPlot::markedDataGUIDsChangedSignal);
        w.reCalOutliers();
        QCOMPARE(node.getMarkedGUIDs(), QStringList{rows.at(2)});   // 2.0 equals the limit
        QCOMPARE(marks.count(), 1);
        w.component()->setCurrentIndex(1);
        QCOMPARE(node.getMarkedGUIDs(), QStringList{rows.at(2)});   // 5.0 equals the limit
        w.level()->setCurrentIndex(1);
        QCOMPARE(node.getMarkedGUIDs(), (QStringList{rows.at(1), rows.at(2)}));   // 4.0 equals the limit

        node.setLimits(nullptr);
        node.setMarkedGUIDs({rows.at(0)});
        w.level()->setCurrentIndex(0);
        w.component()->setCurrentIndex(0);
        w.reCalOutliers();
        QCOMPARE(node.getMarkedGUIDs(), QStringList{rows.at(0)});
    }

    // The variable-selection plot follows the node's marks and draws them.
    void varSelectPlotFollowsNodeMarks()
    {
        NodeMatrix* m = m_pls.data.get();
        auto* node = new NodeMatrixSubSetPlot(QStringLiteral("Result"), PlotRowFirst, PlotLine, m, m->getRowGUIDs(),
                                              m->getColGUIDs(), m);
        node->setAxisXKey(PlotInterface::numberFromOneKey());
        auto cleanup = qScopeGuard([node] { delete node; });
        {
            MdiChildVarSelectMatrixPlot w(node);
            showAndPaint(w);
            QStringList marked{m->getRowGUIDs().at(2), m->getRowGUIDs().at(5)};
            emit node->markThisSignal(marked, true);
            QCOMPARE(node->getMarkedGUIDs(), marked);
            QCOMPARE(asSet(w.plotWidget()->getProperty()->m_markSymbols.keys()), asSet(marked));
        }
    }

    // The registry opens the biplot for its four codes and the loading
    // weights classes; a loading weights code on a biplot node gives an
    // empty window without groups.
    void registry()
    {
        Qtitan::RibbonPage page(QStringLiteral("Plot"));
        WindowFactory factory;
        registerResultWindows(factory);
        for (int code : {0x20110a, 0x20210e, 0x20a10e, 0x20e10e, 0x20a123, 0x20e122})
            QVERIFY2(factory.has(code), qPrintable(QString::number(code, 16)));
        std::unique_ptr<MdiChild> biplot(factory.create(m_biplot));
        QCOMPARE(biplot->metaObject()->className(), "MdiModelBiPlotBase");
        std::unique_ptr<MdiChild> pcaBiplot(factory.create(m_pca.plot<NodeModelBiplotBase>(0x20110a)));
        QCOMPARE(pcaBiplot->metaObject()->className(), "MdiModelBiPlotBase");
        std::unique_ptr<MdiChild> weights(factory.create(m_weights));
        QCOMPARE(weights->metaObject()->className(), "MdiPLSLoadingWeights");

        MdiPLSDALoadingWeights wrong(&page, m_biplot);
        QVERIFY(!wrong.plotWidget());
        QVERIFY(!wrong.toolbarGroup());
        MdiModelBiPlotBase wrong2(&page, m_weights);
        QVERIFY(!wrong2.toolbarGroup());
        QCOMPARE(page.groupCount(), 0);
    }
};

QTEST_MAIN(TestBiplotWindows)
#include "test_biplot_windows.moc"
