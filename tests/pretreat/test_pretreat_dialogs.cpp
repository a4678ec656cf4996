#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeView>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_map.h>

#include <QImage>
#include <QPainter>

#include <armadillo>

#include <cmath>

#include "support/ModalDriver.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/pretreat/PartitionRules.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/plot/NodeMatrixRowSetPlot.h"
#include "pretreat/DataChoice.h"
#include "pretreat/DeriSGDlg.h"
#include "pretreat/PreviewSpectra.h"
#include "pretreat/SNVDlg.h"
#include "pretreat/SamplePartition_KS_Dialog.h"
#include "pretreat/SamplePartition_Manual_Dialog.h"
#include "pretreat/SamplePartition_rand_Dialog.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

namespace {

// A project holding one matrix of the given values, and its tree model.
struct Fixture
{
    NodeProject project{QStringLiteral("P")};
    ProjectTreeModel model{&project, nullptr};
    NodeMatrix* matrix = nullptr;

    explicit Fixture(const arma::mat& values)
    {
        matrix = new NodeMatrix(QStringLiteral("D"), values, true, true, nullptr);
        project.PushBackChildNode(matrix);
    }
};

template <class Dialog>
void chooseFirst(Dialog& dialog)
{
    dialog.setTreeViewCurrentIndex(dialog.treeView()->model()->index(0, 0));
    dialog.addMatrix(true);
}

NodeBase* folderOf(NodeMatrix* m, int type)
{
    return m->GetSubNode(type, false);
}

} // namespace

class TestPretreatDialogs : public QObject
{
    Q_OBJECT
private slots:
    void snvAddsANewNormalisedMatrix();
    void failedPreviewIsNeverAppended();
    void addRuleForSets();
    void deriSgRanges();
    void previewShowsEverySpectrum();
    void newParametersRedrawOnlyTheProcessedPreview();
    void previewDrawsTheSameOnAnyNumberOfThreads();
    void partitionCounts_data();
    void partitionCounts();
    void kennardStoneAddsTwoRowSets();
    void manualPartition();
    void manualPartitionRefusals_data();
    void manualPartitionRefusals();
    void yUniformRule();
};

void TestPretreatDialogs::snvAddsANewNormalisedMatrix()
{
    arma::arma_rng::set_seed(3);
    Fixture f(arma::randu<arma::mat>(5, 100) * 10.0);
    // The spectra as imported, plotted as the import step plots them.
    auto* original = new NodeMatrixRowSetPlot(QStringLiteral("Original Spectra"), 0, 0, f.matrix, f.matrix->getRowGUIDs(),
                                              f.matrix->GetSubNode(NodeType::FolderPlots, true));
    original->SetTag(QStringLiteral("Original Spectra"));
    SNVDlg dialog(&f.model, &f.project);
    QVERIFY(!dialog.parameterWidget());
    QVERIFY(dialog.defaultButton()->isHidden());
    chooseFirst(dialog);
    QCOMPARE(dialog.chosenList()->count(), 1);
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(f.project.GetChildren().size(), 2);
    auto* added = qobject_cast<NodeMatrix*>(f.project.GetChildren().last());
    QVERIFY(added);
    QVERIFY(added != f.matrix);
    QVERIFY(added->GetName() != f.matrix->GetName());
    // Its copy of the plot shows pretreated spectra, and says so.
    NodeBase* plots = added->GetSubNode(NodeType::FolderPlots, false);
    QVERIFY(plots && plots->GetChildren().size() == 1);
    QCOMPARE(plots->GetChildren().first()->GetName(), QStringLiteral("Pretreated Spectra"));
    QCOMPARE(plots->GetChildren().first()->GetTag(), QStringLiteral("Pretreated Spectra"));
    QCOMPARE(original->GetName(), QStringLiteral("Original Spectra"));
    const arma::mat& v = *added->getMat();
    for (arma::uword r = 0; r < v.n_rows; ++r) {
        QVERIFY(std::abs(arma::mean(v.row(r))) < 1e-12);
        QVERIFY(std::abs(arma::stddev(v.row(r)) - 1.0) < 1e-12);
    }
}

// A matrix with a NaN fails every combining method: OK shows the failure,
// keeps the dialog open and adds nothing, even after an earlier success on
// other data.
void TestPretreatDialogs::failedPreviewIsNeverAppended()
{
    arma::mat good(4, 10, arma::fill::randu);
    Fixture f(good);
    arma::mat bad = good;
    bad(1, 2) = arma::datum::nan;
    auto* badMatrix = new NodeMatrix(QStringLiteral("Bad"), bad, true, true, nullptr);
    f.model.beginResetModel();
    f.project.PushBackChildNode(badMatrix);
    f.model.endResetModel();

    SNVDlg dialog(&f.model, &f.project);
    chooseFirst(dialog);
    dialog.previewCheck()->setChecked(true);
    QVERIFY(dialog.heldResult());
    // Swap the good matrix for the bad one (emptying the list turns the
    // preview off) and preview again.
    dialog.chosenList()->setCurrentRow(0);
    dialog.removeButton()->click();
    QVERIFY(!dialog.previewCheck()->isChecked());
    ModalDriver driver;
    QString title, text;
    driver.thenMessage(&title, &text);
    dialog.setTreeViewCurrentIndex(f.model.index(1, 0));
    dialog.addMatrix(true);
    dialog.previewCheck()->setChecked(true);
    QCOMPARE(text, QStringLiteral("Calculation Failed"));
    QVERIFY(!dialog.heldResult());
    driver.thenMessage(&title, &text);
    text.clear();
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(text, QStringLiteral("Calculation Failed"));
    QCOMPARE(f.project.GetChildren().size(), 2);
    QVERIFY(dialog.isVisible() || dialog.result() != int(QDialog::Accepted));
}

void TestPretreatDialogs::addRuleForSets()
{
    Fixture f(arma::mat(6, 4, arma::fill::randu));
    auto* other = new NodeMatrix(QStringLiteral("E"), arma::mat(6, 4, arma::fill::randu), true, true, nullptr);
    f.project.PushBackChildNode(other);
    NodeBase* rows = f.matrix->GetSubNode(NodeType::FolderRowSets, true);
    NodeBase* cols = f.matrix->GetSubNode(NodeType::FolderColSets, true);
    auto* rowSet = new NodeMatrixRowSet(QStringLiteral("r"), f.matrix, QVector<int>{0, 1, 2}, nullptr);
    rows->PushBackChildNode(rowSet);
    auto* colSet = new NodeMatrixSubSet(QStringLiteral("c"), f.matrix, QStringList(), f.matrix->getColGUIDs().mid(0, 2),
                                        nullptr);
    Q_UNUSED(cols);
    QVERIFY(DataChoice::mayAdd(&f.project, {}, f.matrix));
    QVERIFY(!DataChoice::mayAdd(&f.project, {f.matrix->GetGUID()}, other));
    QVERIFY(DataChoice::mayAdd(&f.project, {}, rowSet));
    QVERIFY(!DataChoice::mayAdd(&f.project, {rowSet->GetGUID()}, f.matrix));
    delete colSet;
}

void TestPretreatDialogs::deriSgRanges()
{
    Fixture f(arma::mat(3, 30, arma::fill::randu));
    DeriSGDlg dialog(&f.model, &f.project);
    chooseFirst(dialog);
    auto* p = dialog.panel();
    QCOMPARE(p->mSpinLeftWnd->minimum(), 1);
    QCOMPARE(p->mSpinLeftWnd->maximum(), 29);
    p->mSpinPolyOrder->setValue(2);
    dialog.chosenList()->setCurrentRow(0);
    dialog.removeButton()->click();
    chooseFirst(dialog);
    QCOMPARE(p->mSpinDerivOrder->maximum(), std::min(3, p->mSpinPolyOrder->value()));
}

// The preview draws all spectra at once on screen: every point of every
// spectrum shows in its curve's colour, the last spectrum on top.
void TestPretreatDialogs::previewShowsEverySpectrum()
{
    const int n = 40;
    arma::mat values(3, n);
    for (arma::uword c = 0; c < arma::uword(n); ++c) {
        values(0, c) = 0.01 * double(c);
        values(1, c) = 5.0 + std::sin(0.3 * double(c));
        values(2, c) = 10.0 - 0.2 * double(c);
    }
    Fixture f(values);
    DeriSGDlg dialog(&f.model, &f.project);
    dialog.resize(900, 700);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kPatientMs));
    chooseFirst(dialog);
    dialog.previewCheck()->setChecked(true);
    QwtPlot* plot = dialog.originalPlot();
    QTRY_VERIFY(plot->isVisible());
    const QwtPlotItemList curves = plot->itemList(QwtPlotItem::Rtti_PlotCurve);
    QCOMPARE(curves.size(), 3);
    QTest::qWait(100);
    const QImage screen = plot->canvas()->grab().toImage();
    const QwtScaleMap xMap = plot->canvasMap(QwtPlot::xBottom), yMap = plot->canvasMap(QwtPlot::yLeft);
    for (int r = 0; r < 3; ++r) {
        const QColor colour = static_cast<QwtPlotCurve*>(curves.at(r))->pen().color();
        for (int c = 0; c < n; ++c) {
            const QPoint at(int(std::lround(xMap.transform(c + 1.0))), int(std::lround(yMap.transform(values(r, c)))));
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                found = screen.pixelColor(at + QPoint(0, dy)) == colour;
            QVERIFY2(found, qPrintable(QStringLiteral("spectrum %1, point %2").arg(r).arg(c)));
        }
    }
}

void TestPretreatDialogs::newParametersRedrawOnlyTheProcessedPreview()
{
    Fixture f(arma::mat(4, 40, arma::fill::randu));
    DeriSGDlg dialog(&f.model, &f.project);
    chooseFirst(dialog);
    dialog.previewCheck()->setChecked(true);
    const QwtPlotItemList original = dialog.originalPlot()->itemList(QwtPlotItem::Rtti_PlotCurve);
    const QwtPlotItemList processed = dialog.processedPlot()->itemList(QwtPlotItem::Rtti_PlotCurve);
    QCOMPARE(original.size(), 4);
    QCOMPARE(processed.size(), 4);
    const arma::mat before = *dialog.heldResult()->getMat();
    dialog.panel()->mSpinPolyOrder->setValue(dialog.panel()->mSpinPolyOrder->value() + 1);
    // Same data: the original curves stay; the processed ones show the new
    // result.
    QCOMPARE(dialog.originalPlot()->itemList(QwtPlotItem::Rtti_PlotCurve), original);
    const QwtPlotItemList now = dialog.processedPlot()->itemList(QwtPlotItem::Rtti_PlotCurve);
    QCOMPARE(now.size(), 4);
    QVERIFY(!arma::approx_equal(*dialog.heldResult()->getMat(), before, "absdiff", 1e-12));
    const auto* first = static_cast<const QwtPlotCurve*>(now.first());
    QCOMPARE(first->sample(3).y(), (*dialog.heldResult()->getMat())(0, 3));
}

// The preview image is drawn in strips of columns on several threads; every
// strip boundary must join up exactly: the same pixels on one thread as on
// many, with broken lines, points far off the image and a reversed axis.
void TestPretreatDialogs::previewDrawsTheSameOnAnyNumberOfThreads()
{
    arma::arma_rng::set_seed(11);
    arma::mat values(37, 700, arma::fill::randn);
    for (int i = 0; i < 60; ++i)
        values(arma::uword(i * 7 % 37), arma::uword(i * 113 % 700)) = NAN;
    values(3, 10) = 1e300;
    values(5, 11) = -1e300;
    const QVector<QColor> colours{Qt::blue, Qt::red, Qt::darkGreen};
    const quint16 threadsBefore = gOpenMP_core_num;
    for (const bool reversed : {false, true}) {
        QwtScaleMap xMap, yMap;
        xMap.setPaintInterval(reversed ? 517 : 0, reversed ? 0 : 517);
        xMap.setScaleInterval(-20, 640);     // some points lie beyond either side
        yMap.setPaintInterval(300, 0);
        yMap.setScaleInterval(-2.5, 2.0);
        QImage images[2];
        const quint16 threads[2] = {1, 7};
        for (int t = 0; t < 2; ++t) {
            gOpenMP_core_num = threads[t];
            const PreviewSpectra spectra(values, colours);
            images[t] = QImage(517, 300, QImage::Format_ARGB32_Premultiplied);
            images[t].fill(Qt::white);
            QPainter painter(&images[t]);
            QVERIFY(PreviewSpectra::canPaint(&painter));
            spectra.paint(&painter, xMap, yMap, QRectF(0, 0, 517, 300));
        }
        gOpenMP_core_num = threadsBefore;
        QCOMPARE(images[1], images[0]);
        int last = 0;     // pixels in the last spectrum's colour: it lies on top
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 517; ++x)
                last += images[0].pixelColor(x, y) == colours.at(36 % 3);
        QVERIFY(last > 517);
    }
}

void TestPretreatDialogs::partitionCounts_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("cal");
    QTest::addColumn<int>("val");
    QTest::newRow("3") << 3 << 0 << 0;
    QTest::newRow("4") << 4 << 2 << 2;
    QTest::newRow("5") << 5 << 3 << 2;
    QTest::newRow("10") << 10 << 8 << 2;
    QTest::newRow("11") << 11 << 8 << 3;
    QTest::newRow("100") << 100 << 80 << 20;
}

void TestPretreatDialogs::partitionCounts()
{
    QFETCH(int, n);
    Fixture f(arma::mat(n, 3, arma::fill::randu));
    SamplePartition_rand_Dialog dialog(&f.model, &f.project);
    chooseFirst(dialog);
    QFETCH(int, cal);
    QFETCH(int, val);
    QCOMPARE(dialog.part1SpinBox()->value(), cal);
    QCOMPARE(dialog.part2SpinBox()->value(), val);
}

void TestPretreatDialogs::kennardStoneAddsTwoRowSets()
{
    arma::arma_rng::set_seed(5);
    Fixture f(arma::randu<arma::mat>(10, 4));
    SamplePartition_KS_Dialog dialog(&f.model, &f.project);
    chooseFirst(dialog);
    QCOMPARE(dialog.part1SpinBox()->value(), 8);
    QCOMPARE(dialog.part2SpinBox()->value(), 2);
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    NodeBase* folder = folderOf(f.matrix, NodeType::FolderRowSets);
    QVERIFY(folder);
    QCOMPARE(folder->GetChildren().size(), 2);
    QCOMPARE(folder->GetChildren().at(0)->GetName(), QStringLiteral("Calibration Set"));
    QCOMPARE(folder->GetChildren().at(1)->GetName(), QStringLiteral("Validation Set"));
    QCOMPARE(static_cast<NodeMatrixSubSet*>(folder->GetChildren().at(0))->getMatRowNum(), 8);
    QCOMPARE(static_cast<NodeMatrixSubSet*>(folder->GetChildren().at(1))->getMatRowNum(), 2);
}

void TestPretreatDialogs::manualPartition()
{
    Fixture f(arma::mat(10, 3, arma::fill::randu));
    SamplePartition_Manual_Dialog dialog(&f.model, &f.project);
    chooseFirst(dialog);
    dialog.numbersEdit()->setText(QStringLiteral("1-3,7"));
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QStringList rows = f.matrix->getRowGUIDs();
    QCOMPARE(dialog.calibrationGUIDs(), (QStringList{rows[0], rows[1], rows[2], rows[6]}));
    QCOMPARE(dialog.validationGUIDs(), (QStringList{rows[3], rows[4], rows[5], rows[7], rows[8], rows[9]}));
}

void TestPretreatDialogs::manualPartitionRefusals_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("warning");
    QTest::newRow("zero") << "0" << "Row No. is too Large!";
    QTest::newRow("beyond") << "11" << "Row No. is too Large!";
    QTest::newRow("repeated") << "2,2" << "Some Row No. is repeated!";
    QTest::newRow("two dashes") << "1-2-3" << "Calibration Set No. contains illegal character!";
    QTest::newRow("empty") << "," << "Calibration Set No. is Empty!";
}

void TestPretreatDialogs::manualPartitionRefusals()
{
    QFETCH(QString, typed);
    QFETCH(QString, warning);
    Fixture f(arma::mat(10, 3, arma::fill::randu));
    SamplePartition_Manual_Dialog dialog(&f.model, &f.project);
    chooseFirst(dialog);
    dialog.numbersEdit()->setText(typed);
    ModalDriver driver;
    QString title, text;
    driver.thenMessage(&title, &text);
    QVERIFY(!dialog.parseCalibrationNumbers());
    QCOMPARE(text, warning);
}

void TestPretreatDialogs::yUniformRule()
{
    // y ranks: row 4 lowest, row 0 highest; 2 of 6 to validation at ranks
    // floor(1 + 0.5 * 4 / 2) = 2 and floor(1 + 1.5 * 4 / 2) = 4.
    const arma::vec y{9, 3, 5, 1, 0, 4};
    arma::Col<unsigned int> order;
    QCOMPARE(KVB::Partition::yUniformOrder(order, y, 2), 0);
    // Ranked rows: 4 (0), 3 (1), 1 (3), 5 (4), 2 (5), 0 (9).
    const arma::Col<unsigned int> expected{4, 3, 5, 0, 1, 2};
    QVERIFY(arma::all(order == expected));
    QCOMPARE(KVB::Partition::yUniformOrder(order, y, 5), -1);
    arma::vec withNan = y;
    withNan(2) = arma::datum::nan;
    QCOMPARE(KVB::Partition::yUniformOrder(order, withNan, 2), -1);
}

QTEST_MAIN(TestPretreatDialogs)
#include "test_pretreat_dialogs.moc"
