// The widget-free half of the folder import: which rows count as an axis,
// the names given to the rows read, and the merge of new samples behind a
// matrix's own (identity, Y, class tables and axis of the old samples).
#include <QtTest>

#include <QStandardItemModel>

#include "import/core/FolderBlockReader.h"
#include "import/core/FolderImportMerge.h"
#include "nodes/matrix/NodeMatrix.h"

#include <cmath>

using KVB::Interfaces::NodeMatrix;

Q_DECLARE_METATYPE(arma::rowvec)

namespace {

// A preview of text cells, one string per cell.
QStandardItemModel* grid(const QVector<QStringList>& rows)
{
    auto* m = new QStandardItemModel;
    for (const QStringList& r : rows) {
        QList<QStandardItem*> items;
        for (const QString& t : r)
            items << new QStandardItem(t);
        m->appendRow(items);
    }
    return m;
}

// 3 samples x 5 variables on the axis 10, 12, ..., 18 with one Y column,
// three name columns and a class table on Y.
void fillTarget(NodeMatrix& t, const arma::rowvec& axis)
{
    arma::mat data(3, 5);
    for (arma::uword i = 0; i < 3; ++i)
        data.row(i) = axis * double(i + 1);   // a straight line per sample
    KVB::Interfaces::SampleClassTables none;
    QVERIFY(t.resetData(QStringLiteral("Spectra"), data,
                        {{"s1", "s2", "s3"}, {"a", "b", "c"}, {"x", "y", "z"}}, {{"w1", "w2", "w3", "w4", "w5"}},
                        {"Sample", "Lot", "Site"}, {"Label"}, none, arma::mat(arma::colvec{1, 2, 3}), {"octane"},
                        arma::mat(axis), {"nm"}, nullptr, false));
    KVB::Interfaces::SampleClassTables tables;
    tables[t.getYcolGUIDs().first()][1] = KVB::Interfaces::ClassProperty();
    t.setSampleClassTables(tables);
}

} // namespace

class TestFolderImportCore : public QObject
{
    Q_OBJECT
private slots:
    void axisRows_data();
    void axisRows();
    void evenAxis();
    void namesOfRowsRead();
    void blockReadsNonNumbersAsNaN();
    void mergeOnTheSameAxisKeepsTheOldSamples();
    void mergeOntoANewAxisResamplesOnlyWhatWasMeasured();
    void fallingAxesMergeCorrectly();
    void mergeWithoutAxis();
};

void TestFolderImportCore::axisRows_data()
{
    QTest::addColumn<arma::rowvec>("row");
    QTest::addColumn<bool>("axis");
    QTest::newRow("rising 400..1000") << arma::rowvec(arma::regspace<arma::rowvec>(400, 2, 1000)) << true;
    QTest::newRow("falling wavenumbers") << arma::rowvec(arma::regspace<arma::rowvec>(10000, -4, 4000)) << true;
    QTest::newRow("uneven but rising") << arma::rowvec{1, 2, 4, 8, 9, 10} << true;
    QTest::newRow("a spectrum") << arma::rowvec{0.1, 0.5, 0.2, 0.9, 0.1, 0.4} << false;
    QTest::newRow("constant") << arma::rowvec{5, 5, 5, 5} << false;
    QTest::newRow("single value") << arma::rowvec{5} << false;
    QTest::newRow("with a NaN") << arma::rowvec{1, 2, arma::datum::nan, 4} << false;
}

void TestFolderImportCore::axisRows()
{
    QFETCH(arma::rowvec, row);
    QFETCH(bool, axis);
    QCOMPARE(FolderBlockReader::isAxisRow(row), axis);
}

void TestFolderImportCore::evenAxis()
{
    QVERIFY(arma::approx_equal(FolderBlockReader::evenAxis(0, 10, 3), arma::rowvec{0, 5, 10}, "absdiff", 0));
    QVERIFY(arma::approx_equal(FolderBlockReader::evenAxis(0, 10, 1), arma::rowvec{10}, "absdiff", 0));
    QVERIFY(FolderBlockReader::evenAxis(0, 10, 0).is_empty());
    // The last value is the end exactly, whatever the rounding of the steps.
    QCOMPARE(FolderBlockReader::evenAxis(4000.123456, 10000, 1557)[1556], 10000.0);
}

void TestFolderImportCore::namesOfRowsRead()
{
    // One deleted row and column, one header row, two name columns.
    std::unique_ptr<QStandardItemModel> m(grid({{"junk", "junk", "junk", "junk", "junk"},
                                                {"-", "id", "lot", "v1", "v2"},
                                                {"-", "A", "L1", "1", "2"},
                                                {"-", "B", "L2", "3", "4"}}));
    FolderBlockReader::Layout l;
    l.dr = 1;
    l.dc = 1;
    l.hr = 1;
    l.hc = 2;
    FolderImportBundle b;
    int notNumbers = 0;
    b.data = FolderBlockReader::readBlock(*m, l, notNumbers);
    QCOMPARE(int(b.data.n_rows), 2);
    QCOMPARE(b.data(1, 1), 4.0);
    FolderBlockReader::addNames(b, *m, l, QStringLiteral("spectra.csv"), {2, 3}, 2);
    // A second file of one row, read with the same settings.
    b.data = arma::join_cols(b.data, arma::mat{{5, 6}});
    std::unique_ptr<QStandardItemModel> m2(grid({{"junk", "junk", "junk", "junk", "junk"},
                                                 {"-", "id", "lot", "v1", "v2"},
                                                 {"-", "C", "L3", "5", "6"}}));
    FolderBlockReader::addNames(b, *m2, l, QStringLiteral("more.csv"), {2}, 2);
    QCOMPARE(b.rowNames.size(), 3);
    QCOMPARE(b.rowNames[0], QStringList({"spectra.csv(1)", "spectra.csv(2)", "more.csv"}));
    QCOMPARE(b.rowNames[1], QStringList({"A", "B", "C"}));
    QCOMPARE(b.rowNames[2], QStringList({"L1", "L2", "L3"}));
    QCOMPARE(b.rowNamesTitles, QVector<QString>({"file", "#1", "#2"}));
    // Every file's header row is a label row of its own.
    QCOMPARE(b.colNames.size(), 2);
    QCOMPARE(b.colNames[0], QStringList({"v1", "v2"}));
    QCOMPARE(b.colNamesTitles, QVector<QString>({"V", "V"}));

    FolderImportBundle plain;
    plain.data = arma::mat(1, 3, arma::fill::zeros);
    FolderBlockReader::addDefaultColumnNames(plain);
    QCOMPARE(plain.colNames.value(0), QStringList({"v1", "v2", "v3"}));
    QCOMPARE(plain.colNamesTitles.value(0), QStringLiteral("V"));
}

void TestFolderImportCore::blockReadsNonNumbersAsNaN()
{
    std::unique_ptr<QStandardItemModel> m(grid({{"1", "n/a", "3"}, {"4", "5", ""}}));
    int notNumbers = 0;
    const arma::mat b = FolderBlockReader::readBlock(*m, FolderBlockReader::Layout(), notNumbers);
    QCOMPARE(notNumbers, 2);
    QVERIFY(std::isnan(b(0, 1)) && std::isnan(b(1, 2)));
    QCOMPARE(b(1, 1), 5.0);
    // Header counts beyond the preview read nothing.
    FolderBlockReader::Layout beyond;
    beyond.dr = 5;
    beyond.hc = 9;
    QVERIFY(FolderBlockReader::readBlock(*m, beyond, notNumbers).is_empty());
}

void TestFolderImportCore::mergeOnTheSameAxisKeepsTheOldSamples()
{
    NodeMatrix t;
    const arma::rowvec axis = arma::regspace<arma::rowvec>(10, 2, 18);
    fillTarget(t, axis);
    const QStringList rows = t.getRowGUIDs(), cols = t.getColGUIDs();
    const arma::mat before = *t.getMat();

    FolderImportBundle b;
    b.data = arma::mat{{7, 7, 7, 7, 7}, {8, 8, 8, 8, 8}};
    b.rowNames = {{"new.txt(1)", "new.txt(2)"}};
    b.rowNamesTitles = {"file"};
    b.colNames = {{"v1", "v2", "v3", "v4", "v5"}};
    b.colNamesTitles = {"V"};
    b.X = axis;
    b.xTitles = {"X"};
    QVERIFY(FolderImportMerge::mergeWithAxis(t, b));
    QVERIFY(FolderImportMerge::commit(t, b));

    QCOMPARE(t.rowCount(), 5);
    QCOMPARE(t.getRowGUIDs().mid(0, 3), rows);
    QCOMPARE(t.getColGUIDs(), cols);
    QVERIFY(arma::approx_equal(t.getMat()->rows(0, 2), before, "absdiff", 0));
    // Three name columns: the new samples fill the first, the others stay empty.
    QCOMPARE(t.getRowNames()[0], QStringList({"s1", "s2", "s3", "new.txt(1)", "new.txt(2)"}));
    QCOMPARE(t.getRowNames()[2], QStringList({"x", "y", "z", "", ""}));
    QCOMPARE(t.getRowNamesTitles(), QVector<QString>({"Sample", "Lot", "Site"}));
    // The label rows: the matrix's own, then the files'.
    QCOMPARE(t.getColNamesTitles(), QVector<QString>({"Label", "V"}));
    // New samples have no Y yet; the old ones and the class table stay.
    QCOMPARE(t.getY(2, 0), 3.0);
    QVERIFY(std::isnan(t.getY(3, 0)) && std::isnan(t.getY(4, 0)));
    QCOMPARE(t.getSampleClassTables().keys(), QStringList({t.getYcolGUIDs().first()}));
    QCOMPARE(t.getX_Title(), QVector<QString>({"nm"}));
    QCOMPARE(t.GetName(), QStringLiteral("Spectra"));
}

void TestFolderImportCore::mergeOntoANewAxisResamplesOnlyWhatWasMeasured()
{
    NodeMatrix t;
    fillTarget(t, arma::regspace<arma::rowvec>(10, 2, 18));
    const QStringList rows = t.getRowGUIDs();
    FolderImportBundle b;
    const arma::rowvec axis = arma::regspace<arma::rowvec>(9, 1, 21);   // 13 points
    b.data = arma::mat(1, axis.n_elem, arma::fill::ones);
    b.rowNames = {{"n.txt"}};
    b.rowNamesTitles = {"file"};
    b.X = axis;
    b.xTitles = {"X"};
    QVERIFY(FolderImportMerge::mergeWithAxis(t, b));
    QVERIFY(FolderImportMerge::commit(t, b));
    QCOMPARE(t.colCount(), 13);
    QCOMPARE(t.getRowGUIDs().mid(0, 3), rows);
    // Sample 2 is 2x; inside 10..18 it is interpolated exactly, outside it
    // was never measured.
    for (arma::uword j = 0; j < axis.n_elem; ++j) {
        const double v = t.getMat(1, int(j));
        if (axis[j] < 10 || axis[j] > 18)
            QVERIFY2(std::isnan(v), qPrintable(QString::number(axis[j])));
        else
            QCOMPARE(v, 2 * axis[j]);
    }
    QVERIFY(arma::approx_equal(t.getRowX(), axis, "absdiff", 0));
    QCOMPARE(t.getX_Title(), QVector<QString>({"nm"}));
    // The label row of the old variables is cut to the new width.
    QCOMPARE(t.getColNames()[0].size(), 13);
}

void TestFolderImportCore::fallingAxesMergeCorrectly()
{
    // Wavenumber axes fall: the matrix on 18..10, the files onto 17..11.
    NodeMatrix t;
    fillTarget(t, arma::regspace<arma::rowvec>(18, -2, 10));
    FolderImportBundle b;
    const arma::rowvec axis = arma::regspace<arma::rowvec>(17, -1, 11);
    b.data = arma::mat(1, axis.n_elem, arma::fill::zeros);
    b.rowNames = {{"n.txt"}};
    b.rowNamesTitles = {"file"};
    b.X = axis;
    QVERIFY(FolderImportMerge::mergeWithAxis(t, b));
    QVERIFY(FolderImportMerge::commit(t, b));
    for (arma::uword j = 0; j < axis.n_elem; ++j)
        QCOMPARE(t.getMat(2, int(j)), 3 * axis[j]);
}

void TestFolderImportCore::mergeWithoutAxis()
{
    NodeMatrix t;
    KVB::Interfaces::SampleClassTables none;
    QVERIFY(t.resetData(QStringLiteral("T"), arma::mat(2, 3, arma::fill::ones), {{"a", "b"}}, {}, {"Name"}, {},
                        none, arma::mat(), {}, arma::mat(), {}, nullptr, false));
    const QStringList cols = t.getColGUIDs();
    FolderImportBundle wrong;
    wrong.data = arma::mat(1, 4, arma::fill::zeros);
    QVERIFY(!FolderImportMerge::mergeWithoutAxis(t, wrong));

    FolderImportBundle b;
    b.data = arma::mat(1, 3, arma::fill::zeros);
    b.rowNames = {{"c.txt"}};
    b.rowNamesTitles = {"file"};
    b.colNames = {{"v1", "v2", "v3"}};
    b.colNamesTitles = {"V"};
    QVERIFY(FolderImportMerge::mergeWithoutAxis(t, b));
    QVERIFY(FolderImportMerge::commit(t, b));
    QCOMPARE(t.rowCount(), 3);
    QCOMPARE(t.getColGUIDs(), cols);
    // The matrix had no labels: it takes the file's as they are.
    QCOMPARE(t.getColNames().value(0), QStringList({"v1", "v2", "v3"}));
    QVERIFY(t.isX_Empty());
    QCOMPARE(t.getY()->n_cols, arma::uword(0));
}

QTEST_GUILESS_MAIN(TestFolderImportCore)
#include "test_folder_import_core.moc"
