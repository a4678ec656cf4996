// The selectivity-ratio and VIP dialogs: each of the ten runs its model kind
// with the frame's settings and shows one threshold line; the ranges the
// data give; re-selection and OK.
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "support/RunnerWatch.h"
#include "VarSelDialogTestSupport.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/varsel/NodeCommandVarSelSRPLS.h"
#include "varsel/VarSelectDialogRegistry.h"
#include "varsel/dialogs/VarSelSrVipMethods.h"
#include "varsel/dialogs/VarSelectDlg_SR_PLS.h"

using namespace KVB::Interfaces;
using namespace VarSelDialogTest;

namespace {

// Threshold lines: two points from x = 0 at one height.
QList<double> thresholdLines(const QwtPlot* plot)
{
    QList<double> out;
    // itemList() filters by the curve type, which is what makes the static_cast below valid.
    for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
        auto* curve = static_cast<QwtPlotCurve*>(item);
        // The size is tested first, so samples 0 and 1 are read only on curves that have both. A
        // curve with one point per variable, 40 in these tests, drops out here.
        if (curve->dataSize() == 2 && curve->sample(0).x() == 0 && curve->sample(0).y() == curve->sample(1).y())
            out << curve->sample(0).y();
    }
    return out;
}

// Returns null for a key that is not registered, so callers check the result first. The dialog
// works on raw pointers into the project; callers declare the project before it, so that the
// dialog is destroyed first.
std::unique_ptr<VarSelectBaseDialog> openOn(const QString& key, Project& project)
{
    const VarSelectDialogRegistry::Entry* entry = VarSelectDialogRegistry::instance().find(key);
    if (!entry)
        return nullptr;
    std::unique_ptr<VarSelectBaseDialog> dlg(entry->create(project.model.get(), &project.root, nullptr));
    // Selects the first top-level node. The add button acts on the current selection, so this has
    // to come before the click.
    dlg->setCurrentTreeIndex(project.model->index(0, 0, QModelIndex()));
    dlg->clickAddBtn();
    return dlg;
}

} // namespace

class TestVarSelSrVip : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ReportMsg::registerMetaTypes();
        // Qt Test calls initTestCase once before the first test; openOn can find only keys that
        // are registered by then.
        registerVarSelSrVipMethods();
    }
    // Qt Test fills the table from the _data slot, then calls the slot of the same name once per
    // row.
    void everyMemberRuns_data();
    void everyMemberRuns();
    void rangesFollowTheData_data();
    void rangesFollowTheData();
    void reselectsAndApplies();
};

void TestVarSelSrVip::everyMemberRuns_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("classes");
    QTest::newRow("SR_PLS") << "SR_PLS" << "SR(PLS) for Variable Selection" << false;
    QTest::newRow("SR_PLSDA") << "SR_PLSDA" << "SR(PLS-DA) for Variable Selection" << true;
    QTest::newRow("SR_OPLS") << "SR_OPLS" << "SR(O-PLS) Method for Variable Selection" << false;
    QTest::newRow("SR_OPLSDA") << "SR_OPLSDA" << "SR(O-PLS-DA) for Variable Selection" << true;
    QTest::newRow("SR_PCR") << "SR_PCR" << "SR(PCR) for Variable Selection" << false;
    QTest::newRow("VIP_PLS") << "VIP_PLS" << "VIP(PLS) for Variable Selection" << false;
    QTest::newRow("VIP_PLSDA") << "VIP_PLSDA" << "VIP(PLS-DA) for Variable Selection" << true;
    QTest::newRow("VIP_OPLS") << "VIP_OPLS" << "VIP(O-PLS) Method for Variable Selection" << false;
    // Titles are compared character by character, so the space after VIP here, and the word Method
    // in the two O-PLS rows, are part of what is expected.
    QTest::newRow("VIP_OPLSDA") << "VIP_OPLSDA" << "VIP (O-PLS-DA) for Variable Selection" << true;
    QTest::newRow("VIP_PCR") << "VIP_PCR" << "VIP(PCR) for Variable Selection" << false;
}

// The command gets NIPALS, the latent variables, centring and scaling shown;
// the table lists the selection with the last row of the result; one line.
void TestVarSelSrVip::everyMemberRuns()
{
    QFETCH(QString, key);
    QFETCH(QString, title);
    QFETCH(bool, classes);
    Project project(smallData(30, 40, classes));
    auto dlg = openOn(key, project);
    QVERIFY(dlg);
    QCOMPARE(dlg->windowTitle(), title);
    QCOMPARE(dlg->tabWidget->count(), 1);
    QCOMPARE(dlg->thresholdSpinBox->singleStep(), 0.1);
    QCOMPARE(dlg->thresholdSpinBox->minimum(), 0.0);

    dlg->maxPCSpinBox->setValue(2);
    dlg->selectCenterMethod(0);
    dlg->selectScaleMethod(1);
    // At threshold 0 no variable is cut, since neither measure goes below zero; hence the 40 rows
    // expected after the run.
    dlg->thresholdSpinBox->setValue(0);
    // Both watchers must exist before the click, or the run and its message boxes would go
    // unrecorded.
    BoxQueue boxes;
    RunnerWatch runners;
    dlg->computeBtn->click();
    QVERIFY2(dlg->resultShown, qPrintable(boxes.texts.join(QLatin1Char('|'))));
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('|'))));
    QCOMPARE(runners.runs(), 1);

    // value(0) gives null for an empty child list, so a missing command fails the next check
    // instead of crashing.
    auto* command = qobject_cast<NodeCommandVarSel*>(dlg->batchNode->GetChildren().value(0));
    QVERIFY(command);
    QCOMPARE(command->getAlgorithm(), 1);
    QCOMPARE(command->getMaxPC(), 2);
    QCOMPARE(command->getCenterMethod(), 0);
    QCOMPARE(command->getScaleMethod(), 1);
    QVERIFY(command->getXWeights().is_empty() && command->getYWeights().is_empty());
    const arma::rowvec values = command->getResultRow();
    QCOMPARE(values.n_elem, arma::uword(40));
    QCOMPARE(dlg->resultTable->rowCount(), 40);

    // A threshold near the tenth largest value, without a run: one line at
    // it, and the table lists exactly the values at or above it.
    const arma::rowvec sorted = arma::sort(values, "descend");
    // Index 9 is the tenth largest value. Rounding down to two decimals keeps it selected: 1.237
    // gives 1.23, while rounding to 1.24 would drop it.
    dlg->thresholdSpinBox->setValue(std::floor(sorted(9) * 100) / 100);
    // Read back because the spin box may round or limit what it was given; the line and the table
    // follow the value it holds.
    const double t = dlg->thresholdSpinBox->value();
    QCOMPARE(runners.runs(), 1);
    // The whole list is compared, so a line left over from threshold 0 would fail here.
    QCOMPARE(thresholdLines(dlg->resultPlot), QList<double>{t});
    QCOMPARE(dlg->resultTable->rowCount(), int(command->getSelectedIndex().n_elem));
    QCOMPARE(dlg->resultTable->rowCount(), int(arma::accu(values >= t)));
    for (int r = 0; r < dlg->resultTable->rowCount(); ++r) {
        // Column 0 holds 1-based variable numbers: variable 1 is values(0).
        const int var = dlg->resultTable->item(r, 0)->data(Qt::DisplayRole).toInt();
        QCOMPARE(dlg->resultTable->item(r, 1)->data(Qt::DisplayRole).toDouble(), values(arma::uword(var - 1)));
    }
}

void TestVarSelSrVip::rangesFollowTheData_data()
{
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("variables");
    QTest::addColumn<int>("mostLVs");
    QTest::newRow("6 x 40") << 6 << 40 << 5;
    // The smaller count less one would be 0 here and in the next row; the bound stays at 1.
    QTest::newRow("one sample") << 1 << 40 << 1;
    QTest::newRow("one variable") << 20 << 1 << 1;
}

// At most one latent variable less than the smaller count (a stored 10
// shows as the bound); every variable may be kept.
void TestVarSelSrVip::rangesFollowTheData()
{
    QFETCH(int, samples);
    QFETCH(int, variables);
    QFETCH(int, mostLVs);
    // The defaults record is shared by the whole process, so its MaxPC is saved here and put back
    // below.
    auto* record = NodeDefultValue::Instance()->getDefault<NodeCommandVarSelSRPLS>(QStringLiteral("CommandVarSel_SR_PLS"));
    QVERIFY(record);
    const double kept = record->parm(QStringLiteral("MaxPC"));
    QVERIFY(record->setParm(QStringLiteral("MaxPC"), 10));
    Project project(VarSelFixtures::makeMatrix(arma::randn(samples, variables), arma::randn(samples, 1),
                                               {QStringLiteral("y")}));
    auto dlg = project.dialogOnData<VarSelectDlg_SR_PLS>();
    // Restored once the dialog has read it and before the comparisons, because a failing QCOMPARE
    // leaves the function at once and would leave the 10 behind for later tests.
    QVERIFY(record->setParm(QStringLiteral("MaxPC"), kept));
    QCOMPARE(dlg->maxPCSpinBox->maximum(), mostLVs);
    QCOMPARE(dlg->maxPCSpinBox->value(), mostLVs);
    QCOMPARE(dlg->maxVarNumSpinBox->maximum(), variables);
    QCOMPARE(dlg->maxVarNumSpinBox->value(), variables);
}

// A new threshold or maximum count selects again without a run; OK right
// after applies the table's variables as a new top-level matrix.
void TestVarSelSrVip::reselectsAndApplies()
{
    Project project(smallData(30, 40));
    auto dlg = project.dialogOnData<VarSelectDlg_SR_PLS>();
    dlg->maxPCSpinBox->setValue(3);
    dlg->thresholdSpinBox->setValue(0);
    BoxQueue boxes;
    RunnerWatch runners;
    dlg->computeBtn->click();
    QTRY_VERIFY(dlg->resultShown);
    QCOMPARE(dlg->resultTable->rowCount(), 40);

    // All 40 variables pass threshold 0, so the maximum count alone decides the 7 rows.
    dlg->maxVarNumSpinBox->setValue(7);
    QCOMPARE(dlg->resultTable->rowCount(), 7);
    dlg->thresholdSpinBox->setValue(0.3);
    QCOMPARE(thresholdLines(dlg->resultPlot), QList<double>{0.3});
    QCOMPARE(runners.runs(), 1);
    // Threshold and maximum count do not count as changed run parameters, which lets OK apply the
    // result without asking or running again.
    QVERIFY(!dlg->isOtherParaChanged());
    const QList<int> listed = variableColumn(dlg->resultTable);
    QVERIFY(!listed.isEmpty());

    dlg->okBtn->click();
    // The source matrix and the new one.
    QTRY_COMPARE(project.root.GetChildren().size(), 2);
    QCOMPARE(runners.runs(), 1);
    QVERIFY(boxes.texts.isEmpty());
    auto* applied = qobject_cast<NodeMatrix*>(project.root.GetChildren().last());
    QVERIFY(applied);
    QVERIFY(applied->GetName() != project.matrix->GetName());
    QList<int> kept;
    // Columns are traced to the source by GUID. An unknown GUID gives -1 + 1 = 0, which is no
    // variable number, so the comparison fails.
    for (const QString& guid : applied->getColGUIDs())
        kept << project.matrix->getColGUIDs().indexOf(guid) + 1;
    // List comparison depends on order; the table is expected to list its variables in ascending
    // order.
    std::sort(kept.begin(), kept.end());
    QCOMPARE(kept, listed);
}

QTEST_MAIN(TestVarSelSrVip)
#include "test_varsel_srvip.moc"
