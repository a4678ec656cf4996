/*
 * Runs the SVM grid search through its dialogs as a user would: buttons are clicked, and the
 * result table, the message boxes and the enabled state of the buttons are read afterwards. A
 * matrix and its settings become an SvmGridSetup, the dialog searches it behind a modal runner
 * window, and the scores land in a table whose best point can be marked and sent back to the SVC
 * parameter dialog. The click on Start returns only when the search has ended, so whatever must
 * act during it, such as a timer, an event filter or a message box reply, has to be in place
 * before the click.
 */
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QValidator>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

#include "ModelingFixtures.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/ModelStatistics.h"
#include "algorithms/svm/Svm.h"
#include "modeling/GridSearchDialog_SVC.h"
#include "modeling/GridSearchDialog_SVR.h"
#include "modeling/GridSearchRunner.h"
#include "modeling/SvmGridJob.h"
#include "modeling/ModelParameterDlg_SVC.h"
#include "modeling/SvmParameterPanel.h"
#include "nodes/models/NodeCommandModelSVC.h"
#include "nodes/plot/NodeMatrixRowSetPlot.h"
#include "params/PreciseDoubleSpinBox.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "support/NirSets.h"
#include "support/RunDisturbance.h"

using namespace KVB::Interfaces;

namespace {

// The matrix, the RBF C-SVC command and the parameter dialog over both. The dialog is given plain
// pointers to the other two, so the order of the members matters: members are destroyed in
// reverse, and the dialog goes before the command and the matrix.
struct SvcFixture
{
    std::unique_ptr<NodeMatrix> matrix;
    NodeCommandModelSVC command;
    std::unique_ptr<ModelParameterDlg_SVC> dialog;

    explicit SvcFixture(NodeMatrix* m) : matrix(m)
    {
        // Only the type and the kernel are changed in this copy; the other parameters keep the
        // command's own values.
        svm_parameter p = command.getSvmParameter();
        p.svm_type = C_SVC;
        p.kernel_type = RBF;
        command.setParm(p, KVB::CV_Interleaved, KVB::CV_Y_Original, 5, 1, {}, arma::rowvec(),
                        KVB::CDataPretreat::CenterMean, KVB::CDataPretreat::ScaleStandardDeviation);
        // Built after setParm, so the dialog is constructed over a command that already holds the
        // settings above.
        dialog = std::make_unique<ModelParameterDlg_SVC>(&command, matrix.get());
    }
};

// Counts over the whole table, headers included, so a result of 1 also says that no header cell
// turned yellow. A position without an item gives a null pointer and is passed over.
int yellowCells(QStandardItemModel* model)
{
    int n = 0;
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->item(r, c) && model->item(r, c)->background().color() == QColor(Qt::yellow))
                ++n;
    return n;
}

} // namespace

// Each test builds its own matrix and dialogs, so none relies on what another left behind or on
// the order in which they run.
class TestGridSearch : public QObject
{
    Q_OBJECT
private slots:
    void fillsTheGridAndHandsBackTheBest();
    void gridOpensFromTheSvmDialog();
    void boundsTakeNumbersOnly_data();
    void boundsTakeNumbersOnly();
    void reversedBoundsAreSwapped();
    void failureIsReported();
    void parametersBeyondADouble();
    void cancelStopsTheSearch();
    void runnerShowsTheSearchProgress();
    void searchWithThePlotWindowOpen();
    void pointsAtTheIterationLimitAreMarked();
};

void TestGridSearch::fillsTheGridAndHandsBackTheBest()
{
    SvcFixture f(twoClassMatrix());
    GridSearchDialog_SVC grid(f.dialog->gridSetup(), f.dialog.get());
    // The grid dialog is created here directly and not through the parameter dialog's button, so
    // the test makes the connections itself. Without them the values sent further down would not
    // reach the spin boxes.
    connect(&grid, &GridSearchBaseDialog::setValueOfC_Signal, f.dialog.get(), &ModelParameterDlg_SVC::setValueOfC_Slot);
    connect(&grid, &GridSearchBaseDialog::setValueOfGamma_Signal, f.dialog.get(),
            &ModelParameterDlg_SVC::setValueOfGamma_Slot);
    QVERIFY(!grid.bestButton()->isEnabled());
    QVERIFY(!grid.useButton()->isEnabled());
    grid.startButton()->click();

    QStandardItemModel* model = grid.resultModel();
    // Five levels on each axis plus two leading rows and columns give 7 by 7. C runs along row 0
    // from column 2 and gamma down column 0 from row 2. The default exponents -2 to 2 put 0.01 in
    // column 2, 1 in column 4 and 100 in column 6.
    QCOMPARE(model->rowCount(), 7);
    QCOMPARE(model->columnCount(), 7);
    QCOMPARE(model->item(0, 0)->text(), QStringLiteral("Accuracy %"));
    QCOMPARE(model->item(0, 2)->text(), QStringLiteral("0.01"));
    QCOMPARE(model->item(0, 4)->text(), QStringLiteral("1"));
    QCOMPARE(model->item(0, 6)->text(), QStringLiteral("100"));
    QCOMPARE(model->item(2, 0)->text(), QStringLiteral("0.01"));
    // Row 1 numbers the C levels from 1, so column 6 holds level 5.
    QCOMPARE(model->item(1, 6)->data(Qt::DisplayRole).toInt(), 5);
    for (int r = 2; r < 7; ++r)
        for (int c = 2; c < 7; ++c) {
            const double score = model->item(r, c)->data(Qt::DisplayRole).toDouble();
            QVERIFY(score >= 0 && score <= 100);
        }
    QVERIFY(grid.bestButton()->isEnabled());
    // The search alone marks nothing; the yellow cell comes only with the click on the best
    // button.
    QCOMPARE(yellowCells(model), 0);
    grid.bestButton()->click();
    QCOMPARE(yellowCells(model), 1);
    QCOMPARE(model->item(0, 3)->background().color(), QColor(Qt::lightGray));

    // The best cell holds the highest score.
    double best = -1;
    for (int r = 2; r < 7; ++r)
        for (int c = 2; c < 7; ++c)
            best = std::max(best, model->item(r, c)->data(Qt::DisplayRole).toDouble());
    // Scores were checked to be at least 0, so -1 survives only if no cell is yellow, and the
    // comparison with the best score then fails.
    double marked = -1;
    for (int r = 2; r < 7; ++r)
        for (int c = 2; c < 7; ++c)
            if (model->item(r, c)->background().color() == QColor(Qt::yellow)) {
                marked = model->item(r, c)->data(Qt::DisplayRole).toDouble();
                // The headers of the marked cell must give the same pair as the dialog's getters:
                // C from the column, gamma from the row.
                QCOMPARE(model->item(0, c)->text().toDouble(), grid.bestC());
                QCOMPARE(model->item(r, 0)->text().toDouble(), grid.bestGamma());
            }
    QCOMPARE(marked, best);

    // Both signals write to one list, gamma with its sign turned, so the list shows which signal
    // came and in which order. C 10 and gamma 0.1 would give 10, -0.1.
    QList<double> sent;
    connect(&grid, &GridSearchBaseDialog::setValueOfC_Signal, this, [&](double c) { sent << c; });
    connect(&grid, &GridSearchBaseDialog::setValueOfGamma_Signal, this, [&](double g) { sent << -g; });
    grid.useButton()->click();
    QCOMPARE(sent, QList<double>({grid.bestC(), -grid.bestGamma()}));
    QCOMPARE(f.dialog->panel()->cSpin()->value(), grid.bestC());
    QCOMPARE(f.dialog->panel()->gammaSpin()->value(), grid.bestGamma());
    QVERIFY(grid.bestC() >= 0.01 && grid.bestC() <= 100);
    // With five levels over the exponents -2 to 2 each C is a whole power of ten, so rounding its
    // logarithm must give the same value back: 0.1 has logarithm -1, and 10 to the -1 is 0.1.
    QCOMPARE(grid.bestC(), std::pow(10.0, std::round(std::log10(grid.bestC()))));

    // OK writes exactly what the search found.
    f.dialog->okButton()->click();
    QCOMPARE(f.command.getSvmParameter().C, grid.bestC());
    QCOMPARE(f.command.getSvmParameter().gamma, grid.bestGamma());
}

void TestGridSearch::gridOpensFromTheSvmDialog()
{
    SvcFixture f(twoClassMatrix(6));
    QPushButton* gridButton = f.dialog->panel()->gridButton();
    QVERIFY(gridButton->isEnabled());
    bool opened = false;
    // Queued before the click because the click does not return while the modal dialog is open.
    // The timer fires in that dialog's own event loop, notes the title and rejects the dialog,
    // which lets the click return.
    QTimer::singleShot(0, this, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* g = qobject_cast<GridSearchDialog_SVC*>(w)) {
            opened = g->windowTitle() == QStringLiteral("Grid Search");
            g->reject();
        }
    });
    gridButton->click();
    QVERIFY(opened);
}

void TestGridSearch::boundsTakeNumbersOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    // The state is stored as a plain int to match the column's type, and the test casts the
    // validator's answer in the same way.
    QTest::newRow("0.5") << "0.5" << int(QValidator::Acceptable);
    QTest::newRow("-1.5") << "-1.5" << int(QValidator::Acceptable);
    QTest::newRow("1.25") << "1.25" << int(QValidator::Acceptable);
    QTest::newRow("-12") << "-12" << int(QValidator::Acceptable);
    QTest::newRow("1x5") << "1x5" << int(QValidator::Invalid);
    QTest::newRow("abc") << "abc" << int(QValidator::Invalid);
    // The bounds are themselves exponents of ten, and scientific notation is refused outright.
    // Invalid, unlike Intermediate, means that no further typing could make the text acceptable.
    QTest::newRow("1e3") << "1e3" << int(QValidator::Invalid);
}

void TestGridSearch::boundsTakeNumbersOnly()
{
    QFETCH(QString, text);
    QFETCH(int, state);
    SvcFixture f(twoClassMatrix(6));
    GridSearchDialog_SVC grid(f.dialog->gridSetup(), f.dialog.get());
    for (QLineEdit* e : {grid.cStartEdit(), grid.cEndEdit(), grid.gammaStartEdit(), grid.gammaEndEdit()}) {
        int pos = 0;
        // validate takes the text and the position by reference and may change them, so each field
        // gets a fresh copy.
        QString t = text;
        QCOMPARE(int(e->validator()->validate(t, pos)), state);
    }
}

void TestGridSearch::reversedBoundsAreSwapped()
{
    SvcFixture f(twoClassMatrix(8));
    GridSearchDialog_SVC grid(f.dialog->gridSetup(), f.dialog.get());
    // C from 1 down to -1 in three levels becomes the exponents -1, 0 and 1, that is C 0.1, 1 and
    // 10 in columns 2 to 4.
    grid.cStartEdit()->setText(QStringLiteral("1"));
    grid.cEndEdit()->setText(QStringLiteral("-1"));
    grid.cLevelsSpin()->setValue(3);
    // An empty start reads 0.
    grid.gammaStartEdit()->setText(QString());
    // The empty start counts as 0 and lies above -1, so this axis is swapped too and the fields
    // then read -1 and 0. Two levels give gamma 0.1 and 1, hence four rows with the two leading
    // ones.
    grid.gammaEndEdit()->setText(QStringLiteral("-1"));
    grid.gammaLevelsSpin()->setValue(2);
    grid.startButton()->click();
    QCOMPARE(grid.cStartEdit()->text(), QStringLiteral("-1"));
    QCOMPARE(grid.cEndEdit()->text(), QStringLiteral("1"));
    QCOMPARE(grid.gammaStartEdit()->text(), QStringLiteral("-1"));
    QCOMPARE(grid.gammaEndEdit()->text(), QStringLiteral("0"));
    QStandardItemModel* model = grid.resultModel();
    QCOMPARE(model->columnCount(), 5);
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(model->item(0, 2)->text(), QStringLiteral("0.1"));
    QCOMPARE(model->item(0, 4)->text(), QStringLiteral("10"));
    QCOMPARE(model->item(2, 0)->text(), QStringLiteral("0.1"));

    // A sign alone is no number: said, and nothing run.
    grid.cStartEdit()->setText(QStringLiteral("-"));
    BoxReply ok(QMessageBox::Ok);
    grid.startButton()->click();
    QCOMPARE(ok.texts, QStringList{QStringLiteral("The start and end of both axes must be numbers.")});
    // The table of the earlier, successful search is emptied as well, so old scores cannot be
    // taken for the result of the refused start.
    QCOMPARE(grid.resultModel()->rowCount(), 0);
    QVERIFY(!grid.bestButton()->isEnabled());
}

void TestGridSearch::failureIsReported()
{
    // One class only: the library refuses the problem.
    arma::mat X = arma::randu<arma::mat>(12, 3);
    // Every sample has the label 1, so there is no second class to separate.
    arma::mat y(12, 1, arma::fill::ones);
    SvcFixture f(modelingMatrix(X, y));
    GridSearchDialog_SVC grid(f.dialog->gridSetup(), f.dialog.get());
    {
        // The inner block ends this reply before the second one is made further down, so each list
        // holds the texts of its own search.
        BoxReply ok(QMessageBox::Ok);
        grid.startButton()->click();
        QCOMPARE(ok.texts.size(), 1);
        // Said once: the search's own message already begins with it.
        QVERIFY2(ok.texts.first().startsWith(QStringLiteral("The grid search failed: ")), qPrintable(ok.texts.first()));
        QCOMPARE(ok.texts.first().count(QStringLiteral("The grid search failed")), 1);
        // Longer than the bare prefix, so a reason follows it.
        QVERIFY(ok.texts.first().size() > QStringLiteral("The grid search failed: ").size());
    }
    QVERIFY(!grid.bestButton()->isEnabled());
    // A failed search leaves Start usable for another attempt.
    QVERIFY(grid.startButton()->isEnabled());

    // A setup whose y is not in the matrix says so.
    SvmGridSetup setup = f.dialog->gridSetup();
    setup.yName = QStringLiteral("nothing");
    GridSearchDialog_SVR svr(setup, f.dialog.get());
    BoxReply again(QMessageBox::Ok);
    svr.startButton()->click();
    QCOMPARE(again.texts.size(), 1);
    QVERIFY(again.texts.first().contains(QStringLiteral("\"nothing\"")));
}

// The SVR of y about 1e306: a grid whose C a double cannot hold says so
// with the magnitude message, never "C must be greater than 0 (it is
// inf)": the search job with its C axis shifted with y to 1e309, and the
// dialog, whose C axis stays below 1e100, on its own grid (C 0.01 to 100,
// below a double in y's units).
void TestGridSearch::parametersBeyondADouble()
{
    arma::arma_rng::set_seed(5);
    const arma::mat X = arma::randn<arma::mat>(20, 4);
    // The values lie around 1e307, still below the largest double of about 1.8e308, so y itself is
    // finite and only the parameters derived from it can overflow.
    const arma::mat y = (X.col(0) + 2.0 * X.col(1) + 10.0) * 1e306;
    std::unique_ptr<NodeMatrix> matrix(modelingMatrix(X, y));
    SvmGridSetup setup;
    setup.training = matrix.get();
    setup.yName = QStringLiteral("y1");
    setup.parameter = KVB::SVM::defaultParameter();
    setup.parameter.svm_type = EPSILON_SVR;
    setup.parameter.p = 0.1 * 1e306;
    setup.parameter.eps = 0.001 * 1e306;
    setup.segments = 4;
    const QString refusal = QStringLiteral("The grid search failed: %1").arg(KVB::ModelStats::magnitudeMessage());

    SvmGridJob job;
    QString error;
    QVERIFY2(job.prepare(setup, true, error), qPrintable(error));
    // Set after prepare, so these values are the ones that run. The exponents 305 to 309 in steps
    // of 1 give five values of C; 1e308 still fits in a double and 1e309 does not.
    job.cStart = 305;
    job.cEnd = 309;
    job.cStep = 1;
    const KVB_OrvaneDLL_Control_Data control(false, false);
    QCOMPARE(job.run(control), KVB::ResultError);
    QCOMPARE(job.result.message, refusal);
    // The four values of C that do fit leave no partial scores behind: one point out of range
    // refuses the whole grid.
    QVERIFY(job.result.scores.is_empty());

    GridSearchDialog_SVR grid(setup);
    BoxReply ok(QMessageBox::Ok);
    grid.startButton()->click();
    // The same text as the job's own message, once, so the dialog adds no second prefix.
    QCOMPARE(ok.texts, QStringList{refusal});
    QCOMPARE(grid.resultModel()->rowCount(), 0);
    QVERIFY(!grid.bestButton()->isEnabled());
}

void TestGridSearch::cancelStopsTheSearch()
{
    arma::arma_rng::set_seed(2);
    arma::mat X = arma::randn<arma::mat>(200, 60);
    arma::mat y(200, 1);
    for (arma::uword i = 0; i < 200; ++i)
        y(i, 0) = double(i % 2);
    X.col(0) += 0.5 * y.col(0);
    SvcFixture f(modelingMatrix(X, y));
    GridSearchDialog_SVC grid(f.dialog->gridSetup(), f.dialog.get());
    // 40 by 40 levels make 1600 grid points on 200 samples with weakly separated classes, which
    // keeps the search running long enough for the 20 ms timer to find the runner.
    grid.cLevelsSpin()->setValue(40);
    grid.gammaLevelsSpin()->setValue(40);
    bool cancelled = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (auto* runner = qobject_cast<GridSearchRunner*>(QApplication::activeModalWidget())) {
            // The runner may stay open for several ticks until the search has stopped, so the flag
            // limits the test to one click on Cancel.
            if (!cancelled) {
                cancelled = true;
                runner->findChild<QPushButton*>(QStringLiteral("pushButtonCancel"))->click();
            }
        }
    });
    poll.start(20);
    BoxReply none(QMessageBox::Ok);
    grid.startButton()->click();
    QVERIFY(cancelled);
    // Cancelling is not a failure: no message box appears, and the table stays empty instead of
    // showing the points already computed.
    QVERIFY(none.texts.isEmpty());
    QCOMPARE(grid.resultModel()->rowCount(), 0);
    QVERIFY(grid.startButton()->isEnabled());
    QVERIFY(!grid.useButton()->isEnabled());
}

// The runner window follows the search: when it closes after a complete
// search its bar is full and its list ends with the search's line.
void TestGridSearch::runnerShowsTheSearchProgress()
{
    SvcFixture f(twoClassMatrix());
    GridSearchDialog_SVC grid(f.dialog->gridSetup(), f.dialog.get());
    // Stays -1 if the runner is never seen or never finishes, which the check for 100 then
    // catches.
    int bar = -1;
    QString lastLine;
    // The runner is caught as it shows, however short the search.
    struct ShowWatch : QObject
    {
        // A callback instead of a signal, since a class local to a function cannot have the
        // Q_OBJECT macro.
        std::function<void(GridSearchRunner*)> seen;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Show)
                if (auto* runner = qobject_cast<GridSearchRunner*>(o))
                    seen(runner);
            // False passes the event on, so the runner still shows as usual.
            return false;
        }
    } watch;
    watch.seen = [&](GridSearchRunner* runner) {
        // The bar and the list are read at finished, while the runner still exists; after the
        // click on Start it may be gone. The pointer is captured by value because it is a
        // parameter of the outer lambda, which has returned by then.
        connect(runner, &QDialog::finished, this, [&, runner] {
            bar = runner->findChild<QProgressBar*>(QStringLiteral("progressBar"))->value();
            QAbstractItemModel* lines = runner->findChild<QListView*>(QStringLiteral("listViewMsg"))->model();
            if (lines->rowCount() > 0)
                lastLine = lines->index(lines->rowCount() - 1, 0).data().toString();
        });
    };
    // Installed on the application because the runner is created inside the click and cannot be
    // reached beforehand. The filter is active only around that click.
    qApp->installEventFilter(&watch);
    grid.startButton()->click();
    qApp->removeEventFilter(&watch);
    QVERIFY(grid.bestButton()->isEnabled());
    QCOMPARE(bar, 100);
    QCOMPARE(lastLine, QStringLiteral("SVM grid search"));
}

// The search runs on copies of the training data taken when it starts: a
// plot window of the data open, the GUI thread doing meanwhile what its
// queued slots do, gives the same grid as a search without it.
void TestGridSearch::searchWithThePlotWindowOpen()
{
    // Flattens the table row by row, headers included. A position without an item adds an empty
    // string, so equal lists mean equal cells at equal places.
    auto scores = [](QStandardItemModel* model) {
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                out << (model->item(r, c) ? model->item(r, c)->text() : QString());
        return out;
    };
    QStringList quiet;
    {
        // twoClassMatrix sets its random seed on each call, so this fixture and the later one hold
        // the same numbers and any difference in the grids comes from the search.
        SvcFixture f(twoClassMatrix());
        GridSearchDialog_SVC grid(f.dialog->gridSetup(), f.dialog.get());
        grid.startButton()->click();
        quiet = scores(grid.resultModel());
    }
    SvcFixture f(twoClassMatrix());
    auto* spectra = new NodeMatrixRowSetPlot(QStringLiteral("Data"), PlotRowFirst, PlotLine, f.matrix.get(),
                                             f.matrix->getRowGUIDs(),
                                             f.matrix->GetSubNode(NodeType::FolderPlots, true));
    // Declared after the fixture, so the window is destroyed before the matrix it shows.
    MdiChildMatrixPlot window(spectra);
    window.show();
    RunDisturbance gui;
    gui.watch(f.matrix.get());
    GridSearchDialog_SVC grid(f.dialog->gridSetup(), f.dialog.get());
    grid.startButton()->click();
    QVERIFY(grid.bestButton()->isEnabled());
    QCOMPARE(scores(grid.resultModel()), quiet);
    // Without this count the equal grids could come from a run in which nothing was disturbed.
    QCOMPARE(gui.runs, 1);
    QCOMPARE(gui.offThread.load(), 0);
}

// nu-SVR at C 2e12 on 20 octane samples in two segments: at gamma 0.1
// libsvm stops at its iteration limit in a segment, at 1 it converges. The
// search succeeds; the grid points where it stopped short are shown on
// their own background with a tip that says so, the others as ever, and
// the runner's last line names them.
void TestGridSearch::pointsAtTheIterationLimitAreMarked()
{
    arma::mat spectra;
    arma::vec octane;
    QVERIFY(TestSupport::loadGasolineSpectra(spectra, nullptr, &octane));
    std::vector<arma::uword> rows;
    // Leaves out rows 0, 4, 8 and so on, three kept of every four. The twentieth row kept is 26,
    // well before the limit of 60.
    for (arma::uword i = 0; i < 60 && rows.size() < 20; ++i)
        if (i % 4 != 0)
            rows.push_back(i);
    const arma::uvec picked(rows);
    std::unique_ptr<NodeMatrix> matrix(modelingMatrix(spectra.rows(picked), arma::mat(octane.elem(picked))));
    SvmGridSetup setup;
    setup.training = matrix.get();
    setup.yName = QStringLiteral("y1");
    setup.parameter = KVB::SVM::defaultParameter();
    setup.parameter.svm_type = NU_SVR;
    setup.parameter.C = 2e12;
    setup.parameter.eps = 0.001;
    // The 20 is the number of rows picked above and has to change with it.
    KVB::Gfun::makeCVindex(KVB::CV_Blocks, 2, 1, 20, setup.cvIndex);
    GridSearchDialog_SVR grid(setup);
    // For nu-SVR the first axis carries nu, while C stays at the setup's 2e12. The field takes the
    // exponent: 10 to the -0.301 is 0.500035. Equal start and end give a single level, so with two
    // gammas the grid has two points.
    grid.cStartEdit()->setText(QStringLiteral("-0.301"));   // nu 0.500035
    grid.cEndEdit()->setText(QStringLiteral("-0.301"));
    grid.gammaStartEdit()->setText(QStringLiteral("-1"));
    grid.gammaEndEdit()->setText(QStringLiteral("0"));
    grid.gammaLevelsSpin()->setValue(2);
    QString lastLine;
    struct ShowWatch : QObject
    {
        std::function<void(GridSearchRunner*)> seen;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Show)
                if (auto* runner = qobject_cast<GridSearchRunner*>(o))
                    seen(runner);
            return false;
        }
    } watch;
    watch.seen = [&](GridSearchRunner* runner) {
        // Reads the list as the runner finishes, because the line about the iteration limit must
        // be the last one in it.
        connect(runner, &QDialog::finished, this, [&, runner] {
            QAbstractItemModel* lines = runner->findChild<QListView*>(QStringLiteral("listViewMsg"))->model();
            if (lines->rowCount() > 0)
                lastLine = lines->index(lines->rowCount() - 1, 0).data().toString();
        });
    };
    qApp->installEventFilter(&watch);
    BoxReply none(QMessageBox::Ok);
    grid.startButton()->click();
    qApp->removeEventFilter(&watch);
    // Stopping at the limit is not an error, so no box may appear.
    QVERIFY2(none.texts.isEmpty(), qPrintable(none.texts.join(QLatin1Char('\n'))));
    QVERIFY(grid.bestButton()->isEnabled());
    QStandardItemModel* model = grid.resultModel();
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(model->item(2, 0)->text(), QStringLiteral("0.1"));
    QCOMPARE(model->item(3, 0)->text(), QStringLiteral("1"));
    // The one nu level: column 2.
    for (int c = 2; c < model->columnCount(); ++c) {
        const QStandardItem* stopped = model->item(2, c);
        QVERIFY2(stopped->toolTip().startsWith(QStringLiteral("libsvm stopped at its iteration limit in ")),
                 qPrintable(stopped->toolTip()));
        QCOMPARE(stopped->background().color(), QColor(255, 204, 153));
        // The point keeps a usable score; the colour and the tip only qualify it.
        QVERIFY(std::isfinite(stopped->data(Qt::DisplayRole).toDouble()));
        const QStandardItem* converged = model->item(3, c);
        QVERIFY(converged->toolTip().isEmpty());
        // No brush at all, so the converged cell has no background of its own, not merely a
        // different colour.
        QCOMPARE(converged->background().style(), Qt::NoBrush);
    }
    QVERIFY2(lastLine.startsWith(QStringLiteral("libsvm stopped at its iteration limit")), qPrintable(lastLine));
    // The line counts the stopped points against the whole grid and names them by their values,
    // not by the exponents typed in.
    QVERIFY2(lastLine.contains(QStringLiteral("at 1 of the 2 grid points (nu 0.500035 and gamma 0.1)")),
             qPrintable(lastLine));
}

QTEST_MAIN(TestGridSearch)
#include "test_grid_search.moc"
