// How the SPC folder import turns files into matrix rows: falling axes
// turned to rise, one row per subfile with its name, further XYXY subfiles
// resampled onto the first, files stacked under the first file's axis and
// unreadable or mismatched files named.
#include <QtTest>

#include <QTemporaryDir>

#include <cstring>

#include "import/spectra/readers/SpcFolderReader.h"
#include "import/spectra/readers/gramsspc.h"

namespace {

// The name is appended to a path that already ends in a slash.
QString spcPath(const QString& name)
{
    return QStringLiteral(LUMETRIX_TEST_DATA "/spc/") + name;
}

// Copies the value in the host's byte order, so the fixtures are little-endian only on a
// little-endian machine. The buffer must already reach to off + n.
void put(QByteArray& b, int off, const void* p, int n)
{
    std::memcpy(b.data() + off, p, size_t(n));
}

// A little-endian XYXY file (float values): subfile s has points[s] X
// values xStep[s]*i and Y values 1000*(s+1)+i.
QByteArray xyxyFile(const QVector<int>& points, const QVector<float>& xStep)
{
    // 512 bytes of main header, then for each subfile 32 bytes of header and 8 per point, 4 for X
    // and 4 for Y. Points {100, 50} give 512 + 832 + 432 = 1776 bytes.
    int size = 512;
    for (int n : points)
        size += 32 + 8 * n;
    QByteArray b(size, '\0');
    // 0xC0 sets bit 0x80 for stored X values and bit 0x40 for X values of each subfile's own.
    // Version 0x4B is the little-endian layout, and the exponent -128 at offset 3 marks Y values
    // as floats.
    b[0] = char(0xC0);
    b[1] = 0x4B;
    b[3] = char(-128);
    const quint32 count = quint32(points.size());
    put(b, 24, &count, 4);
    // These header limits stay 0 and 99 whatever xStep says, because the reader refuses equal
    // ones; the axis itself comes from the stored X values.
    const double first = 0, last = 99;
    put(b, 8, &first, 8);
    put(b, 16, &last, 8);
    // Start of the current subfile's header. The X values begin 32 bytes after it and the Y values
    // 4 * points[s] bytes after those.
    int at = 512;
    for (int s = 0; s < points.size(); ++s) {
        // The subfile header carries an exponent too; 0x80 is -128 again, for floats.
        b[at + 1] = char(0x80);
        const quint32 n = quint32(points[s]);
        put(b, at + 16, &n, 4);
        for (int i = 0; i < points[s]; ++i) {
            const float x = xStep[s] * float(i);
            const float y = float(1000 * (s + 1) + i);
            put(b, at + 32 + 4 * i, &x, 4);
            put(b, at + 32 + 4 * points[s] + 4 * i, &y, 4);
        }
        at += 32 + 8 * points[s];
    }
    return b;
}

// True only when every byte was taken. The file is closed on return, so a reader opened next sees
// it whole.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// The tests go from one file, through subfiles on different axes, to several files gathered in one
// matrix and to files that are turned away.
class TestSpcFolderReader : public QObject
{
    Q_OBJECT
private slots:
    void fallingAxisTurnsToRise();
    void namesPerSubfile_data();
    void namesPerSubfile();
    void xyxySubfilesResampledOntoTheFirst();
    void filesStackUnderTheFirstAxis();
    void unreadableAndMismatchedFilesAreNamed();
    void manySubfilesOnALongAxisAreRefused();
};

// The same file is read a second time through gramsspc, which keeps the stored order, to have
// something to compare the turned row with.
void TestSpcFolderReader::fallingAxisTurnsToRise()
{
    // Ft-ir.spc runs from 4000 down to 450 in the file.
    SpcFolderReader::FileSpectra s;
    QString error;
    QVERIFY2(SpcFolderReader::readFile(spcPath("Ft-ir.spc"), s, error), qPrintable(error));
    gramsspc raw;
    QVERIFY(raw.open(spcPath("Ft-ir.spc")));
    QCOMPARE(raw.getXDirection(), 2);
    std::vector<float> y;
    QVERIFY(raw.getYData(1, y));
    QCOMPARE(int(s.axis.n_elem), int(y.size()));
    QCOMPARE(s.axis[0], 450.0);
    QCOMPARE(s.axis[s.axis.n_elem - 1], 4000.0);
    QVERIFY(s.axis.is_sorted("ascend"));
    QCOMPARE(int(s.rows.n_rows), 1);
    // Axis and values have to turn together: the last stored value belongs to 450 and moves to
    // column 0.
    QCOMPARE(s.rows(0, 0), double(y.back()));
    QCOMPARE(s.rows(0, s.rows.n_cols - 1), double(y.front()));
    QCOMPARE(s.names, QStringList{"Ft-ir.spc"});
}

// A number in brackets, counted from 1, is added only when a file has more than one subfile.
void TestSpcFolderReader::namesPerSubfile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("old format, one subfile") << "DOERNER.spc" << QStringList{"DOERNER.spc"};
    QStringList ordz;
    for (int s = 1; s <= 10; ++s)
        ordz << QStringLiteral("m_ordz.spc(%1)").arg(s);
    QTest::newRow("old format, ten subfiles") << "m_ordz.spc" << ordz;
    QStringList nir;
    for (int s = 1; s <= 20; ++s)
        nir << QStringLiteral("nir.spc(%1)").arg(s);
    QTest::newRow("twenty subfiles") << "nir.spc" << nir;
}

void TestSpcFolderReader::namesPerSubfile()
{
    QFETCH(QString, file);
    QFETCH(QStringList, names);
    SpcFolderReader::FileSpectra s;
    QString error;
    QVERIFY2(SpcFolderReader::readFile(spcPath(file), s, error), qPrintable(error));
    QCOMPARE(s.names, names);
    QCOMPARE(int(s.rows.n_rows), names.size());
    QCOMPARE(s.rows.n_cols, s.axis.n_elem);
    // Every subfile as the reader gives it (ascending files keep their order).
    gramsspc raw;
    QVERIFY(raw.open(spcPath(file)));
    std::vector<float> y;
    // Subfile numbers start at 1, so the number of names is also the number of the last subfile,
    // whose row is the last one.
    QVERIFY(raw.getYData(names.size(), y));
    const bool reversed = raw.getXDirection() != 1;
    QCOMPARE(s.rows(s.rows.n_rows - 1, 0), double(reversed ? y.back() : y.front()));
}

void TestSpcFolderReader::xyxySubfilesResampledOntoTheFirst()
{
    // Subfile 1: X 0..99; subfile 2: X 0, 2, ..., 98 (50 points).
    QTemporaryDir dir;
    const QString path = dir.filePath("xy.spc");
    QVERIFY(writeFile(path, xyxyFile({100, 50}, {1.0f, 2.0f})));
    SpcFolderReader::FileSpectra s;
    QString error;
    QVERIFY2(SpcFolderReader::readFile(path, s, error), qPrintable(error));
    QCOMPARE(int(s.axis.n_elem), 100);
    QCOMPARE(s.axis[99], 99.0);
    QCOMPARE(int(s.rows.n_rows), 2);
    // Y is 1000 * subfile + point index. In row 0 column 37 is point 37. In row 1 X 10 is point 5,
    // X 11 lies halfway between 2005 and 2006, and X 98 is point 49.
    QCOMPARE(s.rows(0, 37), 1037.0);
    QCOMPARE(s.rows(1, 10), 2005.0);   // on a measured point
    QCOMPARE(s.rows(1, 11), 2005.5);   // between two
    QCOMPARE(s.rows(1, 98), 2049.0);   // the last measured point
    QCOMPARE(s.rows(1, 99), 0.0);      // beyond subfile 2's axis
    QCOMPARE(s.names, QStringList({"xy.spc(1)", "xy.spc(2)"}));
}

void TestSpcFolderReader::filesStackUnderTheFirstAxis()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("a.spc"), xyxyFile({100, 50}, {1.0f, 2.0f})));
    QVERIFY(writeFile(dir.filePath("b.spc"), xyxyFile({100}, {0.5f})));
    arma::mat m;
    QStringList names, failed;
    SpcFolderReader::gather({dir.filePath("a.spc"), dir.filePath("b.spc")}, m, names, failed);
    QVERIFY(failed.isEmpty());
    // One axis row, two subfiles of a.spc and one of b.spc.
    QCOMPARE(int(m.n_rows), 4);
    QCOMPARE(int(m.n_cols), 100);
    // Row 0 is a.spc's axis; b.spc's own axis is not used.
    QCOMPARE(m(0, 99), 99.0);
    // Rows are joined by column and not by X: point 99 of b.spc lies at 49.5 in its own file but
    // stands under 99 here. Only the point counts have to agree.
    QCOMPARE(m(3, 99), 1099.0);
    QCOMPARE(names, QStringList({"a.spc(1)", "a.spc(2)", "b.spc"}));

    // Files of many subfiles each: more rows than files.
    QVERIFY(QFile::copy(spcPath("nir.spc"), dir.filePath("n1.spc")));
    QVERIFY(QFile::copy(spcPath("nir.spc"), dir.filePath("n2.spc")));
    QVERIFY(QFile::copy(spcPath("nir.spc"), dir.filePath("n3.spc")));
    // The same matrix and lists are passed again, so the sizes below also show that gather starts
    // afresh instead of appending.
    SpcFolderReader::gather({dir.filePath("n1.spc"), dir.filePath("n2.spc"), dir.filePath("n3.spc")}, m, names,
                            failed);
    QVERIFY(failed.isEmpty());
    SpcFolderReader::FileSpectra one;
    QString error;
    QVERIFY(SpcFolderReader::readFile(spcPath("nir.spc"), one, error));
    const arma::uword k = one.rows.n_rows;
    QCOMPARE(int(m.n_rows), 1 + 3 * int(k));
    QCOMPARE(names.size(), 3 * int(k));
    QVERIFY(arma::approx_equal(m.row(0), one.axis, "absdiff", 0.0));
    // File f fills rows 1 + f * k to (f + 1) * k; with k = 20 the second file takes 21 to 40. The
    // tolerance of 0 asks for exact copies.
    for (arma::uword f = 0; f < 3; ++f)
        QVERIFY(arma::approx_equal(m.rows(1 + f * k, (f + 1) * k), one.rows, "absdiff", 0.0));
}

void TestSpcFolderReader::unreadableAndMismatchedFilesAreNamed()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(spcPath("nir.spc"), dir.filePath("nir.spc")));
    QVERIFY(QFile::copy(spcPath("Ft-ir.spc"), dir.filePath("Ft-ir.spc")));
    QVERIFY(QFile::copy(spcPath("not-spc-ole-container.spc"), dir.filePath("ole.spc")));
    QVERIFY(writeFile(dir.filePath("empty.spc"), QByteArray()));
    arma::mat m;
    QStringList names, failed;
    // The first file is unreadable, so the axis has to come from nir.spc, the first one that
    // reads. Ft-ir.spc reads by itself but has another number of points. Failures are listed in
    // the order of the files given.
    SpcFolderReader::gather({dir.filePath("ole.spc"), dir.filePath("nir.spc"), dir.filePath("empty.spc"),
                             dir.filePath("Ft-ir.spc"), dir.filePath("gone.spc")},
                            m, names, failed);
    // One axis row and the twenty subfiles of nir.spc.
    QCOMPARE(int(m.n_rows), 21);
    QCOMPARE(int(m.n_cols), 700);
    QCOMPARE(names.size(), 20);
    QCOMPARE(failed.size(), 4);
    QVERIFY(failed[0].startsWith("ole.spc: "));
    QVERIFY(failed[1].startsWith("empty.spc: "));
    QVERIFY2(failed[2].startsWith("Ft-ir.spc: ") && failed[2].contains("point count"), qPrintable(failed[2]));
    QVERIFY(failed[3].startsWith("gone.spc: "));

    // With nothing readable, the matrix and names left from the call above have to be emptied, and
    // the failure list starts again at one entry.
    SpcFolderReader::gather({dir.filePath("ole.spc")}, m, names, failed);
    QVERIFY(m.is_empty());
    QVERIFY(names.isEmpty());
    QCOMPARE(failed.size(), 1);
}

void TestSpcFolderReader::manySubfilesOnALongAxisAreRefused()
{
    // A first subfile of many points and many subfiles of one point, each
    // of which would become a row as long as the first: 1 MB that would make
    // 1 GiB, 80 KB that would make 26 MB.
    struct Case { int firstPoints, oneValueSubfiles; const char* says; };
    // The message counts the long subfile as well, hence 1025 + 1 and 400 + 1. In the first case
    // that is 1026 * 131072 = 134479872 values. The limit itself is left out of the expected text.
    for (const Case& c : {Case{131072, 1025, "values (1026 spectra of 131072 points); at most "},
                          Case{8192, 400, "values (401 spectra of 8192 points); at most "}}) {
        QVector<int> points{c.firstPoints};
        QVector<float> steps{1.0f};
        for (int s = 0; s < c.oneValueSubfiles; ++s) {
            points << 1;
            steps << 1.0f;
        }
        const QByteArray bytes = xyxyFile(points, steps);
        // The plain reader accepts the same bytes, so the refusal below is about the size of the
        // resulting matrix and not about a malformed file.
        gramsspc raw;
        QVERIFY2(raw.openBytes(bytes), qPrintable(raw.errorString()));
        QCOMPARE(raw.subfileCount(), c.oneValueSubfiles + 1);
        SpcFolderReader::FileSpectra s;
        QString error;
        QVERIFY(!SpcFolderReader::readBytes(bytes, "big.spc", s, error));
        QVERIFY2(error.startsWith(QLatin1String("The file declares ")) && error.contains(QLatin1String(c.says)),
                 qPrintable(error));
        // Nothing may have been filled in before the refusal.
        QVERIFY(s.rows.is_empty());
        // The same long axis with two more subfiles reads.
        QVERIFY2(SpcFolderReader::readBytes(xyxyFile(points.mid(0, 3), steps.mid(0, 3)), "ok.spc", s, error),
                 qPrintable(error));
        // The long subfile and the first two short ones: 3 * 131072 values in the larger case stay
        // within the limit.
        QCOMPARE(int(s.rows.n_rows), 3);
    }
}

QTEST_GUILESS_MAIN(TestSpcFolderReader)
#include "test_spc_folder_reader.moc"
