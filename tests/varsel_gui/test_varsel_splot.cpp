// The S-plot dialogs on tecator: the S-plot of a run (every variable at its
// loading and correlation, the threshold lines, the marks), the two-column
// table, re-selection without a run, the tool tip that names a variable.
// With VARSEL_SHOT_DIR set, the dialog after the run is saved there as
// splot_opls_tecator.png.
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_map.h>

#include "support/RunnerWatch.h"
#include "VarSelDialogTestSupport.h"
#include "nodes/core/ReportMsg.h"
#include "varsel/dialogs/ModelOtherPara.h"
#include "varsel/dialogs/VarSelectDlg_Splot_OPLS.h"
#include "varsel/dialogs/VarSelectDlg_Splot_OPLSDA.h"

using namespace KVB::Interfaces;
using namespace VarSelDialogTest;

namespace {

// Copies the samples of a curve so that they can be compared as a whole; an empty curve gives an
// empty vector.
QVector<QPointF> pointsOf(const QwtPlotCurve* curve)
{
    QVector<QPointF> out;
    for (size_t i = 0; i < curve->dataSize(); ++i)
        out << curve->sample(int(i));
    return out;
}

// Canvas pixel of a plot point.
QPoint pixelOf(const QwtPlot* plot, const QPointF& p)
{
    // The result is in canvas coordinates, the ones that mouse events sent to the canvas and
    // closestPoint use. It holds only while the axes and the size of the plot stay as they are.
    return QPoint(qRound(plot->canvasMap(QwtPlot::xBottom).transform(p.x())),
                  qRound(plot->canvasMap(QwtPlot::yLeft).transform(p.y())));
}

// sendEvent delivers at once, so the tool tip is already set when it is read. The release follows
// the press so that the canvas is not left with a button held down for the next call.
QString tipAfterPress(QwtPlot* plot, const QPoint& at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(plot->canvas(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(plot->canvas(), &release);
    return plot->canvas()->toolTip();
}

} // namespace

class TestVarSelSplot : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot once before the first test, so the types are registered before a run
    // starts.
    void initTestCase() { ReportMsg::registerMetaTypes(); }
    void modelRecord();
    void buildsWithoutCrossValidation();
    void runDrawsTheSplot();
};

void TestVarSelSplot::modelRecord()
{
    const QStringList fat{QStringLiteral("fat")};
    // The lines below change one argument at a time against this base, so each shows that its
    // field alone is enough to make the records differ.
    const ModelOtherPara base = makeModelOtherPara(fat, 3, 0, 1);
    QVERIFY(!isModelOtherParaDiff(base, makeModelOtherPara(fat, 3, 0, 1)));
    QVERIFY(isModelOtherParaDiff(base, makeModelOtherPara({QStringLiteral("water")}, 3, 0, 1)));
    QVERIFY(isModelOtherParaDiff(base, makeModelOtherPara({}, 3, 0, 1)));
    QVERIFY(isModelOtherParaDiff(base, makeModelOtherPara(fat, 4, 0, 1)));
    QVERIFY(isModelOtherParaDiff(base, makeModelOtherPara(fat, 3, -1, 1)));
    QVERIFY(isModelOtherParaDiff(base, makeModelOtherPara(fat, 3, 0, 0)));
}

void TestVarSelSplot::buildsWithoutCrossValidation()
{
    // An empty project: the dialogs must be complete before data is chosen.
    NodeProject root;
    ProjectTreeModel model(&root);
    VarSelectDlg_Splot_OPLS opls(&model, &root);
    VarSelectDlg_Splot_OPLSDA oplsda(&model, &root);
    QCOMPARE(opls.windowTitle(), QStringLiteral("S-plot(O-PLS) Method for Variable Selection"));
    QCOMPARE(oplsda.windowTitle(), QStringLiteral("S-plot(O-PLS-DA) for Variable Selection"));
    // The casts give both dialogs the common base pointer that the braced list needs to have a
    // single element type.
    for (VarSelectBaseDialog* dlg : {static_cast<VarSelectBaseDialog*>(&opls), static_cast<VarSelectBaseDialog*>(&oplsda)}) {
        QCOMPARE(dlg->tabWidget->count(), 1);
        QCOMPARE(dlg->resultTable->columnCount(), 2);
        QCOMPARE(dlg->thresholdSpinBox->singleStep(), 0.01);
        QCOMPARE(dlg->thresholdSpinBox->minimum(), 0.0);
        QCOMPARE(dlg->resultPlot->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("X-Loading"));
        QCOMPARE(dlg->resultPlot->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("Corr(tp,X)"));
        // The dialogs are never shown, so isVisible would be false anyway; isHidden tells that the
        // plot itself was hidden.
        QVERIFY(dlg->resultPlot->isHidden());
    }
}

void TestVarSelSplot::runDrawsTheSplot()
{
    Project project(VarSelFixtures::tecator());
    QVERIFY(project.matrix);
    auto dlg = project.dialogOnData<VarSelectDlg_Splot_OPLS>();
    dlg->resize(1200, 800);
    dlg->show();
    // The pixel checks at the end need a window that is really laid out, so the test waits until
    // it is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(dlg.get(), kPatientMs));
    QCOMPARE(dlg->yComboBox->count(), 3);
    dlg->yComboBox->setCurrentIndex(0);  // water
    dlg->maxPCSpinBox->setValue(3);
    // Variable numbers in these two fields count from 1: 5 and 40 are columns 4 and 39 in the
    // checks below.
    dlg->includeLineEdit->setText(QStringLiteral("5"));
    dlg->excludeLineEdit->setText(QStringLiteral("40"));

    BoxQueue boxes;
    // Created before the click so that it sees the run start; the count must stay at 1 through the
    // later selections.
    RunnerWatch runners;
    dlg->computeBtn->click();
    // The run can end after the click has returned, so the event loop is kept going until the
    // result is shown or the wait times out.
    QTRY_VERIFY(dlg->resultShown);
    QCOMPARE(runners.runs(), 1);
    QVERIFY(boxes.texts.isEmpty());
    QVERIFY(dlg->resultPlot->isVisible());
    QTest::qWait(100);  // the shown plot takes its place in the splitter

    NodeCommandVarSelOplsSPlot* command = dlg->methodCommand();
    // The plot shows the last row of the loadings and of the correlations, so the expected points
    // come from there.
    const arma::rowvec p = command->getLoadings().row(command->getLoadings().n_rows - 1);
    const arma::rowvec c = command->getCorrelations().row(command->getCorrelations().n_rows - 1);
    QCOMPARE(p.n_elem, arma::uword(100));
    const QVector<QPointF> all = pointsOf(dlg->allCurve());
    QCOMPARE(all.size(), 100);
    QCOMPARE(all[11], QPointF(p(11), c(11)));

    // A threshold on the loadings: lines at plus and minus it over the range
    // of the correlations; exactly the variables beyond it are selected.
    const double t = std::floor(0.6 * arma::max(arma::abs(p)) * 100) / 100;
    // The threshold is 0.6 of the largest absolute loading, rounded down to two decimals so that
    // the box can hold it: a largest loading of 0.47 gives 0.282 and so 0.28. Rounding down also
    // keeps that variable beyond the line.
    dlg->thresholdSpinBox->setValue(t);
    QCOMPARE(runners.runs(), 1);
    QCOMPARE(pointsOf(dlg->plusLine()), (QVector<QPointF>{QPointF(t, c.min()), QPointF(t, c.max())}));
    QCOMPARE(pointsOf(dlg->minusLine()), (QVector<QPointF>{QPointF(-t, c.min()), QPointF(-t, c.max())}));
    const arma::Col<unsigned int>& chosen = command->getSelectedIndex();
    // Counts the variables at or beyond the threshold without columns 4 and 39, whose place does
    // not depend on their loadings.
    arma::uword beyond = 0;
    for (arma::uword j = 0; j < p.n_elem; ++j)
        beyond += (std::abs(p(j)) >= t && j != 4 && j != 39) ? 1 : 0;
    // The one added is counted whether or not its loading passes the threshold, while variable 40
    // is missing even if its loading does.
    QCOMPARE(chosen.n_elem, beyond + 1);  // and variable 5, forced in
    QCOMPARE(int(dlg->selectedCurve()->dataSize()), int(chosen.n_elem));
    QCOMPARE(pointsOf(dlg->includedCurve()), (QVector<QPointF>{QPointF(p(4), c(4))}));
    QCOMPARE(pointsOf(dlg->excludedCurve()), (QVector<QPointF>{QPointF(p(39), c(39))}));

    // The two-column table: the selection, variable 5 forced in.
    QCOMPARE(dlg->resultTable->rowCount(), int(chosen.n_elem));
    // The forced variable comes first, and the table shows its number counted from 1, so column 4
    // reads 5.
    QCOMPARE(dlg->resultTable->item(0, 0)->data(Qt::DisplayRole).toInt(), 5);
    QCOMPARE(dlg->resultTable->item(0, 1)->text(), QStringLiteral("Included by Force"));
    QVERIFY(dlg->okBtn->isEnabled());
    QVERIFY(!dlg->isOtherParaChanged());
    dlg->maxPCSpinBox->setValue(2);
    QVERIFY(dlg->isOtherParaChanged());
    // Puts back the number of components that was run, so that the settings fit the shown result
    // again.
    dlg->maxPCSpinBox->setValue(3);

    // The tool tip names the variable pressed on, within 10 pixels.
    QwtPlot* plot = dlg->resultPlot;
    // Brings the axis scales up to date before pixels are worked out from them.
    plot->replot();
    const QPoint at = pixelOf(plot, all[11]);
    double distance = 0;
    // Makes sure that point 11 is the nearest to its own pixel; with a closer neighbour the tool
    // tip would rightly name another variable.
    QCOMPARE(dlg->allCurve()->closestPoint(at, &distance), 11);
    QCOMPARE(tipAfterPress(plot, at), QStringLiteral("Variable12"));
    QPoint away;
    for (const QPoint& corner : {QPoint(2, 2), QPoint(plot->canvas()->width() - 3, 2),
                                 QPoint(2, plot->canvas()->height() - 3),
                                 QPoint(plot->canvas()->width() - 3, plot->canvas()->height() - 3)}) {
        // The distance is that to the nearest of all points, so 10 or more means that none is
        // within reach. The corners lie 2 or 3 pixels inside so that the press still lands on the
        // canvas.
        dlg->allCurve()->closestPoint(corner, &distance);
        if (distance >= 10) {
            away = corner;
            break;
        }
    }
    // No candidate is (0, 0), so a null point can only mean that each corner had a variable near
    // it.
    QVERIFY(!away.isNull());
    // The press before left "Variable12" there, so this also shows that the old tip is cleared.
    QCOMPARE(tipAfterPress(plot, away), QString());

    const QString shots = qEnvironmentVariable("VARSEL_SHOT_DIR");
    if (!shots.isEmpty()) {
        // Done last because it changes the selection: with a maximum of 100 the count no longer
        // limits it, and the wait lets the plot redraw before the picture is taken.
        dlg->maxVarNumSpinBox->setValue(100);
        QTest::qWait(100);
        QVERIFY(dlg->grab().save(QDir(shots).filePath(QStringLiteral("splot_opls_tecator.png"))));
    }
}

QTEST_MAIN(TestVarSelSplot)
#include "test_varsel_splot.moc"
