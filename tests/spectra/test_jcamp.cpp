// The JCAMP-DX reader on the committee's test files, Lancashire's
// compression variants and small hand-written tables, and on damaged copies.
#include <QFile>
#include <QTextCodec>
#include <QtTest>

#include <memory>

#include "import/spectra/readers/JcampBlockSource.h"
#include "import/spectra/readers/JcampDataDecoder.h"
#include "import/spectra/readers/JcampNtupleSource.h"
#include "import/spectra/readers/JcampParser.h"
#include "import/spectra/readers/JcampReader.h"
#include "import/spectra/readers/JcampRecordReader.h"
#include "import/spectra/readers/JcampSimpleSource.h"

namespace {

QString readText(const QString& name)
{
    QFile f(QStringLiteral(LUMETRIX_TEST_DATA "/jcamp/") + name);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromLatin1(f.readAll());
}

// The source that the file's type names, as the import does it.
std::unique_ptr<JcampParser> parse(const QString& text)
{
    switch (JcampParser::sourceType(text)) {
    case 0: return std::make_unique<JcampSimpleSource>(text);
    case 1: return std::make_unique<JcampBlockSource>(text);
    case 2: return std::make_unique<JcampNtupleSource>(text);
    default: return nullptr;
    }
}

using Points = QVector<QPointF>;

QString simpleFile(const QString& header, const QString& table)
{
    return QStringLiteral("##TITLE= t\n##JCAMP-DX= 4.24\n##DATA TYPE= INFRARED SPECTRUM\n") + header
           + QStringLiteral("##XYDATA= (X++(Y..Y))\n") + table + QStringLiteral("\n##END=\n");
}

} // namespace

Q_DECLARE_METATYPE(Points)

class TestJcamp : public QObject
{
    Q_OBJECT
private slots:
    void recordValues();
    void sourceTypes_data();
    void sourceTypes();
    void decoding_data();
    void decoding();
    void simpleSourceHeader();
    void checkValuesAndRoundedLabels_data();
    void checkValuesAndRoundedLabels();
    void pointCountMismatchRefusesFile_data();
    void pointCountMismatchRefusesFile();
    void refusedFileSaysWhy();
    void unevenTableKeepsItsX();
    void peakTableBesideSpectrum();
    void tinyAndAbsurdCounts();
    void blockFileGivesOneRowPerSpectrum();
    void linkWithoutFinalEndKeepsLastBlock();
    void peakAssignmentsAddNoDataSet();
    void compoundBlocksOfDifferentLengths();
    void ntuplePages();
    void compressionFormsDecodeAlike_data();
    void compressionFormsDecodeAlike();
    void damagedFilesAreSurvived();
    void importRowsLineUp();
    void textEncodings();
};

void TestJcamp::recordValues()
{
    JcampRecordReader reader(QStringLiteral("preamble\n##TITLE=abc\n##JCAMP-DX= 5.01 $$ writer\n"
                                            "$$ only a comment\n##XYDATA=(X++(Y..Y))\n1 2 $$ c\n##END="));
    reader.next();   // the preamble has no "=": no label
    QCOMPARE(reader.label, QString());
    reader.next();
    QCOMPARE(reader.label, QStringLiteral("##TITLE"));
    QCOMPARE(reader.value, QStringLiteral("abc\n\n"));
    reader.next();
    QCOMPARE(JcampParser::normalizeLabel(reader.label), QStringLiteral("##JCAMPDX"));
    QCOMPARE(reader.value, QStringLiteral("5.01\n\n"));
    reader.next();
    QCOMPARE(reader.value, QStringLiteral("(X++(Y..Y))\n1 2\n\n"));
    reader.next();
    QCOMPARE(reader.label, QStringLiteral("##END"));
    QCOMPARE(reader.value, QStringLiteral("\n"));
    QVERIFY(!reader.hasNext());
    QCOMPARE(JcampParser::normalizeLabel(QStringLiteral("##$REFERENCE POINT")), QStringLiteral("##$REFERENCEPOINT"));
}

void TestJcamp::sourceTypes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::newRow("link") << "##TITLE= x\n##DATA TYPE= Link\n##XYDATA=(X++(Y..Y))\n" << 1;
    QTest::newRow("ntuples") << "##TITLE= x\n##DATA CLASS= NTUPLES\n##XYDATA=(X++(Y..Y))\n" << 2;
    QTest::newRow("simple") << "##TITLE= x\n##XYDATA=(X++(Y..Y))\n##DATA TYPE= LINK\n" << 0;
    QTest::newRow("no table") << "##TITLE= x\n" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestJcamp::sourceTypes()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QCOMPARE(JcampParser::sourceType(text), type);
}

void TestJcamp::decoding_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<double>("deltaX");
    QTest::addColumn<Points>("points");
    QTest::addColumn<bool>("labelFault");
    // ASDF: SQZ, DIF with its ordinate check, DUP of values and of differences.
    QTest::newRow("dif check") << "1@JJ\n3B" << 1.0 << Points{{1, 0}, {2, 1}, {3, 2}} << false;
    QTest::newRow("check replaces") << "1@JJ\n3A" << 1.0 << Points{{1, 0}, {2, 1}, {3, 1}} << false;
    // The line after a DIF line opens with the check value whatever its X
    // says: one step off passes, further off is reported.
    QTest::newRow("check labelled one step on") << "1@JJ\n4BJ" << 1.0 << Points{{1, 0}, {2, 1}, {3, 2}, {4, 3}}
                                                << false;
    QTest::newRow("check labelled far off") << "1@JJ\n5A" << 1.0 << Points{{1, 0}, {2, 1}, {3, 1}} << true;
    // After a line that ends in SQZ form the next line starts a new point.
    QTest::newRow("no check after sqz") << "1@JB\n4C" << 1.0 << Points{{1, 0}, {2, 1}, {3, 2}, {4, 3}} << false;
    QTest::newRow("check after dup of difference") << "1@JU\n4CJ" << 1.0
                                                   << Points{{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}} << false;
    QTest::newRow("dup sqz") << "10@U" << 1.0 << Points{{10, 0}, {11, 0}, {12, 0}} << false;
    QTest::newRow("dup long count") << "1AS1" << 1.0 << [] { Points p; for (int i = 0; i < 11; ++i) p << QPointF(1 + i, 1); return p; }() << false;
    QTest::newRow("dup of difference") << "10AJU" << 1.0 << Points{{10, 1}, {11, 2}, {12, 3}, {13, 4}} << false;
    QTest::newRow("dup after sqz") << "10AJBU" << 1.0 << Points{{10, 1}, {11, 2}, {12, 2}, {13, 2}, {14, 2}} << false;
    QTest::newRow("sqz digits") << "1A12j05" << 1.0 << Points{{1, 112}, {2, 7}} << false;
    QTest::newRow("missing value") << "1A?B" << 1.0 << Points{{1, 1}, {3, 2}} << false;
    QTest::newRow("missing values repeated") << "1A?UB" << 1.0 << Points{{1, 1}, {5, 2}} << false;
    // A blank or a tab between X and the first compressed ordinate separates them.
    QTest::newRow("blank after x") << "1000 A12J3\n1001 A25K" << 1.0 << Points{{1000, 112}, {1001, 125}, {1002, 127}}
                                   << false;
    QTest::newRow("tab after x") << "1000\tA12J" << 1.0 << Points{{1000, 112}, {1001, 113}} << false;
    // Free numeric forms, packed and with exponents of either case.
    QTest::newRow("affn") << "100 1 2 3\n103 4 5" << 1.0 << Points{{100, 1}, {101, 2}, {102, 3}, {103, 4}, {104, 5}}
                          << false;
    QTest::newRow("affn labelled far off") << "100 1 2 3\n105 4" << 1.0
                                           << Points{{100, 1}, {101, 2}, {102, 3}, {103, 4}} << true;
    // X values rounded to whole numbers on an axis of 0.3 steps.
    QTest::newRow("affn rounded labels") << "100 1 2 3 4\n101 5 6 7\n102 8" << 0.3
                                         << Points{{100, 1}, {100.3, 2}, {100.6, 3}, {100.9, 4}, {101.2, 5},
                                                   {101.5, 6}, {101.8, 7}, {102.1, 8}}
                                         << false;
    QTest::newRow("pac") << "100+1-2+3-4" << 1.0 << Points{{100, 1}, {101, -2}, {102, 3}, {103, -4}} << false;
    QTest::newRow("tabs") << "100\t1\t2" << 1.0 << Points{{100, 1}, {101, 2}} << false;
    QTest::newRow("exponents") << "1.0E+02 1.5E-03 1.5e-03 2e2" << 1.0
                               << Points{{100, 0.0015}, {101, 0.0015}, {102, 200}} << false;
    QTest::newRow("falling") << "10 1 2 3" << -1.0 << Points{{8, 3}, {9, 2}, {10, 1}} << false;
    QTest::newRow("pairs are not equidistant") << "1000 12,5" << 1.0 << Points{} << false;
}

void TestJcamp::decoding()
{
    QFETCH(QString, table);
    QFETCH(double, deltaX);
    QFETCH(Points, points);
    QFETCH(bool, labelFault);
    JcampDataDecoder decoder(table, 1.0, 1.0, deltaX);
    const Points got = decoder.decode();
    QCOMPARE(got.size(), points.size());
    for (int i = 0; i < got.size(); ++i) {
        QVERIFY2(qFuzzyCompare(got[i].x(), points[i].x()), qPrintable(QString::number(got[i].x())));
        QVERIFY2(qAbs(got[i].y() - points[i].y()) < 1e-12, qPrintable(QString::number(got[i].y())));
    }
    QVERIFY2(decoder.labelFault().isEmpty() != labelFault, qPrintable(decoder.labelFault()));
}

void TestJcamp::simpleSourceHeader()
{
    // A falling AFFN table comes out rising, on the grid of the header.
    QString table;
    for (int x = 4000; x >= 400; x -= 10) {
        table += QString::number(x);
        for (int k = 0; k < 10 && x - k >= 400; ++k)
            table += QLatin1Char(' ') + QString::number(x - k);
        table += QLatin1Char('\n');
    }
    const QString header = QStringLiteral("##XUNITS= 1/CM\n##YUNITS= A\n##XFACTOR= 1\n##YFACTOR= 0.5\n"
                                          "##FIRSTX= 4000\n##LASTX= 400\n##NPOINTS= 3601\n");
    JcampSimpleSource source(simpleFile(header, table));
    QVERIFY(source.warnings().isEmpty());
    const JcampDataSet set = source.dataSets().value(0);
    QCOMPARE(set.points.size(), 3601);
    QCOMPARE(set.points.first(), QPointF(400, 200));
    QCOMPARE(set.points.last(), QPointF(4000, 2000));
    QVERIFY(!set.increasing);
    QCOMPARE(set.title(), QStringLiteral("t"));
    QCOMPARE(set.owner, QStringLiteral("PUBLIC DOMAIN"));

    // Without the point count the axis is unknown: warned, and no points.
    JcampSimpleSource noCount(simpleFile(QStringLiteral("##XFACTOR=1\n##YFACTOR=1\n##FIRSTX=1\n##LASTX=3\n"),
                                         QStringLiteral("1 1 2 3")));
    QVERIFY(noCount.warnings().contains(QStringLiteral("Error Reading Data Set: ##NPOINTS not found")));
    QVERIFY(noCount.dataSets().value(0).points.isEmpty());

    // An NMR axis in Hz becomes ppm; a reference to point 0 moves nothing.
    JcampSimpleSource nmr(QStringLiteral("##TITLE= n\n##DATA TYPE= NMR SPECTRUM\n##.OBSERVE FREQUENCY= 100\n"
                                         "##.SHIFT REFERENCE= INTERNAL, TMS, 0, 0\n##XUNITS= HZ\n"
                                         "##XFACTOR=1\n##YFACTOR=1\n##FIRSTX=200\n##LASTX=100\n##NPOINTS=3\n"
                                         "##XYDATA=(X++(Y..Y))\n200 1 2 3\n##END=\n"));
    const JcampDataSet n = nmr.dataSets().value(0);
    QVERIFY(n.ppm);
    QCOMPARE(n.xUnits, QStringLiteral("PPM"));
    QCOMPARE(n.points, (Points{{1, 3}, {1.5, 2}, {2, 1}}));
}

void TestJcamp::checkValuesAndRoundedLabels_data()
{
    QTest::addColumn<QString>("axis");
    QTest::addColumn<QString>("table");
    QTest::addColumn<double>("firstX");
    QTest::addColumn<double>("deltaX");
    // Ten points of value i at first X + 0.3 i in DIF form. Every line after
    // the first opens with the check value; the X values are those of the
    // next point, or rounded to whole numbers.
    QTest::newRow("rising, lines labelled one point on")
        << "##FIRSTX=100\n##LASTX=102.7\n##NPOINTS=10\n" << "100@JJJ\n101.2CJJ\n101.8EJJ\n102.4GJJ\n103I" << 100.0
        << 0.3;
    QTest::newRow("falling, labels rounded") << "##FIRSTX=102.7\n##LASTX=100\n##NPOINTS=10\n"
                                             << "103@JJJ\n102CJJ\n101EJJ\n100GJJ\n100I" << 102.7 << -0.3;
}

void TestJcamp::checkValuesAndRoundedLabels()
{
    QFETCH(QString, axis);
    QFETCH(QString, table);
    QFETCH(double, firstX);
    QFETCH(double, deltaX);
    JcampSimpleSource source(simpleFile(QStringLiteral("##XFACTOR=1\n##YFACTOR=1\n") + axis, table));
    QVERIFY2(source.warnings().isEmpty(), qPrintable(source.warnings().join(';')));
    QVERIFY2(source.errors().isEmpty(), qPrintable(source.errors().join(';')));
    const Points points = source.dataSets().value(0).points;
    QCOMPARE(points.size(), 10);
    for (int k = 0; k < 10; ++k) {
        // The points run from the smallest x; point i of the table has value i.
        const int i = deltaX > 0 ? k : 9 - k;
        QVERIFY2(qAbs(points[k].x() - (firstX + i * deltaX)) < 1e-12, qPrintable(QString::number(points[k].x())));
        QCOMPARE(points[k].y(), double(i));
        if (k > 0)
            QVERIFY(points[k].x() > points[k - 1].x());
    }
}

void TestJcamp::pointCountMismatchRefusesFile_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("message");
    const QString header = QStringLiteral("##XFACTOR=1\n##YFACTOR=1\n##FIRSTX=1\n##LASTX=4\n##NPOINTS=4\n");
    // A DIF line without its check value: the next line's first value is
    // taken as the check, and a point goes missing.
    QTest::newRow("DIF line without its check value")
        << simpleFile(QStringLiteral("##XFACTOR=1\n##YFACTOR=1\n##FIRSTX=1\n##LASTX=5\n##NPOINTS=5\n"),
                      QStringLiteral("1@JJ\n4CJ"))
        << QStringList{"4 points", "##NPOINTS", "5"};
    QTest::newRow("table one point long") << simpleFile(header, QStringLiteral("1 1 2 3 4 5"))
                                          << QStringList{"5 points", "##NPOINTS", "4"};
    QTest::newRow("pairs") << QStringLiteral("##TITLE= p\n##NPOINTS=3\n##XYPOINTS=(XY..XY)\n1,5; 2,6\n##END=\n")
                           << QStringList{"2 points", "##NPOINTS", "3"};
    QTest::newRow("block of a LINK file")
        << QStringLiteral("##TITLE= link\n##DATA TYPE= LINK\n##BLOCKS= 2\n") + QStringLiteral("##TITLE= good\n")
               + header + QStringLiteral("##XYDATA=(X++(Y..Y))\n1 1 2 3 4\n##END=\n##TITLE= short\n") + header
               + QStringLiteral("##XYDATA=(X++(Y..Y))\n1 1 2 3\n##END=\n##END=\n")
        << QStringList{"short", "3 points", "##NPOINTS", "4"};
    QString ntuples = readText(QStringLiteral("TESTNTUP.DX"));
    ntuples.replace(QStringLiteral("##VAR_DIM=        16384,"), QStringLiteral("##VAR_DIM=        16385,"));
    QTest::newRow("NTUPLES page") << ntuples << QStringList{"N=1", "16384 points", "##VAR_DIM", "16385"};
}

void TestJcamp::pointCountMismatchRefusesFile()
{
    QFETCH(QString, text);
    QFETCH(QStringList, message);
    const auto source = parse(text);
    QVERIFY(source);
    QVERIFY(!source->errors().isEmpty());
    ReadJcamp_Result r;
    QStringList warnings;
    QString error;
    QVERIFY(!JcampReader::readJcampBytes(text.toUtf8(), JcampReader::Utf8, r, warnings, error));
    QVERIFY(r.sampleNames.isEmpty());
    for (const QString& part : message)
        QVERIFY2(error.contains(part), qPrintable(error));
}

void TestJcamp::refusedFileSaysWhy()
{
    // Without a point count the axis is unknown: the file is refused, and
    // the message says what was missing.
    ReadJcamp_Result r;
    QStringList warnings;
    QString error;
    QVERIFY(!JcampReader::readJcampBytes(
        simpleFile(QStringLiteral("##XFACTOR=1\n##YFACTOR=1\n##FIRSTX=1\n##LASTX=3\n"), QStringLiteral("1 1 2 3"))
            .toUtf8(),
        JcampReader::Ansi, r, warnings, error));
    QVERIFY2(error.contains(QLatin1String("##NPOINTS not found")), qPrintable(error));
}

void TestJcamp::unevenTableKeepsItsX()
{
    // A table of pairs keeps its own X: the rows are not laid on an even
    // axis between its ends.
    ReadJcamp_Result r;
    QStringList warnings;
    QString error;
    QVERIFY2(JcampReader::readJcampBytes("##TITLE= uneven\n##JCAMP-DX= 4.24\n##DATA TYPE= INFRARED SPECTRUM\n"
                                         "##XFACTOR=1\n##YFACTOR=1\n##NPOINTS=4\n##XYPOINTS=(XY..XY)\n"
                                         "100,1; 101,2; 103,4; 106,7\n##END=\n",
                                         JcampReader::Ansi, r, warnings, error),
             qPrintable(error));
    QCOMPARE(r.xCount, 4);
    QCOMPARE(r.firstX, 100.0);
    QCOMPARE(r.lastX, 106.0);
    QCOMPARE(r.xAxis, (std::vector<double>{100, 101, 103, 106}));
    QCOMPARE(r.xValues, (std::vector<double>{1, 2, 4, 7}));
    // An equidistant table gives the axis from its header.
    QVERIFY(JcampReader::readJcampFile(QStringLiteral(LUMETRIX_TEST_DATA "/jcamp/blckpac1.jdx"), JcampReader::Ansi, r,
                                       warnings, error));
    QCOMPARE(int(r.xAxis.size()), 176);
    for (int i = 0; i < 176; ++i)
        QVERIFY(qAbs(r.xAxis[size_t(i)] - (350.0 + 2.0 * i)) < 1e-9);
}

void TestJcamp::peakTableBesideSpectrum()
{
    // A LINK file whose first block is the peak table of the spectrum in
    // its second block: the spectrum gives the axis and the only row.
    const QByteArray text = "##TITLE= link\n##DATA TYPE= LINK\n##BLOCKS= 2\n"
                            "##TITLE= peaks\n##JCAMP-DX= 4.24\n##DATA TYPE= INFRARED PEAK TABLE\n"
                            "##XFACTOR=1\n##YFACTOR=1\n##NPOINTS=2\n##PEAK TABLE=(XY..XY)\n1002,9 1007,8\n##END=\n"
                            "##TITLE= spectrum\n##JCAMP-DX= 4.24\n##DATA TYPE= INFRARED SPECTRUM\n"
                            "##XFACTOR=1\n##YFACTOR=1\n##FIRSTX=1000\n##LASTX=1009\n##NPOINTS=10\n"
                            "##XYDATA=(X++(Y..Y))\n1000 1 2 9 3 2 1 2 8 2 1\n##END=\n##END=\n";
    ReadJcamp_Result r;
    QStringList warnings;
    QString error;
    QVERIFY2(JcampReader::readJcampBytes(text, JcampReader::Ansi, r, warnings, error), qPrintable(error));
    QCOMPARE(r.sampleNames, QStringList{QStringLiteral("spectrum")});
    QCOMPARE(r.xCount, 10);
    QCOMPARE(r.firstX, 1000.0);
    QCOMPARE(r.lastX, 1009.0);
    QCOMPARE(r.xValues, (std::vector<double>{1, 2, 9, 3, 2, 1, 2, 8, 2, 1}));
    // A file of peak tables alone still gives its tables.
    QVERIFY(JcampReader::readJcampBytes("##TITLE= peaks\n##NPOINTS=2\n##PEAK TABLE=(XY..XY)\n1002,9 1007,8\n##END=\n",
                                        JcampReader::Ansi, r, warnings, error));
    QCOMPARE(r.xCount, 2);
    QCOMPARE(r.xAxis, (std::vector<double>{1002, 1007}));
}

void TestJcamp::tinyAndAbsurdCounts()
{
    const QString factors = QStringLiteral("##XFACTOR=1\n##YFACTOR=1\n##FIRSTX=5\n##LASTX=5\n");
    // One point: no division by zero, the point at the first X.
    JcampSimpleSource one(simpleFile(factors + QStringLiteral("##NPOINTS=1\n"), QStringLiteral("5 7")));
    QCOMPARE(one.dataSets().value(0).points, (Points{{5, 7}}));
    // Counts from the file never size anything: a huge DUP count or point
    // count is refused, not allocated.
    JcampSimpleSource dup(simpleFile(factors + QStringLiteral("##NPOINTS=3\n"), QStringLiteral("5A Z999999999999")));
    QVERIFY(dup.dataSets().value(0).points.isEmpty());
    QVERIFY(dup.warnings().contains(QStringLiteral("Error Reading Data Set: too many points")));
    // Positions past the declared count are counted, never kept: three
    // points declared, four million promised by one repeat code.
    JcampDataDecoder decoder(QStringLiteral("5A V000000"), 1, 1, 1);
    decoder.setAxis(5, 7, 3);
    QVERIFY(decoder.decode().size() <= 3);
    QCOMPARE(decoder.positions(), 4000000);
    // A count the file's size cannot back is refused before decoding: a
    // 200-byte file that declares four million points.
    QLocale::setDefault(QLocale::c());
    JcampSimpleSource promised(simpleFile(QStringLiteral("##XFACTOR=1\n##YFACTOR=1\n##FIRSTX=1\n##LASTX=4000000\n"
                                                         "##NPOINTS=4000000\n"),
                                          QStringLiteral("1A V000000")));
    QVERIFY(promised.dataSets().value(0).points.isEmpty());
    QCOMPARE(promised.errors(), QStringList{QStringLiteral("The file declares 4000000 points; at most 65536 can be read.")});
    JcampSimpleSource count(simpleFile(factors + QStringLiteral("##NPOINTS=2147483647\n"), QStringLiteral("5 1")));
    QVERIFY(count.dataSets().value(0).points.isEmpty());
    JcampSimpleSource negative(simpleFile(factors + QStringLiteral("##NPOINTS=-5\n"), QStringLiteral("5 1")));
    QVERIFY(negative.dataSets().value(0).points.isEmpty());
    // A table without numbers gives a data set without points.
    JcampSimpleSource empty(simpleFile(factors + QStringLiteral("##NPOINTS=2\n"), QString()));
    QCOMPARE(empty.dataSets().size(), 1);
    QVERIFY(empty.dataSets().value(0).points.isEmpty());
}

void TestJcamp::blockFileGivesOneRowPerSpectrum()
{
    const auto source = parse(readText(QStringLiteral("blckpac1.jdx")));
    QVERIFY(source);
    const auto sets = source->dataSets();
    QCOMPARE(sets.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const JcampDataSet& s = sets.at(i);
        QCOMPARE(s.title(), QStringLiteral("Aquation of trans-[Co(en)2Cl2]+ (t%1)").arg(i + 1));
        QCOMPARE(s.points.size(), 176);
        QCOMPARE(s.points.first().x(), 350.0);
        QCOMPARE(s.points.last().x(), 700.0);
        for (int k = 1; k < s.points.size(); ++k)
            QVERIFY(s.points[k].x() > s.points[k - 1].x());
    }
    // The first value of the file (700 nm, -51473 times the factor) is the last point.
    QVERIFY(qAbs(sets.at(0).points.last().y() - (-51473 * 0.00000011920928955078)) < 1e-12);
    QVERIFY(static_cast<JcampBlockSource*>(source.get())->headerLabels.contains(QStringLiteral("##BLOCKS")));
}

void TestJcamp::linkWithoutFinalEndKeepsLastBlock()
{
    QString text = readText(QStringLiteral("blckpac1.jdx"));
    text.truncate(text.lastIndexOf(QLatin1String("##END=")));   // the outer block's end
    text = text.trimmed();
    QVERIFY(text.endsWith(QLatin1String("##END=")));   // the last block's own end
    JcampBlockSource source(text);
    QCOMPARE(source.dataSets().size(), 5);
    QCOMPARE(source.dataSets().last().points.size(), 176);
    // Cut inside the last table: the block still comes, as far as it goes.
    JcampBlockSource cut(text.left(text.size() - 200));
    QCOMPARE(cut.dataSets().size(), 5);
    QVERIFY(!cut.warnings().isEmpty());
}

void TestJcamp::peakAssignmentsAddNoDataSet()
{
    const QString block = QStringLiteral("##TITLE= s%1\n##JCAMP-DX= 4.24\n##DATA TYPE= INFRARED SPECTRUM\n"
                                         "##XFACTOR=1\n##YFACTOR=1\n##FIRSTX=1\n##LASTX=3\n##NPOINTS=3\n"
                                         "##XYDATA=(X++(Y..Y))\n1 %1 %1 %1\n##END=\n");
    const QString text = QStringLiteral("##TITLE= link\n##DATA TYPE= LINK\n##BLOCKS= 4\n") + block.arg(1)
                         + QStringLiteral("##TITLE= assignments\n##PEAK ASSIGNMENTS=(XYA)\n(1, 2, <a>)\n##END=\n")
                         + QStringLiteral("##TITLE= structure\n##JCAMP-CS= 3.7\n##ATOMLIST=\n1 C\n##END=\n")
                         + block.arg(2) + QStringLiteral("##END=\n");
    JcampBlockSource source(text);
    const auto sets = source.dataSets();
    QCOMPARE(sets.size(), 2);
    QCOMPARE(sets.at(0).title(), QStringLiteral("s1"));
    QCOMPARE(sets.at(1).title(), QStringLiteral("s2"));
    QCOMPARE(sets.at(1).points, (Points{{1, 2}, {2, 2}, {3, 2}}));

    // The committee's compound file: a structure and peak assignments, no spectrum.
    const auto cdx = parse(readText(QStringLiteral("ISAS_CDX.DX")));
    QVERIFY(cdx);
    QVERIFY(cdx->dataSets().isEmpty());
}

void TestJcamp::compoundBlocksOfDifferentLengths()
{
    const auto source = parse(readText(QStringLiteral("compound.jdx")));
    QVERIFY(source);
    const auto sets = source->dataSets();
    QCOMPARE(sets.size(), 5);
    const QVector<int> counts{1976, 1976, 3951, 1976, 3951};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(sets.at(i).points.size(), counts.at(i));
        QCOMPARE(sets.at(i).points.first().x(), 450.0);
        QCOMPARE(sets.at(i).points.last().x(), 4400.0);
    }
    // Pairs tables keep the file's order; blocks without titles are named.
    const auto pairs = parse(readText(QStringLiteral("example_compound_file.jdx")));
    QVERIFY(pairs);
    QCOMPARE(pairs->dataSets().size(), 2);
    QCOMPARE(pairs->dataSets().at(0).title(), QStringLiteral("Unknown"));
    QCOMPARE(pairs->dataSets().at(0).points.size(), 2074);
}

void TestJcamp::ntuplePages()
{
    const auto source = parse(readText(QStringLiteral("TESTNTUP.DX")));
    QVERIFY(source);
    const auto sets = source->dataSets();
    QCOMPARE(sets.size(), 2);
    QCOMPARE(sets.at(0).title(), QStringLiteral("ETHYLBENZOL/CDCL3 : N=1"));
    QCOMPARE(sets.at(1).title(), QStringLiteral("ETHYLBENZOL/CDCL3 : N=2"));
    for (const JcampDataSet& s : sets) {
        QCOMPARE(s.points.size(), 16384);
        QVERIFY(s.ppm);
        QCOMPARE(s.xUnits, QStringLiteral("PPM"));
        QVERIFY(qAbs(s.points.last().x() - 24038.5 / 100.4) < 1e-9);
    }
    // The real page matches the same spectrum written as a simple file.
    const auto simple = parse(readText(QStringLiteral("TESTSPEC.DX")));
    QVERIFY(simple);
    const Points real = sets.at(0).points, spec = simple->dataSets().value(0).points;
    QCOMPARE(real.size(), spec.size());
    for (int i = 0; i < real.size(); ++i)
        QVERIFY(qAbs(real[i].y() - spec[i].y()) <= 1e-6 * qMax(1.0, qAbs(spec[i].y())));
    // The two pages differ: each has its own ordinate and factor.
    QVERIFY(sets.at(0).yFactor != sets.at(1).yFactor);
    QVERIFY(sets.at(0).points.first().y() != sets.at(1).points.first().y());
}

void TestJcamp::compressionFormsDecodeAlike_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<double>("xTolerance");
    QTest::addColumn<int>("count");
    QTest::newRow("Lancashire AFFN, DIF, PAC, SQZ, DIFDUP")
        << QStringList{"o01.jdx", "o02.jdx", "o03.jdx", "o04.jdx", "o05.jdx"} << 0.0 << 0.0 << 8192;
    QTest::newRow("Bruker AFFN, PAC, SQZ") << QStringList{"BRUKAFFN.DX", "BRUKPAC.DX", "BRUKSQZ.DX"} << 0.0 << 0.0 << 16384;
    // The DIF file holds the 16-bit spectrum of TESTSPEC, which is written
    // with a factor and with its own rounding of the axis limits.
    QTest::newRow("Bruker DIF") << QStringList{"BRUKDIF.DX", "TESTSPEC.DX"} << 1.0 << 1e-4 << 16384;
}

void TestJcamp::compressionFormsDecodeAlike()
{
    QFETCH(QStringList, files);
    QFETCH(double, tolerance);
    QFETCH(double, xTolerance);
    QFETCH(int, count);
    Points reference;
    for (const QString& name : files) {
        const auto source = parse(readText(name));
        QVERIFY2(source, qPrintable(name));
        QVERIFY2(source->warnings().isEmpty(), qPrintable(name + source->warnings().join(';')));
        QCOMPARE(source->dataSets().size(), 1);
        const Points points = source->dataSets().at(0).points;
        QCOMPARE(points.size(), count);
        if (reference.isEmpty()) {
            reference = points;
            continue;
        }
        for (int i = 0; i < count; ++i) {
            QVERIFY2(qAbs(points[i].x() - reference[i].x()) <= qMax(xTolerance, 1e-9 * qAbs(reference[i].x())),
                     qPrintable(QStringLiteral("%1 x at %2").arg(name).arg(i)));
            QVERIFY2(qAbs(points[i].y() - reference[i].y()) <= tolerance,
                     qPrintable(QStringLiteral("%1 y at %2: %3 against %4")
                                    .arg(name).arg(i).arg(points[i].y()).arg(reference[i].y())));
        }
    }
}

void TestJcamp::damagedFilesAreSurvived()
{
    // Truncated copies and copies with bytes overwritten: every source must
    // end without a fault (the sanitizer build checks the memory) and
    // without more points than the limit.
    const QStringList names{"blckpac1.jdx", "compound.jdx", "o02.jdx", "o05.jdx", "TESTNTUP.DX", "example_compound_file.jdx"};
    quint32 seed = 12345;
    auto random = [&seed] { seed = seed * 1664525u + 1013904223u; return seed >> 8; };
    const char garbage[] = "#=$%?@AZasz+-.,;0123456789 \n\tEe(),";
    for (const QString& name : names) {
        const QString text = readText(name);
        QVERIFY(!text.isEmpty());
        for (int k = 0; k < 12; ++k) {
            QString damaged = text.left(int(random() % quint32(text.size())));
            if (k % 2) {
                damaged = text;
                for (int j = 0; j < 40; ++j)
                    damaged[int(random() % quint32(damaged.size()))] =
                        QLatin1Char(garbage[random() % (sizeof(garbage) - 1)]);
            }
            const auto source = parse(damaged);
            if (source)
                for (const JcampDataSet& s : source->dataSets())
                    QVERIFY(s.points.size() <= JcampParser::MaxPoints);
        }
    }
}

void TestJcamp::importRowsLineUp()
{
    const QString dir = QStringLiteral(LUMETRIX_TEST_DATA "/jcamp/");
    ReadJcamp_Result r;
    QStringList warnings;
    QString error;
    QVERIFY(JcampReader::readJcampFile(dir + "blckpac1.jdx", JcampReader::Ansi, r, warnings, error));
    QCOMPARE(r.xCount, 176);
    QCOMPARE(r.firstX, 350.0);
    QCOMPARE(r.lastX, 700.0);
    QCOMPARE(r.sampleNames.size(), 5);
    QCOMPARE(r.xValues.size(), size_t(5 * 176));

    // Blocks of 1976 and 3951 points over one range: every row has the first
    // block's 1976 points; a finer block keeps its values at the shared x.
    QVERIFY(JcampReader::readJcampFile(dir + "compound.jdx", JcampReader::Ansi, r, warnings, error));
    QCOMPARE(r.xCount, 1976);
    QCOMPARE(r.sampleNames.size(), 5);
    QCOMPARE(r.xValues.size(), size_t(5 * 1976));
    const auto source = parse(readText(QStringLiteral("compound.jdx")));
    const Points fine = source->dataSets().at(2).points;
    QCOMPARE(fine.size(), 3951);
    for (int i = 0; i < 1976; ++i)
        QVERIFY(qAbs(r.xValues[size_t(2 * 1976 + i)] - fine[2 * i].y()) < 1e-12);

    // Files without a spectrum, or of no known type, are refused with a message.
    QVERIFY(!JcampReader::readJcampFile(dir + "ISAS_CDX.DX", JcampReader::Ansi, r, warnings, error));
    QVERIFY(!error.isEmpty());
    QVERIFY(r.sampleNames.isEmpty());
    QVERIFY(!JcampReader::readJcampBytes("##TITLE= nothing\n##END=\n", JcampReader::Ansi, r, warnings, error));
    QCOMPARE(error, QStringLiteral("Unknown or unrecognised JCAMP-DX format"));
    QVERIFY(!JcampReader::readJcampFile(dir + "missing.jdx", JcampReader::Ansi, r, warnings, error));

    // LINK files whose blocks of two points elsewhere would each become a
    // row as long as the first block: refused rather than grown far beyond
    // what the file holds (1 MB into 1 GiB; 60 KB into 6 MB).
    auto linkFile = [](int firstPoints, int smallBlocks) {
        QByteArray big = "##TITLE= many\n##DATA TYPE= LINK\n##BLOCKS= " + QByteArray::number(smallBlocks + 1) + "\n";
        auto block = [&big](int id, int points, double first, double step) {
            big += "##TITLE= b" + QByteArray::number(id) + "\n##JCAMP-DX= 4.24\n##DATA TYPE= INFRARED SPECTRUM\n"
                   "##BLOCK_ID= " + QByteArray::number(id) + "\n##XFACTOR= 1\n##YFACTOR= 1\n##FIRSTX= "
                   + QByteArray::number(first) + "\n##LASTX= " + QByteArray::number(first + step * (points - 1))
                   + "\n##NPOINTS= " + QByteArray::number(points) + "\n##XYDATA= (X++(Y..Y))\n";
            for (int i = 0; i < points; i += 16) {
                big += QByteArray::number(first + step * i);
                for (int j = i; j < i + 16 && j < points; ++j)
                    big += ' ' + QByteArray::number(j % 7);
                big += '\n';
            }
            big += "##END=\n";
        };
        block(1, firstPoints, 0, 1);
        for (int id = 2; id <= smallBlocks + 1; ++id)
            block(id, 2, 10, 1);
        big += "##END=\n";
        return big;
    };
    struct Case { int firstPoints, smallBlocks; const char* says; };
    for (const Case& c : {Case{131072, 1025, "values (1026 spectra of 131072 points); at most "},
                          Case{8192, 200, "values (201 spectra of 8192 points); at most "}}) {
        const QByteArray big = linkFile(c.firstPoints, c.smallBlocks);
        QVERIFY(!JcampReader::readJcampBytes(big, JcampReader::Ansi, r, warnings, error));
        QVERIFY2(error.startsWith(QLatin1String("The file declares ")) && error.contains(QLatin1String(c.says)),
                 qPrintable(error));
        QVERIFY(r.xValues.empty());
    }
    // The same with few enough blocks reads.
    QVERIFY2(JcampReader::readJcampBytes(linkFile(8192, 20), JcampReader::Ansi, r, warnings, error), qPrintable(error));
    QCOMPARE(r.xValues.size(), size_t(21 * 8192));
}

void TestJcamp::textEncodings()
{
    // The title in GBK, in UTF-8 and with Windows line ends.
    const QString title = QString::fromUtf8("\xE6\xA0\xB7\xE5\x93\x81");   // two Chinese characters
    const QByteArray body = "\r\n##XFACTOR=1\r\n##YFACTOR=1\r\n##FIRSTX=1\r\n##LASTX=2\r\n##NPOINTS=2\r\n"
                            "##XYDATA=(X++(Y..Y))\r\n1 5 6\r\n##END=\r\n";
    for (const QByteArray& encoded : {QTextCodec::codecForName("GBK")->fromUnicode(title), title.toUtf8()}) {
        ReadJcamp_Result r;
        QStringList warnings;
        QString error;
        QVERIFY(JcampReader::readJcampBytes("##TITLE=" + encoded + body, JcampReader::Ansi, r, warnings, error));
        QCOMPARE(r.sampleNames, QStringList{title});
        QCOMPARE(r.xValues, (std::vector<double>{5, 6}));
        QVERIFY(warnings.isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestJcamp)
#include "test_jcamp.moc"
