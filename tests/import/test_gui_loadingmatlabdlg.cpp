// The MATLAB variable picker on small level-5 files written here: the list
// of variables, which variables are turned to columns, the curves and their
// colours, and files that cannot be read or are damaged.
#include "import/LoadingMatlabDlg.h"

#include "ImportTestData.h"
#include "support/MatFileFixture.h"
#include "support/BoxCatcher.h"
#include "support/ModalDriver.h"
#include "support/ReaderStandIn.h"
#include "support/Tolerance.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>

#include <armadillo>

#include <memory>

namespace {

using MatFixture::MatVariable;
using MatFixture::putTag;
using MatFixture::putU32;
using MatFixture::writeMat5;

QList<QwtPlotCurve*> curvesOf(const LoadingMatlabDlg& dlg)
{
    QList<QwtPlotCurve*> curves;
    for (QwtPlotItem* item : dlg.findChild<QwtPlot*>(QStringLiteral("m_qwtPlot"))->itemList(QwtPlotItem::Rtti_PlotCurve))
        curves << static_cast<QwtPlotCurve*>(item);
    return curves;
}

QVector<double> ysOf(const QwtPlotCurve* curve)
{
    QVector<double> ys;
    for (size_t i = 0; i < curve->dataSize(); ++i)
        ys << curve->sample(int(i)).y();
    return ys;
}

QVector<double> columnOf(const arma::mat& m, arma::uword j)
{
    return QVector<double>(m.colptr(j), m.colptr(j) + m.n_rows);
}

QComboBox* variables(LoadingMatlabDlg& dlg)
{
    return dlg.findChild<QComboBox*>(QStringLiteral("m_comboBox_VarName"));
}

QCheckBox* transposeBox(LoadingMatlabDlg& dlg)
{
    return dlg.findChild<QCheckBox*>(QStringLiteral("m_checkBox_Trans"));
}

} // namespace

class TestGuiLoadingMatlabDlg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void listsVariablesAndDrawsTheFirst();
    void orientation_data();
    void orientation();
    void columnsCycleThroughFiveColours();
    void unreadableFiles_data();
    void unreadableFiles();
    void variablesThatAreNoNumbers();
    void listingSaysWhatItFound_data();
    void listingSaysWhatItFound();
    void fileGoneWhileOpenKeepsData();
    void damagedLevel73File();
    void cancelledVariableKeepsThePreview();

private:
    QTemporaryDir m_dir;
    QString m_file;
    arma::mat m_row{{1.5, -2.0, 3.25, 4.0}};
    arma::mat m_three{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
    arma::mat m_six = arma::reshape(arma::regspace(1.0, 30.0), 5, 6);
};

void TestGuiLoadingMatlabDlg::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_file = m_dir.filePath(QStringLiteral("fixture.mat"));
    QVERIFY(writeMat5(m_file, {{"row", m_row}, {"three", m_three}, {"six", m_six}}));
}

void TestGuiLoadingMatlabDlg::listsVariablesAndDrawsTheFirst()
{
    LoadingMatlabDlg dlg(m_file);
    QCOMPARE(dlg.size(), QSize(800, 500));
    QComboBox* list = variables(dlg);
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->itemText(i);
    QCOMPARE(names, (QStringList{"row", "three", "six"}));
    QCOMPARE(list->currentText(), QStringLiteral("row"));

    // The single row is shown as one spectrum: a column.
    QVERIFY(TestSupport::equalValues(dlg.getMatrix(), m_row.t()));
    const QList<QwtPlotCurve*> curves = curvesOf(dlg);
    QCOMPARE(curves.size(), 1);
    QCOMPARE(curves[0]->pen().color(), QColor(Qt::red));
    QCOMPARE(ysOf(curves[0]), columnOf(m_row.t(), 0));
    QCOMPARE(curves[0]->sample(0).x(), 1.0);
    QCOMPARE(curves[0]->sample(3).x(), 4.0);
    const QwtScaleDiv& bottom = dlg.findChild<QwtPlot*>(QStringLiteral("m_qwtPlot"))->axisScaleDiv(QwtPlot::xBottom);
    QCOMPARE(bottom.lowerBound(), 0.0);
    QCOMPARE(bottom.upperBound(), 4.0);

    // OK accepts; closing the window rejects.
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg, kPatientMs));
    dlg.findChild<QPushButton*>(QStringLiteral("m_pushbut_LoadData"))->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    LoadingMatlabDlg closed(m_file);
    closed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&closed, kPatientMs));
    closed.close();
    QCOMPARE(closed.result(), int(QDialog::Rejected));
}

void TestGuiLoadingMatlabDlg::orientation_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<bool>("transpose");
    QTest::addColumn<bool>("expectStored");   // else the transpose of the stored matrix

    QTest::newRow("row, box off") << "row" << false << false;
    QTest::newRow("row, box on: turned once") << "row" << true << false;
    QTest::newRow("several rows, box off") << "three" << false << true;
    QTest::newRow("several rows, box on") << "three" << true << false;
}

void TestGuiLoadingMatlabDlg::orientation()
{
    QFETCH(QString, variable);
    QFETCH(bool, transpose);
    QFETCH(bool, expectStored);
    const arma::mat stored = variable == QLatin1String("row") ? m_row : m_three;
    const arma::mat expected = expectStored ? stored : arma::mat(stored.t());

    LoadingMatlabDlg dlg(m_file);
    QComboBox* list = variables(dlg);
    list->setCurrentIndex(list->findText(QStringLiteral("six")));
    transposeBox(dlg)->setChecked(transpose);
    list->setCurrentIndex(list->findText(variable));
    QVERIFY(TestSupport::equalValues(dlg.getMatrix(), expected));
    QCOMPARE(curvesOf(dlg).size(), int(expected.n_cols));

    // Each change of the box turns the data once more.
    transposeBox(dlg)->click();
    QVERIFY(TestSupport::equalValues(dlg.getMatrix(), expected.t()));
    QCOMPARE(curvesOf(dlg).size(), int(expected.n_rows));
    transposeBox(dlg)->click();
    QVERIFY(TestSupport::equalValues(dlg.getMatrix(), expected));
    QCOMPARE(curvesOf(dlg).size(), int(expected.n_cols));
}

void TestGuiLoadingMatlabDlg::columnsCycleThroughFiveColours()
{
    LoadingMatlabDlg dlg(m_file);
    variables(dlg)->setCurrentIndex(variables(dlg)->findText(QStringLiteral("six")));
    QVERIFY(TestSupport::equalValues(dlg.getMatrix(), m_six));
    const QList<QwtPlotCurve*> curves = curvesOf(dlg);
    QCOMPARE(curves.size(), 6);
    const QList<QColor> colours{Qt::red, Qt::blue, Qt::darkGreen, Qt::black, Qt::darkCyan, Qt::red};
    for (int j = 0; j < 6; ++j) {
        QCOMPARE(curves[j]->pen().color(), colours[j]);
        QCOMPARE(curves[j]->pen().widthF(), 1.0);
        QCOMPARE(curves[j]->pen().style(), Qt::SolidLine);
        QCOMPARE(curves[j]->style(), QwtPlotCurve::Lines);
        QVERIFY(curves[j]->title().text().isEmpty());
        QCOMPARE(ysOf(curves[j]), columnOf(m_six, arma::uword(j)));
    }
}

void TestGuiLoadingMatlabDlg::unreadableFiles_data()
{
    QTest::addColumn<QByteArray>("content");   // empty: no file at all
    QByteArray truncated = QByteArray("MATLAB 5.0 MAT-file").leftJustified(116, ' ');
    truncated.append(8, '\0').append('\0').append('\x01').append('I').append('M');
    putTag(truncated, 14, 0x7ffffff0u);   // a matrix that claims far more bytes than follow
    putTag(truncated, 6, 8);
    putU32(truncated, 6);

    QTest::addColumn<QString>("message");      // what the user is told; empty: nothing
    QTest::newRow("missing") << QByteArray() << QString();
    // No level-5 header, and no level-4 header of a known type: the field
    // out of range is named.
    const QString cannot = QStringLiteral("The file cannot be read as a MATLAB file: ");
    QTest::newRow("not a MAT file")
        << QByteArray(300, 'x')
        << cannot + QStringLiteral("it has no header of level 5 or later, and the type code of its first level-4 "
                                   "variable is 2021161080 read little-endian and 2021161080 read big-endian; it must "
                                   "lie between 0 and 4052.");
    using ImportTestData::mat4Var;
    QTest::newRow("level 4, precision 6")
        << mat4Var("x", 2, 2, 4, 60)
        << cannot + QStringLiteral("the type code of its first variable, 60, names the precision 6; known are 0 to 5.");
    QTest::newRow("level 4, VAX G numbers")
        << mat4Var("x", 2, 2, 4, 3001)
        << cannot + QStringLiteral("the type code of its first variable, 3001, names the number format 3 (2 and 3 are "
                                   "VAX, 4 Cray); only IEEE numbers (0 little-endian, 1 big-endian) can be read.");
    QTest::newRow("level 4, cut within the header")
        << mat4Var("x", 2, 2, 4).left(7)
        << cannot + QStringLiteral("it ends after 7 of the 20 bytes of its first variable's header.");
    QTest::newRow("truncated variable")
        << truncated
        << QStringLiteral("The file is damaged: a variable declares 2147483632 bytes, but the file holds 12 from its start.");
    // Level-4 files damaged by hand: X declares 4 x 4 values but holds 20;
    // X declares a name of 1 byte, which is no zero.
    const auto found = [](const char* name) {
        QFile f(QStringLiteral(LUMETRIX_TEST_DATA "/fuzz/mat/") + QLatin1String(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QTest::newRow("level 4, values beyond the dimensions")
        << found("mat4-dims-4x4-over-20-values.mat")
        << QStringLiteral("The file is damaged: after the variable X, at byte 150, it holds no variable.");
    QTest::newRow("level 4, name not ended")
        << found("mat4-name-without-nul.mat")
        << QStringLiteral("The variable X is damaged: its name does not end with a zero byte within the length of 1 "
                          "its header declares.");
}

void TestGuiLoadingMatlabDlg::unreadableFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QLocale::setDefault(QLocale::c());
    const QString path = m_dir.filePath(QStringLiteral("bad.mat"));
    QFile::remove(path);
    if (!content.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    ModalDriver driver;
    QString title, text;
    if (!message.isEmpty())
        driver.thenMessage(&title, &text);
    LoadingMatlabDlg dlg(path);
    QVERIFY(driver.done());
    QCOMPARE(text, message);
    QVERIFY(dlg.getMatrix().is_empty());
    QVERIFY(curvesOf(dlg).isEmpty());
    QCOMPARE(variables(dlg)->count(), 0);

    // OK still accepts, with no data.
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg, kPatientMs));
    dlg.findChild<QPushButton*>(QStringLiteral("m_pushbut_LoadData"))->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(dlg.getMatrix().is_empty());
}

void TestGuiLoadingMatlabDlg::variablesThatAreNoNumbers()
{
    // Level-4 files whose first variable X is text, or S a sparse matrix
    // (followed by a 5 x 4 matrix X of 1 ... 20): the picker says what the
    // variable is and draws nothing, never the zeros of its shape.
    const QString dir = QStringLiteral(LUMETRIX_TEST_DATA "/mat/");
    struct Case { const char* file; const char* text; };
    for (const Case& c : {Case{"level4_text.mat", "The variable X is text and is not numeric data."},
                          Case{"level4_sparse.mat",
                               "The variable S is a sparse matrix and is not numeric data that can be read."}}) {
        ModalDriver driver;
        QString title, text;
        driver.thenMessage(&title, &text);
        LoadingMatlabDlg dlg(dir + QLatin1String(c.file));
        QVERIFY2(driver.done(), c.file);
        QCOMPARE(title, QStringLiteral("Warning!"));
        QCOMPARE(text, QString::fromUtf8(c.text));
        QVERIFY(dlg.getMatrix().is_empty());
        QVERIFY(curvesOf(dlg).isEmpty());
        transposeBox(dlg)->click();
        QVERIFY(dlg.getMatrix().is_empty());
        QVERIFY(curvesOf(dlg).isEmpty());
    }

    // The numeric variable beside the sparse one is drawn; going back to the
    // sparse one says so again and leaves nothing of the other drawn.
    ModalDriver driver;
    QString title, text;
    driver.thenMessage(&title, &text);
    LoadingMatlabDlg dlg(dir + QStringLiteral("level4_sparse.mat"));
    QVERIFY(driver.done());
    QComboBox* list = variables(dlg);
    QCOMPARE(list->count(), 2);
    {
        BoxCatcher quiet;
        list->setCurrentIndex(list->findText(QStringLiteral("X")));
        QVERIFY(quiet.texts.isEmpty());
    }
    const arma::mat x = arma::reshape(arma::regspace(1, 20), 5, 4);
    QVERIFY(TestSupport::equalValues(dlg.getMatrix(), x));
    QCOMPARE(curvesOf(dlg).size(), 4);
    text.clear();
    driver.thenMessage(&title, &text);
    list->setCurrentIndex(list->findText(QStringLiteral("S")));
    QVERIFY(driver.done());
    QCOMPARE(text, QStringLiteral("The variable S is a sparse matrix and is not numeric data that can be read."));
    QVERIFY(dlg.getMatrix().is_empty());
    QVERIFY(curvesOf(dlg).isEmpty());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg, kPatientMs));
    dlg.findChild<QPushButton*>(QStringLiteral("m_pushbut_LoadData"))->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(dlg.getMatrix().is_empty());
}

void TestGuiLoadingMatlabDlg::listingSaysWhatItFound_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("message");   // empty: none
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    // An empty file is one without variables to matio.
    QTest::newRow("empty file") << "mat-empty-file.mat" << QStringList() << "The file holds no variables." << 0 << 0;
    // A level-4 sparse matrix of int32 values, which matio lists but does
    // not read.
    QTest::newRow("level-4 sparse of int32")
        << "mat4-sparse-int32.mat" << QStringList{QStringLiteral("X")}
        << "The variable X is a sparse matrix and is not numeric data that can be read." << 0 << 0;
    // A level-4 name of the bytes FF FE, no text: shown by them, read by them.
    QTest::newRow("name not UTF-8") << "mat4-name-not-utf8.mat" << QStringList{QStringLiteral("\\xFF\\xFE")}
                                    << QString() << 5 << 4;
}

void TestGuiLoadingMatlabDlg::listingSaysWhatItFound()
{
    QFETCH(QString, file);
    QFETCH(QStringList, entries);
    QFETCH(QString, message);
    QFETCH(int, rows);
    QFETCH(int, cols);
    // The one box expected, or none at all.
    std::unique_ptr<ModalDriver> driver;
    std::unique_ptr<BoxCatcher> unexpected;
    QString title, text;
    if (message.isEmpty()) {
        unexpected = std::make_unique<BoxCatcher>();
    } else {
        driver = std::make_unique<ModalDriver>();
        driver->thenMessage(&title, &text);
    }
    LoadingMatlabDlg dlg(QStringLiteral(LUMETRIX_TEST_DATA "/mat/") + file);
    if (driver) {
        QVERIFY(driver->done());
        QCOMPARE(title, QStringLiteral("Warning!"));
        QCOMPARE(text, message);
    } else {
        QVERIFY2(unexpected->texts.isEmpty(), qPrintable(unexpected->texts.join(QLatin1Char('|'))));
    }
    QStringList shown;
    for (int i = 0; i < variables(dlg)->count(); ++i)
        shown << variables(dlg)->itemText(i);
    QCOMPARE(shown, entries);
    QCOMPARE(int(dlg.getMatrix().n_rows), rows);
    QCOMPARE(int(dlg.getMatrix().n_cols), cols);
    if (rows > 0)
        QVERIFY(TestSupport::equalValues(dlg.getMatrix(), arma::reshape(arma::regspace(1, 20), 5, 4)));
    QCOMPARE(curvesOf(dlg).size(), cols);
}

void TestGuiLoadingMatlabDlg::fileGoneWhileOpenKeepsData()
{
    const QString path = m_dir.filePath(QStringLiteral("gone.mat"));
    QVERIFY(QFile::copy(m_file, path));
    LoadingMatlabDlg dlg(path);
    QVERIFY(TestSupport::equalValues(dlg.getMatrix(), m_row.t()));
    QVERIFY(QFile::remove(path));
    variables(dlg)->setCurrentIndex(variables(dlg)->findText(QStringLiteral("three")));
    QVERIFY(TestSupport::equalValues(dlg.getMatrix(), m_row.t()));
    QCOMPARE(curvesOf(dlg).size(), 1);
}

void TestGuiLoadingMatlabDlg::damagedLevel73File()
{
    // MATLAB 7.3 files are read by the reader process beside the program: a
    // variable that crashes it is a message, and the preview keeps what it
    // showed; a listing that crashes it is a message and an empty list.
    const QString damaged = QStringLiteral(
        " is damaged: its MATLAB 7.3 (HDF5) data cannot be read. Nothing was imported.");
    ModalDriver driver;
    QString title, text;
    LoadingMatlabDlg dlg(QStringLiteral(LUMETRIX_TEST_DATA "/mat/damaged73/read_i32_heap_overflow.mat"));
    QCOMPARE(variables(dlg)->count(), 7);
    variables(dlg)->setCurrentIndex(variables(dlg)->findText(QStringLiteral("d")));
    const arma::mat oneToFifty = arma::reshape(arma::regspace(1, 50), 5, 10);
    QVERIFY(TestSupport::equalValues(dlg.getMatrix(), oneToFifty));
    driver.thenMessage(&title, &text);
    variables(dlg)->setCurrentIndex(variables(dlg)->findText(QStringLiteral("i32")));
    QVERIFY(driver.done());
    QCOMPARE(title, QStringLiteral("Warning!"));
    QCOMPARE(text, QStringLiteral("The file read_i32_heap_overflow.mat") + damaged);
    QVERIFY(TestSupport::equalValues(dlg.getMatrix(), oneToFifty));
    QCOMPARE(curvesOf(dlg).size(), 10);

    // list_heap_overflow.mat makes the HDF5 library read past its buffer
    // while the file is listed: the sanitizer's reader stops there (the
    // message, nothing listed, nothing shown); an ordinary build reads bytes
    // of its own heap that matio never uses and lists the 7 variables. Both
    // are sound, and any message is the damaged file's.
    text.clear();
    driver.thenMessage(&title, &text);
    LoadingMatlabDlg listing(QStringLiteral(LUMETRIX_TEST_DATA "/mat/damaged73/list_heap_overflow.mat"));
    const QString listingDamaged = QStringLiteral("The file list_heap_overflow.mat") + damaged;
    QVERIFY2(text.isEmpty() || text == listingDamaged, qPrintable(text));
    if (variables(listing)->count() == 0) {
        QCOMPARE(text, listingDamaged);
        QVERIFY(listing.getMatrix().is_empty());
    } else {
        QCOMPARE(variables(listing)->count(), 7);
    }
}

void TestGuiLoadingMatlabDlg::cancelledVariableKeepsThePreview()
{
    // A MATLAB 7.3 file whose variable i32 takes its reader too long: the
    // user cancels, and the variable shown stays, chosen and drawn.
    ReaderStandIn reader;
    reader.when(ReaderProtocol::Command::MatRead, "i32", ReaderStandIn::Act::Hang);
    // The first variable, a cell array, is no numeric data: the picker says so.
    std::unique_ptr<LoadingMatlabDlg> picker;
    {
        BoxCatcher atStart;
        picker = std::make_unique<LoadingMatlabDlg>(QStringLiteral(LUMETRIX_TEST_DATA "/mat/test_file_hdf5.mat"));
        QCOMPARE(atStart.texts, QStringList{"The variable cell is a cell array and is not numeric data."});
    }
    LoadingMatlabDlg& dlg = *picker;
    QVERIFY(dlg.getMatrix().is_empty());
    dlg.show();
    const int d = variables(dlg)->findText(QStringLiteral("d"));
    variables(dlg)->setCurrentIndex(d);
    const arma::mat oneToFifty = arma::reshape(arma::regspace(1, 50), 5, 10);
    QVERIFY(TestSupport::equalValues(dlg.getMatrix(), oneToFifty));
    BoxCatcher boxes;
    WaitDialogWatch cancelIt(&WaitDialogWatch::cancel);
    variables(dlg)->setCurrentIndex(variables(dlg)->findText(QStringLiteral("i32")));
    QVERIFY(cancelIt.seen());
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(variables(dlg)->currentIndex(), d);
    QVERIFY(TestSupport::equalValues(dlg.getMatrix(), oneToFifty));
    QCOMPARE(curvesOf(dlg).size(), 10);
}

QTEST_MAIN(TestGuiLoadingMatlabDlg)
#include "test_gui_loadingmatlabdlg.moc"
