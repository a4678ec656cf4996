// The O-PLS and O-PLS-DA windows over the variables on the gasoline models:
// regression coefficients, X and Y loadings over the variables, loading
// weights, loadings scatter and orthogonal loadings. The model combos start
// at model 1 (item c is row c + 1); titles, series, tables, the pair rules
// of "X" and "Y", marking of variables (rectangles reach the X points while
// they are hidden, clicks do not), view state kept in the node, and the
// registry. With LUMETRIX_GRAB_DIR set, grabs the windows there.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QScopeGuard>
#include <QTableView>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_draw.h>

#include "GrabWindow.h"
#include "WindowReadings.h"
#include "OplsFixtures.h"
#include "support/TestFixtures.h"
#include "base/WindowFactory.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModelOPLS.h"
#include "nodes/models/NodeCommandModelOPLSDA.h"
#include "nodes/models/results/NodeModelBetaCoefficientsBase.h"
#include "nodes/models/results/NodeModelExteriorXYLoadingsBase.h"
#include "nodes/models/results/NodeModelLoadingWeightsBase.h"
#include "nodes/models/results/NodeModelOLoadingBase.h"
#include "nodes/models/results/NodeModelXYLoadingsBase.h"
#include "plot2d/view/QwtPlotEx.h"
#include "results/BetaCoefficientsWindows.h"
#include "results/XYLoadingsWindows.h"
#include "results/LoadingWeightsWindows.h"
#include "results/LoadingWindows.h"
#include "results/ResultWindows.h"
#include "ribbon/RibbonPage.h"
#include "tables/FreezeSubTabeView.h"

using namespace KVB::Interfaces;

namespace {

// Reach the members the tests look at.
class BetaProbe : public MdiOPLSBetaCoefficients
{
public:
    using MdiOPLSBetaCoefficients::MdiOPLSBetaCoefficients;
    // Each accessor reads its member at the moment of the call, so asking again after an action
    // gives the window's current pointer. The window keeps ownership; a probe only hands the
    // pointers out.
    QComboBox* component() const { return m_componentCombo; }
    QwtPlotCurve* curve() const { return m_curve; }
    QAction* suggested() const { return m_suggestedAction; }
};

class ExteriorProbe : public MdiOPLSExteriorXYLoadings
{
public:
    using MdiOPLSExteriorXYLoadings::MdiOPLSExteriorXYLoadings;
    QAction* x() const { return m_xAction; }
    QAction* y() const { return m_yAction; }
    QComboBox* component() const { return m_componentCombo; }
    QwtPlotCurve* xCurve() const { return m_xCurve; }
    QwtPlotCurve* yCurve() const { return m_yCurve; }
    QwtPlotCurve* marks() const { return m_markCurve; }
    QAction* oneByOne() const { return m_markOneByOneAction; }
    QAction* markRect() const { return m_markRectAction; }
    QAction* suggested() const { return m_suggestedAction; }
};

// Unlike the exterior probe this one exposes no marking actions: the weights test sends marks
// through the signal alone, so its window is never shown and needs no canvas geometry.
class WeightsProbe : public MdiOPLSLoadingWeights
{
public:
    using MdiOPLSLoadingWeights::MdiOPLSLoadingWeights;
    QAction* x() const { return m_xAction; }
    QAction* y() const { return m_yAction; }
    QComboBox* xComponent() const { return m_xComponent; }
    QComboBox* yComponent() const { return m_yComponent; }
    QwtPlotCurve* xCurve() const { return m_xCurve; }
    QwtPlotCurve* yCurve() const { return m_yCurve; }
    QwtPlotCurve* marks() const { return m_markCurve; }
};

// Derives from the O-PLS-DA class and is opened on the O-PLS-DA model, while the other probes
// derive from O-PLS classes.
class ScatterProbe : public MdiOPLSDAXYLoadings
{
public:
    using MdiOPLSDAXYLoadings::MdiOPLSDAXYLoadings;
    QAction* x() const { return m_xAction; }
    QAction* y() const { return m_yAction; }
    QComboBox* xComponent() const { return m_xComponent; }
    QComboBox* yComponent() const { return m_yComponent; }
    QwtPlotCurve* xCurve() const { return m_xCurve; }
    QwtPlotCurve* yCurve() const { return m_yCurve; }
    QwtPlotCurve* marks() const { return m_markCurve; }
    QAction* oneByOne() const { return m_markOneByOneAction; }
    QAction* markRect() const { return m_markRectAction; }
    QAction* reverse() const { return m_reverseMarkAction; }
};

class OLoadingProbe : public MdiOPLSOLoading
{
public:
    using MdiOPLSOLoading::MdiOPLSOLoading;
    QComboBox* xComponent() const { return m_xComponent; }
    QComboBox* yComponent() const { return m_yComponent; }
    QwtPlotCurve* curve() const { return m_curve; }
    QwtPlotCurve* marks() const { return m_markCurve; }
    QAction* markRect() const { return m_markRectAction; }
};

// r is the zero-based matrix row, so combo item c that follows the "PC1 + n" naming is read with r
// = c + 1. The transpose turns the row into a column vector, the shape in which the curve values
// are compared.
arma::vec row(const NodeMatrix* m, arma::uword r) { return m->getMat()->row(r).t(); }

// Without a foreground brush in the model the variant yields a default QBrush, whose colour is
// black, so a missing colour fails the comparison with blue or red instead of passing unnoticed.
QColor textColour(QAbstractItemModel* m, int r, int c)
{
    return m->data(m->index(r, c), Qt::ForegroundRole).value<QBrush>().color();
}

QStringList comboItems(const QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// Counts only the emissions made while act runs. The lambda writes to the local n by reference, so
// the connection must be cut before returning; a later emission would otherwise write to a
// variable that no longer exists.
int countEmits(MdiChildMatrixPlot* w, const std::function<void()>& act)
{
    int n = 0;
    auto c = QObject::connect(w, &MdiChildMatrixPlot::markedDataGUIDsChangedSignal, [&n](QStringList&, bool) { ++n; });
    act();
    QObject::disconnect(c);
    return n;
}

// A rectangle (in canvas pixels, drawn from bottom right to top left) far
// beyond the canvas: it holds the points of a hidden series too, which
// the axes, scaled to the shown series, may place off the canvas.
void rectangleOverAll(const std::function<void(QPointF, QPointF)>& gesture)
{
    // The first corner is greater in both directions, so taking it as the origin gives a width and
    // height of -2e7. The gesture has to cope with this order to find any point.
    gesture(QPointF(1e7, 1e7), QPointF(-1e7, -1e7));
}

// Callers check the result for null with QVERIFY before touching it, since a code that gives no
// node of type T must stop the test there.
template <class T>
T* plotOf(const OplsGasoline& m, int code)
{
    return m.plot<T>(code);
}

} // namespace

// The slots share two models, and the windows write their choices and marks into the nodes of
// those models. A slot therefore sets the view state it depends on before it builds a window, and
// puts back or clears what could disturb a later slot.
class TestOplsVariableWindows : public QObject
{
    Q_OBJECT

private:
    // Built without the discriminant flag, m_opls serves the O-PLS codes; m_da below is built with
    // it and serves the O-PLS-DA codes. Nodes fetched from either belong to the model, so they
    // stay valid across all slots.
    OplsGasoline m_opls;
    OplsGasoline m_da;
    std::unique_ptr<Qtitan::RibbonPage> m_page;

private slots:
    void initTestCase()
    {
        // Qt Test runs this slot first and skips the remaining tests if it fails, so the later
        // slots can rely on both models and the page being there.
        QVERIFY(m_opls.build(false));
        QVERIFY(m_da.build(true));
        m_page = std::make_unique<Qtitan::RibbonPage>(QStringLiteral("Plot"));
    }

    // Model combo from model 1: item c draws row c + 1 without the
    // intercept column, which the table keeps and the axis does not name;
    // an empty combo shows row 0; "Suggested PC" follows the combo; sample
    // marks change nothing.
    void coefficients()
    {
        auto* node = plotOf<NodeModelBetaCoefficientsBase>(m_opls, 0x20f13e);
        QVERIFY(node);
        const NodeMatrix* b = node->getCoefficients();
        // The last column is the intercept. The curve therefore has cols - 1 points: with 5
        // columns it runs over x = 1 to 4, while the table still shows all 5.
        const arma::uword cols = b->getMat()->n_cols;
        const int kept = node->getSuggestedPC();
        // The guard runs on every way out, also when a failing QVERIFY or QCOMPARE returns early,
        // so the altered suggestion does not leak into other slots that open the same node.
        auto restore = qScopeGuard([&] { node->setSuggestedPC(kept); node->setAtSuggested(false); });
        // The suggestion is a count starting at 1, whereas the combo index starts at 0: a
        // suggestion of 2 must select item 1, "PC1 + 2", which draws matrix row 2.
        node->setSuggestedPC(2);
        node->setAtSuggested(false);
        node->setComponentIndex(0);
        BetaProbe w(m_page.get(), node);
        QCOMPARE(comboItems(w.component()), (QStringList{"PC1 + 1", "PC1 + 2", "PC1 + 3"}));
        QCOMPARE(plotTitle(&w), QStringLiteral("Weighted regression coefficients"));
        QCOMPARE(xTitle(&w), QStringLiteral("X-Variables [PC1 + 1]"));
        QCOMPARE(yTitle(&w), QStringLiteral("Regression Coefficients"));
        // A tolerance of 0.0 demands the matrix values themselves, with no scaling or rounding on
        // the way to the curve. Item 0 reads row 1, as row 0 belongs to no item.
        QVERIFY(TestSupport::approxAbs(curveY(w.curve()), row(b, 1).head(cols - 1), 0.0));
        QVERIFY(TestSupport::approxAbs(curveX(w.curve()), arma::regspace(1.0, double(cols - 1)), 0.0));
        QCOMPARE(axisLabel(&w, 1.0), b->getColNames().first().first());
        QCOMPARE(centre(&w)->columnCount(), int(cols));
        // The last table cell is the intercept of the drawn row, which proves that the column is
        // left out of the curve only.
        QCOMPARE(centre(&w)->data(centre(&w)->index(0, int(cols) - 1)).toDouble(), b->getMat()->at(1, cols - 1));
        QVERIFY(w.suggested()->isEnabled());

        w.suggested()->trigger();
        QCOMPARE(w.component()->currentIndex(), 1);
        QVERIFY(!w.suggested()->isEnabled());
        QVERIFY(node->isAtSuggested());
        QCOMPARE(xTitle(&w), QStringLiteral("X-Variables [PC1 + 2]"));
        QVERIFY(TestSupport::approxAbs(curveY(w.curve()), row(b, 2).head(cols - 1), 0.0));
        w.component()->setCurrentIndex(2);
        QVERIFY(w.suggested()->isEnabled());
        QCOMPARE(node->getComponentIndex(), 2);

        // Index -1 goes through the same index + 1 rule as the items, giving row 0 and the title
        // "PC1 + 0", so an empty combo still draws a curve here.
        w.component()->setCurrentIndex(-1);
        QVERIFY(TestSupport::approxAbs(curveY(w.curve()), row(b, 0).head(cols - 1), 0.0));
        QCOMPARE(xTitle(&w), QStringLiteral("X-Variables [PC1 + 0]"));

        w.component()->setCurrentIndex(0);
        // The signal takes its list by non-const reference, so the GUIDs need a named variable and
        // cannot be passed as a temporary. The flag is false for variables and true for samples.
        QStringList cols2{b->getColGUIDs().at(4)};
        emit w.markedDataGUIDsChangedSignal(cols2, false);
        QStringList samples{QStringLiteral("{not a variable}")};
        w.markThisSlot(samples, true);
        QCOMPARE(node->getMarkedGUIDs(), cols2);
        node->setMarkedGUIDs({});

        // Opened again at the suggested model.
        node->setAtSuggested(true);
        // The combo was last left on item 0, yet the window opens on item 1: the at-suggested flag
        // takes precedence over the stored component, and 2 - 1 = 1.
        BetaProbe again(m_page.get(), node);
        QCOMPARE(again.component()->currentIndex(), 1);
    }

    // X and Y loadings over the variables: the one Y loading at x = 1 beside
    // the X line (rows of unequal length stacked in the table), "Y" alone,
    // at least one shown; marks of X drawn only while X is shown; clicks
    // need X, rectangles reach the X points while hidden.
    void exteriorLoadings()
    {
        auto* node = plotOf<NodeModelExteriorXYLoadingsBase>(m_opls, 0x20f13f);
        QVERIFY(node);
        // The window takes its starting state from the node when it is constructed, so flags,
        // component and marks must be set before the probe is built.
        node->setXShown(true);
        node->setYShown(true);
        node->setComponentIndex(1);
        node->setMarkedGUIDs({});
        const NodeMatrix* xl = node->getXLoadings();
        const NodeMatrix* yl = node->getYLoadings();
        // With a single response the Y loadings have one column. This is why the Y series is one
        // point at x = 1 and its table row holds one value beside the long X row.
        QCOMPARE(yl->getMat()->n_cols, arma::uword(1));
        ExteriorProbe w(m_page.get(), node);
        w.resize(700, 500);
        w.show();
        // The gestures further down are given in canvas pixels, so the window needs its size and
        // must be exposed before they can be mapped to points.
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
        QCOMPARE(w.x()->text(), QStringLiteral("X"));
        QCOMPARE(comboItems(w.component()).first(), QStringLiteral("PC1 + 1"));
        QCOMPARE(plotTitle(&w), QStringLiteral("X- and Y-Loadings"));
        QCOMPARE(xTitle(&w), QStringLiteral("X- and Y-Variables"));
        QCOMPARE(yTitle(&w), QStringLiteral("PC1 + 2"));
        QVERIFY(TestSupport::approxAbs(curveY(w.xCurve()), row(xl, 2), 0.0));
        QCOMPARE(w.yCurve()->dataSize(), size_t(1));
        QCOMPARE(w.yCurve()->sample(0), QPointF(1.0, yl->getMat()->at(2, 0)));
        QAbstractItemModel* t = centre(&w);
        QCOMPARE(t->rowCount(), 2);
        QCOMPARE(t->columnCount(), int(xl->getMat()->n_cols));
        QCOMPARE(textColour(t, 0, 0), QColor(Qt::blue));
        QCOMPARE(textColour(t, 1, 0), QColor(Qt::red));
        QCOMPARE(t->data(t->index(1, 0)).toDouble(), yl->getMat()->at(2, 0));

        QStringList cols{xl->getColGUIDs().at(3), xl->getColGUIDs().at(30)};
        emit w.markedDataGUIDsChangedSignal(cols, false);
        QCOMPARE(w.marks()->dataSize(), size_t(2));
        // Marks follow the order of the columns: the second one is column 30, drawn at x = 30 + 1
        // = 31 with its value from row 2, the row of component item 1.
        QCOMPARE(w.marks()->sample(1), QPointF(31.0, xl->getMat()->at(2, 30)));

        // "Y" alone: the marks go from the plot and stay in the node.
        w.x()->trigger();
        QVERIFY(!w.x()->isChecked() && w.y()->isChecked());
        QVERIFY(!w.xCurve()->plot() && w.yCurve()->plot());
        QCOMPARE(plotTitle(&w), QStringLiteral("Y-Loadings"));
        QCOMPARE(xTitle(&w), QStringLiteral("Y-Variables"));
        QCOMPARE(yTitle(&w), QStringLiteral("PC1 + 2"));
        QCOMPARE(centre(&w)->rowCount(), 1);
        QCOMPARE(textColour(centre(&w), 0, 0), QColor(Qt::red));
        QVERIFY(!w.marks()->plot());
        QCOMPARE(node->getMarkedGUIDs(), cols);
        // Y is now the only series shown, so switching it off is refused and the action goes back
        // to checked.
        w.y()->trigger();
        QVERIFY(w.y()->isChecked());
        w.oneByOne()->trigger();
        // The click mode is switched on first, so the count of 0 comes from X being hidden and not
        // from an inactive mode.
        QCOMPARE(countEmits(&w, [&] { w.markOneByOne(QPointF(100, 100)); }), 0);
        // A rectangle marks every variable of the hidden X line.
        w.markRect()->trigger();
        rectangleOverAll([&](QPointF a, QPointF b) { w.markWithRect(a, b); });
        // Columns 3 and 30 were marked before the gesture. A full count shows that a rectangle
        // adds to the marks; if it toggled them, two would be missing.
        QCOMPARE(node->getMarkedGUIDs().size(), int(xl->getMat()->n_cols));
        QVERIFY(!w.marks()->plot());

        // "X" back: its marks with it.
        w.x()->trigger();
        // Both actions are checked again, so X returned beside Y instead of replacing it. Y can
        // only be switched off after this, because one series must remain.
        QVERIFY(w.x()->isChecked() && w.y()->isChecked());
        QCOMPARE(w.marks()->dataSize(), size_t(xl->getMat()->n_cols));
        w.y()->trigger();
        QCOMPARE(plotTitle(&w), QStringLiteral("X-Loadings"));
        QCOMPARE(xTitle(&w), QStringLiteral("X-Variables"));
        QCOMPARE(axisLabel(&w, 1.0), xl->getColNames().first().first());
        node->setMarkedGUIDs({});

        ExteriorProbe again(m_page.get(), node);
        QVERIFY(again.x()->isChecked() && !again.y()->isChecked());
        QCOMPARE(again.component()->currentIndex(), 1);
        // Y was left hidden for the reopening check. It is shown again because grabs() opens this
        // node without setting any flags.
        node->setYShown(true);
    }

    // A suggested component beyond the items leaves the combo where it is.
    void exteriorSuggestedBeyondItems()
    {
        // The probe's O-PLS class is opened on an O-PLS-DA node here; both models supply the same
        // node base class for this plot.
        auto* node = plotOf<NodeModelExteriorXYLoadingsBase>(m_da, 0x20f11f);
        QVERIFY(node);
        const int kept = node->getSuggestedPC();
        auto restore = qScopeGuard([&] { node->setSuggestedPC(kept); node->setAtSuggested(false); });
        node->setComponentIndex(1);
        // A suggestion of 9 would be item 8, which the combo does not have. Neither opening at the
        // suggestion nor triggering the action may move the combo from item 1.
        node->setSuggestedPC(9);
        node->setAtSuggested(true);
        ExteriorProbe w(m_page.get(), node);
        QCOMPARE(w.component()->currentIndex(), 1);
        w.suggested()->trigger();
        QCOMPARE(w.component()->currentIndex(), 1);
        // The action is disabled only when the combo stands on the suggested entry, which cannot
        // happen here, so it stays enabled.
        QVERIFY(w.suggested()->isEnabled());
    }

    // Loading weights: both combos from row 1; both series (four table
    // rows, blue and red), "Y" alone, at least one; an empty pair of
    // combos draws row 0 on both axes.
    void loadingWeights()
    {
        auto* node = plotOf<NodeModelLoadingWeightsBase>(m_opls, 0x20f142);
        QVERIFY(node);
        node->setXShown(true);
        node->setYShown(true);
        node->setXIndex(0);
        node->setYIndex(1);
        node->setMarkedGUIDs({});
        const NodeMatrix* w8 = node->getXLoadingWeights();
        const NodeMatrix* q = node->getYLoadings();
        WeightsProbe w(m_page.get(), node);
        QCOMPARE(comboItems(w.xComponent()), (QStringList{"PC1 + 1", "PC1 + 2", "PC1 + 3"}));
        QCOMPARE(comboItems(w.yComponent()), comboItems(w.xComponent()));
        QCOMPARE(plotTitle(&w), QStringLiteral("X-loadings Weights and Y-loadings"));
        QCOMPARE(xTitle(&w), QStringLiteral("PC1 + 1"));
        QCOMPARE(yTitle(&w), QStringLiteral("PC1 + 2"));
        // The X combo picks the row for the horizontal values and the Y combo the row for the
        // vertical ones. Items 0 and 1 give rows 1 and 2, with one point per column.
        QVERIFY(TestSupport::approxAbs(curveX(w.xCurve()), row(w8, 1), 0.0));
        QVERIFY(TestSupport::approxAbs(curveY(w.xCurve()), row(w8, 2), 0.0));
        QCOMPARE(w.yCurve()->dataSize(), size_t(1));
        QCOMPARE(w.yCurve()->sample(0), QPointF(q->getMat()->at(1, 0), q->getMat()->at(2, 0)));
        QAbstractItemModel* t = centre(&w);
        // Each series takes two table rows, its horizontal values and then its vertical ones: rows
        // 0 and 1 are X in blue, rows 2 and 3 are Y in red.
        QCOMPARE(t->rowCount(), 4);
        QCOMPARE(textColour(t, 1, 0), QColor(Qt::blue));
        QCOMPARE(textColour(t, 2, 0), QColor(Qt::red));

        w.x()->trigger();
        QCOMPARE(plotTitle(&w), QStringLiteral("Y-Loadings"));
        QCOMPARE(centre(&w)->rowCount(), 2);
        QCOMPARE(textColour(centre(&w), 0, 0), QColor(Qt::red));
        w.y()->trigger();
        QVERIFY(w.y()->isChecked());
        // X has to come back before Y is switched off, since the last series shown cannot be
        // hidden.
        w.x()->trigger();
        w.y()->trigger();
        QCOMPARE(plotTitle(&w), QStringLiteral("X-Loading Weights"));
        QCOMPARE(centre(&w)->rowCount(), 2);

        w.xComponent()->setCurrentIndex(2);
        QCOMPARE(xTitle(&w), QStringLiteral("PC1 + 3"));
        QVERIFY(TestSupport::approxAbs(curveX(w.xCurve()), row(w8, 3), 0.0));
        QStringList cols{w8->getColGUIDs().at(7)};
        emit w.markedDataGUIDsChangedSignal(cols, false);
        // Marks use the current pair of combos: X item 2 reads row 3 and Y item 1 still reads row
        // 2, so column 7 lies at (w8(3, 7), w8(2, 7)).
        QCOMPARE(w.marks()->sample(0), QPointF(w8->getMat()->at(3, 7), w8->getMat()->at(2, 7)));
        node->setMarkedGUIDs({});

        // Each combo maps -1 to row 0 on its own, so with both empty every X point has equal
        // coordinates.
        w.xComponent()->setCurrentIndex(-1);
        w.yComponent()->setCurrentIndex(-1);
        QVERIFY(TestSupport::approxAbs(curveX(w.xCurve()), row(w8, 0), 0.0));
        QVERIFY(TestSupport::approxAbs(curveY(w.xCurve()), row(w8, 0), 0.0));
        QCOMPARE(xTitle(&w), QStringLiteral("PC1 + 0"));
        QCOMPARE(yTitle(&w), QStringLiteral("PC1 + 0"));
        node->setYShown(true);
    }

    // Loadings scatter: rows c + 1 of both matrices, "PC1 + %1" titles also
    // with X alone; with "Y" alone clicks mark nothing, no marks are drawn,
    // and rectangles and "Mark Reverse" act on the hidden X points.
    void loadingsScatter()
    {
        auto* node = plotOf<NodeModelXYLoadingsBase>(m_da, 0x20f128);
        QVERIFY(node);
        node->setXShown(true);
        node->setYShown(true);
        node->setXIndex(0);
        node->setYIndex(40);     // beyond the items: the first
        node->setMarkedGUIDs({});
        const NodeMatrix* xl = node->getXLoadings();
        const NodeMatrix* yl = node->getYLoadings();
        ScatterProbe w(m_page.get(), node);
        w.resize(700, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
        QCOMPARE(w.yComponent()->currentIndex(), 0);
        // Item 2 reads row 3 for the vertical values. The choice also replaces the out-of-range 40
        // in the node, which the window opened at the end relies on.
        w.yComponent()->setCurrentIndex(2);
        QCOMPARE(plotTitle(&w), QStringLiteral("X- and Y-Loadings"));
        QCOMPARE(xTitle(&w), QStringLiteral("PC1 + 1"));
        QCOMPARE(yTitle(&w), QStringLiteral("PC1 + 3"));
        QVERIFY(TestSupport::approxAbs(curveX(w.xCurve()), row(xl, 1), 0.0));
        QVERIFY(TestSupport::approxAbs(curveY(w.xCurve()), row(xl, 3), 0.0));
        QCOMPARE(w.yCurve()->sample(0), QPointF(yl->getMat()->at(1, 0), yl->getMat()->at(3, 0)));
        QCOMPARE(centre(&w)->rowCount(), 4);

        w.y()->trigger();
        QCOMPARE(plotTitle(&w), QStringLiteral("X-Loadings"));
        QCOMPARE(xTitle(&w), QStringLiteral("PC1 + 1"));
        QCOMPARE(yTitle(&w), QStringLiteral("PC1 + 3"));
        // Y must be shown again before X is hidden; with X as the only series its action would be
        // refused.
        w.y()->trigger();

        w.x()->trigger();
        QVERIFY(!w.x()->isChecked() && !w.xCurve()->plot());
        QCOMPARE(plotTitle(&w), QStringLiteral("Y-Loadings"));
        w.oneByOne()->trigger();
        QCOMPARE(countEmits(&w, [&] { w.markOneByOne(QPointF(100, 100)); }), 0);
        w.markRect()->trigger();
        rectangleOverAll([&](QPointF a, QPointF b) { w.markWithRect(a, b); });
        // The marks were cleared at the start, so the full count comes from this one rectangle.
        // The reverse below then finds every variable marked and must leave none.
        QCOMPARE(node->getMarkedGUIDs().size(), int(xl->getMat()->n_cols));
        QVERIFY(!w.marks()->plot());
        w.reverse()->trigger();
        QVERIFY(node->getMarkedGUIDs().isEmpty());
        w.y()->trigger();   // the only one shown stays
        QVERIFY(w.y()->isChecked());
        w.x()->trigger();

        ScatterProbe again(m_page.get(), node);
        QCOMPARE(again.yComponent()->currentIndex(), 2);
        QVERIFY(again.x()->isChecked() && again.y()->isChecked());
    }

    // Orthogonal loadings: x = predictive row xi ("PC %1"), y = orthogonal
    // row yi + 1 ("PC1 + %1"); marks of the variables from other views;
    // sample marks ignored; a stored "Y" beyond the items is the first; an
    // empty "Y" shows row 0.
    void orthogonalLoadings()
    {
        auto* node = plotOf<NodeModelOLoadingBase>(m_opls, 0x20b11f);
        QVERIFY(node);
        node->setXIndex(0);
        // There are three items, so the stored 7 is out of range and the window starts at item 0,
        // which draws orthogonal row 1.
        node->setYIndex(7);
        node->setMarkedGUIDs({});
        const NodeMatrix* p = node->getPredictiveLoadings();
        const NodeMatrix* o = node->getOrthogonalLoadings();
        OLoadingProbe w(m_page.get(), node);
        w.resize(700, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
        // The probe has no Q_OBJECT, so the meta-object names the nearest base class that declares
        // one, not the probe.
        QCOMPARE(w.metaObject()->className(), "MdiModelOrthOLoadingsBase");
        // The two combos count differently: X item 0 is matrix row 0, but Y item 0 is row 1. The
        // same text "PC1 + 1" is thus X item 1 and Y item 0.
        QCOMPARE(comboItems(w.xComponent()), (QStringList{"PC1", "PC1 + 1", "PC1 + 2", "PC1 + 3"}));
        QCOMPARE(comboItems(w.yComponent()), (QStringList{"PC1 + 1", "PC1 + 2", "PC1 + 3"}));
        QCOMPARE(w.yComponent()->currentIndex(), 0);
        QCOMPARE(plotTitle(&w), QStringLiteral("Orthogonal Loading"));
        QCOMPARE(xTitle(&w), QStringLiteral("PC 1"));
        QCOMPARE(yTitle(&w), QStringLiteral("PC1 + 1"));
        QVERIFY(TestSupport::approxAbs(curveX(w.curve()), row(p, 0), 0.0));
        QVERIFY(TestSupport::approxAbs(curveY(w.curve()), row(o, 1), 0.0));
        QCOMPARE(centre(&w)->rowCount(), 2);
        QCOMPARE(centre(&w)->data(centre(&w)->index(1, 5)).toDouble(), o->getMat()->at(1, 5));

        w.xComponent()->setCurrentIndex(3);
        w.yComponent()->setCurrentIndex(1);
        // X item 3 reads row 3 and its axis title counts from 1, giving "PC 4", although the combo
        // calls the same entry "PC1 + 3".
        QCOMPARE(xTitle(&w), QStringLiteral("PC 4"));
        QCOMPARE(yTitle(&w), QStringLiteral("PC1 + 2"));
        QVERIFY(TestSupport::approxAbs(curveX(w.curve()), row(p, 3), 0.0));
        QVERIFY(TestSupport::approxAbs(curveY(w.curve()), row(o, 2), 0.0));

        QStringList cols{p->getColGUIDs().at(2), p->getColGUIDs().at(50)};
        emit w.markedDataGUIDsChangedSignal(cols, false);
        QCOMPARE(w.marks()->dataSize(), size_t(2));
        // The marked point must mix the two matrices just as the curve does: column 50 takes x
        // from predictive row 3 and y from orthogonal row 2.
        QCOMPARE(w.marks()->sample(1), QPointF(p->getMat()->at(3, 50), o->getMat()->at(2, 50)));
        QStringList samples{QStringLiteral("{a sample}")};
        w.markThisSlot(samples, true);
        QCOMPARE(node->getMarkedGUIDs(), cols);
        QCOMPARE(w.marks()->dataSize(), size_t(2));
        // A rectangle twice: each variable once.
        w.markRect()->trigger();
        rectangleOverAll([&](QPointF a, QPointF b) { w.markWithRect(a, b); });
        // The second pass swaps the corners, so both drawing directions are covered, and it meets
        // variables that are already marked. The count must stay at one GUID per column.
        rectangleOverAll([&](QPointF a, QPointF b) { w.markWithRect(b, a); });
        QCOMPARE(node->getMarkedGUIDs().size(), int(p->getMat()->n_cols));
        node->setMarkedGUIDs({});

        w.yComponent()->setCurrentIndex(-1);
        QVERIFY(TestSupport::approxAbs(curveY(w.curve()), row(o, 0), 0.0));
        QCOMPARE(yTitle(&w), QStringLiteral("PC1 + 0"));
        // X has no + 1 offset, so -1 names no row at all: the curve leaves the plot and the table
        // is emptied. An empty Y alone still drew row 0.
        w.xComponent()->setCurrentIndex(-1);
        QVERIFY(!w.curve()->plot());
        QCOMPARE(centre(&w)->rowCount(), 0);
        w.xComponent()->setCurrentIndex(1);
        w.yComponent()->setCurrentIndex(2);

        OLoadingProbe again(m_page.get(), node);
        QCOMPARE(again.xComponent()->currentIndex(), 1);
        QCOMPARE(again.yComponent()->currentIndex(), 2);
    }

    // Every code opens its class from the registry on both models, draws,
    // and a node of another class gives an empty window.
    void registry()
    {
        WindowFactory factory;
        registerResultWindows(factory);
        struct Case
        {
            const OplsGasoline* model;
            int code;
            // QCOMPARE compares two C strings by content, so the class name can be checked against
            // the one from the meta-object without conversion.
            const char* className;
            const char* title;
            int series;
        };
        // The series column is the number expected with both view flags on: 2 where X and Y are
        // separate curves, 1 for coefficients and orthogonal loadings.
        const QVector<Case> cases{
            {&m_da, 0x20f11e, "MdiOPLSDABetaCoefficients", "Weighted regression coefficients", 1},
            {&m_opls, 0x20f13e, "MdiOPLSBetaCoefficients", "Weighted regression coefficients", 1},
            {&m_da, 0x20f11f, "MdiOPLSDAExteriorXYLoadings", "X- and Y-Loadings", 2},
            {&m_opls, 0x20f13f, "MdiOPLSExteriorXYLoadings", "X- and Y-Loadings", 2},
            {&m_opls, 0x20f142, "MdiOPLSLoadingWeights", "X-loadings Weights and Y-loadings", 2},
            {&m_da, 0x20f122, "MdiOPLSDALoadingWeights", "X-loadings Weights and Y-loadings", 2},
            {&m_da, 0x20f128, "MdiOPLSDAXYLoadings", "X- and Y-Loadings", 2},
            {&m_opls, 0x20f148, "MdiOPLSXYLoadings", "X- and Y-Loadings", 2},
            {&m_opls, 0x20b11f, "MdiModelOrthOLoadingsBase", "Orthogonal Loading", 1},
            {&m_da, 0x20f12a, "MdiModelOrthOLoadingsBase", "Orthogonal Loading", 1},
        };
        for (const Case& c : cases) {
            const QString code = QString::number(c.code, 16);
            auto* node = c.model->plot<NodeModelResultPlot>(c.code);
            QVERIFY2(node, qPrintable(code));
            // The flags are set by key through the common base class because the cases mix several
            // node classes. A pair window left with one series hidden by an earlier slot would
            // otherwise draw 1 instead of 2.
            node->setViewFlag(QStringLiteral("showX"), true);
            node->setViewFlag(QStringLiteral("showY"), true);
            // The unique_ptr owns the created window and destroys it at the end of each pass,
            // before the next code is opened.
            std::unique_ptr<MdiChild> child(factory.create(node));
            auto* w = qobject_cast<MdiChildMatrixPlot*>(child.get());
            QVERIFY2(w && w->plotWidget(), qPrintable(code));
            QCOMPARE(child->metaObject()->className(), c.className);
            QCOMPARE(plotTitle(w), QString::fromLatin1(c.title));
            QVERIFY2(drawnSeries(w) == c.series, qPrintable(code));
        }
        // A page of its own starts without groups, so the count of 0 shows that a window on the
        // wrong node adds nothing to the ribbon.
        Qtitan::RibbonPage empty(QStringLiteral("Plot"));
        MdiOPLSOLoading wrong(&empty, m_opls.plot<NodeBase>(0x20f13e));
        QVERIFY(!wrong.plotWidget());
        QCOMPARE(empty.groupCount(), 0);
        MdiOPLSXYLoadings wrong2(&empty, m_opls.plot<NodeBase>(0x20b11f));
        QVERIFY(!wrong2.plotWidget());
        QCOMPARE(empty.groupCount(), 0);
    }

    // The windows on the O-PLS model of gasoline, saved for looking at.
    void grabs()
    {
        const QString dir = qEnvironmentVariable("LUMETRIX_GRAB_DIR");
        // QSKIP returns from the slot, so without a target directory nothing is created or
        // written.
        if (dir.isEmpty())
            QSKIP("LUMETRIX_GRAB_DIR not set");
        QDir().mkpath(dir);
        WindowFactory factory;
        registerResultWindows(factory);
        const QVector<QPair<int, QString>> windows{{0x20b11f, "opls_orthogonal_loadings"},
                                                   {0x20f13e, "opls_coefficients"},
                                                   {0x20f13f, "opls_exterior_loadings"},
                                                   {0x20f142, "opls_loading_weights"},
                                                   {0x20f148, "opls_loadings_scatter"}};
        // The view state is not set here, so each picture shows its node as the earlier slots left
        // it.
        for (const auto& w : windows) {
            std::unique_ptr<MdiChild> child(factory.create(m_opls.plot<NodeBase>(w.first)));
            QVERIFY(child);
            QVERIFY(grabWindow(*child, QDir(dir).filePath(w.second + QStringLiteral(".png"))));
        }
    }
};

// The macro supplies main with the application object the widgets need. The moc output is included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestOplsVariableWindows)
#include "test_opls_variable_windows.moc"
