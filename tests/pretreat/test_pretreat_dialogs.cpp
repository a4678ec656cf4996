/*
 * Drives the pretreatment dialogs without a user: a small project is built in memory, a matrix is
 * picked from its tree, buttons and boxes are worked in code, and the project, the held result or
 * the plot is then checked. The preview drawing is also tested without a dialog, pixel by pixel
 * against a slow reference drawing and between thread counts. Message boxes are modal, so an
 * answer must be queued before the click or call that opens one. The dialog tests build their own
 * project; the random seed and the thread count are global, which is why seeds are set where
 * needed and the thread count is put back.
 */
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
#include <limits>
#include <vector>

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
    // The model is built on the address of the project, so the project must stand first: members
    // are built in this order and destroyed in the reverse one, which lets the model go before the
    // project does.
    NodeProject project{QStringLiteral("P")};
    ProjectTreeModel model{&project, nullptr};
    NodeMatrix* matrix = nullptr;

    // The model exists before the matrix is pushed, and no reset is announced here. Tests that
    // push a second matrix and then choose it wrap the push in beginResetModel() and
    // endResetModel(). The fixture does not delete the matrix itself.
    explicit Fixture(const arma::mat& values)
    {
        matrix = new NodeMatrix(QStringLiteral("D"), values, true, true, nullptr);
        project.PushBackChildNode(matrix);
    }
};

// A template, so it takes any dialog offering these three members. Row 0 at the top level is the
// matrix the Fixture pushed; a matrix added later is row 1. The current index must be set first,
// as addMatrix() is told no node.
template <class Dialog>
void chooseFirst(Dialog& dialog)
{
    dialog.setTreeViewCurrentIndex(dialog.treeView()->model()->index(0, 0));
    dialog.addMatrix(true);
}

// Asks with false, as the other checks after a run do, while the setup code that needs a folder to
// fill passes true. The result can be null, so callers verify it before use.
NodeBase* folderOf(NodeMatrix* m, int type)
{
    return m->GetSubNode(type, false);
}

// The preview's lines drawn the plain way, one spectrum after another and
// one segment after another: each piece of a line that falls on a column of
// pixels fills that column from its least to its greatest position (rounded
// to rows), a point that is not finite breaks the line, and a point
// followed by a break is drawn alone.
QImage plainDrawing(const arma::mat& values, const QVector<QColor>& colours, const QwtScaleMap& xMap,
                    const QwtScaleMap& yMap, int width, int height)
{
    // The same format and white ground as the images it is compared with, so equal pictures have
    // equal pixel values.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // For a 517 by 300 image the limit is 4 * 817 + 16 = 3284. It keeps a value such as 1e300
    // within what an int can hold. The clamped end, not the true one, then sets the slope of a
    // segment, so changing this formula can change pixels inside the image.
    const double limit = 4.0 * (width + height) + 16.0;
    auto clampPixel = [limit](double v) { return std::max(-limit, std::min(limit, v)); };
    auto fill = [&](int column, double y0, double y1, const QColor& colour) {
        if (column < 0 || column >= width)
            return;
        // Adding the limit before the cast makes the number positive, so cutting the fraction
        // rounds down on both sides of zero. With y = -2.3 and limit 3284, int(3282.2) - 3284
        // gives -2, where a direct int(-1.8) would give -1.
        const int top = std::max(int(std::min(y0, y1) + 0.5 + limit) - int(limit), 0);
        // A piece wholly above or below the image ends up with top greater than bottom, and the
        // loop then paints nothing. Both ends are inclusive, so y0 == y1 still paints one pixel.
        const int bottom = std::min(int(std::max(y0, y1) + 0.5 + limit) - int(limit), height - 1);
        for (int row = top; row <= bottom; ++row)
            image.setPixelColor(column, row, colour);
    };
    const int n = int(values.n_cols);
    std::vector<double> px(static_cast<std::size_t>(n));
    // Points are numbered from 1 on the x axis, so column k of the matrix sits at k + 1. The
    // positions are the same for all spectra and are worked out once.
    for (int k = 0; k < n; ++k)
        px[std::size_t(k)] = clampPixel(xMap.transform(double(k + 1)));
    for (arma::uword s = 0; s < values.n_rows; ++s) {
        const QColor colour = colours.at(int(s) % colours.size());
        std::vector<double> py(static_cast<std::size_t>(n));
        // NaN marks a break from here on. Infinite values become breaks too, since isfinite()
        // rejects both kinds.
        for (int k = 0; k < n; ++k)
            py[std::size_t(k)] = std::isfinite(values(s, arma::uword(k)))
                                     ? clampPixel(yMap.transform(values(s, arma::uword(k))))
                                     : std::numeric_limits<double>::quiet_NaN();
        for (int k = 0; k < n; ++k) {
            const double x0 = px[std::size_t(k)], y0 = py[std::size_t(k)];
            if (std::isnan(y0))
                continue;
            // The last point of a line also comes here, though the segment before it has usually
            // painted that place already; the repeat does no harm because the colour is the same.
            if (k + 1 >= n || std::isnan(py[std::size_t(k + 1)])) {
                fill(int(std::floor(x0)), y0, y0, colour);
                continue;
            }
            const double x1 = px[std::size_t(k + 1)], y1 = py[std::size_t(k + 1)];
            // Ordering the two ends lets the same code serve a reversed x axis, where x1 lies left
            // of x0.
            const int c0 = int(std::floor(std::min(x0, x1))), c1 = int(std::floor(std::max(x0, x1)));
            // Also catches x0 == x1, so the division for the slope below never has a zero divisor.
            if (c0 == c1) {
                fill(c0, y0, y1, colour);
                continue;
            }
            const double slope = (y1 - y0) / (x1 - x0);
            // Only columns inside the image are walked, so a segment reaching far to the side
            // costs no more than the width of the image.
            for (int c = std::max(c0, 0); c <= std::min(c1, width - 1); ++c) {
                // a and b bound the part of the segment inside column c. From (2.25, 10) to (4.5,
                // 19) the slope is 4: column 2 covers 2.25 to 3 and fills rows 10 to 13, column 3
                // fills 13 to 17, and column 4, cut off at 4.5, fills 17 to 19. Neighbouring
                // columns share a row, so the line has no gaps.
                const double a = std::max(double(c), std::min(x0, x1));
                const double b = std::min(double(c + 1), std::max(x0, x1));
                fill(c, y0 + slope * (a - x0), y0 + slope * (b - x0), colour);
            }
        }
    }
    return image;
}

} // namespace

// QtTest runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot of the same name without that ending, which then runs once for each
// row.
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
    void processedPreviewReadsTheHeldResult();
    void previewDrawsTheSameOnAnyNumberOfThreads();
    void previewDrawsWhatThePlainLinesFill_data();
    void previewDrawsWhatThePlainLinesFill();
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
    // A fixed seed gives the same spectra on each run, so a failure can be repeated.
    arma::arma_rng::set_seed(3);
    Fixture f(arma::randu<arma::mat>(5, 100) * 10.0);
    // The spectra as imported, plotted as the import step plots them.
    auto* original = new NodeMatrixRowSetPlot(QStringLiteral("Original Spectra"), 0, 0, f.matrix, f.matrix->getRowGUIDs(),
                                              f.matrix->GetSubNode(NodeType::FolderPlots, true));
    original->SetTag(QStringLiteral("Original Spectra"));
    SNVDlg dialog(&f.model, &f.project);
    // This dialog has no parameters, hence no parameter widget and no visible button for restoring
    // defaults.
    QVERIFY(!dialog.parameterWidget());
    QVERIFY(dialog.defaultButton()->isHidden());
    chooseFirst(dialog);
    QCOMPARE(dialog.chosenList()->count(), 1);
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The result joins the project as a second matrix after the source, which is how last() finds
    // it below; the source is not replaced.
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
    // The renaming must touch the copied plot alone, so the source's plot is checked as well.
    QCOMPARE(original->GetName(), QStringLiteral("Original Spectra"));
    const arma::mat& v = *added->getMat();
    for (arma::uword r = 0; r < v.n_rows; ++r) {
        QVERIFY(std::abs(arma::mean(v.row(r))) < 1e-12);
        // stddev() divides by n - 1 by default, so the dialog has to use the same divisor.
        // Dividing by n would leave sqrt(100 / 99), about 1.005, for these 100 points, far outside
        // the tolerance.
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
    // One cell differs between the two matrices, so the NaN alone accounts for the failure.
    arma::mat bad = good;
    bad(1, 2) = arma::datum::nan;
    auto* badMatrix = new NodeMatrix(QStringLiteral("Bad"), bad, true, true, nullptr);
    // The model already exists, so the push is framed by a reset to make anything attached to it
    // read the rows again.
    f.model.beginResetModel();
    f.project.PushBackChildNode(badMatrix);
    f.model.endResetModel();

    SNVDlg dialog(&f.model, &f.project);
    chooseFirst(dialog);
    dialog.previewCheck()->setChecked(true);
    // Makes sure there is an earlier result which the failed run could wrongly keep.
    QVERIFY(dialog.heldResult());
    // Swap the good matrix for the bad one (emptying the list turns the
    // preview off) and preview again.
    dialog.chosenList()->setCurrentRow(0);
    dialog.removeButton()->click();
    QVERIFY(!dialog.previewCheck()->isChecked());
    // The driver is armed before the preview is switched on, because the message box blocks that
    // call until it is answered. The title and text are written through the pointers, so both
    // strings must live until then.
    ModalDriver driver;
    QString title, text;
    driver.thenMessage(&title, &text);
    dialog.setTreeViewCurrentIndex(f.model.index(1, 0));
    dialog.addMatrix(true);
    dialog.previewCheck()->setChecked(true);
    QCOMPARE(text, QStringLiteral("Calculation Failed"));
    QVERIFY(!dialog.heldResult());
    // Each expected box needs its own entry. The text is emptied so that the next comparison
    // cannot pass on what the first box left there.
    driver.thenMessage(&title, &text);
    text.clear();
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(text, QStringLiteral("Calculation Failed"));
    // Two are the good and the bad matrix; an appended result would make three.
    QCOMPARE(f.project.GetChildren().size(), 2);
    QVERIFY(dialog.isVisible() || dialog.result() != int(QDialog::Accepted));
}

void TestPretreatDialogs::addRuleForSets()
{
    Fixture f(arma::mat(6, 4, arma::fill::randu));
    auto* other = new NodeMatrix(QStringLiteral("E"), arma::mat(6, 4, arma::fill::randu), true, true, nullptr);
    f.project.PushBackChildNode(other);
    // The row set is put into a folder of its matrix because mayAdd() gets the chosen nodes as
    // GUIDs, together with the project they belong to.
    NodeBase* rows = f.matrix->GetSubNode(NodeType::FolderRowSets, true);
    NodeBase* cols = f.matrix->GetSubNode(NodeType::FolderColSets, true);
    auto* rowSet = new NodeMatrixRowSet(QStringLiteral("r"), f.matrix, QVector<int>{0, 1, 2}, nullptr);
    rows->PushBackChildNode(rowSet);
    auto* colSet = new NodeMatrixSubSet(QStringLiteral("c"), f.matrix, QStringList(), f.matrix->getColGUIDs().mid(0, 2),
                                        nullptr);
    Q_UNUSED(cols);
    // The second argument holds what is already chosen. An empty choice accepts a matrix or a row
    // set; a chosen matrix rules out another one although both are 6 by 4, and a chosen row set
    // rules out its own whole matrix.
    QVERIFY(DataChoice::mayAdd(&f.project, {}, f.matrix));
    QVERIFY(!DataChoice::mayAdd(&f.project, {f.matrix->GetGUID()}, other));
    QVERIFY(DataChoice::mayAdd(&f.project, {}, rowSet));
    QVERIFY(!DataChoice::mayAdd(&f.project, {rowSet->GetGUID()}, f.matrix));
    // Made with a null parent and put into no folder, so it is deleted here.
    delete colSet;
}

void TestPretreatDialogs::deriSgRanges()
{
    Fixture f(arma::mat(3, 30, arma::fill::randu));
    DeriSGDlg dialog(&f.model, &f.project);
    chooseFirst(dialog);
    auto* p = dialog.panel();
    QCOMPARE(p->mSpinLeftWnd->minimum(), 1);
    // With 30 points in a spectrum, the left window may reach 29 at most.
    QCOMPARE(p->mSpinLeftWnd->maximum(), 29);
    p->mSpinPolyOrder->setValue(2);
    // Emptying the list and choosing again makes the dialog set its ranges a second time, now with
    // a polynomial order that the test has changed.
    dialog.chosenList()->setCurrentRow(0);
    dialog.removeButton()->click();
    chooseFirst(dialog);
    // The derivative order is capped by both 3 and the polynomial order: order 2 gives 2, order 5
    // would give 3. The value is read back from the box, so the check does not assume that 2
    // survived the second choice.
    QCOMPARE(p->mSpinDerivOrder->maximum(), std::min(3, p->mSpinPolyOrder->value()));
}

// The preview draws all spectra at once on screen: every point of every
// spectrum shows in its curve's colour, the last spectrum on top.
void TestPretreatDialogs::previewShowsEverySpectrum()
{
    const int n = 40;
    arma::mat values(3, n);
    for (arma::uword c = 0; c < arma::uword(n); ++c) {
        // Spectrum 0 stays between 0 and 0.39. Spectrum 2 falls from 10 to 2.2 and crosses
        // spectrum 1, which swings between 4 and 6, around columns 22 and 23, so overlapping lines
        // are covered too.
        values(0, c) = 0.01 * double(c);
        values(1, c) = 5.0 + std::sin(0.3 * double(c));
        values(2, c) = 10.0 - 0.2 * double(c);
    }
    Fixture f(values);
    DeriSGDlg dialog(&f.model, &f.project);
    // Pixels are read later, so the dialog needs a real size and must be on screen before anything
    // is drawn.
    dialog.resize(900, 700);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kPatientMs));
    chooseFirst(dialog);
    dialog.previewCheck()->setChecked(true);
    QwtPlot* plot = dialog.originalPlot();
    QTRY_VERIFY(plot->isVisible());
    const QwtPlotItemList curves = plot->itemList(QwtPlotItem::Rtti_PlotCurve);
    QCOMPARE(curves.size(), 3);
    // Lets the event loop run so that pending layout and painting are finished before the canvas
    // is grabbed and its scale maps are read.
    QTest::qWait(100);
    const QImage screen = plot->canvas()->grab().toImage();
    const QwtScaleMap xMap = plot->canvasMap(QwtPlot::xBottom), yMap = plot->canvasMap(QwtPlot::yLeft);
    for (int r = 0; r < 3; ++r) {
        // Relies on the curves being listed in row order: curve r belongs to row r of the matrix.
        const QColor colour = static_cast<QwtPlotCurve*>(curves.at(r))->pen().color();
        for (int c = 0; c < n; ++c) {
            const QPoint at(int(std::lround(xMap.transform(c + 1.0))), int(std::lround(yMap.transform(values(r, c)))));
            bool found = false;
            // Rounding may put the pixel one row away, so the rows above and below count too, but
            // the column gets no such slack. The colour must match exactly, which a line blended
            // with its background would fail.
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
    // These lists hold pointers, so comparing them later tells whether the very same curve objects
    // are still attached, not merely whether they look alike.
    const QwtPlotItemList original = dialog.originalPlot()->itemList(QwtPlotItem::Rtti_PlotCurve);
    const QwtPlotItemList processed = dialog.processedPlot()->itemList(QwtPlotItem::Rtti_PlotCurve);
    QCOMPARE(original.size(), 4);
    QCOMPARE(processed.size(), 4);
    // A copy, because the change of parameter replaces the held result.
    const arma::mat before = *dialog.heldResult()->getMat();
    dialog.panel()->mSpinPolyOrder->setValue(dialog.panel()->mSpinPolyOrder->value() + 1);
    // Same data: the original curves stay; the processed ones show the new
    // result.
    QCOMPARE(dialog.originalPlot()->itemList(QwtPlotItem::Rtti_PlotCurve), original);
    const QwtPlotItemList now = dialog.processedPlot()->itemList(QwtPlotItem::Rtti_PlotCurve);
    QCOMPARE(now.size(), 4);
    // Without a real difference between the two results, the last comparison would also hold for a
    // curve that had not been updated.
    QVERIFY(!arma::approx_equal(*dialog.heldResult()->getMat(), before, "absdiff", 1e-12));
    const auto* first = static_cast<const QwtPlotCurve*>(now.first());
    // Sample 3 of the first curve is column 3 of row 0; samples count from 0 although the points
    // are drawn at 1 and up.
    QCOMPARE(first->sample(3).y(), (*dialog.heldResult()->getMat())(0, 3));
}

// The processed preview reads the held result where it is: it lets go of it
// when the result goes (a failed run), and keeps values of its own once the
// result is handed out to be changed.
void TestPretreatDialogs::processedPreviewReadsTheHeldResult()
{
    arma::mat good(4, 30, arma::fill::randu);
    Fixture f(good);
    arma::mat bad = good;
    bad(1, 2) = arma::datum::nan;
    auto* badMatrix = new NodeMatrix(QStringLiteral("Bad"), bad, true, true, nullptr);
    f.model.beginResetModel();
    f.project.PushBackChildNode(badMatrix);
    f.model.endResetModel();

    SNVDlg dialog(&f.model, &f.project);
    dialog.resize(900, 700);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kPatientMs));
    chooseFirst(dialog);
    dialog.previewCheck()->setChecked(true);
    QwtPlot* plot = dialog.processedPlot();
    // Looks the curves up on each call, since a new run may replace them and a stored pointer
    // would then dangle.
    auto sample = [plot](int spectrum, int point) {
        const QwtPlotItemList curves = plot->itemList(QwtPlotItem::Rtti_PlotCurve);
        return static_cast<const QwtPlotCurve*>(curves.at(spectrum))->sample(point).y();
    };
    QCOMPARE(sample(2, 5), (*dialog.heldResult()->getMat())(2, 5));

    // A failed run drops the result: the preview reads nothing of it.
    auto choose = [&](int row) {
        dialog.chosenList()->setCurrentRow(0);
        dialog.removeButton()->click();
        dialog.setTreeViewCurrentIndex(f.model.index(row, 0));
        dialog.addMatrix(true);
        dialog.previewCheck()->setChecked(true);
    };
    {
        ModalDriver driver;
        QString title, text;
        driver.thenMessage(&title, &text);
        choose(1);
        QCOMPARE(text, QStringLiteral("Calculation Failed"));
    }
    QVERIFY(!dialog.heldResult());
    // The curves are still there after the failure, so the index stays valid, but they yield NaN.
    QVERIFY(std::isnan(sample(2, 5)));
    // A new size makes the canvas draw again, now with no result behind the curves.
    plot->resize(plot->width() + 20, plot->height());
    QVERIFY(!plot->canvas()->grab().isNull());

    // Handed out and changed: the preview still shows what was computed.
    choose(0);
    QVERIFY(dialog.heldResult());
    const double shown = sample(2, 5);
    QCOMPARE(shown, (*dialog.heldResult()->getMat())(2, 5));
    NodeMatrix* handed = dialog.getResultMatrix();
    QVERIFY(handed);
    // First the very cell being watched is changed, then the whole matrix is replaced. A
    // standardised value among 30 points cannot exceed 29 / sqrt(30), about 5.3, so neither 7 nor
    // 8 could be mistaken for the one shown.
    QVERIFY(handed->setMat(2, 5, 7.0));
    QVERIFY(handed->setMat(arma::mat(4, 30, arma::fill::value(8.0))));
    QCOMPARE(sample(2, 5), shown);
    plot->resize(plot->width() - 20, plot->height());
    QVERIFY(!plot->canvas()->grab().isNull());

    // New parameters, then the result taken (it is computed again first):
    // the preview still draws it after a resize.
    DeriSGDlg sg(&f.model, &f.project);
    sg.resize(900, 700);
    sg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sg, kPatientMs));
    chooseFirst(sg);
    sg.previewCheck()->setChecked(true);
    sg.panel()->mSpinPolyOrder->setValue(sg.panel()->mSpinPolyOrder->value() + 1);
    QwtPlot* processed = sg.processedPlot();
    NodeMatrix* taken = sg.getResultMatrix();
    QVERIFY(taken);
    const auto* first =
        static_cast<const QwtPlotCurve*>(processed->itemList(QwtPlotItem::Rtti_PlotCurve).first());
    QCOMPARE(first->sample(3).y(), (*taken->getMat())(0, 3));
    processed->resize(processed->width() + 30, processed->height());
    const QImage drawn = processed->canvas()->grab().toImage();
    int coloured = 0;
    // White, grey and black have a saturation of 0, so only clearly coloured pixels are counted,
    // which shows that curves were drawn after the resize.
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            coloured += drawn.pixelColor(x, y).saturation() > 100 ? 1 : 0;
    QVERIFY2(coloured > 20, qPrintable(QString::number(coloured)));
}

// The preview image is drawn in strips of columns on several threads; every
// strip boundary must join up exactly: the same pixels on one thread as on
// many, with broken lines, points far off the image and a reversed axis.
void TestPretreatDialogs::previewDrawsTheSameOnAnyNumberOfThreads()
{
    arma::arma_rng::set_seed(11);
    arma::mat values(37, 700, arma::fill::randn);
    // The steps scatter the breaks: i = 1 hits row 7, column 113, and i = 7 hits row 12, column
    // 91. As 113 and 700 share no factor, the 60 breaks fall in 60 different columns.
    for (int i = 0; i < 60; ++i)
        values(arma::uword(i * 7 % 37), arma::uword(i * 113 % 700)) = NAN;
    values(3, 10) = 1e300;
    values(5, 11) = -1e300;
    const QVector<QColor> colours{Qt::blue, Qt::red, Qt::darkGreen};
    const quint16 threadsBefore = gOpenMP_core_num;
    for (const bool reversed : {false, true}) {
        QwtScaleMap xMap, yMap;
        // Swapping the paint ends mirrors the picture, so points 641 to 700, past the end of the
        // scale, leave on the right in one round and on the left in the other.
        xMap.setPaintInterval(reversed ? 517 : 0, reversed ? 0 : 517);
        xMap.setScaleInterval(-20, 640);     // some points lie beyond either side
        // Rows count downwards, so the interval runs from 300 to 0 to put larger values higher up.
        yMap.setPaintInterval(300, 0);
        yMap.setScaleInterval(-2.5, 2.0);
        QImage images[2];
        // 517 columns do not divide evenly by 7 (7 * 73 = 511), so the strips cannot all be
        // equally wide.
        const quint16 threads[2] = {1, 7};
        for (int t = 0; t < 2; ++t) {
            // Set before the object is built, so the count holds for its preparation as well as
            // its painting.
            gOpenMP_core_num = threads[t];
            const PreviewSpectra spectra(values, colours);
            images[t] = QImage(517, 300, QImage::Format_ARGB32_Premultiplied);
            // A new QImage has undefined contents; without this fill the two images could differ
            // where nothing is drawn.
            images[t].fill(Qt::white);
            QPainter painter(&images[t]);
            QVERIFY(PreviewSpectra::canPaint(&painter));
            spectra.paint(&painter, xMap, yMap, QRectF(0, 0, 517, 300));
        }
        // Put back before the comparison, because a failing QCOMPARE leaves the function at once.
        gOpenMP_core_num = threadsBefore;
        QCOMPARE(images[1], images[0]);
        int last = 0;     // pixels in the last spectrum's colour: it lies on top
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 517; ++x)
                last += images[0].pixelColor(x, y) == colours.at(36 % 3);
        // Asks for more than one pixel per column on average. The last of the 37 spectra has index
        // 36, and 36 % 3 = 0 makes it blue, a colour that every third spectrum shares.
        QVERIFY(last > 517);
    }
}

// The preview covers each column of pixels at once per spectrum; the
// picture must be the one the plain lines give, with the points denser or
// sparser than the pixels, either axis reversed, broken lines, points far
// off the image and new values of the same size in the same storage.
void TestPretreatDialogs::previewDrawsWhatThePlainLinesFill_data()
{
    // These names must match the QFETCH lines of the test, and the values in each row follow the
    // order of the columns.
    QTest::addColumn<int>("spectra");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("xReversed");
    QTest::addColumn<bool>("yReversed");
    QTest::addColumn<bool>("broken");
    // The x scale is 1.15 times the number of points long, over 517 pixels. That makes about 0.3
    // pixels per point for 1500 points, 10 for 45, 0.94 for 480 and 0.64 for 700.
    QTest::newRow("dense") << 60 << 1500 << false << false << false;
    QTest::newRow("dense, broken") << 60 << 1500 << false << false << true;
    QTest::newRow("sparse") << 9 << 45 << false << false << false;
    QTest::newRow("sparse, broken, x reversed") << 9 << 45 << true << false << true;
    QTest::newRow("near a pixel a point, y reversed") << 25 << 480 << false << true << false;
    QTest::newRow("both reversed, broken") << 25 << 700 << true << true << true;
}

void TestPretreatDialogs::previewDrawsWhatThePlainLinesFill()
{
    QFETCH(int, spectra);
    QFETCH(int, points);
    QFETCH(bool, xReversed);
    QFETCH(bool, yReversed);
    QFETCH(bool, broken);
    arma::arma_rng::set_seed(23);
    const QVector<QColor> colours{Qt::blue, Qt::red, Qt::darkGreen, Qt::black};
    const int width = 517, height = 300;
    QwtScaleMap xMap, yMap;
    xMap.setPaintInterval(xReversed ? width : 0, xReversed ? 0 : width);
    xMap.setScaleInterval(-0.1 * points, 1.05 * points);     // some points lie beyond the right side
    yMap.setPaintInterval(yReversed ? 0 : height, yReversed ? height : 0);
    yMap.setScaleInterval(-2.5, 2.0);
    // Built once on zeros of the final size, so what is drawn later must come from setValues(),
    // and the second round shows whether anything of the first one lingers.
    PreviewSpectra preview(arma::mat(spectra, points, arma::fill::zeros), colours);
    for (int round = 0; round < 2; ++round) {
        arma::mat values(spectra, points, arma::fill::randn);
        // One unit is 300 / 4.5, about 67 pixels. With y not reversed, values above about 51
        // therefore pass the limit of 3284 in the reference drawing and are clamped.
        values.row(0) *= 40.0;     // far off the image
        if (broken) {
            // 7 shares no factor with 60, 9 or 25, so the loop visits each spectrum exactly three
            // times, at different points.
            for (int i = 0; i < 3 * spectra; ++i)
                values(arma::uword(i * 7 % spectra), arma::uword(i * 113 % points)) = NAN;
            // With 45 points the breaks are at 22 and 24, leaving point 23 on its own. An infinite
            // value has to break the line just as NaN does.
            values(1, arma::uword(points / 2)) = INFINITY;
            values(1, arma::uword(points / 2 + 2)) = NAN;     // a lone point between two breaks
        }
        values(2, 3) = 1e300;
        preview.setValues(values);
        QImage drawn(width, height, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::white);
        {
            // The inner block ends the painter before the pixels of its image are read.
            QPainter painter(&drawn);
            preview.paint(&painter, xMap, yMap, QRectF(0, 0, width, height));
        }
        const QImage plain = plainDrawing(values, colours, xMap, yMap, width, height);
        int differ = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                differ += drawn.pixel(x, y) != plain.pixel(x, y);
        // No tolerance: a single pixel that differs fails the test.
        QCOMPARE(differ, 0);
    }
}

void TestPretreatDialogs::partitionCounts_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("cal");
    QTest::addColumn<int>("val");
    // From 4 rows on, the counts add up to n. The pairs fit a validation share of one fifth,
    // rounded up and at least 2: 11 rows give 3 and 8, 5 rows give 2 and 3. With 3 rows both stay
    // 0.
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
    // Choosing the matrix is what sets the two counts; nothing is typed, and only the number of
    // rows matters, not the values.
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
    // The order counts as well: the calibration set is added before the validation set.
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
    // Typed numbers count from 1 and a dash includes both ends, so this means rows 0, 1, 2 and 6.
    // The remaining six rows form the validation set in matrix order.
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
    // The matrix has 10 rows, so 1 to 10 is accepted. 0 falls outside at the lower end and gets
    // the same warning as 11.
    QTest::newRow("zero") << "0" << "Row No. is too Large!";
    QTest::newRow("beyond") << "11" << "Row No. is too Large!";
    QTest::newRow("repeated") << "2,2" << "Some Row No. is repeated!";
    QTest::newRow("two dashes") << "1-2-3" << "Calibration Set No. contains illegal character!";
    // A lone comma separates nothing, so it counts as an empty entry and not as an illegal
    // character.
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
    // Calls the parser directly instead of clicking OK. The warning is shown during the call, so
    // its text is ready for the next line.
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
    // Ranks count from 0, so ranks 2 and 4 are rows 1 and 2. They go to the end of the order as
    // the validation part, while the others keep their rank order: 4, 3, 5, 0.
    QVERIFY(arma::all(order == expected));
    // The same formula for 5 of 6 gives ranks 1, 2, 3, 3 and 4: five picks do not fit into the
    // four ranks between the lowest and the highest.
    QCOMPARE(KVB::Partition::yUniformOrder(order, y, 5), -1);
    arma::vec withNan = y;
    // NaN has no place in a ranking, so one such value is enough for a refusal.
    withNan(2) = arma::datum::nan;
    QCOMPARE(KVB::Partition::yUniformOrder(order, withNan, 2), -1);
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestPretreatDialogs)
#include "test_pretreat_dialogs.moc"
