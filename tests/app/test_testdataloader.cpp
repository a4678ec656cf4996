// The developer test data: the generated files beside the test program, the
// matrices the loader builds from them (names, axis, Y by rule, class table,
// sets), the reuse of a loaded matrix, the refusal of unusable files, and
// whether the data suit the methods that run on them.
#include <QtTest>

#include <QColor>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QtEndian>

#include <armadillo>

#include <algorithm>
#include <memory>

#include "support/BoxCatcher.h"
#include "TreeTestSupport.h"
#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "algorithms/models/FactorAlgorithms.h"
#include "app/TestDataLoader.h"

#include "support/MatFileFixture.h"
#include "import/core/MatFileReader.h"
#include "nodes/commands/NodeCommandPretreatAlimentCOW.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/plot/NodeMatrixRowSetPlot.h"

using namespace KVB::Interfaces;
using YChoice = TestDataLoader::YChoice;

namespace {

// A level-5 MAT file of real double matrices.
void writeMat5(const QString& path, const QVector<MatFixture::MatVariable>& variables)
{
    // A failing QVERIFY marks the test as failed but returns from this helper only; the calling
    // test runs on.
    QVERIFY(MatFixture::writeMat5(path, variables));
}

// A matrix of distinct, positive values. A single index runs down the columns, so ramp(3, 4) has
// 0.5, 0.501 and 0.502 in its first column and 0.503 at the top of the second.
arma::mat ramp(arma::uword rows, arma::uword cols)
{
    arma::mat m(rows, cols);
    for (arma::uword i = 0; i < m.n_elem; ++i)
        m(i) = 0.5 + 0.001 * double(i);
    return m;
}

// The text the loader's box must show: the head line alone when there is no detail, otherwise the
// detail on a second line.
QString expectedFailure(const QString& file, const QString& detail)
{
    const QString head = QStringLiteral("Read Matlab File \"%1\" in Failure.").arg(file);
    return detail.isEmpty() ? head : head + QLatin1Char('\n') + detail;
}

QStringList childNames(NodeBase* folder)
{
    QStringList names;
    // A null folder gives an empty list, so the comparison in the test fails instead of the test
    // crashing.
    if (folder)
        for (NodeBase* c : folder->GetChildren())
            names << c->GetName();
    return names;
}

// Parent rows (or columns) of a set, in the set's order.
QVector<int> parentRows(const NodeMatrixSubSet* set)
{
    // Rows are collected one by one without sorting, so a wrong order or a repeated row shows up
    // in the comparison. The numbers count from 0 in the parent matrix.
    QVector<int> v;
    for (int i = 0; i < set->getMatRowNum(); ++i)
        v << set->parentRow(i);
    return v;
}

QVector<int> parentCols(const NodeMatrixSubSet* set)
{
    QVector<int> v;
    for (int i = 0; i < set->getMatColNum(); ++i)
        v << set->parentCol(i);
    return v;
}

// The end is left out: range(26, 52) gives 26 to 51, which is 26 numbers.
QVector<int> range(int first, int end)
{
    QVector<int> v;
    for (int i = first; i < end; ++i)
        v << i;
    return v;
}

double correlation(const arma::rowvec& a, const arma::rowvec& b)
{
    // For two columns arma::cor yields a 1 x 1 matrix, which as_scalar turns into a number.
    return arma::as_scalar(arma::cor(a.t(), b.t()));
}

} // namespace

// Each test and each data row builds its own project tree, while the window and the loader's
// dataset folder outlive them. The folder is therefore reset in cleanup.
class TestTestDataLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void spectraMatrixFromGeneratedFile();
    void yColumnsFollowTheRule_data();
    void yColumnsFollowTheRule();
    void secondCallReturnsTheLoadedMatrixWithoutReading();
    void alignmentMatrixFromGeneratedFile();
    void unusableFilesAreRefused_data();
    void unusableFilesAreRefused();
    void spectraSuitRegression();

private:
    QString generated(const QString& file) const
    {
        // The path starts from the program's folder, so the working directory has no influence.
        return QCoreApplication::applicationDirPath() + QStringLiteral("/dataset/") + file;
    }
    // The generated properties, one row per sample.
    arma::mat generatedProperties() const
    {
        // Reads the file directly instead of through the loader, so the tests have values of their
        // own to compare the loader's Y with. The variable holds one sample per column, hence the
        // transpose to 80 rows.
        arma::mat p;
        MatFileReader::readMatFile(QFile::encodeName(generated(QStringLiteral("cornNIR.mat"))),
                                   {{&p, QByteArrayLiteral("propvalsY")}});
        return p.t();
    }

    // Passed to the loader as the window for its boxes; the refusal test expects its title on
    // them.
    QWidget m_window;
};

void TestTestDataLoader::initTestCase()
{
    // If a check fails here, Qt Test runs none of the tests, so a missing dataset is reported once
    // and not as a series of load failures.
    QVERIFY2(QFile::exists(generated(QStringLiteral("cornNIR.mat"))), "the build places dataset/ beside the test");
    QVERIFY(QFile::exists(generated(QStringLiteral("Alignment.mat"))));
    // Gives the box title check in unusableFilesAreRefused a distinct text to compare with.
    m_window.setWindowTitle(QStringLiteral("Lumetrix test window"));
}

void TestTestDataLoader::cleanup()
{
    // Runs after each test function and data row. The folder is set through a static function, so
    // without this a temporary folder would stay in force for the next test.
    TestDataLoader::setDatasetFolderForTests(QString());
}

void TestTestDataLoader::spectraMatrixFromGeneratedFile()
{
    TreeTest::Shown shown;
    BoxCatcher boxes;
    NodeMatrix* m = TestDataLoader::loadCornNIR(shown.project, &shown.model, shown.view(), &m_window,
                                                YChoice::allPropertiesThenClass());
    QVERIFY(m);
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(m->GetParent(), static_cast<NodeBase*>(shown.project));
    QCOMPARE(m->GetName(), QStringLiteral("m5specNIR"));
    QCOMPARE(m->GetTag(), QStringLiteral("m5specNIR"));

    // Values: one spectrum per row, positive (the log pretreatments need it).
    QCOMPARE(m->rowCount(), 80);
    QCOMPARE(m->colCount(), 700);
    QVERIFY(m->getMat()->min() > 0.0);
    QCOMPARE(m->getRowNamesTitles(), QVector<QString>{QStringLiteral("#")});
    QCOMPARE(m->getColNamesTitles(), QVector<QString>{QStringLiteral("C#")});
    QCOMPARE(m->getRowNames().at(0).first(), QStringLiteral("#_1"));
    QCOMPARE(m->getRowNames().at(0).last(), QStringLiteral("#_80"));
    QCOMPARE(m->getColNames().at(0).first(), QStringLiteral("C_1"));
    QCOMPARE(m->getColNames().at(0).last(), QStringLiteral("C_700"));
    QCOMPARE(m->getX_Title(), QVector<QString>{QStringLiteral("WL")});
    QCOMPARE(m->getX()->n_rows, arma::uword(1));
    QCOMPARE(m->getX(0, 0), 1100.0);
    QCOMPARE(m->getX(0, 1), 1102.0);
    // 700 points in steps of 2 starting at 1100: 1100 + 699 * 2 = 2498.
    QCOMPARE(m->getX(0, 699), 2498.0);

    // Y: the four properties, then the class column (above the mean moisture).
    const arma::mat props = generatedProperties();
    QCOMPARE(m->getY()->n_cols, arma::uword(5));
    QCOMPARE(m->getY_Title().first(), QStringLiteral("y_1"));
    QCOMPARE(m->getY_Title().last(), QStringLiteral("y_5"));
    // cols(0, 3) includes both ends, so it covers the four properties. The tolerance of 0.0
    // demands exact equality, since the loader should just transpose them.
    QVERIFY(arma::approx_equal(m->getY()->cols(0, 3), props, "absdiff", 0.0));
    const arma::vec classes = m->getY()->col(4);
    // Column 0 is the moisture. A sample strictly above the mean gets 1; one exactly at the mean
    // would get 0.
    const double meanMoisture = arma::mean(props.col(0));
    for (arma::uword i = 0; i < 80; ++i)
        QCOMPARE(classes(i), props(i, 0) > meanMoisture ? 1.0 : 0.0);
    // With 80 samples these limits leave at least 21 in each class.
    QVERIFY(arma::accu(classes) > 20 && arma::accu(classes) < 60);   // both classes well filled

    // The class table sits on the last Y column: 1 high, 0 low.
    const SampleClassTables tables = m->getSampleClassTables();
    // The tables are keyed by the GUID of a Y column, not by its position, so the last GUID must
    // be the one key.
    QCOMPARE(QStringList(tables.keys()), QStringList{m->getYcolGUIDs().last()});
    const QMap<int, ClassProperty> table = tables.first();
    // A QMap returns its keys in ascending order, so 0 comes first however the table was filled.
    QCOMPARE(table.keys(), (QList<int>{0, 1}));
    QCOMPARE(table.value(1), (ClassProperty{QStringLiteral("High lever"), 1, QColor(Qt::red), 3}));
    QCOMPARE(table.value(0), (ClassProperty{QStringLiteral("Low lever"), 0, QColor(Qt::blue), 0}));

    // Row sets, in order, with their rows.
    NodeBase* rowFolder = m->GetSubNode(NodeType::FolderRowSets);
    // The order matters as well as the names, because rowSet(i) below picks the sets by position.
    QCOMPARE(childNames(rowFolder),
             (QStringList{"Row1", "Row2", "Row3", "Train", "Test", "Calibration Set", "Validation Set",
                          "Calibration Set 2", "Validation Set 2", "Calibration Set 3", "Validation Set 3"}));
    auto rowSet = [&](int i) {
        // Gives null when the node is of another type; the loop below checks all eleven before
        // their rows are read.
        auto* s = qobject_cast<NodeMatrixRowSet*>(rowFolder->GetChildren().at(i));
        return s;
    };
    for (int i = 0; i < 11; ++i) {
        QVERIFY(rowSet(i));
        QCOMPARE(rowSet(i)->getParentMatrix(), m);
        QCOMPARE(rowSet(i)->getMatColNum(), 700);
    }
    // Three blocks of 26 cover samples 0 to 77, so the last two samples, 78 and 79, are in none of
    // them.
    QCOMPARE(parentRows(rowSet(0)), range(0, 26));
    QCOMPARE(parentRows(rowSet(1)), range(26, 52));
    QCOMPARE(parentRows(rowSet(2)), range(52, 78));
    // Every third sample from 0 on goes to "Test": 0, 3, ... 78 makes 27, and the other 53 form
    // "Train".
    const QVector<int> train = parentRows(rowSet(3)), test = parentRows(rowSet(4));
    QCOMPARE(train.size(), 53);
    QCOMPARE(test.size(), 27);
    QCOMPARE(train.mid(0, 4), (QVector<int>{1, 2, 4, 5}));
    QCOMPARE(test.mid(0, 3), (QVector<int>{0, 3, 6}));
    QCOMPARE(test.last(), 78);
    const QVector<int>& order = TestDataLoader::fixedSampleOrder();
    // Takes positions that count from 1 with both ends included, and the order itself holds sample
    // numbers from 1. Hence the two subtractions of 1: ordered(1, 3) gives rows 74, 54 and 24, so
    // the order begins 75, 55, 25.
    auto ordered = [&](int first, int last) {
        QVector<int> v;
        for (int p = first; p <= last; ++p)
            v << order.at(p - 1) - 1;
        return v;
    };
    // Each calibration and validation pair divides the fixed order without overlap: positions 1 to
    // 60 against 61 to 80, then 21 to 80 against 1 to 20, then two halves of 40.
    QCOMPARE(parentRows(rowSet(5)), ordered(1, 60));
    QCOMPARE(parentRows(rowSet(5)).mid(0, 3), (QVector<int>{74, 54, 24}));
    QCOMPARE(parentRows(rowSet(6)), ordered(61, 80));
    QCOMPARE(parentRows(rowSet(6)).last(), 22);
    QCOMPARE(parentRows(rowSet(7)), ordered(21, 80));
    QCOMPARE(parentRows(rowSet(8)), ordered(1, 20));
    QCOMPARE(parentRows(rowSet(9)), ordered(1, 40));
    QCOMPARE(parentRows(rowSet(10)), ordered(41, 80));
    // Sorted as a copy, since order refers to the loader's own list. Equality with 1 to 80 rules
    // out repeated and left-out samples, which the set checks above would not notice.
    QVector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, range(1, 81));   // every sample exactly once

    // Column sets and subsets.
    NodeBase* colFolder = m->GetSubNode(NodeType::FolderColSets);
    QCOMPARE(childNames(colFolder), (QStringList{"Spec 1", "Class 2"}));
    auto* spec1 = qobject_cast<NodeMatrixColSet*>(colFolder->GetChildren().at(0));
    auto* class2 = qobject_cast<NodeMatrixColSet*>(colFolder->GetChildren().at(1));
    // Both casts are checked before the sets are read, as a node of another type would give null.
    QVERIFY(spec1 && class2);
    QCOMPARE(parentCols(spec1), range(0, 350));
    QCOMPARE(parentCols(class2), range(350, 700));
    QCOMPARE(spec1->getMatRowNum(), 80);
    NodeBase* subFolder = m->GetSubNode(NodeType::FolderSubSets);
    QCOMPARE(childNames(subFolder), (QStringList{"Train-Spec1", "Train-Spec2", "Test-Spec1", "Test-Spec2"}));
    // Subset i joins a row choice with one half of the columns, in the order of the names just
    // compared: index 1, "Train-Spec2", has the 53 training rows and columns 350 to 699.
    const QVector<QVector<int>> subRows = {train, train, test, test};
    const QVector<QVector<int>> subCols = {range(0, 350), range(350, 700), range(0, 350), range(350, 700)};
    for (int i = 0; i < 4; ++i) {
        auto* s = qobject_cast<NodeMatrixSubSet*>(subFolder->GetChildren().at(i));
        QVERIFY(s);
        QCOMPARE(s->GetNodeType(), int(NodeType::SubSet));
        QCOMPARE(parentRows(s), subRows[i]);
        QCOMPARE(parentCols(s), subCols[i]);
    }

    // The project pane shows the new matrix.
    shown.view()->expand_item(m->GetGUID());
    QCOMPARE(shown.view()->currentNode(), static_cast<NodeBase*>(m));
}

void TestTestDataLoader::yColumnsFollowTheRule_data()
{
    // The first two columns go straight to YChoice::byProject; the third is a label from which the
    // test works out the expected Y.
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("modelKind");
    QTest::addColumn<QString>("expected");   // "class", "all" or "second"
    // In these rows patterns 1, 3 and 5 expect the class column, whichever model is given.
    QTest::newRow("classification model") << 1 << int(NodeType::ModelPLSDA) << QStringLiteral("class");
    QTest::newRow("classification validation") << 3 << int(NodeType::ModelSVC) << QStringLiteral("class");
    QTest::newRow("classification prediction") << 5 << int(NodeType::ModelPLSDA) << QStringLiteral("class");
    // For patterns 2 and 4 PLS2 expects all four properties, while the PLS and SVR rows below
    // expect the second one alone.
    QTest::newRow("regression PLS2") << 2 << int(NodeType::ModelPLS2) << QStringLiteral("all");
    QTest::newRow("regression validation PLS2") << 4 << int(NodeType::ModelPLS2) << QStringLiteral("all");
    QTest::newRow("regression PLS") << 2 << int(NodeType::ModelPLS) << QStringLiteral("second");
    QTest::newRow("regression prediction SVR") << 6 << int(NodeType::ModelSVR) << QStringLiteral("second");
    // Pattern 0 keeps all properties even with ModelPLS, so the model kind alone must not select
    // the single column.
    QTest::newRow("other pattern") << 0 << int(NodeType::ModelPLS) << QStringLiteral("all");
}

void TestTestDataLoader::yColumnsFollowTheRule()
{
    QFETCH(int, pattern);
    QFETCH(int, modelKind);
    QFETCH(QString, expected);
    TreeTest::Shown shown;
    NodeMatrix* m = TestDataLoader::loadCornNIR(shown.project, &shown.model, shown.view(), &m_window,
                                                YChoice::byProject(pattern, modelKind));
    QVERIFY(m);
    const arma::mat props = generatedProperties();
    arma::mat want;
    if (expected == QLatin1String("class")) {
        // The comparison yields integers 0 and 1, converted to double so that they can be compared
        // with Y.
        want = arma::conv_to<arma::mat>::from(props.col(0) > arma::mean(props.col(0)));
    } else if (expected == QLatin1String("second")) {
        want = props.col(1);
    } else {
        want = props;
    }
    QCOMPARE(m->getY()->n_cols, want.n_cols);
    QVERIFY(arma::approx_equal(*m->getY(), want, "absdiff", 0.0));
    // Titles are numbered from 1 within the chosen columns: the class or the second property alone
    // is titled "y_1", and all four properties end at "y_4".
    QCOMPARE(m->getY_Title().last(), QStringLiteral("y_%1").arg(want.n_cols));
    // The class table follows the last Y column, whatever it holds.
    QCOMPARE(QStringList(m->getSampleClassTables().keys()), QStringList{m->getYcolGUIDs().last()});
}

void TestTestDataLoader::secondCallReturnsTheLoadedMatrixWithoutReading()
{
    TreeTest::Shown shown;
    NodeMatrix* corn = TestDataLoader::loadCornNIR(shown.project, &shown.model, shown.view(), &m_window,
                                                   YChoice::allPropertiesThenClass());
    NodeMatrix* chrom = TestDataLoader::loadAlignment(shown.project, &shown.model, shown.view(), &m_window);
    QVERIFY(corn && chrom);
    QCOMPARE(shown.project->GetChildren().size(), 2);
    // Found by tag, even renamed; the folder no longer holds the files, so a
    // read would fail with a box.
    corn->SetName(QStringLiteral("renamed"));
    QTemporaryDir empty;
    TestDataLoader::setDatasetFolderForTests(empty.path());
    BoxCatcher boxes;
    // Counts the nodes of the whole tree, so an extra set or plot added under an existing matrix
    // would be noticed too.
    const int treeSize = shown.project->GetChildrenAll().size();
    // Asks for a different rule from the first call. Reading again would leave one Y column, so
    // the check for five below shows that the old matrix came back unchanged.
    QCOMPARE(TestDataLoader::loadCornNIR(shown.project, &shown.model, shown.view(), &m_window,
                                         YChoice::byProject(1, NodeType::ModelPLSDA)),
             corn);
    QCOMPARE(TestDataLoader::loadAlignment(shown.project, &shown.model, shown.view(), &m_window), chrom);
    QCOMPARE(shown.project->GetChildrenAll().size(), treeSize);
    QCOMPARE(corn->getY()->n_cols, arma::uword(5));   // the first rule stays
    // Leaves time for a box that opens late to be caught before the check.
    QTest::qWait(60);
    QVERIFY(boxes.texts.isEmpty());

    // Once the matrix is gone, the next call reads again (and here fails).
    shown.model.beginResetModel();
    shown.project->RemoveChildNode(corn);
    shown.model.endResetModel();
    QVERIFY(!TestDataLoader::loadCornNIR(shown.project, &shown.model, shown.view(), &m_window,
                                         YChoice::allPropertiesThenClass()));
    // The folder holds no file, so the box has the head line without a detail. Exactly one box is
    // expected, all earlier calls having been silent.
    QCOMPARE(boxes.informative, QStringList{expectedFailure(QStringLiteral("cornNIR.mat"), QString())});
}

void TestTestDataLoader::alignmentMatrixFromGeneratedFile()
{
    TreeTest::Shown shown;
    BoxCatcher boxes;
    NodeMatrix* m = TestDataLoader::loadAlignment(shown.project, &shown.model, shown.view(), &m_window);
    QVERIFY(m);
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(m->GetParent(), static_cast<NodeBase*>(shown.project));
    QCOMPARE(m->GetName(), QStringLiteral("GC-Aliment-testset"));
    QCOMPARE(m->GetTag(), QStringLiteral("GC-Aliment-testset"));
    QCOMPARE(m->rowCount(), 5);
    QCOMPARE(m->colCount(), 1000);
    QVERIFY(m->getMat()->min() > 0.0);
    QCOMPARE(m->getRowNames().at(0), (QStringList{"#_1", "#_2", "#_3", "#_4", "#_5"}));
    QCOMPARE(m->getRowNamesTitles(), QVector<QString>{QStringLiteral("#")});
    QCOMPARE(m->getColNames().at(0).at(999), QStringLiteral("C_1000"));
    QCOMPARE(m->getColNamesTitles(), QVector<QString>{QStringLiteral("C#")});
    // Unlike the spectra, this matrix has no axis, no Y columns and no class table.
    QVERIFY(m->isX_Empty());
    QCOMPARE(m->getY()->n_cols, arma::uword(0));
    QVERIFY(m->getSampleClassTables().isEmpty());

    NodeBase* plots = m->GetSubNode(NodeType::FolderPlots);
    QVERIFY(plots);
    QCOMPARE(childNames(plots), QStringList{QStringLiteral("Row_plot")});
    auto* plot = qobject_cast<NodeMatrixRowSetPlot*>(plots->GetChildren().first());
    QVERIFY(plot);
    // The plot must cover all rows of the matrix, in the same order.
    QCOMPARE(plot->getRowGUIDs(), m->getRowGUIDs());
    QCOMPARE(plot->getPlotCurveType(), 0);
    QCOMPARE(plot->getPlotRowColType(), 0);

    // COW onto the first sample with segments of 10 and slack 1 succeeds and
    // brings every other sample closer to it.
    std::unique_ptr<NodeMatrix> copy(qobject_cast<NodeMatrix*>(m->Clone()));
    QVERIFY(copy);
    NodeCommandPretreatAlimentCOW cow;
    QVERIFY(cow.setParm(0, 10, 1, arma::Col<unsigned int>{0, 1, 0, 0, 0}));
    QCOMPARE(cow.Apply2Matrix(copy.get(), QStringList(), false, KVB_OrvaneDLL_Control_Data()), 0);
    const arma::mat& before = *m->getMat();
    const arma::mat& after = *copy->getMat();
    // The first sample is the reference and must come out bit for bit unchanged; otherwise the
    // correlations after alignment would be measured against something else.
    QVERIFY(arma::approx_equal(after.row(0), before.row(0), "absdiff", 0.0));
    // Starts at 1, because the reference would correlate perfectly with itself.
    for (arma::uword r = 1; r < 5; ++r) {
        const double b = correlation(before.row(r), before.row(0)), a = correlation(after.row(r), after.row(0));
        // The limit on the value before is needed as well: without a correlation below 0.9 at the
        // start, data already in line would pass without showing any effect of the alignment.
        QVERIFY2(b < 0.9 && a > 0.95, qPrintable(QStringLiteral("sample %1: %2 -> %3").arg(r).arg(b).arg(a)));
    }
}

void TestTestDataLoader::unusableFilesAreRefused_data()
{
    QTest::addColumn<bool>("spectra");                 // which loader
    QTest::addColumn<QString>("fixture");              // what the folder holds
    QTest::addColumn<QString>("detail");               // second line of the box

    // The first text takes one variable name; the second takes the faulty variable and then the
    // one it is measured against.
    const QString shortVar = QStringLiteral("Variable \"%1\" is missing or too short.");
    const QString mismatch = QStringLiteral("Variable \"%1\" does not match \"%2\" in size.");
    // A file of "x" bytes: no MATLAB header, no level-4 type code.
    const QString garbage = QStringLiteral("The file cannot be read as a MATLAB file: it has no header of level 5 or "
                                           "later, and the type code of its first level-4 variable is 2021161080 "
                                           "read little-endian and 2021161080 read big-endian; it must lie between "
                                           "0 and 4052.");
    // An empty detail stands for a box with the head line only.
    QTest::newRow("spectra: no file") << true << QStringLiteral("none") << QString();
    QTest::newRow("spectra: not a MAT file") << true << QStringLiteral("garbage") << garbage;
    QTest::newRow("spectra: no WL") << true << QStringLiteral("no WL") << shortVar.arg("WL");
    QTest::newRow("spectra: no spectra") << true << QStringLiteral("no spectra") << shortVar.arg("m5specNIR");
    QTest::newRow("spectra: 79 samples") << true << QStringLiteral("79 samples") << shortVar.arg("m5specNIR");
    QTest::newRow("spectra: one property") << true << QStringLiteral("one property") << shortVar.arg("propvalsY");
    QTest::newRow("spectra: properties of 81 samples") << true << QStringLiteral("81 property samples")
                                                       << mismatch.arg("propvalsY", "m5specNIR");
    QTest::newRow("spectra: WL too short") << true << QStringLiteral("short WL") << mismatch.arg("WL", "m5specNIR");
    QTest::newRow("alignment: no file") << false << QStringLiteral("none") << QString();
    QTest::newRow("alignment: not a MAT file") << false << QStringLiteral("garbage") << garbage;
    QTest::newRow("alignment: no chrom") << false << QStringLiteral("no chrom") << shortVar.arg("chrom");
    // A variable that is present but empty gets the same message as an absent one.
    QTest::newRow("alignment: empty chrom") << false << QStringLiteral("empty chrom") << shortVar.arg("chrom");
}

void TestTestDataLoader::unusableFilesAreRefused()
{
    QFETCH(bool, spectra);
    QFETCH(QString, fixture);
    QFETCH(QString, detail);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = spectra ? QStringLiteral("cornNIR.mat") : QStringLiteral("Alignment.mat");
    const QString path = dir.filePath(file);
    // The variables hold one sample per column: 700 points by 80 samples, 4 properties by 80
    // samples, and an axis of 700 values. Each fixture below departs from these in one respect.
    const arma::mat spec = ramp(700, 80), props = ramp(4, 80), wl = ramp(700, 1);
    if (fixture == QLatin1String("garbage")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The character x is 0x78, so the first four bytes read 0x78787878, which is 2021161080 in
        // either byte order. That is why the expected text gives the same number twice.
        f.write(QByteArray(300, 'x'));
    } else if (fixture == QLatin1String("no WL")) {
        writeMat5(path, {{"m5specNIR", spec}, {"propvalsY", props}});
    } else if (fixture == QLatin1String("no spectra")) {
        writeMat5(path, {{"propvalsY", props}, {"WL", wl}});
    } else if (fixture == QLatin1String("79 samples")) {
        // Spectra and properties both have 79 samples and so agree with each other; the refusal
        // must come from the number of samples itself.
        writeMat5(path, {{"m5specNIR", ramp(700, 79)}, {"propvalsY", ramp(4, 79)}, {"WL", wl}});
    } else if (fixture == QLatin1String("one property")) {
        writeMat5(path, {{"m5specNIR", spec}, {"propvalsY", ramp(1, 80)}, {"WL", wl}});
    } else if (fixture == QLatin1String("81 property samples")) {
        writeMat5(path, {{"m5specNIR", spec}, {"propvalsY", ramp(4, 81)}, {"WL", wl}});
    } else if (fixture == QLatin1String("short WL")) {
        // 699 axis values against 700 points per spectrum, so the mismatch is reported for WL.
        writeMat5(path, {{"m5specNIR", spec}, {"propvalsY", props}, {"WL", ramp(699, 1)}});
    } else if (fixture == QLatin1String("no chrom")) {
        // The matrix has a usable size, so it is the name alone that makes the loader refuse it.
        writeMat5(path, {{"other", ramp(100, 5)}});
    } else if (fixture == QLatin1String("empty chrom")) {
        writeMat5(path, {{"chrom", arma::mat(0, 5)}});
    }
    TestDataLoader::setDatasetFolderForTests(dir.path());

    TreeTest::Shown shown;
    // An unrelated matrix already in the project, which a refused load must leave as it is.
    auto* other = new NodeMatrix(QStringLiteral("Wheat data"), ramp(3, 4), true, true, shown.project);
    shown.refresh();
    // The nodes themselves are listed, not just counted, so a later comparison also catches one
    // that was replaced or moved.
    const QList<NodeBase*> before = shown.project->GetChildrenAll();

    BoxCatcher boxes;
    NodeMatrix* m = spectra ? TestDataLoader::loadCornNIR(shown.project, &shown.model, shown.view(), &m_window,
                                                          YChoice::allPropertiesThenClass())
                            : TestDataLoader::loadAlignment(shown.project, &shown.model, shown.view(), &m_window);
    QVERIFY(!m);
    // Each list must hold exactly one entry: one box, titled like the window, with an empty main
    // text and the message in the informative text.
    QCOMPARE(boxes.titles, QStringList{m_window.windowTitle()});
    QCOMPARE(boxes.texts, QStringList{QString()});
    QCOMPARE(boxes.informative, QStringList{expectedFailure(file, detail)});
    QCOMPARE(shown.project->GetChildrenAll(), before);
    QCOMPARE(other->rowCount(), 3);
}

void TestTestDataLoader::spectraSuitRegression()
{
    // PLS of the oil content (second property) on the spectra: fitted on
    // "Train", it predicts "Test" well.
    TreeTest::Shown shown;
    NodeMatrix* m = TestDataLoader::loadCornNIR(shown.project, &shown.model, shown.view(), &m_window,
                                                YChoice::byProject(2, NodeType::ModelPLS));
    QVERIFY(m);
    std::vector<arma::uword> trainRows, testRows;
    // The same division as the loader's "Train" and "Test" sets: rows divisible by 3 are for
    // testing, 27 of them, and 53 remain for fitting.
    for (arma::uword i = 0; i < 80; ++i)
        (i % 3 == 0 ? testRows : trainRows).push_back(i);
    const arma::uvec train(trainRows), test(testRows);
    const arma::mat& X = *m->getMat();
    // Pattern 2 with ModelPLS makes the second property the single Y column, so it is found at
    // index 0.
    const arma::vec y = m->getY()->col(0);
    // Both means come from the training rows only and are used for the test rows too. Means over
    // all rows would let the test samples influence the fit.
    const arma::rowvec xMean = arma::mean(X.rows(train), 0);
    const double yMean = arma::mean(y.elem(train));
    KVB::LatentFactors f;
    QString message;
    // The selected rows are evaluated into a matrix first, because each_row() works on a real
    // matrix and not on a selection of rows.
    QCOMPARE(KVB::Factors::fitPls(X.rows(train).eval().each_row() - xMean, y.elem(train) - yMean, 8,
                                  KVB::PLS1::PLS_NIPALS, f, message),
             KVB::ResultOk);
    // R times Q transposed gives one coefficient per spectral column for centred data, so the test
    // rows are centred with the training mean and the mean of y is added back.
    const arma::vec predicted = (X.rows(test).eval().each_row() - xMean) * (f.R * f.Q.t()) + yMean;
    const arma::vec truth = y.elem(test);
    // One minus the squared errors over the squared spread of the true values: 1 is a perfect
    // prediction, and always answering with the mean of the test values would give 0.
    const double r2 = 1.0 - arma::accu(arma::square(predicted - truth)) / arma::accu(arma::square(truth - arma::mean(truth)));
    QVERIFY2(r2 > 0.9, qPrintable(QString::number(r2)));
}

QTEST_MAIN(TestTestDataLoader)
#include "test_testdataloader.moc"
