// The airPLS try-out dialog: spectra loaded from a MATLAB file through the
// variable picker, the curves it draws against the algorithm's own baseline,
// the spectrum list and its all/none box, the second parameter row, and
// parameters the algorithm refuses.
#include "pretreat/TestBaseLine_airPLS.h"

#include "support/MatFileFixture.h"

#include "support/ModalDriver.h"
#include "algorithms/pretreat/Baseline.h"
#include "import/LoadingMatlabDlg.h"
#include "support/Tolerance.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include <armadillo>

namespace {

using MatFixture::MatVariable;
using MatFixture::writeMat5;

// The dialog with its file question answered by the test.
class PresetBaseline : public TestBaseLine_airPLS
{
public:
    // Left empty, it stands for a file question the user cancelled.
    QString answer;
    QStringList asked;   // start folders of the questions

protected:
    // Replaces the real file dialog, so after a click on the load button only the variable picker
    // has to be answered. Keeping the start folders lets a test check which folder was offered.
    QString askForFile(const QString& startFolder) override
    {
        asked << startFolder;
        return answer;
    }
};

// The defaults must equal the dialog's own starting values, since tests compare a freshly loaded
// dialog with Params().
struct Params
{
    double lambda = 100000, wep = 0.1, p = 0.5;
    int order = 2;
    double noise = 0.0001;
    int iterations = 20;
};

// Runs the algorithm directly on data with one spectrum per column. A refusal comes back as an
// empty matrix, so a caller must not subtract the result unless the parameters are acceptable: the
// sizes would not agree.
arma::mat baselineOf(const arma::mat& data, const Params& q)
{
    arma::mat b;
    if (KVB::CDataPretreat::BaseLine_airPls(data, b, q.lambda, q.wep, q.p, q.order, q.noise, q.iterations, 0) != 0)
        return arma::mat();
    return b;
}

struct Curve
{
    QColor colour;
    arma::vec y;
};

// Copies colours and values out of the plot, so a list taken earlier can still be compared after
// the dialog has replaced its curves. The order is that of the plot's items; the tests count on
// originals first, then baselines, then results.
QList<Curve> curvesOf(const TestBaseLine_airPLS& dlg)
{
    QList<Curve> out;
    for (QwtPlotItem* item : dlg.findChild<QwtPlot*>(QStringLiteral("m_qwtPlot"))->itemList(QwtPlotItem::Rtti_PlotCurve)) {
        auto* c = static_cast<QwtPlotCurve*>(item);
        arma::vec y(c->dataSize());
        for (size_t i = 0; i < c->dataSize(); ++i)
            y[i] = c->sample(int(i)).y();
        out << Curve{c->pen().color(), y};
    }
    return out;
}

QList<QColor> coloursOf(const QList<Curve>& curves)
{
    QList<QColor> out;
    for (const Curve& c : curves)
        out << c.colour;
    return out;
}

// Finds a widget by type and object name and gives null if either is wrong. The tests use the
// result unchecked, so renaming a widget in the dialog means renaming it here as well.
template <class T>
T* child(QObject& dlg, const char* name)
{
    return dlg.findChild<T*>(QLatin1String(name));
}

// Clicks the load button and answers the picker: chooses the variable and
// clicks its OK, or closes it when variable is empty.
void load(PresetBaseline& dlg, const QString& file, const QString& variable)
{
    dlg.answer = file;
    ModalDriver driver;
    // Queued before the click below, because that click does not return until the picker is
    // closed. The name is captured by value, so the handler does not depend on the caller's
    // string.
    driver.then([variable](QWidget* w) {
        auto* picker = qobject_cast<LoadingMatlabDlg*>(w);
        if (!picker)
            return;
        if (variable.isEmpty()) {
            picker->reject();
            return;
        }
        auto* list = picker->findChild<QComboBox*>(QStringLiteral("m_comboBox_VarName"));
        // findText() matches the whole text and its case by default; a name missing from the file
        // gives -1 and leaves nothing selected.
        list->setCurrentIndex(list->findText(variable));
        picker->findChild<QPushButton*>(QStringLiteral("m_pushbut_LoadData"))->click();
    });
    child<QPushButton>(dlg, "m_pushbut_LoadData")->click();
    // Fails if the picker never appeared. Inside this helper a failing QVERIFY only returns to the
    // test, which then goes on with the failure recorded.
    QVERIFY(driver.done());
}

// Spectra take red, blue and dark green in turn, for the original and usually for the result;
// baselines are black.
const QColor red(Qt::red), blue(Qt::blue), green(Qt::darkGreen), black(Qt::black);

} // namespace

class TestTestBaseLineAirPLS : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void loadDrawsOriginalsBaselinesAndResults();
    void parameterChangesRecompute();
    void listAndShowBoxesChooseCurves();
    void advanceButtonShowsSecondRow();
    void noFileOrCancelledPickerChangesNothing();
    void refusedParametersDrawOriginalsOnly();

private:
    // Deletes the folder with the spectra file when the test object goes, so the file is there for
    // all tests.
    QTemporaryDir m_dir;
    QString m_file;
    arma::mat m_spectra;   // 60 variables, 3 spectra
    arma::mat m_single;    // one spectrum stored as a row
};

// QtTest runs this once before the other slots. They only read the data made here, so they do not
// depend on each other's order.
void TestTestBaseLineAirPLS::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const arma::vec i = arma::regspace(0.0, 59.0);
    m_spectra.set_size(60, 3);
    // Each spectrum is a line rising by 0.02 per variable, lifted by 0.5 * j, with a peak of
    // height 1 at 15 + 12 * j, that is at 15, 27 and 39. The offsets and peaks tell the three
    // apart if curves get mixed up.
    for (arma::uword j = 0; j < 3; ++j)
        m_spectra.col(j) = 0.02 * i + 0.5 * double(j) + arma::exp(-arma::square(i - 15.0 - 12.0 * double(j)) / 8.0);
    // The % is Armadillo's element-wise product, so the ground is a parabola reaching about 1.16
    // at the end, with a peak of height 2 at 30. Transposing makes it a 1 by 60 row, which the
    // dialog must still take as one spectrum.
    m_single = arma::mat(arma::trans(0.01 * i % i / 30.0 + 2.0 * arma::exp(-arma::square(i - 30.0) / 4.0)));
    m_file = m_dir.filePath(QStringLiteral("spectra.mat"));
    QVERIFY(writeMat5(m_file, {{"spectra", m_spectra}, {"single", m_single}}));
}

void TestTestBaseLineAirPLS::loadDrawsOriginalsBaselinesAndResults()
{
    PresetBaseline dlg;
    QVERIFY(curvesOf(dlg).isEmpty());
    QCOMPARE(child<QListWidget>(dlg, "m_listWidget_spList")->count(), 0);
    load(dlg, m_file, QStringLiteral("spectra"));
    QCOMPARE(dlg.asked, QStringList{QStringLiteral("/")});   // nothing remembered yet

    QListWidget* list = child<QListWidget>(dlg, "m_listWidget_spList");
    QCOMPARE(list->count(), 3);
    for (int j = 0; j < 3; ++j) {
        QCOMPARE(list->item(j)->text(), QString::number(j + 1));
        QCOMPARE(list->item(j)->checkState(), Qt::Checked);
    }
    QCOMPARE(child<QCheckBox>(dlg, "m_checkBox_ShowAllSP")->checkState(), Qt::Checked);

    const arma::mat baseline = baselineOf(m_spectra, Params());
    // An empty matrix would mean that the default parameters were refused, and the columns read
    // below would not exist.
    QVERIFY(!baseline.is_empty());
    const QList<Curve> curves = curvesOf(dlg);
    // Three groups of three: originals, baselines, results. So spectrum j is found at j, 3 + j and
    // 6 + j.
    QCOMPARE(coloursOf(curves), (QList<QColor>{red, blue, green, black, black, black, red, blue, green}));
    for (int j = 0; j < 3; ++j) {
        QVERIFY(TestSupport::approxAbs(curves[j].y, m_spectra.col(j), 1e-9));
        QVERIFY(TestSupport::approxAbs(curves[3 + j].y, baseline.col(j), 1e-9));
        QVERIFY(TestSupport::approxAbs(curves[6 + j].y, m_spectra.col(j) - baseline.col(j), 1e-9));
    }

    // A second load starts in the folder of the first file; a single
    // spectrum's result is drawn in its own colour.
    load(dlg, m_file, QStringLiteral("single"));
    QCOMPARE(dlg.asked.last(), QDir(m_dir.path()).absolutePath());
    // The new data replace the old list and are not added to it.
    QCOMPARE(list->count(), 1);
    // Turned into a column, the layout the algorithm and the curves use.
    const arma::vec single = m_single.t();
    const arma::mat singleBaseline = baselineOf(single, Params());
    const QList<Curve> one = curvesOf(dlg);
    // The result is green here, not the red of its original as with several spectra.
    QCOMPARE(coloursOf(one), (QList<QColor>{red, black, green}));
    QVERIFY(TestSupport::approxAbs(one[0].y, single, 1e-9));
    QVERIFY(TestSupport::approxAbs(one[2].y, single - singleBaseline.col(0), 1e-9));
}

void TestTestBaseLineAirPLS::parameterChangesRecompute()
{
    PresetBaseline dlg;
    load(dlg, m_file, QStringLiteral("spectra"));
    // Opens the second parameter row, which holds some of the fields changed below.
    child<QPushButton>(dlg, "m_pushbut_Advance")->click();
    // Compares only the results: being original minus baseline, they change with the baseline. It
    // returns a bool instead of checking by itself, so a failure is reported at the line of the
    // changed parameter. The count is tested before the curves are indexed.
    auto resultsMatch = [&](const Params& q) {
        const arma::mat expected = m_spectra - baselineOf(m_spectra, q);
        const QList<Curve> curves = curvesOf(dlg);
        if (curves.size() != 9)
            return false;
        for (int j = 0; j < 3; ++j)
            if (!TestSupport::approxAbs(curves[6 + j].y, expected.col(j), 1e-9))
                return false;
        return true;
    };
    Params q;
    QVERIFY(resultsMatch(q));

    // Every keystroke in a parameter edit recomputes.
    QLineEdit* wep = child<QLineEdit>(dlg, "m_lineEdit_WEP");
    // The field is emptied and typed into key by key, so each character causes a run of its own;
    // the state after the first 0 is checked as well as the finished 0.3.
    wep->clear();
    QTest::keyClicks(wep, QStringLiteral("0"));
    q.wep = 0;
    QVERIFY(resultsMatch(q));
    QTest::keyClicks(wep, QStringLiteral(".3"));
    q.wep = 0.3;
    QVERIFY(resultsMatch(q));

    // Changes add up: q keeps the earlier values just as the dialog does, so each check covers all
    // settings made so far.
    child<QSpinBox>(dlg, "m_spinBox_Lambda")->setValue(500);
    q.lambda = 500;
    QVERIFY(resultsMatch(q));
    child<QSpinBox>(dlg, "m_spinBox_DiffOrder")->setValue(3);
    q.order = 3;
    QVERIFY(resultsMatch(q));
    child<QSpinBox>(dlg, "m_spinBox_MaxIter")->setValue(3);
    q.iterations = 3;
    QVERIFY(resultsMatch(q));
    QLineEdit* noise = child<QLineEdit>(dlg, "m_lineEdit_NoiseLever");
    noise->clear();
    QTest::keyClicks(noise, QStringLiteral("0.05"));
    // Typed keys can be turned down by an edit field, unlike setText(), so this confirms that all
    // of them arrived.
    QCOMPARE(noise->text(), QStringLiteral("0.05"));
    q.noise = 0.05;
    QVERIFY(resultsMatch(q));

    // A text that is no number counts as 0.
    child<QLineEdit>(dlg, "m_lineEdit_P")->setText(QStringLiteral("abc"));
    q.p = 0;
    QVERIFY(resultsMatch(q));
}

void TestTestBaseLineAirPLS::listAndShowBoxesChooseCurves()
{
    PresetBaseline dlg;
    load(dlg, m_file, QStringLiteral("spectra"));
    QListWidget* list = child<QListWidget>(dlg, "m_listWidget_spList");
    QCheckBox* all = child<QCheckBox>(dlg, "m_checkBox_ShowAllSP");

    // Without spectrum 1 the others keep their colours: green stays with the third and does not
    // move up to blue.
    list->item(1)->setCheckState(Qt::Unchecked);
    QCOMPARE(coloursOf(curvesOf(dlg)), (QList<QColor>{red, green, black, black, red, green}));

    // The all-spectra box alternates between none and all.
    all->click();
    QCOMPARE(all->checkState(), Qt::Unchecked);
    QVERIFY(curvesOf(dlg).isEmpty());
    for (int j = 0; j < 3; ++j)
        QCOMPARE(list->item(j)->checkState(), Qt::Unchecked);
    all->click();
    QCOMPARE(all->checkState(), Qt::Checked);
    for (int j = 0; j < 3; ++j)
        QCOMPARE(list->item(j)->checkState(), Qt::Checked);
    QCOMPARE(curvesOf(dlg).size(), 9);

    // The single items still redraw after the box handled them.
    list->item(0)->setCheckState(Qt::Unchecked);
    // Two spectra with three curves each.
    QCOMPARE(curvesOf(dlg).size(), 6);
    list->item(0)->setCheckState(Qt::Checked);

    // Removes the three black curves; originals and results remain, in the same colours as each
    // other.
    child<QCheckBox>(dlg, "m_checkBox_ShowBaseLine")->click();
    QCOMPARE(coloursOf(curvesOf(dlg)), (QList<QColor>{red, blue, green, red, blue, green}));
    child<QCheckBox>(dlg, "m_checkBox_ShowOriginal")->click();
    const QList<Curve> results = curvesOf(dlg);
    QCOMPARE(results.size(), 3);
    // Originals and results look alike by colour, so the values have to show that the results are
    // the ones left.
    QVERIFY(TestSupport::approxAbs(results[0].y, m_spectra.col(0) - baselineOf(m_spectra, Params()).col(0), 1e-9));
    child<QCheckBox>(dlg, "m_checkBox_ShowResult")->click();
    QVERIFY(curvesOf(dlg).isEmpty());
    // The three boxes act independently: the baselines come back although both other kinds are
    // off.
    child<QCheckBox>(dlg, "m_checkBox_ShowBaseLine")->click();
    QCOMPARE(coloursOf(curvesOf(dlg)), (QList<QColor>{black, black, black}));
}

void TestTestBaseLineAirPLS::advanceButtonShowsSecondRow()
{
    PresetBaseline dlg;
    // isVisible() is true only when the parents are shown too, so the dialog has to be on screen
    // for these checks.
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg, kPatientMs));
    QPushButton* advance = child<QPushButton>(dlg, "m_pushbut_Advance");
    QLineEdit* wep = child<QLineEdit>(dlg, "m_lineEdit_WEP");
    QSpinBox* iterations = child<QSpinBox>(dlg, "m_spinBox_MaxIter");
    QWidget* plot = child<QwtPlot>(dlg, "m_qwtPlot");
    QWidget* loadButton = child<QPushButton>(dlg, "m_pushbut_LoadData");
    QCOMPARE(advance->text(), QStringLiteral("+"));
    QVERIFY(!wep->isVisible() && !iterations->isVisible());
    const QRect plotAtStart = plot->geometry();

    advance->click();
    // Lets the layout settle, because the geometry read below is out of date until then.
    QCoreApplication::processEvents();
    QCOMPARE(advance->text(), QStringLiteral("-"));
    QVERIFY(wep->isVisible() && iterations->isVisible());
    // The opened row must fit between the load button and the plot. geometry() is relative to the
    // parent, so this needs widgets that share one.
    QVERIFY(wep->geometry().top() >= loadButton->geometry().bottom());
    QVERIFY(wep->geometry().bottom() <= plot->geometry().top());
    // No caption is cut: every label and box is as wide as its text.
    for (QLabel* l : dlg.findChildren<QLabel*>())
        if (l->isVisible())
            QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
    for (QCheckBox* c : dlg.findChildren<QCheckBox*>())
        QVERIFY2(c->width() >= c->sizeHint().width(), qPrintable(c->text()));

    advance->click();
    QCoreApplication::processEvents();
    QCOMPARE(advance->text(), QStringLiteral("+"));
    QVERIFY(!wep->isVisible() && !iterations->isVisible());
    // Closing the row has to give back exactly the space it took.
    QCOMPARE(plot->geometry(), plotAtStart);
}

void TestTestBaseLineAirPLS::noFileOrCancelledPickerChangesNothing()
{
    PresetBaseline dlg;
    load(dlg, m_file, QStringLiteral("spectra"));
    const QList<Curve> before = curvesOf(dlg);

    // With no file name there is no picker, so this click goes without a driver; load() would fail
    // for want of one.
    dlg.answer.clear();
    child<QPushButton>(dlg, "m_pushbut_LoadData")->click();
    load(dlg, m_file, QString());   // the picker is closed

    QCOMPARE(child<QListWidget>(dlg, "m_listWidget_spList")->count(), 3);
    const QList<Curve> after = curvesOf(dlg);
    // Compared first, so the loop cannot index past the end of the earlier list.
    QCOMPARE(after.size(), before.size());
    for (int k = 0; k < after.size(); ++k)
        QVERIFY(TestSupport::approxAbs(after[k].y, before[k].y, 1e-9));
}

void TestTestBaseLineAirPLS::refusedParametersDrawOriginalsOnly()
{
    PresetBaseline dlg;
    load(dlg, m_file, QStringLiteral("single"));
    QCOMPARE(curvesOf(dlg).size(), 3);

    // A WEP of 0.5 or more is refused: neither baseline nor result is left.
    QLineEdit* wep = child<QLineEdit>(dlg, "m_lineEdit_WEP");
    wep->setText(QStringLiteral("0.7"));
    // Red is the original alone; a leftover baseline would add black and a leftover result green.
    QCOMPARE(coloursOf(curvesOf(dlg)), QList<QColor>{red});

    // Loading more spectra while the parameters stay refused draws the
    // originals alone, nothing of the earlier one-spectrum baseline.
    load(dlg, m_file, QStringLiteral("spectra"));
    QCOMPARE(coloursOf(curvesOf(dlg)), (QList<QColor>{red, blue, green}));
    child<QListWidget>(dlg, "m_listWidget_spList")->item(2)->setCheckState(Qt::Unchecked);
    // The list still redraws while the parameters are refused, one original for each checked
    // spectrum.
    QCOMPARE(curvesOf(dlg).size(), 2);
    child<QListWidget>(dlg, "m_listWidget_spList")->item(2)->setCheckState(Qt::Checked);

    // An accepted value brings all nine curves back without loading again. The third result is
    // checked because the spectrum loaded at first had no third column.
    wep->setText(QStringLiteral("0.1"));
    const QList<Curve> curves = curvesOf(dlg);
    QCOMPARE(curves.size(), 9);
    QVERIFY(TestSupport::approxAbs(curves[8].y, m_spectra.col(2) - baselineOf(m_spectra, Params()).col(2), 1e-9));
}

QTEST_MAIN(TestTestBaseLineAirPLS)
#include "test_testbaseline_airpls.moc"
