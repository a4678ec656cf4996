// The SPA reader on real files and fixtures, the FOSS reader on fixtures
// (no public FOSS files exist), both on damaged input.
#include <QtTest>

#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <cstring>

#include "import/spectra/readers/FossReader.h"
#include "import/spectra/readers/SpaReader.h"

namespace {

// LUMETRIX_TEST_DATA has to be a string literal macro, because it is joined to the folder name at
// compile time. The trailing slash lets callers append a file name directly.
QString spaDir()
{
    return QStringLiteral(LUMETRIX_TEST_DATA "/spa/");
}

// A small SPA file: directory word 3 at 292 (data offset at 294), text
// block at 700, data at 1000.
struct SpaFixture
{
    // Zero bytes make every field the constructor does not set read as 0. The setters never
    // enlarge the buffer, so each offset plus its width has to stay inside these 1000 bytes.
    QByteArray b = QByteArray(1000, '\0');
    void i32(int at, qint32 v) { qToLittleEndian(v, reinterpret_cast<uchar*>(b.data()) + at); }
    void u16(int at, quint16 v) { qToLittleEndian(v, reinterpret_cast<uchar*>(b.data()) + at); }
    void f32(int at, float v)
    {
        // Going through an integer with memcpy lets the byte order be applied to the bit pattern
        // of the float without breaking the aliasing rules.
        quint32 bits;
        std::memcpy(&bits, &v, 4);
        qToLittleEndian(bits, reinterpret_cast<uchar*>(b.data()) + at);
    }
    // Builds a readable file unless the arguments say otherwise: n must not be negative, since it
    // also sizes the buffer. Limits of 0 leave the header without an axis. Y value i is i * 0.5,
    // so a test can tell the order of the points from one value.
    SpaFixture(int n, float first, float last, const QByteArray& text)
    {
        u16(288, 1);
        u16(290, 0);
        u16(292, 3);
        i32(294, 1000);
        i32(354, 700);
        i32(564, n);
        f32(576, first);
        f32(580, last);
        // Replacing as many bytes as the text has keeps the data block at 1000. The text may
        // therefore hold at most 300 bytes.
        b.replace(700, text.size(), text);
        // resize() leaves the added bytes undefined; the loop below fills all 4 * n of them.
        b.resize(1000 + 4 * n);
        for (int i = 0; i < n; ++i)
            f32(1000 + 4 * i, float(i) * 0.5f);
    }
};

// Gives back the full path, or an empty string when the file cannot be opened. The QFile is closed
// as it goes out of scope, so the bytes are on disk before a reader opens the path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(bytes);
    return path;
}

} // namespace

// Qt Test runs the private slots in the order declared here and feeds each test from the slot of
// the same name ending in _data. No members are shared, so each test stands alone.
class TestSpaFossReaders : public QObject
{
    Q_OBJECT
private slots:
    void spaRealFilesShareTheirAxis();
    void spaAxisFromHeaderElseText();
    void spaTextItems();
    void spaRefusals_data();
    void spaRefusals();
    void spaDamagedCopies();

    void fossSamples();
    void fossHeaderRead();
    void fossRefusals_data();
    void fossRefusals();
};

void TestSpaFossReaders::spaRealFilesShareTheirAxis()
{
    // Name filters of QDir ignore case by default, so files ending in .SPA count too. The exact
    // number also guards files[0] below: a missing folder fails here instead of indexing an empty
    // list.
    const QStringList files = QDir(spaDir()).entryList({"*.spa"}, QDir::Files);
    QCOMPARE(files.size(), 8);
    ReadSpa_Result first;
    QVERIFY(SpaReader::readspaFile(spaDir() + files[0], first));
    QCOMPARE(first.pointCount, 5549);
    QCOMPARE(int(first.x.n_elem), 5549);
    QCOMPARE(int(first.y.n_elem), 5549);
    // The data run from the high wavenumber down: the axis follows them.
    QVERIFY(std::abs(first.x[0] - 5999.7134) < 1e-3);
    // With 5549 points the step is about 5349.79 / 5548 = 0.964, far above both tolerances, so an
    // axis shifted by one point fails.
    QVERIFY(std::abs(first.x[5548] - 649.9207) < 1e-2);
    QVERIFY(first.x[0] > first.x[1]);
    // Every file is held to the first one's axis, and the file name goes into the message because
    // the loop would otherwise hide which one failed.
    for (const QString& f : files) {
        ReadSpa_Result r;
        QString error;
        QVERIFY2(SpaReader::readspaFile(spaDir() + f, r, &error), qPrintable(f + ": " + error));
        QCOMPARE(r.pointCount, first.pointCount);
        QCOMPARE(r.firstX, first.firstX);
        QCOMPARE(r.lastX, first.lastX);
        // Checked before the limits below, because minimum and maximum say little once NaN is
        // among the values.
        QVERIFY(r.y.is_finite());
        // Absorbance values of a real spectrum, not bytes of another block.
        QVERIFY(r.y.max() < 10 && r.y.min() > -1);
    }
}

void TestSpaFossReaders::spaAxisFromHeaderElseText()
{
    // The text runs from low to high and the first header below from high to low, so x[0] alone
    // shows which source was used.
    const QByteArray text = " Resolution: 4.000 from 400.0 to 4000.0\n";
    {
        // Header limits present: they win over the text's (mirrored) ones.
        ReadSpa_Result r;
        QVERIFY(SpaReader::readSpaBytes(SpaFixture(1868, 4000, 400, text).b, r));
        QCOMPARE(r.x[0], 4000.0);
        QVERIFY(r.x[1] < 4000.0);
        QVERIFY(std::abs(r.x[1867] - 400.0) < 1e-2);
        // Point 2 holds 2 * 0.5. Had the values been reversed along with the falling axis, it
        // would hold 1865 * 0.5 = 932.5.
        QCOMPARE(r.y[2], 1.0);
        QCOMPARE(r.firstNumber, 4.0f);
    }
    {
        // No limits in the header: the text line decides.
        ReadSpa_Result r;
        // A pair of zeros counts as no limits. Ten points from 400 to 4000 then lie 400 apart,
        // with the last at index 9.
        QVERIFY(SpaReader::readSpaBytes(SpaFixture(10, 0, 0, text).b, r));
        QCOMPARE(r.firstX, 400.0f);
        QCOMPARE(r.lastX, 4000.0f);
        QCOMPARE(r.x[9], 4000.0);
    }
    {
        // A decimal comma is not a number of the three-number line.
        ReadSpa_Result r;
        QString error;
        // With zero limits in the header there is no other source, so the reader has to fail
        // rather than build an axis from pieces of the split numbers.
        QVERIFY(!SpaReader::readSpaBytes(SpaFixture(10, 0, 0, " Resolution: 4,000 de 649,92 a 5999,71\n").b, r, &error));
        QVERIFY(!error.isEmpty());
    }
}

void TestSpaFossReaders::spaTextItems()
{
    // The two items end differently: the serial number stops at the first space and drops "extra",
    // while the format keeps its inner space and runs to the end of the line. The tab after the
    // colon is skipped.
    const QByteArray english = " Instrument serial number: ALK1100494 extra\n"
                               " Final format:\tLog (1/R)\n";
    ReadSpa_Result r;
    QVERIFY(SpaReader::readSpaBytes(SpaFixture(4, 10, 20, english).b, r));
    QCOMPARE(r.finalFormat, QByteArray("Log (1/R)"));
    QCOMPARE(r.serialNumber, QByteArray("ALK1100494"));

    // The labels are given as bytes, which keeps them independent of this source file's encoding.
    // The format line comes first here and second in the English text, so the lookup cannot rely
    // on the order.
    const QByteArray gbk = QByteArray(" ") + QByteArray::fromHex("d7eed6d5b8f1cabd") + ": Absorbance\n "
                           + QByteArray::fromHex("d2c7c6f7d0f2c1d0bac5") + ": X1\n";
    ReadSpa_Result g;
    QVERIFY(SpaReader::readSpaBytes(SpaFixture(4, 10, 20, gbk).b, g));
    QCOMPARE(g.finalFormat, QByteArray("Absorbance"));
    QCOMPARE(g.serialNumber, QByteArray("X1"));

    // A value of 150 characters is cut to 99.
    ReadSpa_Result l;
    // The limits 10 and 20 supply the axis, so the text needs to hold nothing but the item under
    // test.
    QVERIFY(SpaReader::readSpaBytes(SpaFixture(4, 10, 20, " Final format: " + QByteArray(150, 'a') + "\n").b, l));
    QCOMPARE(l.finalFormat.size(), 99);
}

void TestSpaFossReaders::spaRefusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    // 500 bytes end before the point count at 564 and the limits at 576 and 580.
    QTest::newRow("shorter than the header") << SpaFixture(4, 1, 2, "").b.left(500);
    QTest::newRow("point count 0") << SpaFixture(0, 1, 2, "").b;
    SpaFixture negative(4, 1, 2, "");
    // Patched in afterwards because the constructor would size the buffer from a negative count.
    negative.i32(564, -5);
    QTest::newRow("negative point count") << negative.b;
    SpaFixture huge(4, 1, 2, "");
    // Four bytes per point overflow 32 bits here: 4 * 0x7FFFFFFF wraps to -4, which would pass a
    // plain comparison with the file size.
    huge.i32(564, 0x7FFFFFFF);
    QTest::newRow("point count beyond the file") << huge.b;
    SpaFixture noKey(4, 1, 2, "");
    noKey.u16(292, 7);
    QByteArray b = noKey.b;
    // Stray bytes of value 3 further on could be taken for the directory word, so they are changed
    // as well. The loop starts at 296 to keep the data offset whole: 1000 is stored as E8 03 00 00
    // at 294.
    for (int i = 296; i < b.size(); ++i)
        if (b.at(i) == 3)
            b[i] = 4;
    QTest::newRow("no data key") << b;
    SpaFixture pastEnd(4, 1, 2, "");
    // Adding the 16 bytes of four points gives 0x80000000, one more than a signed 32-bit number
    // can hold.
    pastEnd.i32(294, 0x7FFFFFF0);
    QTest::newRow("data offset past the end") << pastEnd.b;
    SpaFixture negOffset(4, 1, 2, "");
    // The end of this block would be -8 + 16 = 8, inside the file, so checking the end alone does
    // not catch it.
    negOffset.i32(294, -8);
    QTest::newRow("negative data offset") << negOffset.b;
    QTest::newRow("no axis anywhere") << SpaFixture(4, 0, 0, "nothing here\n").b;
    // NaN differs from every number, itself included, so comparing the limits with 0 or with each
    // other does not reveal it. The empty text leaves nothing to fall back on.
    QTest::newRow("NaN axis in header, none in text")
        << SpaFixture(4, std::numeric_limits<float>::quiet_NaN(), 2, "").b;
}

void TestSpaFossReaders::spaRefusals()
{
    QFETCH(QByteArray, bytes);
    ReadSpa_Result r;
    // A mark no row could produce: it shows that a refused read leaves the caller's result alone.
    r.pointCount = 77;
    QString error;
    QVERIFY(!SpaReader::readSpaBytes(bytes, r, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(r.pointCount, 77);   // left as it was
    QVERIFY(r.x.is_empty());
    ReadSpa_Result missing;
    QVERIFY(!SpaReader::readspaFile(spaDir() + "no-such.spa", missing));
}

void TestSpaFossReaders::spaDamagedCopies()
{
    QFile in(spaDir() + "7_CZ0-100_Pd_101.SPA");
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray whole = in.readAll();
    // 5549 points of 4 bytes take 22196, so a block ending at 23228 starts at 1032. The cut at
    // 1031 ends just before it and 23227 loses only its last byte; from 23228 on the read has to
    // succeed.
    for (int cut : {300, 358, 568, 584, 700, 1031, 1100, 23227, 23228})
        if (cut < whole.size()) {
            ReadSpa_Result r;
            const bool ok = SpaReader::readSpaBytes(whole.left(cut), r);
            QCOMPARE(ok, cut >= 23228);
        }
    // Going by the fixture's layout, 354 to 357 belong to the text offset and 564 to 567 to the
    // point count. A changed byte may or may not make the file unreadable, so only the agreement
    // of length and count is required.
    for (int pos : {354, 355, 357, 564, 567, 368, 370, 373}) {
        for (char v : {char(0x00), char(0x7F), char(0xFF)}) {
            QByteArray b = whole;
            b[pos] = v;
            ReadSpa_Result r;
            if (SpaReader::readSpaBytes(b, r))
                QCOMPARE(int(r.y.n_elem), r.pointCount);
        }
    }
}

void TestSpaFossReaders::fossSamples()
{
    QTemporaryDir dir;
    // Values may wrap freely: A12 has its five spectral values on two lines and its Y values on
    // one, B7 the other way round. The counts decide where a block ends, and the empty line
    // between the samples is skipped.
    const QByteArray file = "# NX_VARIABLES = 5\r\n"
                            "# NY_VARIABLES = 2\r\n"
                            "# FIRST_WAVELENGTH = 1100\r\n"
                            "# LAST_WAVELENGTH = 1108\r\n"
                            "# WAVELENGTH_INCREMENT = 2\r\n"
                            "# YNAME = Protein\r\n"
                            "# YNAME=Fat\r\n"
                            "A12 0.1 0.2 0.3\r\n"
                            "0.4 0.5\r\n"
                            "12.5 3.1\r\n"
                            "\r\n"
                            "B7 1 2 3 4 5\r\n"
                            "7\r\n"
                            "8\r\n";
    const QString path = writeFile(dir, "run1.dat", file);
    ReadFoss_Result r;
    QString error;
    QVERIFY2(FossReader::readFossFile(path, r, &error), qPrintable(error));
    QCOMPARE(r.xCount, 5);
    QCOMPARE(r.yCount, 2);
    QCOMPARE(r.firstX, 1100.0);
    QCOMPARE(r.lastX, 1108.0);
    QCOMPARE(r.stepX, 2.0);
    QCOMPARE(r.yNames, QStringList({"Protein", "Fat"}));
    QCOMPARE(r.sampleNames, QStringList({path + "_A12", path + "_B7"}));
    // Both lists are flat, sample after sample: B7's spectrum starts at index 1 * 5 and its Y
    // values at 1 * 2.
    QCOMPARE(r.xValues, std::vector<double>({0.1, 0.2, 0.3, 0.4, 0.5, 1, 2, 3, 4, 5}));
    QCOMPARE(r.yValues, std::vector<double>({12.5, 3.1, 7, 8}));

    // Without Y values the line after a spectrum closes the sample.
    const QByteArray noY = "# NX_VARIABLES = 2\n# NY_VARIABLES=0\n# FIRST_WAVELENGTH=1\n# LAST_WAVELENGTH=2\n"
                           "# WAVELENGTH_INCREMENT=1\nS1 5 6\nend\nS2 7 8\n";
    ReadFoss_Result n;
    QVERIFY(FossReader::parseFoss(noY, "p", n));
    // S2 is the end of the input with no line to close it, and it still counts as a sample.
    QCOMPARE(n.sampleNames, QStringList({"p_S1", "p_S2"}));
    QCOMPARE(n.xValues, std::vector<double>({5, 6, 7, 8}));

    // Only header lines: no samples, no failure.
    ReadFoss_Result h;
    QVERIFY(FossReader::parseFoss(noY.left(noY.indexOf("S1")), "p", h));
    QVERIFY(h.sampleNames.isEmpty());
}

// Reading the header alone does not report an incomplete one: fields not found before the first
// data line stay 0.
void TestSpaFossReaders::fossHeaderRead()
{
    ReadFoss_Result r;
    FossReader::parseFossHeader("# NX_VARIABLES = 700\n# FIRST_WAVELENGTH = 1100.5\n"
                                "# NY_VARIABLES 3\nS1 1 2\n# LAST_WAVELENGTH = 9\n",
                                r);
    QCOMPARE(r.xCount, 700);
    QCOMPARE(r.firstX, 1100.5);
    QCOMPARE(r.yCount, 0);     // no "=": the number reads 0
    QCOMPARE(r.lastX, 0.0);    // after the first data line
    ReadFoss_Result e;
    FossReader::parseFossHeader("\n# NX_VARIABLES = 700\n", e);
    // An empty first line already ends the header, so the count below it is not seen.
    QCOMPARE(e.xCount, 0);
    QVERIFY(!FossReader::readFossFileDescriptionsInfo(QStringLiteral("/no/such/file.dat"), e));
}

void TestSpaFossReaders::fossRefusals_data()
{
    // Each row spoils one thing in an otherwise readable file. replace() works in place, so the
    // rows alter a copy.
    const QByteArray header = "# NX_VARIABLES = 3\n# NY_VARIABLES = 1\n# FIRST_WAVELENGTH = 1\n"
                              "# LAST_WAVELENGTH = 3\n# WAVELENGTH_INCREMENT = 1\n";
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty line before the header") << "\n" + header + "S 1 2 3\n4\n";
    QTest::newRow("first wavelength 0") << QByteArray(header).replace("FIRST_WAVELENGTH = 1", "FIRST_WAVELENGTH = 0")
                                                + "S 1 2 3\n4\n";
    // Without the "=" the count reads 0, as fossHeaderRead shows for the Y count.
    QTest::newRow("count without '='") << QByteArray(header).replace("NX_VARIABLES = 3", "NX_VARIABLES 3")
                                               + "S 1 2 3\n4\n";
    QTest::newRow("too many spectral values") << header + "S 1 2 3 4\n5\n";
    // A complete sample follows, so the surplus value has to be noticed in the middle of the file
    // and not through a shortage at its end.
    QTest::newRow("too many Y values") << header + "S 1 2 3\n4 5\nT 1 2 3\n4\n";
    QTest::newRow("last sample short") << header + "S 1 2 3\n4\nT 1 2\n";
    QTest::newRow("last sample without Y") << header + "S 1 2 3\n";
    // Two thousand million still fits a 32-bit int, so the number itself parses; three values are
    // far too few for it.
    QTest::newRow("absurd count") << QByteArray(header).replace("NX_VARIABLES = 3", "NX_VARIABLES = 2000000000")
                                          + "S 1 2 3\n4\n";
    // Zero Y values are accepted in fossSamples; a negative count is not the same case.
    QTest::newRow("negative Y count") << QByteArray(header).replace("NY_VARIABLES = 1", "NY_VARIABLES = -1")
                                             + "S 1 2 3\n4\n";
}

// Unlike spaRefusals, this makes no demand on what the result holds after a failure.
void TestSpaFossReaders::fossRefusals()
{
    QFETCH(QByteArray, bytes);
    ReadFoss_Result r;
    QString error;
    QVERIFY(!FossReader::parseFoss(bytes, "p", r, &error));
    QVERIFY(!error.isEmpty());
}

QTEST_GUILESS_MAIN(TestSpaFossReaders)
#include "test_spa_foss_readers.moc"
