// The scatter and variance windows of O-PLS and O-PLS-DA models of
// gasoline: the factory opens each code as its class; the S-plot draws the
// covariance of a model's predictive score with every variable against
// their correlation (checked against a computation of its own), shares its
// marks with a second window and its table, and puts both axes on the
// suggested model; the scores window numbers its combos from model 1 and
// draws no ellipse; the biplot takes x from a predictive component and y
// from a model; the per-sample and per-model variance windows; empty
// selectors draw nothing. With LUMETRIX_GRAB_DIR set, the scores, S-plot and
// biplot windows are saved there for looking at them.
#include <QAction>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTableView>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_symbol.h>

#include "GrabWindow.h"
#include "app/MainWindowNew.h"
#include "nodes/core/NodeProject.h"
#include "projectmodel/ProjectTreeModel.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "modeling/ModelDlg_OPLS.h"
#include <QTimer>
#include <QSpinBox>
#include <QPushButton>
#include "OplsFixtures.h"
#include "nodes/models/NodeModelOPLS.h"
#include "base/WindowFactory.h"
#include "nodes/models/results/NodeOPLSResultPlots.h"
#include "plot2d/view/QwtPlotEx.h"
#include "results/ClassSymbolCurve.h"
#include "results/MdiModelOrthBiPlotBase.h"
#include "results/ExplainedVarianceWindows.h"
#include "results/SampleVarianceWindows.h"
#include "results/ScoresWindows.h"
#include "results/OrthSplotWindows.h"
#include "results/ResultWindows.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonPage.h"
#include "tables/FreezeSubTabeView.h"
#include "support/Tolerance.h"

using namespace KVB::Interfaces;

namespace {

// Reaches the members the tests look at.
class SplotProbe : public MdiModelOPLSSplot
{
public:
    using MdiModelOPLSSplot::MdiModelOPLSSplot;
    QComboBox* xCombo() const { return m_xCombo; }
    QComboBox* yCombo() const { return m_yCombo; }
    QwtPlotCurve* curve() const { return m_curve; }
    QwtPlotCurve* marks() const { return m_markCurve; }
    QAction* suggested() const { return m_suggestedAction; }
    QAction* oneByOne() const { return m_markOneByOneAction; }
    QAction* markRect() const { return m_markRectAction; }
    const arma::vec& x() const { return m_x; }
    QPointF pixel(int i) { return transformToPixel(QPointF(m_x(arma::uword(i)), m_y(arma::uword(i)))); }
};

class ScoresProbe : public MdiOPLSScores
{
public:
    using MdiOPLSScores::MdiOPLSScores;
    QAction* cal() const { return m_calAction; }
    QAction* val() const { return m_valAction; }
    QAction* ellipseAction() const { return m_ellipseAction; }
    QComboBox* xCombo() const { return m_xComponent; }
    QComboBox* yCombo() const { return m_yComponent; }
    QComboBox* significance() const { return m_significance; }
    QwtPlotCurve* calCurve() const { return m_calCurve; }
    QwtPlotCurve* marks() const { return m_markCurve; }
    QAction* oneByOne() const { return m_markOneByOneAction; }
    const arma::vec& valX() const { return m_valX; }
    const arma::vec& valY() const { return m_valY; }
    const arma::vec& calX() const { return m_calX; }
    const arma::vec& calY() const { return m_calY; }
    QPointF valPixel(int i) { return transformToPixel(QPointF(m_valX(arma::uword(i)), m_valY(arma::uword(i)))); }
};

class BiplotProbe : public MdiModelOrthBiPlotBase
{
public:
    using MdiModelOrthBiPlotBase::MdiModelOrthBiPlotBase;
    QComboBox* xCombo() const { return m_xComponent; }
    QComboBox* yCombo() const { return m_yComponent; }
    QAction* origin() const { return m_originAction; }
    const QVector<QwtPlotCurve*>& lines() const { return m_originLines; }
    const arma::vec& scoreX() const { return m_scoreX; }
    const arma::vec& scoreY() const { return m_scoreY; }
    const arma::vec& loadingX() const { return m_loadingX; }
    const arma::vec& loadingY() const { return m_loadingY; }
    QwtPlotCurve* loadings() const { return m_loadingCurve; }
};

class SampleVarianceProbe : public MdiOPLSXOrY_ERCalVal
{
public:
    using MdiOPLSXOrY_ERCalVal::MdiOPLSXOrY_ERCalVal;
    QAction* cal() const { return m_calAction; }
    QAction* val() const { return m_valAction; }
    QAction* explained() const { return m_eAction; }
    QAction* residuals() const { return m_rAction; }
    QComboBox* component() const { return m_componentCombo; }
    QwtPlotCurve* calCurve() const { return m_calCurve; }
    QwtPlotCurve* valCurve() const { return m_valCurve; }
};

class ComponentVarianceProbe : public MdiOPLSXYERCalVal
{
public:
    using MdiOPLSXYERCalVal::MdiOPLSXYERCalVal;
    QAction* x() const { return m_xAction; }
    QAction* y() const { return m_yAction; }
    QAction* explained() const { return m_eAction; }
    QAction* residuals() const { return m_rAction; }
    QwtPlotCurve* calCurve() const { return m_calCurve; }
};

QSet<QString> asSet(const QStringList& l)
{
    return QSet<QString>(l.begin(), l.end());
}

double cell(const QAbstractItemModel* m, int r, int c)
{
    return m->data(m->index(r, c)).toDouble();
}

QString axisTitle(MdiChildMatrixPlot& w, int axis)
{
    return w.plotWidget()->getPlot()->axisTitle(axis).text();
}

void showAndPaint(QWidget& w)
{
    w.resize(800, 560);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
}

// With LUMETRIX_GRAB_DIR set, saves what w shows there as name.png.
void grabIfAsked(QWidget& w, const QString& name)
{
    const QString dir = qEnvironmentVariable("LUMETRIX_GRAB_DIR");
    if (!dir.isEmpty())
        QVERIFY(grabWindow(w, dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// A matrix with these row and column names (GUIDs made by the node).
std::unique_ptr<NodeMatrix> namedMatrix(const arma::mat& v, const QStringList& rows, const QStringList& cols)
{
    auto m = std::make_unique<NodeMatrix>(QStringLiteral("m"), v, true, true, nullptr);
    m->resetData(QString(), v, {rows}, {cols}, {QStringLiteral("Names")}, {QStringLiteral("Labels")}, {}, arma::mat(),
                 {}, arma::mat(), {}, nullptr, false);
    return m;
}

arma::vec curveXOf(const QwtPlotCurve* c)
{
    arma::vec x(c->dataSize());
    for (size_t i = 0; i < c->dataSize(); ++i)
        x(arma::uword(i)) = c->sample(i).x();
    return x;
}

QStringList numbered(const QString& pattern, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << pattern.arg(i);
    return out;
}

} // namespace

class TestOplsScatterWindows : public QObject
{
    Q_OBJECT

private:
    OplsGasoline m_opls;
    OplsGasoline m_da;
    NodeModelSplotBase* m_splot = nullptr;
    NodeModelScoresBase* m_scores = nullptr;
    NodeModelBiplotBase* m_biplot = nullptr;
    std::unique_ptr<Qtitan::RibbonPage> m_page;

private slots:
    void initTestCase()
    {
        QVERIFY(m_opls.build(false));
        QVERIFY(m_da.build(true));
        m_splot = m_opls.plot<NodeModelSplotBase>(0x20b120);
        m_scores = m_opls.plot<NodeModelScoresBase>(0x20f145);
        m_biplot = m_opls.plot<NodeModelBiplotBase>(0x20b10e);
        QVERIFY(m_splot && m_scores && m_biplot);
        m_page = std::make_unique<Qtitan::RibbonPage>(QStringLiteral("Plot"));
    }

    void init()
    {
        m_splot->setMarkedGUIDs({});
        m_scores->setMarkedGUIDs({});
    }

    // Every code of both models opens its class through the program's
    // factory, and the window draws.
    void factoryOpensEveryCode()
    {
        Qtitan::RibbonPage page(QStringLiteral("Plot"));   // outlives the windows
        WindowFactory factory;
        registerResultWindows(factory);
        const struct
        {
            OplsGasoline* model;
            int code;
            const char* className;
        } cases[] = {
            {&m_opls, 0x20b10e, "MdiModelOrthBiPlotBase"}, {&m_da, 0x20f10e, "MdiModelOrthBiPlotBase"},
            {&m_opls, 0x20f145, "MdiOPLSScores"},          {&m_da, 0x20f125, "MdiOPLSDAScores"},
            {&m_opls, 0x20b120, "MdiModelOPLSSplot"},      {&m_da, 0x20f12b, "MdiModelOPLSDASplot"},
            {&m_opls, 0x20f146, "MdiOPLSXOrY_ERCalVal"},   {&m_da, 0x20f126, "MdiOPLSDAXOrY_ERCalVal"},
            {&m_opls, 0x20f147, "MdiOPLSXYERCalVal"},      {&m_da, 0x20f127, "MdiOPLSDAXYERCalVal"},
        };
        for (const auto& c : cases) {
            const QString what = QString::number(c.code, 16);
            NodeBase* node = c.model->plot<NodeBase>(c.code);
            QVERIFY2(node, qPrintable(what));
            std::unique_ptr<MdiChild> w(factory.create(node));
            QVERIFY2(w, qPrintable(what));
            QCOMPARE(w->metaObject()->className(), c.className);
            auto* window = qobject_cast<MdiModelResultBase*>(w.get());
            QVERIFY2(window && window->typedNode() == node, qPrintable(what));
            window->createRibbonGroups(&page);
            QVERIFY2(window->toolbarGroup(), qPrintable(what));
            bool drawn = false;
            for (QwtPlotItem* item : window->plotWidget()->getPlot()->itemList(QwtPlotItem::Rtti_PlotCurve))
                drawn = drawn || static_cast<QwtPlotCurve*>(item)->dataSize() > 2;
            QVERIFY2(drawn, qPrintable(what));
        }
    }

    // x of variable j is the covariance of the chosen model's predictive
    // score with variable j, y their correlation, for every variable and
    // for models chosen alike or apart on the two axes; the table shows the
    // two rows.
    void splotPlotsCovarianceAgainstCorrelation()
    {
        const arma::mat X = *m_opls.data->getMat();
        const arma::mat& T = *m_scores->getCalScores()->getMat();   // column j: model j
        QCOMPARE(T.n_rows, X.n_rows);
        m_splot->setAtSuggested(false);
        SplotProbe w(m_page.get(), m_splot);
        const QStringList models{QStringLiteral("PC1 + 1"), QStringLiteral("PC1 + 2"), QStringLiteral("PC1 + 3")};
        for (QComboBox* c : {w.xCombo(), w.yCombo()}) {
            QStringList items;
            for (int i = 0; i < c->count(); ++i)
                items << c->itemText(i);
            QCOMPARE(items, models);
        }
        QCOMPARE(w.curve()->title().text(), QStringLiteral("S-plot"));
        QAbstractItemModel* centre = w.tableView()->centreTable()->model();
        const struct
        {
            int x, y;
        } choices[] = {{0, 0}, {1, 1}, {2, 2}, {0, 2}, {2, 1}};
        for (const auto& c : choices) {
            w.xCombo()->setCurrentIndex(c.x);
            w.yCombo()->setCurrentIndex(c.y);
            QCOMPARE(m_splot->getXIndex(), c.x);
            QCOMPARE(m_splot->getYIndex(), c.y);
            QCOMPARE(w.plotWidget()->getPlot()->title().text(), QStringLiteral("S-plot"));
            QCOMPARE(axisTitle(w, QwtPlot::xBottom), models.at(c.x));
            QCOMPARE(axisTitle(w, QwtPlot::yLeft), models.at(c.y));
            const arma::vec cov = arma::cov(X, T.col(arma::uword(c.x + 1)));
            const arma::vec cor = arma::cor(X, T.col(arma::uword(c.y + 1)));
            QCOMPARE(w.curve()->dataSize(), size_t(X.n_cols));
            QCOMPARE(centre->rowCount(), 2);
            QCOMPARE(centre->columnCount(), int(X.n_cols));
            for (arma::uword j = 0; j < X.n_cols; ++j) {
                const QPointF p = w.curve()->sample(j);
                QVERIFY2(TestSupport::closeSym(p.x(), cov(j), 1e-9) && TestSupport::closeSym(p.y(), cor(j), 1e-9),
                         qPrintable(QStringLiteral("variable %1: (%2, %3) against (%4, %5)")
                                        .arg(j).arg(p.x()).arg(p.y()).arg(cov(j)).arg(cor(j))));
                QVERIFY(TestSupport::closeSym(cell(centre, 0, int(j)), cov(j), 1e-9) && TestSupport::closeSym(cell(centre, 1, int(j)), cor(j), 1e-9));
            }
            QVERIFY(arma::abs(cor).max() <= 1.0 + 1e-12);
        }
    }

    // Variables marked in one S-plot show in a second window of the node
    // and are selected in its table; the table's selection comes back as
    // marks; sample marks leave the window alone.
    void splotMarksTravelThroughTheNode()
    {
        SplotProbe a(m_page.get(), m_splot);
        SplotProbe b(m_page.get(), m_splot);
        showAndPaint(a);
        a.plotWidget()->getPlot()->replot();
        const QStringList variables = m_splot->getCovariance()->getColGUIDs();
        QCOMPARE(variables.size(), int(a.x().n_elem));

        // A click on the variable of the largest covariance (apart from the
        // rest) marks it alone.
        const int far = int(a.x().index_max());
        a.oneByOne()->trigger();
        a.markOneByOne(a.pixel(far));
        QCOMPARE(m_splot->getMarkedGUIDs(), QStringList{variables.at(far)});
        QVERIFY(!m_splot->isMarkedRows());
        QCOMPARE(b.marks()->dataSize(), size_t(1));
        QCOMPARE(b.marks()->sample(0), b.curve()->sample(size_t(far)));

        // A rectangle over the canvas marks every variable.
        a.markRect()->trigger();
        const QRectF canvas = a.plotWidget()->getPlot()->canvas()->rect();
        a.markWithRect(canvas.topLeft() - QPointF(5, 5), canvas.bottomRight() + QPointF(5, 5));
        QCOMPARE(asSet(m_splot->getMarkedGUIDs()), asSet(variables));
        QCOMPARE(b.marks()->dataSize(), size_t(variables.size()));

        // b's table selects the marked variables; a column selected there
        // is a mark once the plot is back.
        QStringList two{variables.at(17), variables.at(40)};
        emit a.markedDataGUIDsChangedSignal(two, false);
        QCOMPARE(b.marks()->dataSize(), size_t(2));
        b.showSelectedMatrixSlot();
        QTableView* centre = b.tableView()->centreTable();
        QVERIFY(centre->selectionModel()->isColumnSelected(17, QModelIndex()));
        QVERIFY(centre->selectionModel()->isColumnSelected(40, QModelIndex()));
        QVERIFY(!centre->selectionModel()->isColumnSelected(3, QModelIndex()));
        centre->selectionModel()->select(centre->model()->index(0, 5),
                                         QItemSelectionModel::Select | QItemSelectionModel::Columns);
        b.showGraphicsSlot();
        QCOMPARE(asSet(m_splot->getMarkedGUIDs()), asSet({variables.at(5), variables.at(17), variables.at(40)}));
        QCOMPARE(a.marks()->dataSize(), size_t(3));

        // Sample marks from another view change nothing here.
        QStringList samples = m_opls.data->getRowGUIDs().mid(0, 3);
        b.markThisSlot(samples, true);
        QCOMPARE(m_splot->getMarkedGUIDs().size(), 3);
        QCOMPARE(a.marks()->dataSize(), size_t(3));
    }

    // A rectangle dragged with the mouse on the canvas marks the points
    // inside it, and those only.
    void splotRectangleDraggedByMouse()
    {
        m_splot->setMarkedGUIDs({});
        SplotProbe a(m_page.get(), m_splot);
        showAndPaint(a);
        a.plotWidget()->getPlot()->replot();
        const QStringList variables = m_splot->getCovariance()->getColGUIDs();
        const int far = int(a.x().index_max());
        a.markRect()->trigger();
        QVERIFY(a.markRect()->isChecked());
        QWidget* canvas = a.plotWidget()->getPlot()->canvas();
        const QPointF at = a.pixel(far);
        auto send = [canvas](QEvent::Type type, QPointF pos, Qt::MouseButtons buttons) {
            QMouseEvent e(type, pos, canvas->mapToGlobal(pos.toPoint()), Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(canvas, &e);
        };
        send(QEvent::MouseButtonPress, at - QPointF(6, 6), Qt::LeftButton);
        send(QEvent::MouseMove, at, Qt::LeftButton);
        send(QEvent::MouseMove, at + QPointF(6, 6), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at + QPointF(6, 6), Qt::NoButton);
        QCOMPARE(m_splot->getMarkedGUIDs(), QStringList{variables.at(far)});
        QCOMPARE(a.marks()->dataSize(), size_t(1));
        m_splot->setMarkedGUIDs({});
    }

    // The same in the main window, on a model built from the tree's menu
    // through the background runner: a small rectangle marks its point only.
    void splotRectangleInTheMainWindow()
    {
        MainWindowNew w;
        w.resize(1500, 950);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
        NodeMatrix* gasoline = TestFixtures::loadGasoline();
        QVERIFY(gasoline);
        w.treeModel()->beginResetModel();
        w.project()->PushBackChildNode(gasoline);
        w.treeModel()->endResetModel();
        ProjectTreeView* view = w.projectPane()->treeView();
        for (int r = 0; r < w.treeModel()->rowCount(); ++r) {
            const QModelIndex i = w.treeModel()->index(r, 0);
            if (static_cast<NodeBase*>(i.internalPointer()) == gasoline)
                view->setCurrentIndex(i);
        }
        emit view->signal_leftMouseClicked();
        QAction* opls = nullptr;
        for (QAction* a : w.modelingActions())
            if (a->text() == QStringLiteral("O-PLS"))
                opls = a;
        QVERIFY(opls);
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<ModelDlg_OPLS*>(QApplication::activeModalWidget())) {
                d->maxLVSpin()->setValue(4);
                d->okButton()->click();
            }
        });
        poll.start();
        opls->trigger();
        poll.stop();
        NodeBase* model = w.project()->GetChildren().last();
        NodeBase* plots = model->GetSubNode(0x109, false);
        QVERIFY(plots);
        auto* node = qobject_cast<NodeModelSplotBase*>(plots->GetSubNode(0x20b120, false));
        QVERIFY(node);
        const QStringList variables = node->getCovariance()->getColGUIDs();
        QCOMPARE(QSet<QString>(variables.begin(), variables.end()).size(), variables.size());
        auto* win = qobject_cast<MdiModelOrthSplotBase*>(w.showNodeWindow(node));
        QVERIFY(win);
        QTest::qWait(200);
        // The variable of the largest covariance on the shown axes, where
        // the window draws it.
        QwtPlot* plot = win->plotWidget()->getPlot();
        QwtPlotCurve* splot = nullptr;
        for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve))
            if (item->title().text() == QStringLiteral("S-plot"))
                splot = static_cast<QwtPlotCurve*>(item);
        QVERIFY(splot && splot->dataSize() == size_t(variables.size()));
        const arma::vec x = curveXOf(splot);
        const int far = int(x.index_max());
        const QPointF p = splot->sample(size_t(far));
        QAction* markRect = nullptr;
        for (QAction* act : w.plotRibbonPage()->findChildren<QAction*>())
            if (act->text() == QStringLiteral("Mark with Rectangle"))
                markRect = act;
        QVERIFY(markRect);
        markRect->trigger();
        QWidget* canvas = plot->canvas();
        const QPoint at(int(plot->canvasMap(QwtPlot::xBottom).transform(p.x())),
                        int(plot->canvasMap(QwtPlot::yLeft).transform(p.y())));
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at - QPoint(6, 6));
        {
            QMouseEvent e(QEvent::MouseMove, at + QPoint(6, 6), canvas->mapToGlobal(at + QPoint(6, 6)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(canvas, &e);
        }
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, at + QPoint(6, 6));
        QCOMPARE(node->getMarkedGUIDs(), QStringList{variables.at(far)});
        // The frame's curve of marked points is the only one drawn with the
        // mark symbol: no other curve rings the points.
        int ringed = 0;
        for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
            auto* c = static_cast<QwtPlotCurve*>(item);
            if (c->symbol() && c->symbol()->brush().style() == Qt::BDiagPattern && c->dataSize() > 0)
                ringed += int(c->dataSize());
        }
        QCOMPARE(ringed, 1);
        grabIfAsked(w, QStringLiteral("main_splot_marked"));
    }

    // "Suggested PC" puts both axes on the suggested model and is disabled
    // there; moving either axis enables it; a window opened on a node that
    // stood there starts there whatever indices were saved.
    void splotSuggestedModel()
    {
        const int kept = m_splot->getSuggestedPC();
        m_splot->setSuggestedPC(2);   // model 2, item 1
        m_splot->setAtSuggested(false);
        m_splot->setXIndex(0);
        m_splot->setYIndex(2);
        {
            SplotProbe w(m_page.get(), m_splot);
            QVERIFY(w.suggested());
            QVERIFY(w.suggested()->isEnabled());
            QCOMPARE(w.xCombo()->currentIndex(), 0);
            QCOMPARE(w.yCombo()->currentIndex(), 2);
            w.suggested()->trigger();
            QCOMPARE(w.xCombo()->currentIndex(), 1);
            QCOMPARE(w.yCombo()->currentIndex(), 1);
            QVERIFY(!w.suggested()->isEnabled());
            QVERIFY(m_splot->isAtSuggested());
            w.yCombo()->setCurrentIndex(0);
            QVERIFY(w.suggested()->isEnabled());
            QVERIFY(!m_splot->isAtSuggested());
        }
        m_splot->setXIndex(2);
        m_splot->setYIndex(0);
        m_splot->setAtSuggested(true);
        {
            SplotProbe w(m_page.get(), m_splot);
            QCOMPARE(w.xCombo()->currentIndex(), 1);
            QCOMPARE(w.yCombo()->currentIndex(), 1);
        }
        m_splot->setSuggestedPC(-1);
        {
            SplotProbe w(m_page.get(), m_splot);
            QVERIFY(!w.suggested());
        }
        m_splot->setSuggestedPC(kept);
    }

    // Item k of both combos is model k + 1 (column k + 1); no ellipse and no
    // level; with the validation set alone its points are the validation
    // scores, and a click marks that point's own sample; the view state
    // comes back with a new window.
    void scoresOfTheModelSeries()
    {
        m_scores->setXIndex(0);
        m_scores->setYIndex(2);
        m_scores->setCalShown(true);
        m_scores->setValShown(false);
        NodeMatrix* calMatrix = m_scores->getCalScores();
        NodeMatrix* valMatrix = m_scores->getValScores();
        QVERIFY(valMatrix);
        const arma::mat& C = *calMatrix->getMat();
        const arma::mat& V = *valMatrix->getMat();
        {
            ScoresProbe w(m_page.get(), m_scores);
            QVERIFY(!w.ellipseAction());
            QVERIFY(!w.significance());
            QCOMPARE(w.xCombo()->count(), int(C.n_cols) - 1);
            QCOMPARE(w.xCombo()->itemText(0), QStringLiteral("PC1 + 1"));
            QCOMPARE(w.yCombo()->currentIndex(), 2);
            QCOMPARE(w.plotWidget()->getPlot()->title().text(), QStringLiteral("Scores"));
            QCOMPARE(axisTitle(w, QwtPlot::xBottom), QStringLiteral("PC1 + 1"));
            QCOMPARE(axisTitle(w, QwtPlot::yLeft), QStringLiteral("PC1 + 3"));
            QCOMPARE(w.calX().n_elem, C.n_rows);
            QCOMPARE(w.calX()(5), C(5, 1));
            QCOMPARE(w.calY()(5), C(5, 3));
            QAbstractItemModel* centre = w.tableView()->centreTable()->model();
            QCOMPARE(centre->columnCount(), 2);
            QCOMPARE(cell(centre, 5, 1), C(5, 3));

            w.val()->trigger();
            w.cal()->trigger();
            QVERIFY(!w.cal()->isChecked() && w.val()->isChecked());
            w.val()->trigger();   // the only set shown stays shown
            QVERIFY(w.val()->isChecked());
            QCOMPARE(w.valX()(4), V(4, 1));
            QCOMPARE(w.valY()(4), V(4, 3));
            QVERIFY(w.calX().is_empty());

            showAndPaint(w);
            w.plotWidget()->getPlot()->replot();
            const int far = int(w.valY().index_max());
            w.oneByOne()->trigger();
            w.markOneByOne(w.valPixel(far));
            QCOMPARE(m_scores->getMarkedGUIDs(), QStringList{valMatrix->getRowGUIDs().at(far)});
            QCOMPARE(w.marks()->dataSize(), size_t(1));
            QCOMPARE(w.marks()->sample(0), QPointF(V(arma::uword(far), 1), V(arma::uword(far), 3)));
            w.xCombo()->setCurrentIndex(1);
        }
        ScoresProbe again(m_page.get(), m_scores);
        QCOMPARE(again.xCombo()->currentIndex(), 1);
        QVERIFY(again.val()->isChecked() && !again.cal()->isChecked());
        QCOMPARE(again.marks()->dataSize(), size_t(1));
        m_scores->setCalShown(true);
        m_scores->setValShown(false);
    }

    // x from the predictive component i (second score and loading
    // matrices), y from model j + 1 of the first ones; lines to the origin
    // follow the loadings.
    void biplotOfTheModelSeries()
    {
        m_biplot->setXIndex(0);
        m_biplot->setYIndex(7);   // beyond the models: the first
        BiplotProbe w(m_page.get(), m_biplot);
        const arma::mat& T = *m_biplot->getScores()->getMat();    // column j + 1: model j + 1
        const arma::mat& T2 = *m_biplot->getScores2()->getMat();  // column i: component i
        const arma::mat& P = *m_biplot->getLoadings()->getMat();  // row j + 1
        const arma::mat& P2 = *m_biplot->getLoadings2()->getMat();
        QCOMPARE(w.xCombo()->count(), int(P2.n_rows));
        QCOMPARE(w.yCombo()->count(), int(P.n_rows) - 1);
        QCOMPARE(w.yCombo()->currentIndex(), 0);
        QCOMPARE(w.yCombo()->itemText(0), QStringLiteral("PC1 + 1"));
        w.xCombo()->setCurrentIndex(2);
        w.yCombo()->setCurrentIndex(1);
        QCOMPARE(w.plotWidget()->getPlot()->title().text(), QStringLiteral("BiPlot"));
        QCOMPARE(axisTitle(w, QwtPlot::xBottom), QStringLiteral("PC 3"));
        QCOMPARE(axisTitle(w, QwtPlot::yLeft), QStringLiteral("PC1 + 2"));
        QCOMPARE(w.scoreX()(6), T2(6, 2));
        QCOMPARE(w.scoreY()(6), T(6, 2));
        QCOMPARE(w.loadingX()(9), P2(2, 9));
        QCOMPARE(w.loadingY()(9), P(2, 9));
        QCOMPARE(w.loadings()->dataSize(), size_t(P.n_cols));
        QCOMPARE(m_biplot->getXIndex(), 2);
        QCOMPARE(m_biplot->getYIndex(), 1);

        if (!w.origin()->isChecked())
            w.origin()->trigger();
        QCOMPARE(w.lines().size(), int(P.n_cols));
        QCOMPARE(w.lines().at(9)->sample(1), QPointF(P2(2, 9), P(2, 9)));
        w.yCombo()->setCurrentIndex(2);
        QCOMPARE(w.lines().at(9)->sample(1), QPointF(P2(2, 9), P(3, 9)));
        w.origin()->trigger();
        QCOMPARE(w.lines().at(9)->dataSize(), size_t(0));
    }

    // The per-sample window: item k is column k + 1, named on the x axis;
    // "Explained" and "Residuals" are a radio pair; both sets start at
    // x = 1.
    void sampleVarianceOfTheModelSeries()
    {
        auto* node = m_opls.plot<NodeModelXOrY_ERCalValBase>(0x20f146);
        QVERIFY(node);
        node->setComponentIndex(1);
        node->setCalShown(true);
        node->setValShown(true);
        node->setResidualMode(true);
        node->setExplainedMode(false);
        SampleVarianceProbe w(m_page.get(), node);
        QCOMPARE(w.component()->itemText(0), QStringLiteral("PC1 + 1"));
        QCOMPARE(w.plotWidget()->getPlot()->title().text(), QStringLiteral("Residual Sample Variance"));
        QCOMPARE(axisTitle(w, QwtPlot::xBottom), QStringLiteral("Sample[PC1 + 2]"));
        const arma::mat& R = *node->getResidualCal()->getMat();
        const arma::mat& RV = *node->getResidualVal()->getMat();
        QCOMPARE(w.calCurve()->dataSize(), size_t(R.n_rows));
        QCOMPARE(w.calCurve()->sample(3), QPointF(4.0, R(3, 2)));
        QCOMPARE(w.valCurve()->sample(0), QPointF(1.0, RV(0, 2)));

        w.explained()->trigger();
        QVERIFY(w.explained()->isChecked() && !w.residuals()->isChecked());
        w.explained()->trigger();   // clicking the checked one keeps it
        QVERIFY(w.explained()->isChecked() && !w.residuals()->isChecked());
        w.component()->setCurrentIndex(2);
        const arma::mat& E = *node->getExplainedCal()->getMat();
        QCOMPARE(w.plotWidget()->getPlot()->title().text(), QStringLiteral("Explained Sample Variance"));
        QCOMPARE(axisTitle(w, QwtPlot::xBottom), QStringLiteral("Sample[PC1 + 3]"));
        QCOMPARE(w.calCurve()->sample(3), QPointF(4.0, E(3, 3)));
        node->setExplainedMode(false);
        node->setResidualMode(true);
    }

    // The per-model window: column 0 over the positions 0..n-1 of the
    // models; X and y a radio pair; the marking group stays disabled.
    void componentVarianceOfTheModelSeries()
    {
        auto* node = m_opls.plot<NodeModelXYERCalValBase>(0x20f147);
        QVERIFY(node);
        node->setXShown(true);
        node->setYShown(false);
        node->setExplainedShown(true);
        node->setResidualsShown(false);
        Qtitan::RibbonPage page(QStringLiteral("Plot"));
        ComponentVarianceProbe w(&page, node);
        QVERIFY(w.markingGroup());
        QVERIFY(!w.markingGroup()->isEnabled());
        const arma::mat& EX = *node->getExplainedXCal()->getMat();
        QCOMPARE(w.calCurve()->dataSize(), size_t(EX.n_rows));
        QCOMPARE(w.calCurve()->sample(2), QPointF(2.0, EX(2, 0)));
        QCOMPARE(axisTitle(w, QwtPlot::yLeft), QStringLiteral("X-Variance"));
        w.y()->trigger();
        QVERIFY(w.y()->isChecked() && !w.x()->isChecked());
        const arma::mat& EY = *node->getExplainedYCal()->getMat();
        QCOMPARE(w.calCurve()->sample(2), QPointF(2.0, EY(2, 0)));
        QCOMPARE(axisTitle(w, QwtPlot::xBottom), QStringLiteral("PCs"));
        QCOMPARE(axisTitle(w, QwtPlot::yLeft), QStringLiteral("Y-Variance"));
        QVERIFY(!w.markingGroup()->isEnabled());
        node->setXShown(true);
        node->setYShown(false);
    }

    // Selectors left empty (a single model in the matrices) and matrices of
    // unequal shape draw nothing and read nothing out of bounds.
    void emptySelectorsDrawNothing()
    {
        const QStringList vars = numbered(QStringLiteral("v%1"), 3);
        const QStringList one{QStringLiteral("PC1")};
        const QStringList three{QStringLiteral("PC1"), QStringLiteral("PC1 + 1"), QStringLiteral("PC1 + 2")};

        // S-plot: one model, then correlations of other variables.
        auto cov1 = namedMatrix(arma::mat{{1.0, 2.0, 3.0}}, one, vars);
        auto corr1 = namedMatrix(arma::mat{{0.1, 0.2, 0.3}}, {QStringLiteral("PC1 + 1")}, vars);
        NodeOPLSSplot splot(QStringLiteral("S"));
        splot.setCovariance(cov1.get());
        splot.setCorrelation(corr1.get());
        {
            SplotProbe w(m_page.get(), &splot);
            QCOMPARE(w.xCombo()->currentIndex(), -1);
            QCOMPARE(w.curve()->dataSize(), size_t(0));
            QVERIFY(!w.curve()->plot());
        }
        auto cov3 = namedMatrix(arma::mat(3, 3, arma::fill::ones), three, vars);
        auto corr2 = namedMatrix(arma::mat(1, 2, arma::fill::ones), {QStringLiteral("PC1 + 1")},
                                 {QStringLiteral("a"), QStringLiteral("b")});
        splot.setCovariance(cov3.get());
        splot.setCorrelation(corr2.get());
        splot.setYIndex(1);   // no such correlation row
        {
            SplotProbe w(m_page.get(), &splot);
            QCOMPARE(w.yCombo()->currentIndex(), 1);
            QVERIFY(!w.curve()->plot());
            w.yCombo()->setCurrentIndex(0);   // rows of another length
            QVERIFY(!w.curve()->plot());
            QStringList marks{cov3->getColGUIDs().at(1)};
            w.markThisSlot(marks, false);
            QCOMPARE(w.marks()->dataSize(), size_t(0));
        }

        // Scores of one model: both combos empty.
        auto scores1 = namedMatrix(arma::mat(arma::vec{1.0, 2.0, 3.0}), vars, one);
        NodeOPLSScores scores(QStringLiteral("Scores"));
        scores.setCalScores(scores1.get());
        {
            ScoresProbe w(m_page.get(), &scores);
            QCOMPARE(w.xCombo()->currentIndex(), -1);
            QCOMPARE(w.yCombo()->currentIndex(), -1);
            QVERIFY(w.calX().is_empty());
            QVERIFY(!w.calCurve()->plot());
        }

        // Biplot whose orthogonal loadings hold one model: Y empty.
        auto t = namedMatrix(arma::mat(arma::vec{1.0, 2.0, 3.0}), vars, one);
        auto p = namedMatrix(arma::mat{{1.0, 2.0, 3.0}}, one, vars);
        NodeOPLSBiPlot biplot(QStringLiteral("B"));
        biplot.setScores(t.get());
        biplot.setScores2(t.get());
        biplot.setLoadings(p.get());
        biplot.setLoadings2(p.get());
        {
            BiplotProbe w(m_page.get(), &biplot);
            QCOMPARE(w.yCombo()->currentIndex(), -1);
            QVERIFY(w.scoreY().is_empty());
            QVERIFY(!w.loadings()->plot());
            w.origin()->trigger();
            QCOMPARE(w.lines().at(0)->dataSize(), size_t(0));
        }
    }

    // Pictures of the scores, S-plot and biplot windows on gasoline.
    void grabForLooking()
    {
        if (qEnvironmentVariable("LUMETRIX_GRAB_DIR").isEmpty())
            QSKIP("LUMETRIX_GRAB_DIR not set");
        m_scores->setCalShown(true);
        m_scores->setValShown(true);
        m_scores->setXIndex(0);
        m_scores->setYIndex(1);
        ScoresProbe scores(m_page.get(), m_scores);
        grabIfAsked(scores, QStringLiteral("opls_scores"));
        m_splot->setXIndex(0);
        m_splot->setYIndex(0);
        m_splot->setAtSuggested(false);
        QStringList marked = m_splot->getCovariance()->getColGUIDs().mid(100, 20);
        m_splot->setMarkedGUIDs(marked);
        SplotProbe splot(m_page.get(), m_splot);
        grabIfAsked(splot, QStringLiteral("opls_splot"));
        BiplotProbe biplot(m_page.get(), m_biplot);
        grabIfAsked(biplot, QStringLiteral("opls_biplot"));
        auto* da = m_da.plot<NodeModelScoresBase>(0x20f125);
        MdiOPLSDAScores daScores(m_page.get(), da);
        grabIfAsked(daScores, QStringLiteral("oplsda_scores"));
        MdiModelOPLSDASplot daSplot(m_page.get(), m_da.plot<NodeModelSplotBase>(0x20f12b));
        grabIfAsked(daSplot, QStringLiteral("oplsda_splot"));
        MdiOPLSXOrY_ERCalVal variance(m_page.get(), m_opls.plot<NodeModelXOrY_ERCalValBase>(0x20f146));
        grabIfAsked(variance, QStringLiteral("opls_sample_variance"));
        MdiOPLSXYERCalVal explained(m_page.get(), m_opls.plot<NodeModelXYERCalValBase>(0x20f147));
        grabIfAsked(explained, QStringLiteral("opls_explained"));
    }
};

QTEST_MAIN(TestOplsScatterWindows)
#include "test_opls_scatter_windows.moc"
