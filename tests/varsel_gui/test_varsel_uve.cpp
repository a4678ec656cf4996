// The UVE dialogs and workflow panes: a run on a synthetic set whose y
// depends on five variables, re-selection by the threshold without a new
// run, applying the table's selection as a new matrix, a failed re-run that
// OK must not hide, a pane rebuilt on a step that ran, and the registration.
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_text.h>

#include <memory>
#include <set>

#include "support/BoxCatcher.h"
#include "support/RunDisturbance.h"
#include "support/RunnerWatch.h"
#include "VarSelWindowFixtures.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixRowSetPlot.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "nodes/varsel/NodeCommandVarSelPLSUVE.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "projectmodel/ProjectTreeModel.h"
#include "varsel/VarSelectDialogRegistry.h"
#include "varsel/VarSelectPaneRegistry.h"
#include "varsel/dialogs/VarSelUveMethods.h"
#include "varsel/dialogs/VarSelectDlg_UVE_PLS.h"
#include "nodes/varsel/NodeCommandVarSelPLS2UVE.h"
#include "varsel/panes/VarSelectWidget_UVE_PLS.h"
#include "varsel/panes/VarSelectWidget_UVE_PLS2.h"

using namespace KVB::Interfaces;

namespace {

// 40 samples x 60 variables of small noise; variables 8, 20, 33, 41 and 52
// (1-based) share one factor and y is their weighted sum.
NodeMatrix* fiveInformative()
{
    arma::arma_rng::set_seed(2027);
    arma::mat X = 0.2 * arma::mat(40, 60, arma::fill::randn);
    const arma::uvec informative{7, 19, 32, 40, 51};
    const arma::vec z = arma::randn(40);
    for (arma::uword j : informative)
        X.col(j) = z + 0.3 * arma::vec(40, arma::fill::randn);
    const arma::vec y = X.cols(informative) * arma::vec{3.0, 2.5, 2.0, 3.5, 2.8} + 0.05 * arma::randn(40);
    return VarSelFixtures::makeMatrix(X, arma::mat(y), {QStringLiteral("y")});
}

// The two black threshold lines of the plot: their heights, upper first.
QVector<double> thresholdLines(QwtPlot* plot)
{
    QVector<double> heights;
    for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
        auto* curve = static_cast<QwtPlotCurve*>(item);
        if (curve->pen().color() == Qt::black && curve->dataSize() == 2)
            heights << curve->sample(0).y();
    }
    std::sort(heights.begin(), heights.end(), std::greater<double>());
    return heights;
}

// Points of the legend's "Selected" marks.
size_t selectedMarks(QwtPlot* plot)
{
    for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve))
        if (item->title().text() == QLatin1String("Selected"))
            return static_cast<QwtPlotCurve*>(item)->dataSize();
    return 0;
}

std::set<unsigned int> tableVariables(QTableWidget* table)
{
    std::set<unsigned int> vars;
    for (int r = 0; r < table->rowCount(); ++r)
        vars.insert(table->item(r, 0)->data(Qt::DisplayRole).toUInt());
    return vars;
}

// A UVE(PLS) dialog on the project's first node, with 3 latent variables
// and 5 segments.
struct DialogOnData
{
    explicit DialogOnData(NodeMatrix* matrix)
    {
        data = matrix;
        data->SetName(QStringLiteral("data"));
        root.PushBackChildNode(data);
        model.reset(new ProjectTreeModel(&root));
        dialog.reset(new VarSelectDlg_UVE_PLS(model.get(), &root));
        dialog->resize(1200, 900);
        dialog->show();
        dialog->setCurrentTreeIndex(model->index(0, 0));
        dialog->clickAddBtn();
        dialog->maxPCSpinBox->setValue(3);
        dialog->segNumSpinBox->setValue(5);
    }
    NodeProject root;
    NodeMatrix* data = nullptr;
    std::unique_ptr<ProjectTreeModel> model;
    std::unique_ptr<VarSelectDlg_UVE_PLS> dialog;
};

} // namespace

class TestVarSelUve : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerVarSelUveMethods(); }
    void thresholdReselectsAndOkAppliesTheTable();
    void failedRerunIsNotApplied();
    void runThatSelectsNothingIsShown();
    void runWithThePlotWindowOpen();
    void paneShowsTheStepsResult();
    void pls2PaneShowsTheCombinedRow();
    void paneOfAValidationProjectIsLocked();
    void registration();
    void tecatorScreenshot();
};

void TestVarSelUve::thresholdReselectsAndOkAppliesTheTable()
{
    DialogOnData d(fiveInformative());
    VarSelectDlg_UVE_PLS* dlg = d.dialog.get();
    QCOMPARE(dlg->uvePanel()->noiseVarNumSpinBox->minimum(), 10);
    RunnerWatch watch;
    dlg->computeBtn->click();
    QCOMPARE(watch.models, 1);
    QVERIFY(dlg->resultShown);
    QVERIFY(dlg->okBtn->isEnabled());
    // The five informative variables stand out: at the size of the largest
    // noise value they are what is left.
    const arma::mat values = dlg->uveCommand()->getResultMatrix();
    QCOMPARE(values.n_cols, arma::uword(60 + dlg->uvePanel()->noiseVarNumSpinBox->value()));
    const double noiseTop = arma::abs(values.cols(60, values.n_cols - 1)).max();
    dlg->thresholdSpinBox->setValue(noiseTop);
    QCOMPARE(watch.models, 1);
    const std::set<unsigned int> strong = tableVariables(dlg->resultTable);
    for (unsigned int v : {8u, 20u, 33u, 41u, 52u})
        QVERIFY2(strong.count(v), qPrintable(QString::number(v)));
    QCOMPARE(thresholdLines(dlg->resultPlot), (QVector<double>{dlg->thresholdSpinBox->value(),
                                                               -dlg->thresholdSpinBox->value()}));

    // A lower threshold: the lines move, the table grows, still no run.
    dlg->thresholdSpinBox->setValue(noiseTop / 4);
    QCOMPARE(watch.models, 1);
    QCOMPARE(thresholdLines(dlg->resultPlot), (QVector<double>{dlg->thresholdSpinBox->value(),
                                                               -dlg->thresholdSpinBox->value()}));
    const std::set<unsigned int> shown = tableVariables(dlg->resultTable);
    QVERIFY(shown.size() > strong.size());
    QCOMPARE(selectedMarks(dlg->resultPlot), shown.size());
    for (int r = 0; r < dlg->resultTable->rowCount(); ++r)
        QVERIFY(std::abs(dlg->resultTable->item(r, 1)->data(Qt::DisplayRole).toDouble()) >=
                dlg->thresholdSpinBox->value() - 1e-9);

    // OK applies at once: a new top-level matrix of exactly those columns.
    BoxCatcher boxes;
    const int before = d.root.GetChildren().size();
    dlg->okBtn->click();
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    QCOMPARE(d.root.GetChildren().size(), before + 1);
    auto* added = qobject_cast<NodeMatrix*>(d.root.GetChildren().last());
    QVERIFY(added);
    QCOMPARE(added->GetParent(), static_cast<NodeBase*>(&d.root));
    QVERIFY(added->GetName() != d.data->GetName());
    QCOMPARE(added->getMat()->n_cols, arma::uword(shown.size()));
    std::set<unsigned int> columns;
    for (arma::uword c = 0; c < added->getMat()->n_cols; ++c)
        for (arma::uword j = 0; j < 60; ++j)
            if (arma::approx_equal(added->getMat()->col(c), d.data->getMat()->col(j), "absdiff", 0.0))
                columns.insert(unsigned(j) + 1);
    QVERIFY(columns == shown);
    // The user's data are untouched.
    QCOMPARE(d.data->getMat()->n_cols, arma::uword(60));
}

// The run works on a copy of the data taken before it starts: a plot window
// of the data open, the GUI thread doing meanwhile what its queued slots
// do, the run gives what it gives without the window.
void TestVarSelUve::runWithThePlotWindowOpen()
{
    arma::mat quiet;
    {
        DialogOnData d(fiveInformative());
        d.dialog->computeBtn->click();
        quiet = d.dialog->uveCommand()->getResultMatrix();
    }
    DialogOnData d(fiveInformative());
    auto* spectra = new NodeMatrixRowSetPlot(QStringLiteral("Data"), PlotRowFirst, PlotLine, d.data,
                                             d.data->getRowGUIDs(), d.data->GetSubNode(NodeType::FolderPlots, true));
    MdiChildMatrixPlot window(spectra);
    window.show();
    RunDisturbance gui;
    gui.watch(&d.root);
    d.dialog->computeBtn->click();
    QVERIFY(d.dialog->resultShown);
    QVERIFY(arma::approx_equal(d.dialog->uveCommand()->getResultMatrix(), quiet, "absdiff", 0.0));
    QCOMPARE(gui.runs, 1);
    QCOMPARE(gui.offThread.load(), 0);
}

// A threshold above every value: the run is no failure, its values are
// drawn with an empty table, and a lower threshold selects without a run.
void TestVarSelUve::runThatSelectsNothingIsShown()
{
    DialogOnData d(fiveInformative());
    VarSelectDlg_UVE_PLS* dlg = d.dialog.get();
    dlg->thresholdSpinBox->setValue(dlg->thresholdSpinBox->maximum());
    RunnerWatch watch;
    BoxCatcher boxes;
    dlg->computeBtn->click();
    QCOMPARE(watch.models, 1);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('|'))));
    QVERIFY(dlg->resultShown);
    QVERIFY(dlg->resultPlot->isVisible());
    QCOMPARE(dlg->resultTable->rowCount(), 0);
    QVERIFY(!dlg->uveCommand()->getResultMatrix().is_empty());
    dlg->thresholdSpinBox->setValue(0.0);
    QCOMPARE(watch.models, 1);
    QVERIFY(dlg->resultTable->rowCount() > 0);
}

void TestVarSelUve::failedRerunIsNotApplied()
{
    DialogOnData d(fiveInformative());
    VarSelectDlg_UVE_PLS* dlg = d.dialog.get();
    dlg->computeBtn->click();
    QVERIFY(dlg->resultShown);
    const int rows = dlg->resultTable->rowCount();

    // A changed parameter makes OK ask; Cancel keeps the dialog and its
    // result as they were.
    {
        dlg->uvePanel()->noiseVarNumSpinBox->setValue(12);
        QTimer::singleShot(100, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Cancel)->click();
        });
        dlg->okBtn->click();
        QVERIFY(dlg->isVisible());
        QCOMPARE(d.root.GetChildren().size(), 1);
        QCOMPARE(dlg->resultTable->rowCount(), rows);
        dlg->uvePanel()->noiseVarNumSpinBox->setValue(10);
    }

    // A new run that fails (a cell of the data went bad meanwhile) keeps
    // the former result on screen ...
    BoxCatcher boxes;
    dlg->maxPCSpinBox->setValue(4);
    const double cell = d.data->getMat(0, 0);
    d.data->setMat(0, 0, std::nan(""));
    dlg->computeBtn->click();
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Calculation Failed")});
    // The box says why.
    QVERIFY2(boxes.informative.value(0).contains(QStringLiteral("not finite")), qPrintable(boxes.informative.value(0)));
    QCOMPARE(dlg->resultTable->rowCount(), rows);
    // ... but OK does not apply it under the new parameters: it runs again,
    // and when that fails too the dialog stays open and nothing is added.
    const int before = d.root.GetChildren().size();
    dlg->okBtn->click();
    QCOMPARE(boxes.texts,
             (QStringList{QStringLiteral("Calculation Failed"),
                          QStringLiteral("Parameters Setting Success. Do You Want to Apply them for New Running Now?"),
                          QStringLiteral("Calculation Failed")}));
    QVERIFY(dlg->isVisible());
    QCOMPARE(d.root.GetChildren().size(), before);

    // Once a run of these parameters succeeds, OK applies without asking.
    d.data->setMat(0, 0, cell);
    dlg->computeBtn->click();
    boxes.texts.clear();
    dlg->okBtn->click();
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(d.root.GetChildren().size(), before + 1);
}

void TestVarSelUve::paneShowsTheStepsResult()
{
    // A step that ran: its command holds a result of a random division and
    // at most 15 variables.
    std::unique_ptr<NodeMatrix> data(fiveInformative());
    NodeBatchTreatment holder(QStringLiteral("step"));
    auto* command = new NodeCommandVarSelPLSUVE(&holder);
    command->setParm0(1.0, 15, arma::Col<unsigned int>{2}, arma::Col<unsigned int>());
    command->setParm(1, KVB::CV_Random, KVB::CV_Y_Original, 4, 3, 1, arma::Col<unsigned int>(), 10, arma::rowvec(),
                     arma::rowvec(), KVB::CDataPretreat::CenterMean, KVB::CDataPretreat::ScaleNone);
    {
        std::unique_ptr<NodeBase> copy(data->Clone());
        KVB_OrvaneDLL_Control_Data control;
        QCOMPARE(command->Apply2Matrix(qobject_cast<NodeMatrix*>(copy.get()), {QStringLiteral("y")}, true, control),
                 0);
    }
    QVERIFY(command->hasResult());

    RunnerWatch watch;
    VarSelectWidget_UVE_PLS pane(&holder, data.get());
    pane.resize(1100, 800);
    pane.show();
    // Shown at once, with the stored settings kept.
    QCOMPARE(pane.command, static_cast<NodeCommandVarSel*>(command));
    QVERIFY(pane.resultPlot->isVisible());
    QCOMPARE(pane.resultPlot->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("t values"));
    QCOMPARE(pane.resultTable->rowCount(), int(command->getSelectedIndex().n_elem));
    QCOMPARE(pane.cvTypeComboBox->currentIndex(), int(KVB::CV_Random));
    QCOMPARE(pane.segNumSpinBox->value(), 4);
    QCOMPARE(pane.maxVarNumSpinBox->value(), 15);
    QCOMPARE(pane.maxPCSpinBox->value(), 3);
    QCOMPARE(pane.includeLineEdit->text(), QStringLiteral("3"));
    QVERIFY(!pane.computeBtn->isVisible() && !pane.okBtn->isVisible() && !pane.tabWidget->tabBar()->isVisible());

    // Fixed values re-select without a run; other values need one.
    pane.saveOtherPara();
    pane.thresholdSpinBox->setValue(0.5);
    QCOMPARE(watch.models, 0);
    QCOMPARE(command->getThredShold(), 0.5);
    QCOMPARE(pane.resultTable->rowCount(), int(command->getSelectedIndex().n_elem));
    QVERIFY(!pane.isOtherParaChanged());
    pane.uvePanel()->noiseVarNumSpinBox->setValue(20);
    QVERIFY(pane.isOtherParaChanged());
    pane.setParaToCommand();
    QCOMPARE(command->getNoisVarNum(), 20);
    QCOMPARE(command->getCVType(), int(KVB::CV_Random));
    QCOMPARE(command->getCenterMethod(), 0);
}

// With two y the PLS2 command keeps one row of values per y and a last row
// combining them; the pane draws and lists that last row only.
void TestVarSelUve::pls2PaneShowsTheCombinedRow()
{
    std::unique_ptr<NodeMatrix> one(fiveInformative());
    arma::mat Y = arma::join_rows(*one->getY(), arma::reverse(*one->getY()) + 0.1 * one->getMat()->col(19));
    std::unique_ptr<NodeMatrix> data(
        VarSelFixtures::makeMatrix(*one->getMat(), Y, {QStringLiteral("y1"), QStringLiteral("y2")}));
    NodeBatchTreatment holder(QStringLiteral("step"));
    auto* command = new NodeCommandVarSelPLS2UVE(&holder);
    command->setParm0(0.0, 0, arma::Col<unsigned int>(), arma::Col<unsigned int>());
    command->setParm(1, KVB::CV_Interleaved, KVB::CV_Y_Original, 5, 2, 1, arma::Col<unsigned int>(), 10,
                     arma::rowvec(), arma::rowvec(), KVB::CDataPretreat::CenterMean, KVB::CDataPretreat::ScaleNone);
    {
        std::unique_ptr<NodeBase> copy(data->Clone());
        KVB_OrvaneDLL_Control_Data control;
        QCOMPARE(command->Apply2Matrix(qobject_cast<NodeMatrix*>(copy.get()), {"y1", "y2"}, true, control), 0);
    }
    const arma::mat values = command->getResultMatrix();
    QCOMPARE(values.n_rows, arma::uword(3));

    VarSelectWidget_UVE_PLS2 pane(&holder, data.get());
    pane.show();
    int valueCurves = 0;
    for (QwtPlotItem* item : pane.resultPlot->itemList(QwtPlotItem::Rtti_PlotCurve))
        if (static_cast<QwtPlotCurve*>(item)->pen().color() == Qt::blue)
            ++valueCurves;
    QCOMPARE(valueCurves, 1);
    QVERIFY(pane.resultTable->rowCount() > 0);
    for (int r = 0; r < pane.resultTable->rowCount(); ++r) {
        const unsigned int v = pane.resultTable->item(r, 0)->data(Qt::DisplayRole).toUInt();
        QCOMPARE(pane.resultTable->item(r, 1)->data(Qt::DisplayRole).toDouble(), values(2, v - 1));
    }
    QCOMPARE(pane.getYNames(), (QStringList{"y1", "y2"}));
}

// Validating a model repeats its selection: the pane offers nothing to
// change and runs leave-one-out.
void TestVarSelUve::paneOfAValidationProjectIsLocked()
{
    Pattern_NodeProjectInfo info(QStringLiteral("Pattern Info"), Pattern_NodeProjectInfo::PatternValidationRegression);
    QCOMPARE(gPattern_NodeProjectInfo, &info);
    std::unique_ptr<NodeMatrix> data(fiveInformative());
    NodeBatchTreatment holder(QStringLiteral("step"));
    new NodeCommandVarSelPLSUVE(&holder);
    VarSelectWidget_UVE_PLS pane(&holder, data.get());
    for (QWidget* w : {static_cast<QWidget*>(pane.thresholdSpinBox), static_cast<QWidget*>(pane.includeLineEdit),
                       static_cast<QWidget*>(pane.excludeLineEdit), static_cast<QWidget*>(pane.includeSelectBtn),
                       static_cast<QWidget*>(pane.maxPCSpinBox), static_cast<QWidget*>(pane.cvTypeComboBox),
                       static_cast<QWidget*>(pane.segNumSpinBox), static_cast<QWidget*>(pane.centerComboBox),
                       static_cast<QWidget*>(pane.uvePanel()->noiseVarNumSpinBox)})
        QVERIFY(!w->isEnabled());
    QVERIFY(arma::all(pane.currentCVIndex() == arma::regspace<arma::Col<unsigned int>>(0, 39)));
}

void TestVarSelUve::registration()
{
    QStringList keys;
    for (const VarSelectDialogRegistry::Entry& e : VarSelectDialogRegistry::instance().entries())
        if (e.group == QLatin1String("UVE Methods"))
            keys << e.key;
    QCOMPARE(keys, (QStringList{"UVE_PLS", "UVE_PLSDA", "UVE_OPLS", "UVE_OPLSDA", "UVE_PCR"}));
    NodeProject root;
    ProjectTreeModel model(&root);
    for (const QString& key : keys) {
        std::unique_ptr<VarSelectBaseDialog> dlg(VarSelectDialogRegistry::instance().find(key)->create(&model, &root,
                                                                                                   nullptr));
        QVERIFY(dlg);
        QCOMPARE(dlg->batchNode->GetChildren().size(), 1);
    }
    for (int type : {NodeType::CommandVarSelPLSUVE, NodeType::CommandVarSelPLSDAUVE, NodeType::CommandVarSelPLS2UVE,
                     NodeType::CommandVarSelPLS2DAUVE})
        QVERIFY(VarSelectPaneRegistry::instance().has(type));
}

// With LUMETRIX_GRAB_DIR set: the dialog after a run on tecator (fat), for
// looking at it.
void TestVarSelUve::tecatorScreenshot()
{
    const QByteArray dir = qgetenv("LUMETRIX_GRAB_DIR");
    if (dir.isEmpty())
        QSKIP("LUMETRIX_GRAB_DIR not set");
    DialogOnData d(VarSelFixtures::tecator());
    d.dialog->yComboBox->setCurrentIndex(1);
    d.dialog->maxPCSpinBox->setValue(6);
    d.dialog->computeBtn->click();
    QVERIFY(d.dialog->resultShown);
    d.dialog->thresholdSpinBox->setValue(30);
    d.dialog->includeLineEdit->setText(QStringLiteral("60"));
    d.dialog->excludeLineEdit->setText(QStringLiteral("41"));
    QTest::qWait(200);
    d.dialog->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/uve_dialog_tecator.png"));
}

QTEST_MAIN(TestVarSelUve)
#include "test_varsel_uve.moc"
