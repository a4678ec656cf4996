// The O-PLS and O-PLS-DA windows over the samples (Hotelling T² and
// leverage, influence, residuals, predicted versus reference, orthogonal
// scores) on the gasoline models, with small hand-made nodes where they
// show a rule: the model series offered from model 1 on (combo item c is
// matrix column c + 1), the T² limit of limit column c, the validation Q
// residuals, marks of each point's own sample, "Suggested PC", and the
// registry.
#include <QAction>
#include <QComboBox>
#include <QTableView>
#include <QDir>
#include <QScopeGuard>
#include <QUuid>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "GrabWindow.h"
#include "WindowReadings.h"
#include "OplsFixtures.h"
#include "base/WindowFactory.h"
#include "nodes/models/NodeModelOPLS.h"
#include "nodes/models/results/NodeOPLSResultPlots.h"
#include "plot2d/view/QwtPlotEx.h"
#include "results/ClassSymbolCurve.h"
#include "results/InfluenceWindows.h"
#include "results/LeverageHotellingT2Windows.h"
#include "results/ScoresWindows.h"
#include "results/PredictedReferenceWindows.h"
#include "results/ResidualsWindows.h"
#include "results/ResultWindows.h"
#include "ribbon/RibbonPage.h"
#include "tables/FreezeSubTabeView.h"

using namespace KVB::Interfaces;

namespace {

class T2Probe : public MdiOPLSLeverageHotellingT2
{
public:
    using MdiOPLSLeverageHotellingT2::MdiOPLSLeverageHotellingT2;
    QAction* t2() const { return m_t2Action; }
    QAction* lev() const { return m_levAction; }
    QComboBox* component() const { return m_componentCombo; }
    QComboBox* level() const { return m_limitCombo; }
    QwtPlotCurve* curve() const { return m_curve; }
    QwtPlotCurve* limitLine() const { return m_limitLine; }
};

class InfluenceProbe : public MdiOPLSInfluence2
{
public:
    using MdiOPLSInfluence2::MdiOPLSInfluence2;
    QComboBox* component() const { return m_componentCombo; }
    QAction* cal() const { return m_calAction; }
    QAction* val() const { return m_valAction; }
    QAction* lev() const { return m_levAction; }
    QwtPlotCurve* calCurve() const { return m_calCurve; }
    QwtPlotCurve* valCurve() const { return m_valCurve; }
};

class ResidualsProbe : public MdiOPLSResiduals
{
public:
    using MdiOPLSResiduals::MdiOPLSResiduals;
    QComboBox* component() const { return m_componentCombo; }
    QwtPlotCurve* curve() const { return m_curve; }
    QAction* suggested() const { return m_suggestedAction; }
};

class PredictedProbe : public MdiOPLSPredictedReference
{
public:
    using MdiOPLSPredictedReference::MdiOPLSPredictedReference;
    QComboBox* component() const { return m_componentCombo; }
    QAction* val() const { return m_valAction; }
    QwtPlotCurve* calCurve() const { return m_calCurve; }
    QwtPlotCurve* valCurve() const { return m_valCurve; }
};

class OScoreProbe : public MdiOPLSOScore
{
public:
    using MdiOPLSOScore::MdiOPLSOScore;
    QComboBox* xCombo() const { return m_xCombo; }
    QComboBox* yCombo() const { return m_yCombo; }
    QAction* cal() const { return m_calAction; }
    QAction* val() const { return m_valAction; }
    QAction* suggested() const { return m_suggestedAction; }
    QwtPlotCurve* calCurve() const { return m_calCurve; }
    QwtPlotCurve* valCurve() const { return m_valCurve; }
    QwtPlotCurve* marks() const { return m_markCurve; }
    QAction* oneByOne() const { return m_markOneByOneAction; }
    QPointF valPixel(int i) { return transformToPixel(QPointF(m_valX(arma::uword(i)), m_valY(arma::uword(i)))); }
};

arma::vec column(NodeMatrix* m, int c) { return m->getMat()->col(arma::uword(c)); }

// A matrix of named columns ("PC1", "PC1 + 1", ...) with the given row
// GUIDs (and row names when given), a child of parent.
NodeMatrix* seriesMatrix(NodeBase& parent, const QString& name, const arma::mat& values, const QStringList& rows,
                         const QStringList& rowNames = {})
{
    QStringList cols;
    for (arma::uword c = 0; c < values.n_cols; ++c)
        cols << (c == 0 ? QStringLiteral("PC1") : QStringLiteral("PC1 + %1").arg(c));
    const bool named = !rowNames.isEmpty();
    auto* m = new NodeMatrix(name);
    if (!m->resetData(QString(), values, named ? QVector<QStringList>{rowNames} : QVector<QStringList>{}, {cols},
                      named ? QVector<QString>{QStringLiteral("Sam. Name")} : QVector<QString>{},
                      {QStringLiteral("Var. Name")}, named ? newGuids(1) : QStringList(), newGuids(1), rows,
                      newGuids(int(values.n_cols)), {}, arma::mat(), {}, {}, arma::mat(), {}, {}, nullptr, false)) {
        delete m;
        return nullptr;
    }
    parent.PushBackChildNode(m);
    return m;
}

void grab(QWidget& w, const char* name)
{
    const QByteArray dir = qgetenv("LUMETRIX_GRAB_DIR");
    if (!dir.isEmpty())
        QVERIFY(grabWindow(w, QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name) + ".png")));
}

} // namespace

class TestOplsSampleWindows : public QObject
{
    Q_OBJECT

private:
    OplsGasoline m_opls;
    OplsGasoline m_da;
    std::unique_ptr<Qtitan::RibbonPage> m_page;

private slots:
    void initTestCase()
    {
        QVERIFY(m_opls.build(false));
        QVERIFY(m_da.build(true));
        m_page = std::make_unique<Qtitan::RibbonPage>(QStringLiteral("Plot"));
    }

    // Each code opens its class from the registry on both models and draws
    // its series; a code on a node of another class gives an empty window.
    void registryOpensEveryCode()
    {
        WindowFactory factory;
        registerResultWindows(factory);
        struct Case
        {
            const OplsGasoline* model;
            int code;
            const char* className;
            const char* title;
        };
        const QVector<Case> cases{
            {&m_opls, 0x20f141, "MdiOPLSLeverageHotellingT2", "Hotelling's T2 Statistics"},
            {&m_da, 0x20f121, "MdiOPLSDALeverageHotellingT2", "Hotelling's T2 Statistics"},
            {&m_opls, 0x20f144, "MdiOPLSResiduals", "Q-Residuals"},
            {&m_da, 0x20f124, "MdiOPLSDAResiduals", "Q-Residuals"},
            {&m_opls, 0x20f140, "MdiOPLSInfluence2", "Influence"},
            {&m_da, 0x20f120, "MdiOPLSDAInfluence2", "Influence"},
            {&m_opls, 0x20f143, "MdiOPLSPredictedReference", "Predicted vs. Reference"},
            {&m_da, 0x20f123, "MdiOPLSDAPredictedReference", "Predicted vs. Reference"},
            // The orthogonal scores classes have the base's meta-object.
            {&m_opls, 0x20b11e, "MdiModelOrthOScoreBase", "Orthogonal Scores"},
            {&m_da, 0x20f129, "MdiModelOrthOScoreBase", "Orthogonal Scores"},
        };
        for (const Case& c : cases) {
            const QString code = QString::number(c.code, 16);
            NodeBase* node = c.model->plot<NodeBase>(c.code);
            QVERIFY2(node, qPrintable(code));
            std::unique_ptr<MdiChild> child(factory.create(node));
            auto* w = qobject_cast<MdiChildMatrixPlot*>(child.get());
            QVERIFY2(w && w->plotWidget(), qPrintable(code));
            QCOMPARE(child->metaObject()->className(), c.className);
            QCOMPARE(plotTitle(*w), QString::fromLatin1(c.title));
            QVERIFY2(drawnSeries(w) >= 1, qPrintable(code));
        }
        QVERIFY(dynamic_cast<MdiOPLSOScore*>(
            std::unique_ptr<MdiChild>(factory.create(m_opls.plot<NodeBase>(0x20b11e))).get()));

        Qtitan::RibbonPage empty(QStringLiteral("Plot"));
        MdiOPLSOScore wrong(&empty, m_opls.plot<NodeBase>(0x20f144));
        QVERIFY(!wrong.plotWidget());
        QCOMPARE(empty.groupCount(), 0);
    }

    // A hand-made node: combo item c draws T² column c + 1 and the limit of
    // limit column c at the chosen level; the leverage view draws leverage
    // column c + 1 without the line; an empty combo draws nothing.
    void t2ItemDrawsNextColumnWithLimitOfItsColumn()
    {
        NodeOPLSLeverageHotellingT2 node(QStringLiteral("t2"));
        const QStringList rows = newGuids(4);
        const arma::mat T2{{1, 11, 21}, {2, 12, 22}, {3, 13, 23}, {4, 14, 24}};
        NodeMatrix* t2 = seriesMatrix(node, QStringLiteral("T2"), T2, rows);
        NodeMatrix* lev = seriesMatrix(node, QStringLiteral("Leverage"), T2 / 100.0, rows);
        // Two levels, the limits of models 1 and 2.
        NodeMatrix* limits = seriesMatrix(node, QStringLiteral("Limits"), arma::mat{{15, 25}, {16, 26}}, newGuids(2),
                                          {QStringLiteral("5%"), QStringLiteral("1%")});
        QVERIFY(t2 && lev && limits);
        node.setT2(t2);
        node.setLeverage(lev);
        node.setLimits(limits);
        node.setT2Shown(true);
        node.setLeverageShown(false);
        node.setLimitIndex(0);
        node.setComponentIndex(0);

        T2Probe w(m_page.get(), &node);
        QCOMPARE(w.component()->count(), 2);
        QCOMPARE(w.component()->itemText(0), QStringLiteral("PC1 + 1"));
        struct Case
        {
            int item, level;
            double limit;
        };
        for (const Case& c : {Case{0, 0, 15}, Case{1, 0, 25}, Case{1, 1, 26}, Case{0, 1, 16}}) {
            w.component()->setCurrentIndex(c.item);
            w.level()->setCurrentIndex(c.level);
            QVERIFY(TestSupport::approxAbs(curveY(w.curve()), T2.col(arma::uword(c.item + 1)), 0.0));
            QVERIFY(TestSupport::approxAbs(curveX(w.curve()), arma::vec{1, 2, 3, 4}, 0.0));
            QVERIFY(w.limitLine()->plot());
            QCOMPARE(w.limitLine()->dataSize(), size_t(2));
            QCOMPARE(w.limitLine()->sample(0), QPointF(0, c.limit));
            QCOMPARE(w.limitLine()->sample(1), QPointF(4, c.limit));
            QCOMPARE(xTitle(w), QStringLiteral("Sample [PC1 + %1]").arg(c.item + 1));
        }
        QAbstractItemModel* t = w.tableView()->centreTable()->model();
        QCOMPARE(t->data(t->index(2, 0)).toDouble(), 13.0);

        w.lev()->trigger();
        QVERIFY(!w.t2()->isChecked());
        QVERIFY(!w.limitLine()->plot());
        QVERIFY(!w.level()->isEnabled());
        QVERIFY(TestSupport::approxAbs(curveY(w.curve()), T2.col(1) / 100.0, 0.0));
        QCOMPARE(xTitle(w), QStringLiteral("Leverage[PC1 + 1]"));
        w.t2()->trigger();
        QVERIFY(w.limitLine()->plot() && w.level()->isEnabled());

        w.component()->setCurrentIndex(-1);
        QVERIFY(!w.curve()->plot());
        QCOMPARE(t->rowCount(), 0);
    }

    // The gasoline O-PLS model: item c against T² column c + 1 and limit
    // column c, which the node lays out from the model's limits of model
    // c + 1.
    void t2OfTheModel()
    {
        auto* node = m_opls.plot<NodeModelLeverageHotellingT2Base>(0x20f141);
        QVERIFY(node);
        node->setT2Shown(true);
        node->setLeverageShown(false);
        node->setAtSuggested(false);
        T2Probe w(m_page.get(), node);
        NodeMatrix* t2 = node->getT2();
        NodeMatrix* limits = node->getLimits();
        QCOMPARE(w.component()->count(), int(t2->getMat()->n_cols) - 1);
        QCOMPARE(int(limits->getMat()->n_cols), w.component()->count());
        for (int c = 0; c < w.component()->count(); ++c) {
            w.component()->setCurrentIndex(c);
            w.level()->setCurrentIndex(2);
            QVERIFY(TestSupport::approxAbs(curveY(w.curve()), column(t2, c + 1), 0.0));
            QCOMPARE(w.limitLine()->sample(1).y(), limits->getMat()->at(2, arma::uword(c)));
        }
        // T² limits grow with the model's components.
        QVERIFY(limits->getMat()->at(2, 0) < limits->getMat()->at(2, 1));
    }

    // Calibration points: T² and Q of model c + 1; validation points: the
    // cross-validated T² and Q (the single Q on a node saved without them).
    void influenceColumnsAndValidationQ()
    {
        auto* node = m_opls.plot<NodeModelInfluence2Base>(0x20f140);
        QVERIFY(node && node->getQResidualsVal() && node->getT2Val());
        node->setCalShown(true);
        node->setValShown(true);
        node->setT2Chosen(true);
        node->setLeverageChosen(false);
        node->setAtSuggested(false);
        node->setComponentIndex(1);
        {
            InfluenceProbe w(m_page.get(), node);
            QCOMPARE(w.component()->count(), int(node->getT2Cal()->getMat()->n_cols) - 1);
            QCOMPARE(w.component()->currentText(), QStringLiteral("PC1 + 2"));
            QVERIFY(TestSupport::approxAbs(curveX(w.calCurve()), column(node->getT2Cal(), 2), 0.0));
            QVERIFY(TestSupport::approxAbs(curveY(w.calCurve()), column(node->getQResiduals(), 2), 0.0));
            QVERIFY(TestSupport::approxAbs(curveX(w.valCurve()), column(node->getT2Val(), 2), 0.0));
            QVERIFY(TestSupport::approxAbs(curveY(w.valCurve()), column(node->getQResidualsVal(), 2), 0.0));
            QVERIFY(!TestSupport::approxAbs(column(node->getQResidualsVal(), 2), column(node->getQResiduals(), 2), 0.0));
            QCOMPARE(xTitle(w), QStringLiteral("Hotelling's T2[PC1 + 2]"));
            QCOMPARE(yTitle(w), QStringLiteral("Q-Residuals[PC1 + 2]"));
            QCOMPARE(w.tableView()->centreTable()->model()->columnCount(), 4);
            w.lev()->trigger();
            QVERIFY(TestSupport::approxAbs(curveX(w.calCurve()), column(node->getLeverageCal(), 2), 0.0));
            QCOMPARE(xTitle(w), QStringLiteral("Leverage [PC1 + 2]"));
            w.lev()->trigger();   // unchecking the only choice keeps it
            QVERIFY(w.lev()->isChecked());
        }
        NodeMatrix* qVal = node->getQResidualsVal();
        node->setQResidualsVal(nullptr);
        {
            InfluenceProbe w(m_page.get(), node);
            QVERIFY(TestSupport::approxAbs(curveY(w.valCurve()), column(node->getQResiduals(), 2), 0.0));
        }
        node->setQResidualsVal(qVal);
        node->setLeverageChosen(false);
        node->setT2Chosen(true);
    }

    // Item c draws residual column c + 1 (model c + 1); "Suggested PC"
    // chooses the suggested model (the plot node names it by its number) and
    // the window opened again shows it.
    void residualsModelsAndSuggested()
    {
        auto* node = m_opls.plot<NodeModelResidualsBase>(0x20f144);
        QVERIFY(node);
        // Gasoline's errors have no local minimum over four components: a
        // suggestion of model 2 is set here.
        const int s = 2;
        const auto restore = qScopeGuard([node, was = node->getSuggestedPC()] { node->setSuggestedPC(was); });
        node->setSuggestedPC(s);
        node->setAtSuggested(false);
        node->setComponentIndex(0);
        ResidualsProbe w(m_page.get(), node);
        NodeMatrix* r = node->getResiduals();
        QCOMPARE(w.component()->count(), int(r->getMat()->n_cols) - 1);
        w.component()->setCurrentIndex(2);
        QVERIFY(TestSupport::approxAbs(curveY(w.curve()), column(r, 3), 0.0));
        QCOMPARE(yTitle(w), QStringLiteral("X Sample Residuals[PC1 + 3]"));
        QCOMPARE(w.curve()->title().text(), QStringLiteral("Q-r Value"));
        QVERIFY(w.suggested() && w.suggested()->isEnabled());
        w.suggested()->trigger();
        QCOMPARE(w.component()->currentIndex(), 1);
        QCOMPARE(yTitle(w), QStringLiteral("X Sample Residuals[PC1 + 2]"));
        QVERIFY(!w.suggested()->isEnabled());
        QVERIFY(node->isAtSuggested());
        node->setComponentIndex(0);
        ResidualsProbe again(m_page.get(), node);
        QCOMPARE(again.component()->currentIndex(), 1);
        again.component()->setCurrentIndex(0);
        QVERIFY(again.suggested()->isEnabled());
        QVERIFY(!node->isAtSuggested());
    }

    // Item c draws the predictions of model c + 1 of both sets against the
    // reference values.
    void predictedModels()
    {
        auto* node = m_opls.plot<NodeModelPredictedReferenceBase>(0x20f143);
        QVERIFY(node && node->getPredictedVal());
        node->setCalShown(true);
        node->setValShown(true);
        node->setAtSuggested(false);
        PredictedProbe w(m_page.get(), node);
        QCOMPARE(w.component()->count(), int(node->getPredictedCal()->getMat()->n_cols) - 1);
        QCOMPARE(w.component()->itemText(0), QStringLiteral("PC1 + 1"));
        w.component()->setCurrentIndex(1);
        QVERIFY(TestSupport::approxAbs(curveY(w.calCurve()), column(node->getPredictedCal(), 2), 0.0));
        QVERIFY(TestSupport::approxAbs(curveY(w.valCurve()), column(node->getPredictedVal(), 2), 0.0));
        QVERIFY(TestSupport::approxAbs(curveX(w.valCurve()), column(node->getReferenceY(), 0), 0.0));
        QCOMPARE(xTitle(w), QStringLiteral("Reference Y [ y-1, PC1 + 2 ]"));
        QCOMPARE(yTitle(w), QStringLiteral("Predicted Y [ y-1, PC1 + 2 ]"));
        w.component()->setCurrentIndex(-1);
        QCOMPARE(drawnSeries(&w), 0);
    }

    // Orthogonal component xi + 1 against predictive score yi for both sets;
    // "Suggested PC" sets "X" to the suggested model's last orthogonal
    // component and "Y" to the first score; another "Y" enables it again.
    void orthScoresOfTheModel()
    {
        auto* node = m_opls.plot<NodeModelOScoreBase>(0x20b11e);
        QVERIFY(node && node->getOrthogonalVal() && node->getPredictiveVal());
        const auto restore = qScopeGuard([node, was = node->getSuggestedPC()] { node->setSuggestedPC(was); });
        node->setSuggestedPC(2);   // model 2: its last orthogonal component is item 1
        node->setCalShown(true);
        node->setValShown(true);
        node->setAtSuggested(false);
        node->setXIndex(1);
        node->setYIndex(0);
        OScoreProbe w(m_page.get(), node);
        QCOMPARE(w.xCombo()->count(), int(node->getOrthogonalCal()->getMat()->n_cols) - 1);
        QCOMPARE(w.yCombo()->count(), int(node->getPredictiveCal()->getMat()->n_cols));
        QVERIFY(TestSupport::approxAbs(curveX(w.calCurve()), column(node->getOrthogonalCal(), 2), 0.0));
        QVERIFY(TestSupport::approxAbs(curveY(w.calCurve()), column(node->getPredictiveCal(), 0), 0.0));
        QVERIFY(TestSupport::approxAbs(curveX(w.valCurve()), column(node->getOrthogonalVal(), 2), 0.0));
        QVERIFY(TestSupport::approxAbs(curveY(w.valCurve()), column(node->getPredictiveVal(), 0), 0.0));
        QCOMPARE(xTitle(w), QStringLiteral("PC1 + 2"));
        QCOMPARE(yTitle(w), QStringLiteral("PC 1"));

        // Item 1 with the first score is the suggestion already.
        QVERIFY(w.suggested() && !w.suggested()->isEnabled());
        w.xCombo()->setCurrentIndex(0);
        w.yCombo()->setCurrentIndex(2);
        QVERIFY(w.suggested()->isEnabled());
        w.suggested()->trigger();
        QCOMPARE(w.xCombo()->currentIndex(), 1);
        QCOMPARE(w.yCombo()->currentIndex(), 0);
        QVERIFY(!w.suggested()->isEnabled());
        QVERIFY(node->isAtSuggested());
        w.yCombo()->setCurrentIndex(1);
        QVERIFY(w.suggested()->isEnabled());
        QVERIFY(!node->isAtSuggested());
        w.xCombo()->setCurrentIndex(0);
        w.yCombo()->setCurrentIndex(0);
        w.val()->trigger();   // calibration alone, for the picture
        QVERIFY(!w.val()->isChecked());
        w.cal()->trigger();   // the only shown set stays
        QVERIFY(w.cal()->isChecked());
        grab(w, "opls_orthogonal_scores");
    }

    // A validation point marks its own sample, a row of the validation
    // matrix, also where those rows come in another order.
    void orthScoresValidationMarksItsOwnSample()
    {
        NodeOPLSOScore node(QStringLiteral("oscore"));
        const QStringList cal = newGuids(5);
        QStringList reversed;
        for (const QString& g : cal)
            reversed.prepend(g);
        const arma::mat P = arma::reshape(arma::regspace(1.0, 10.0), 5, 2);
        const arma::mat O = arma::reshape(arma::regspace(0.5, 15.0), 5, 3);
        NodeMatrix* a = seriesMatrix(node, QStringLiteral("A"), P, cal);
        NodeMatrix* b = seriesMatrix(node, QStringLiteral("B"), O, cal);
        NodeMatrix* c = seriesMatrix(node, QStringLiteral("C"), arma::flipud(P) * -1.0, reversed);
        NodeMatrix* d = seriesMatrix(node, QStringLiteral("D"), arma::flipud(O) * -1.0, reversed);
        QVERIFY(a && b && c && d);
        node.setPredictiveCal(a);
        node.setOrthogonalCal(b);
        node.setPredictiveVal(c);
        node.setOrthogonalVal(d);
        node.setCalShown(false);
        node.setValShown(true);
        OScoreProbe w(m_page.get(), &node);
        QVERIFY(!w.calCurve()->plot());
        QVERIFY(TestSupport::approxAbs(curveX(w.valCurve()), -arma::flipud(O.col(1)), 0.0));
        w.resize(700, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
        w.plotWidget()->getPlot()->replot();
        w.oneByOne()->trigger();
        w.markOneByOne(w.valPixel(0));
        QCOMPARE(node.getMarkedGUIDs(), QStringList{cal.at(4)});
        QCOMPARE(w.marks()->dataSize(), size_t(1));
        QCOMPARE(w.marks()->sample(0), QPointF(-O(4, 1), -P(4, 0)));
        // Variable marks change nothing.
        QStringList variables{QStringLiteral("v")};
        w.markThisSlot(variables, false);
        QCOMPARE(node.getMarkedGUIDs(), QStringList{cal.at(4)});
    }

    // Pictures of the other windows on the model, for looking at them.
    void grabs()
    {
        if (qgetenv("LUMETRIX_GRAB_DIR").isEmpty())
            QSKIP("LUMETRIX_GRAB_DIR not set");
        T2Probe t2(m_page.get(), m_opls.plot<NodeBase>(0x20f141));
        grab(t2, "opls_t2");
        InfluenceProbe influence(m_page.get(), m_opls.plot<NodeBase>(0x20f140));
        grab(influence, "opls_influence");
        ResidualsProbe residuals(m_page.get(), m_opls.plot<NodeBase>(0x20f144));
        grab(residuals, "opls_residuals");
        PredictedProbe predicted(m_page.get(), m_opls.plot<NodeBase>(0x20f143));
        grab(predicted, "opls_predicted");
        OScoreProbe da(m_page.get(), m_da.plot<NodeBase>(0x20f129));
        grab(da, "oplsda_orthogonal_scores");
    }
};

QTEST_MAIN(TestOplsSampleWindows)
#include "test_opls_sample_windows.moc"
