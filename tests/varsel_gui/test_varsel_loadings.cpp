// The Fisher-ratio, weighted and unweighted loadings and stepwise-MLR
// dialogs: failures of the runs made on the GUI thread and how they are
// told, which runs go through the background runner, the threshold boxes,
// and the stepwise-MLR table without values or forced lists.
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include <functional>
#include <new>
#include <stdexcept>

#include "support/RunnerWatch.h"
#include "VarSelDialogTestSupport.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/settings/NodeDefultValue.h"
#include "varsel/dialogs/OtherPara_YNames.h"
#include "varsel/dialogs/VarSelLoadingMethods.h"
#include "varsel/dialogs/VarSelectDlg_FisherCoefficient.h"
#include "varsel/dialogs/VarSelectDlg_StepMLR.h"
#include "varsel/dialogs/VarSelectDlg_UnweightedW.h"
#include "varsel/dialogs/VarSelectDlg_WeightedW.h"
#include "varsel/VarSelectDialogRegistry.h"

using namespace KVB::Interfaces;
using namespace VarSelDialogTest;

namespace {

// A batch node whose run fails as the test asks: it throws or returns a
// code, as a run that meets a fault inside the libraries would.
class FailingBatch : public NodeBatchTreatment
{
public:
    explicit FailingBatch(std::function<int()> run) : NodeBatchTreatment(QStringLiteral("Batchtreatment")), m_run(run)
    {
    }
    int Apply2Matrix(NodeBase*& out, NodeMatrix*, bool, NodeMatrix*, NodeMatrix*, NodeMatrix*, NodeMatrix*,
                     const QStringList&, const KVB_OrvaneDLL_Control_Data&) override
    {
        out = nullptr;
        return m_run();
    }

private:
    std::function<int()> m_run;
};

// Moves the dialog's command into a failing batch that takes the place of
// the dialog's own.
void failRunsOf(VarSelectBaseDialog& dlg, std::function<int()> run)
{
    auto* batch = new FailingBatch(run);
    NodeBase* command = dlg.batchNode->GetChildren().value(0);
    QVERIFY(command);
    dlg.batchNode->takeChildNode(command);
    batch->PushBackChildNode(command);
    delete dlg.batchNode;
    dlg.batchNode = batch;
}

// With VARSEL_SHOT_DIR set, the dialog is saved there as <name>.png.
void saveShot(QWidget* dlg, const QString& name)
{
    const QString shots = qEnvironmentVariable("VARSEL_SHOT_DIR");
    if (shots.isEmpty())
        return;
    dlg->resize(1200, 800);
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg, kPatientMs));
    QTest::qWait(100);
    QVERIFY(dlg->grab().save(QDir(shots).filePath(name + QStringLiteral(".png"))));
}

} // namespace

class TestVarSelLoadings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerVarSelLoadingMethods(); }
    void yNamesRecord();
    void failedGuiThreadRunsAreTold_data();
    void failedGuiThreadRunsAreTold();
    void failedRunIsNotApplied();
    void runsAndReselects_data();
    void runsAndReselects();
    void thresholdBoxes_data();
    void thresholdBoxes();
    void stepwiseMlrTableWithoutValues();
};

void TestVarSelLoadings::yNamesRecord()
{
    const OtherPara_YNames fat = makeOtherPara_YNames({QStringLiteral("fat")});
    QVERIFY(!isOtherParaDiff_YNames(fat, makeOtherPara_YNames({QStringLiteral("fat")})));
    QVERIFY(isOtherParaDiff_YNames(fat, makeOtherPara_YNames({QStringLiteral("water")})));
    QVERIFY(isOtherParaDiff_YNames(fat, makeOtherPara_YNames({QString()})));
    QVERIFY(isOtherParaDiff_YNames(fat, makeOtherPara_YNames({})));
}

void TestVarSelLoadings::failedGuiThreadRunsAreTold_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QStringList>("texts");
    const QString unweighted = QStringLiteral("Calculate failed!\n\nexception in "
                                              "VarSelectDlg_UnweightedW::on_computeBtn_clicked():  index out of range");
    const QString fisher = QStringLiteral("Calculate failed!\n\nexception in "
                                          "VarSelectDlg_FisherCoefficient::on_computeBtn_clicked():  index out of range");
    const QString failed = QStringLiteral("Calculation Failed");
    const QString memory = QStringLiteral("Out of Memory!");
    QTest::newRow("unweighted, standard exception")
        << "UnweightedW" << 0 << QStringList{unweighted, failed};
    QTest::newRow("unweighted, allocation failure") << "UnweightedW" << 1 << QStringList{memory, failed};
    QTest::newRow("unweighted, out-of-memory code") << "UnweightedW" << 2 << QStringList{memory, failed};
    QTest::newRow("unweighted, something else thrown")
        << "UnweightedW" << 3 << QStringList{QStringLiteral("Calculate failed!"), failed};
    QTest::newRow("unweighted, failure code") << "UnweightedW" << 4 << QStringList{failed};
    QTest::newRow("fisher, standard exception") << "FisherCoefficient" << 0 << QStringList{fisher, failed};
}

// Every failure shows its own warning (if any) once, then "Calculation
// Failed"; nothing is drawn and OK stays off.
void TestVarSelLoadings::failedGuiThreadRunsAreTold()
{
    QFETCH(QString, key);
    QFETCH(int, failure);
    QFETCH(QStringList, texts);
    Project project(smallData(30, 40, true));
    const VarSelectDialogRegistry::Entry* entry = VarSelectDialogRegistry::instance().find(key);
    QVERIFY(entry);
    std::unique_ptr<VarSelectBaseDialog> dlg(entry->create(project.model.get(), &project.root, nullptr));
    dlg->setCurrentTreeIndex(project.model->index(0, 0, QModelIndex()));
    dlg->clickAddBtn();
    failRunsOf(*dlg, [failure]() -> int {
        switch (failure) {
        case 0: throw std::out_of_range("index out of range");
        case 1: throw std::bad_alloc();
        case 2: return -4;
        case 3: throw 42;
        default: return -1;
        }
    });
    BoxQueue boxes;
    RunnerWatch runners;
    dlg->computeBtn->click();
    QTRY_COMPARE(boxes.texts, texts);
    QCOMPARE(boxes.titles.first(), texts.size() > 1 ? QStringLiteral("Warning!") : QStringLiteral("Information"));
    QCOMPARE(runners.runs(), 0);
    QVERIFY(!dlg->resultShown);
    QCOMPARE(dlg->resultTable->rowCount(), 0);
    QVERIFY(!dlg->okBtn->isEnabled());
}

// After a run on the GUI thread failed, the result on screen is not one of
// the parameters shown: OK asks for a new run and applies nothing while it
// fails.
void TestVarSelLoadings::failedRunIsNotApplied()
{
    Project project(smallData(30, 40, true));
    auto dlg = project.dialogOnData<VarSelectDlg_FisherCoefficient>();
    BoxQueue boxes;
    dlg->thresholdSpinBox->setValue(0);
    dlg->computeBtn->click();
    QVERIFY(dlg->resultShown);
    QCOMPARE(dlg->resultTable->rowCount(), 40);
    failRunsOf(*dlg, [] { return -1; });
    dlg->computeBtn->click();
    QTRY_COMPARE(boxes.texts, QStringList{QStringLiteral("Calculation Failed")});
    QCOMPARE(dlg->resultTable->rowCount(), 40);
    QVERIFY(dlg->isOtherParaChanged());

    dlg->okBtn->click();
    QTRY_COMPARE(boxes.texts.size(), 3);
    QCOMPARE(boxes.texts.at(1),
             QStringLiteral("Parameters Setting Success. Do You Want to Apply them for New Running Now?"));
    QCOMPARE(boxes.texts.at(2), QStringLiteral("Calculation Failed"));
    QCOMPARE(project.root.GetChildren().size(), 1);
}

void TestVarSelLoadings::runsAndReselects_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("runnerWindows");
    QTest::newRow("Fisher ratio, on the GUI thread") << "FisherCoefficient" << 0;
    QTest::newRow("unweighted loadings, on the GUI thread") << "UnweightedW" << 0;
    QTest::newRow("weighted loadings, in the background") << "WeightedW" << 1;
}

// A run shows the values, one threshold line and the table; a new threshold
// selects again without a run; a new y makes OK ask for one.
void TestVarSelLoadings::runsAndReselects()
{
    QFETCH(QString, key);
    QFETCH(int, runnerWindows);
    Project project(smallData(30, 40, true));
    std::unique_ptr<VarSelectBaseDialog> dlg(
        VarSelectDialogRegistry::instance().find(key)->create(project.model.get(), &project.root, nullptr));
    dlg->setCurrentTreeIndex(project.model->index(0, 0, QModelIndex()));
    dlg->clickAddBtn();
    QVERIFY(dlg->maxPCSpinBox->isHidden());
    QVERIFY(dlg->centerComboBox->isHidden() && dlg->scaleComboBox->isHidden());
    QCOMPARE(dlg->tabWidget->count(), 1);
    QCOMPARE(dlg->maxVarNumSpinBox->value(), 40);

    auto* command = qobject_cast<NodeCommandVarSel*>(dlg->batchNode->GetChildren().value(0));
    QVERIFY(command);
    BoxQueue boxes;
    RunnerWatch runners;
    dlg->thresholdSpinBox->setValue(0);
    dlg->maxVarNumSpinBox->setValue(5);
    dlg->computeBtn->click();
    QTRY_VERIFY(dlg->resultShown);
    QCOMPARE(runners.runs(), runnerWindows);
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(dlg->resultTable->rowCount(), 5);
    QVERIFY(dlg->okBtn->isEnabled());
    const arma::rowvec values = command->getResultRow();
    QCOMPARE(values.n_elem, arma::uword(40));
    for (int r = 0; r < 5; ++r) {
        const int var = dlg->resultTable->item(r, 0)->data(Qt::DisplayRole).toInt();
        QCOMPARE(dlg->resultTable->item(r, 1)->data(Qt::DisplayRole).toDouble(), values(arma::uword(var - 1)));
    }

    // One threshold line, above zero.
    int lines = 0;
    for (QwtPlotItem* item : dlg->resultPlot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
        auto* curve = static_cast<QwtPlotCurve*>(item);
        if (curve->dataSize() == 2 && curve->sample(0).y() == curve->sample(1).y() && curve->sample(0).x() == 0)
            ++lines;
    }
    QCOMPARE(lines, 1);

    // A threshold near the tenth largest value: exactly the values at or
    // above it are listed, without a run.
    dlg->maxVarNumSpinBox->setValue(40);
    const arma::rowvec sorted = arma::sort(values, "descend");
    dlg->thresholdSpinBox->setValue(std::floor(sorted(9) * 100) / 100);
    const double t = dlg->thresholdSpinBox->value();
    QCOMPARE(runners.runs(), runnerWindows);
    QCOMPARE(dlg->resultTable->rowCount(), int(arma::accu(values >= t)));
    QVERIFY(!dlg->isOtherParaChanged());
    saveShot(dlg.get(), key);
}

void TestVarSelLoadings::thresholdBoxes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::newRow("Fisher ratio") << "FisherCoefficient" << 1.0 << 0.0 << 10000000.0;
    QTest::newRow("weighted loadings") << "WeightedW" << 0.1 << 0.0 << 10000000.0;
    QTest::newRow("unweighted loadings") << "UnweightedW" << 0.1 << 0.0 << 10000000.0;
    QTest::newRow("stepwise MLR") << "StepMLR" << 0.01 << 0.01 << 0.99;
}

void TestVarSelLoadings::thresholdBoxes()
{
    QFETCH(QString, key);
    QFETCH(double, step);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    NodeProject root;
    ProjectTreeModel model(&root);
    std::unique_ptr<VarSelectBaseDialog> dlg(VarSelectDialogRegistry::instance().find(key)->create(&model, &root, nullptr));
    QCOMPARE(dlg->thresholdSpinBox->singleStep(), step);
    QCOMPARE(dlg->thresholdSpinBox->minimum(), lowest);
    QCOMPARE(dlg->thresholdSpinBox->maximum(), highest);
}

// Its table lists the chosen variables without values; nothing can be
// forced; a new threshold keeps the rows of the run.
void TestVarSelLoadings::stepwiseMlrTableWithoutValues()
{
    // A stored level outside 0.01 .. 0.99 shows as the nearest bound.
    auto* record = NodeDefultValue::Instance()->getDefault<NodeCommandVarSelStepMLR>(QStringLiteral("CommandVarSel_StepMLR"));
    QVERIFY(record);
    const double kept = record->getThredShold();
    Project project(smallData(40, 30));
    for (const auto& level : {qMakePair(0.0, 0.01), qMakePair(1.5, 0.99)}) {
        QVERIFY(record->setParm0(level.first, 0, {}, {}));
        VarSelectDlg_StepMLR fresh(project.model.get(), &project.root);
        QCOMPARE(fresh.thresholdSpinBox->value(), level.second);
    }
    QVERIFY(record->setParm0(kept, 0, {}, {}));

    auto dlg = project.dialogOnData<VarSelectDlg_StepMLR>();
    QCOMPARE(dlg->resultTable->columnCount(), 2);
    QCOMPARE(dlg->resultTable->horizontalHeaderItem(1)->text(), QStringLiteral("State"));
    for (QWidget* w : {static_cast<QWidget*>(dlg->includeLineEdit), static_cast<QWidget*>(dlg->excludeLineEdit),
                       static_cast<QWidget*>(dlg->includeSelectBtn), static_cast<QWidget*>(dlg->excludeSelectBtn)})
        QVERIFY(!w->isEnabled());
    QVERIFY(dlg->computeBtn->isEnabled());

    BoxQueue boxes;
    RunnerWatch runners;
    dlg->thresholdSpinBox->setValue(0.05);
    dlg->computeBtn->click();
    QTRY_VERIFY(dlg->secondResult);
    QVERIFY(boxes.texts.isEmpty());
    QVERIFY(dlg->resultPlot->isHidden());
    auto* command = dlg->methodCommand();
    const int chosen = int(command->getSelectedIndex().n_elem);
    QVERIFY(chosen >= 1);
    QCOMPARE(dlg->resultTable->rowCount(), chosen);
    for (int r = 0; r < chosen; ++r)
        QCOMPARE(dlg->resultTable->item(r, 1)->text(), QStringLiteral("Selected"));
    QVERIFY(dlg->okBtn->isEnabled());
    const QList<int> rows = variableColumn(dlg->resultTable);

    // The first click on "State" sorts it descending with the arrow there.
    dlg->resultTable->horizontalHeader()->sectionClicked(1);
    QVERIFY(!dlg->resultTable->horizontalHeaderItem(1)->icon().isNull());
    QVERIFY(dlg->resultTable->horizontalHeaderItem(0)->icon().isNull());

    // A new level: same rows, sorted by variable again, no run.
    dlg->thresholdSpinBox->setValue(0.2);
    QCOMPARE(runners.runs(), 1);
    QCOMPARE(variableColumn(dlg->resultTable), rows);
    QVERIFY(!dlg->resultTable->horizontalHeaderItem(0)->icon().isNull());
    QVERIFY(dlg->resultTable->horizontalHeaderItem(1)->icon().isNull());
    QCOMPARE(command->getThredShold(), 0.2);
    saveShot(dlg.get(), QStringLiteral("StepMLR"));
}

QTEST_MAIN(TestVarSelLoadings)
#include "test_varsel_loadings.moc"
