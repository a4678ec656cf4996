// The launchers the main window takes from the method registry: each of its
// launcher slots opens its own method's dialog, and the tree's launch lists
// keep their entries and order.
#include <QAction>
#include <QDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <typeinfo>

#include "support/ModalDriver.h"
#include "support/TestFixtures.h"
#include "app/MainWindowNew.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "projectmodel/ProjectTreeModel.h"
#include "pretreat/Aliment_COWDialg.h"
#include "pretreat/BaseLineRemove_Offset.h"
#include "pretreat/BaseLineRemove_airPLSDialog.h"
#include "pretreat/CenterScaleDialog.h"
#include "pretreat/DeTrendingDialog.h"
#include "pretreat/DeriDiffDlg.h"
#include "pretreat/DeriSGDlg.h"
#include "pretreat/GapDlg.h"
#include "pretreat/GapSegDlg.h"
#include "pretreat/GaussiaFilterDlg.h"
#include "pretreat/InterpolateDialog.h"
#include "pretreat/MSCDialog.h"
#include "pretreat/MedianFilterDlg.h"
#include "pretreat/MoveAverageDlg.h"
#include "pretreat/NoiseDialog.h"
#include "pretreat/NormalizeDlg.h"
#include "pretreat/OSCDialog.h"
#include "pretreat/PretreatDialog_Calculate.h"
#include "pretreat/QuantileNormDialog.h"
#include "pretreat/ReduceAverageDialog.h"
#include "pretreat/SGDlg.h"
#include "pretreat/SNVDlg.h"
#include "pretreat/SamplePartition_KS_Dialog.h"
#include "pretreat/SamplePartition_Manual_Dialog.h"
#include "pretreat/SamplePartition_PCAScores_Dialog.h"
#include "pretreat/SamplePartition_SPXY_Dialog.h"
#include "pretreat/SamplePartition_YUniform_Dialog.h"
#include "pretreat/SamplePartition_rand_Dialog.h"
#include "pretreat/SmoothPLSDlg.h"
#include "pretreat/TransposeDlg.h"

using namespace KVB::Interfaces;

namespace {

// The main window's launcher slots and the dialog class each opens.
struct Launcher
{
    // Bare slot name without parentheses, as QMetaObject::invokeMethod() expects. It is looked up
    // at run time, so a renamed slot still compiles and shows up as a failed row. It also serves
    // as the row's tag in the test output.
    const char* slot;
    // Held by reference because std::type_info cannot be copied. The objects typeid refers to live
    // until the program ends, so the reference stays valid.
    const std::type_info& dialog;
};

// Each entry becomes one test row, so a new launcher needs only a line here and the header of its
// dialog, since typeid needs the complete class. Slot and class names do not always match:
// pop_PLSDialog expects SmoothPLSDlg, and pop_SamplePartition_Random_Dialog expects
// SamplePartition_rand_Dialog.
const Launcher kLaunchers[] = {
    {"pop_Aliment_COWDialg", typeid(Aliment_COWDialg)},
    {"pop_BaseLineRemove_airPLSDialog", typeid(BaseLineRemove_airPLSDialog)},
    {"pop_CalculateDialog", typeid(PretreatDialog_Calculate)},
    {"pop_CenterScaleDialog", typeid(CenterScaleDialog)},
    {"pop_DeTrendingDialog", typeid(DeTrendingDialog)},
    {"pop_Derivative_DiffDialog", typeid(DeriDiffDlg)},
    {"pop_Derivative_GapDialog", typeid(GapDlg)},
    {"pop_Derivative_GapSegDialog", typeid(GapSegDlg)},
    {"pop_Derivative_SGDialog", typeid(DeriSGDlg)},
    {"pop_GaussiaFilterDialog", typeid(GaussiaFilterDlg)},
    {"pop_InterpolateDialog", typeid(InterpolateDialog)},
    {"pop_MSCDialog", typeid(MSCDialog)},
    {"pop_MedianFilterDialog", typeid(MedianFilterDlg)},
    {"pop_MoveAverageDialog", typeid(MoveAverageDlg)},
    {"pop_NoiseDialog", typeid(NoiseDialog)},
    {"pop_Normalize_PeakNormDialog", typeid(NormalizeDlg)},
    {"pop_OSCDialog", typeid(OSCDialog)},
    {"pop_PLSDialog", typeid(SmoothPLSDlg)},
    {"pop_QuantileNormDialog", typeid(QuantileNormDialog)},
    {"pop_ReduceAverageDialog", typeid(ReduceAverageDialog)},
    {"pop_SGDialog", typeid(SGDlg)},
    {"pop_SNVDialog", typeid(SNVDlg)},
    {"pop_TransposeDialog", typeid(TransposeDlg)},
    {"pop_BaseLineRemove_OffsetDialog", typeid(BaseLineRemove_Offset)},
    {"pop_SamplePartition_KS_Dialog", typeid(SamplePartition_KS_Dialog)},
    {"pop_SamplePartition_SPXY_Dialog", typeid(SamplePartition_SPXY_Dialog)},
    {"pop_SamplePartition_PCAScores_Dialog", typeid(SamplePartition_PCAScores_Dialog)},
    {"pop_SamplePartition_Random_Dialog", typeid(SamplePartition_rand_Dialog)},
    {"pop_SamplePartition_Y_Dialog", typeid(SamplePartition_YUniform_Dialog)},
    {"pop_SamplePartition_Manual_Dialog", typeid(SamplePartition_Manual_Dialog)},
};

// Keeps the order of the actions, so comparing the result with a literal list checks the entries,
// their number and their sequence in one step. The pointers are dereferenced unchecked and must
// not be null.
QStringList texts(const QList<QAction*>& actions)
{
    QStringList out;
    for (const QAction* a : actions)
        out << a->text();
    return out;
}

} // namespace

// All tests share one main window, built once before the first test and destroyed after the last,
// so whatever a launcher changes in it is seen by the rows that follow.
class TestMethodLaunchers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Destroys the window while m_settings still exists, so the settings directory is removed only
    // after the window is gone.
    void cleanupTestCase() { m_window.reset(); }
    void slotsOpenTheirDialogs_data();
    void slotsOpenTheirDialogs();
    void listsKeepTheirOrder();

private:
    // Declared before m_window so that, by reverse destruction order, it also outlives the window
    // if the window is still there when the test object dies.
    QTemporaryDir m_settings;
    std::unique_ptr<MainWindowNew> m_window;
};

void TestMethodLaunchers::initTestCase()
{
    // Must come before the window is built: setPath() does not affect QSettings objects that
    // already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    m_window = std::make_unique<MainWindowNew>();
    NodeMatrix* gasoline = TestFixtures::loadGasoline();
    // A failure here returns from initTestCase(), and Qt Test then runs none of the test
    // functions, so no launcher is tried without its data.
    QVERIFY(gasoline);
    // The matrix is added straight to the project, behind the model's back. The reset pair has to
    // enclose the change so that attached views drop their old indexes and read the tree again.
    m_window->treeModel()->beginResetModel();
    m_window->project()->PushBackChildNode(gasoline);
    m_window->treeModel()->endResetModel();
}

void TestMethodLaunchers::slotsOpenTheirDialogs_data()
{
    // The column carries only an index into kLaunchers: row 0 is pop_Aliment_COWDialg and row 29
    // is pop_SamplePartition_Manual_Dialog.
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kLaunchers)); ++i)
        QTest::newRow(kLaunchers[i].slot) << i;
}

void TestMethodLaunchers::slotsOpenTheirDialogs()
{
    QFETCH(int, row);
    const Launcher& launcher = kLaunchers[row];
    ModalDriver driver;
    int opened = 0;
    bool right = false;
    // The callback is registered before the slot is invoked, because a direct call does not return
    // while a dialog runs its own event loop inside it. The dialog must therefore be inspected and
    // dismissed from within the callback.
    driver.then([&](QWidget* w) {
        ++opened;
        // typeid on the dereferenced pointer gives the dynamic type, and the comparison is exact:
        // even a subclass of the expected dialog would fail.
        right = typeid(*w) == launcher.dialog;
        // Rejecting ends the dialog without accepting it, which lets a blocked slot call return.
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
    });
    // The result only says whether a slot of that name was found and called; which dialog appeared
    // is judged by the checks below.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), launcher.slot, Qt::DirectConnection));
    // Keeps processing events until the driver reports done or the time limit passes, so a dialog
    // that appears after the slot has returned is handled too.
    QTRY_VERIFY(driver.done());
    // Catches both no dialog and more than one. The flag below starts out false, so it can only
    // pass if the callback ran.
    QCOMPARE(opened, 1);
    QVERIFY(right);
}

void TestMethodLaunchers::listsKeepTheirOrder()
{
    // The texts must match to the character, including the final dots that some entries have and
    // others lack.
    QCOMPARE(texts(m_window->samplePartitionActions()),
             (QStringList{"Kennard-Stone", "SPXY Partition", "PCA-Score Kennard-Stone", "Random Partition",
                          "Y Uniform Sample Partition", "Manual"}));
    // This list has 28 entries, while kLaunchers has 24 rows outside sample partition, so the two
    // tests do not mirror each other and a new method may need a change in both.
    QCOMPARE(texts(m_window->pretreatActions()),
             (QStringList{"Reduce Average",
                          "Interpolation",
                          "Data Transpose",
                          "Add Noise",
                          "Sample Normalization",
                          "Variable Scaling.",
                          "SNV Transformation",
                          "Quantile",
                          "Moving Average for Smoothing.",
                          "Gaussian Filter for Smoothing.",
                          "Median Filter Method for Smoothing.",
                          "Savitzky Golay Method for Smoothing",
                          "Penalized Least Squares",
                          "Gap Method for Derivative",
                          "Gap-Seg Method for Derivative",
                          "Savitzky-Golay Method for Derivative",
                          "Direct Difference Method for Derivative",
                          "airPLS Method for Baseline Correction",
                          "Linear Offset Method for Baseline Correction",
                          "COW (Correlation Optimized Warping) Method for Alignment",
                          "Manual Operation for Alignment",
                          "COW with Manual Operation",
                          "Manual Operation for Baseline Correction",
                          "airPLS with Manual Operation for Baseline Correction",
                          "MSC",
                          "OSC",
                          "De-trending.",
                          "Calculation (Sample/Variable)"}));
    // kLaunchers has no rows set aside for this list; only its texts and their order are checked.
    QCOMPARE(texts(m_window->modelingActions()),
             (QStringList{"PCA", "PCA-MD", "PCR", "PLS", "PLS-DA", "PLS2-DA", "O-PLS", "O-PLS-DA", "PLS2", "MLR",
                          "KNN", "SVC", "SVR", "K-means", "HCA"}));
}

// Supplies a main() with a QApplication, which the widgets need. The moc include has to follow
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMethodLaunchers)
#include "test_method_launchers.moc"
