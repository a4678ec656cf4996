// The SPC reader on real files from other programs (compared with another
// reader's value dumps), on written fixtures for the layouts no public file
// shows, and on damaged copies.
#include <QtTest>

#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <cstring>

#include "import/spectra/readers/gramsspc.h"
#include "support/Tolerance.h"

namespace {

// An empty name gives the folder itself, which everyRealFileOpens uses to list the files.
QString spcPath(const QString& name)
{
    return QStringLiteral(LUMETRIX_TEST_DATA "/spc/") + name;
}

// Columns of an expected dump: X, then one column per subfile.
QVector<QVector<double>> readDump(const QString& path)
{
    // Stays empty when the dump cannot be opened, so a caller has to check for that before it uses
    // a column.
    QVector<QVector<double>> cols;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return cols;
    while (!f.atEnd()) {
        // simplified() turns runs of spaces and tabs into one space and drops the line end, so the
        // split yields no empty fields.
        const QList<QByteArray> parts = f.readLine().simplified().split(' ');
        if (parts.size() < 2)
            continue;
        // The first line with at least two fields fixes the number of columns; surplus fields on
        // later lines are dropped.
        if (cols.isEmpty())
            cols.resize(parts.size());
        for (int c = 0; c < parts.size() && c < cols.size(); ++c)
            cols[c].append(parts[c].toDouble());
    }
    return cols;
}

// Every subfile of the file as the import reads it: X axis (from the header
// for type 1, the X array otherwise) and Y per subfile.
struct Spectra
{
    int type = 0;
    // Entry n - 1 belongs to subfile n. For type 1 the entries are empty, since such a file stores
    // no X values.
    QVector<std::vector<float>> x;
    QVector<std::vector<float>> y;
};

// Fails as soon as one getter refuses or a length differs from the promised one. Type 3 has a
// point count per subfile, so it goes through the subfile header; the other types share one count.
bool readAll(gramsspc& r, Spectra& out)
{
    out.type = r.getFileType();
    for (int n = 1; n <= r.subfileCount(); ++n) {
        std::vector<float> x, y;
        if (out.type == 3) {
            // The header is read first because getSubfilePoints() below reports the count of that
            // subfile.
            if (!r.readSubheader(n) || !r.getXData(n, x) || !r.getSubfileYData(n, y))
                return false;
            if (int(x.size()) != int(r.getSubfilePoints()))
                return false;
        } else {
            // The order matters: getNumPoints() follows the latest call and is 0 after getXData()
            // on a type 1 file, so Y has to be read last.
            if (!r.getXData(n, x) || !r.getYData(n, y))
                return false;
            if (int(y.size()) != r.getNumPoints())
                return false;
        }
        out.x.append(x);
        out.y.append(y);
    }
    return true;
}

// Little-endian (or big-endian) writer of fixtures.
struct Writer
{
    QByteArray b;
    // To be set before the first number is written; bytes already in the buffer are not turned.
    bool big = false;
    // Writes n bytes at off, reversed when swap is set, and grows the buffer if it ends too early.
    // With swap a little-endian machine writes 0x3F800000 as 3F 80 00 00.
    void at(int off, const void* p, int n, bool swap)
    {
        // Growing leaves the bytes between the old end and off undefined, so the fixtures start
        // from a block of zeros.
        if (b.size() < off + n)
            b.resize(off + n);
        const char* c = static_cast<const char*>(p);
        for (int i = 0; i < n; ++i)
            b[off + i] = swap ? c[n - 1 - i] : c[i];
    }
    void u8(int off, quint8 v) { at(off, &v, 1, false); }
    void u16(int off, quint16 v) { at(off, &v, 2, big); }
    void u32(int off, quint32 v) { at(off, &v, 4, big); }
    void f32(int off, float v) { at(off, &v, 4, big); }
    void f64(int off, double v) { at(off, &v, 8, big); }
};

// A new-format file of type 1 or 2: main header, optional X array, then
// count subfiles of 32-bit integer (or float, exponent -128) Y values.
QByteArray newFormat(quint8 flags, quint8 version, qint8 exponent, const QVector<QVector<qint32>>& subs,
                     double first, double last, const QVector<qint8>& subExponents = {})
{
    Writer w;
    // Version 0x4C is the big-endian variant; every number written below follows this flag.
    w.big = version == 0x4C;
    // The first subfile decides the point count for all, and the write position moves on by it, so
    // the lists should be equally long.
    const int points = subs.isEmpty() ? 0 : subs[0].size();
    w.b = QByteArray(512, '\0');
    w.u8(0, flags);
    w.u8(1, version);
    w.u8(3, quint8(exponent));
    w.u32(4, quint32(points));
    w.f64(8, first);
    w.f64(16, last);
    w.u32(24, quint32(subs.size()));
    int pos = 512;
    if (flags & 0x80) {
        // Evenly spaced X values from first to last. The max() keeps a single point from dividing
        // by zero; it then lies at first.
        for (int i = 0; i < points; ++i)
            w.f32(pos + 4 * i, float(first + i * (last - first) / std::max(1, points - 1)));
        pos += 4 * points;
    }
    for (int s = 0; s < subs.size(); ++s) {
        // Clears the whole 32-byte subfile header before its fields are set, since the buffer has
        // just grown by it.
        w.at(pos, QByteArray(32, '\0').constData(), 32, false);
        // Subfiles without an entry of their own repeat the exponent of the main header.
        w.u8(pos + 1, quint8(s < subExponents.size() ? subExponents[s] : exponent));
        w.u32(pos + 16, quint32(points));
        pos += 32;
        // The integers are written as bit patterns, so a test asks for the float 1 by giving
        // 0x3F800000 along with exponent -128.
        for (int i = 0; i < subs[s].size(); ++i)
            w.u32(pos + 4 * i, quint32(subs[s][i]));
        pos += 4 * points;
    }
    return w.b;
}

} // namespace

// Each test opens its own reader, so state such as the latest point count never passes from one
// test to another.
class TestSpcReader : public QObject
{
    Q_OBJECT
private slots:
    void realFilesMatchDumps_data();
    void realFilesMatchDumps();
    void everyRealFileOpens();
    void oleContainerRefused();
    void xyxyWithoutDirectory();
    void scalingAndByteOrder_data();
    void scalingAndByteOrder();
    void perSubfileExponent();
    void xyxyLayoutWalk();
    void refusedHeaders_data();
    void refusedHeaders();
    void subfileNumbers();
    void damagedCopiesNeverReadOutside();
};

// Type 1 computes its axis from the header limits, type 2 stores one X array, and type 3 has X
// values for each subfile.
void TestSpcReader::realFilesMatchDumps_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("subfiles");
    QTest::newRow("nir (per-subfile exponents)") << "nir.spc" << 1 << 20;
    QTest::newRow("Ft-ir (descending)") << "Ft-ir.spc" << 1 << 1;
    QTest::newRow("DOERNER (old format)") << "DOERNER.spc" << 1 << 1;
    QTest::newRow("m_ordz (old format, 10 subfiles)") << "m_ordz.spc" << 1 << 10;
    QTest::newRow("s_evenx") << "s_evenx.spc" << 1 << 1;
    QTest::newRow("m_evenz") << "m_evenz.spc" << 1 << 32;
    QTest::newRow("s_xy (X array)") << "s_xy.spc" << 2 << 1;
    QTest::newRow("BC408 (floats)") << "BC408_5mmHorizontal.spc" << 2 << 1;
    QTest::newRow("KRY3") << "KRY3.SPC" << 1 << 1;
    QTest::newRow("HENE25") << "HENE25.SPC" << 1 << 1;
    QTest::newRow("ms (XYXY, no directory)") << "ms.spc" << 3 << 1;
    QTest::newRow("m_xyxy (XYXY, 512 subfiles)") << "m_xyxy.spc" << 3 << 512;
}

void TestSpcReader::realFilesMatchDumps()
{
    QFETCH(QString, file);
    QFETCH(int, type);
    QFETCH(int, subfiles);
    gramsspc r;
    QVERIFY2(r.open(spcPath(file)), qPrintable(r.errorString()));
    QCOMPARE(r.getFileType(), type);
    QCOMPARE(r.subfileCount(), subfiles);
    Spectra s;
    QVERIFY(readAll(r, s));
    // Each file has its dump in the folder "expected", under its full name with .txt added.
    const QVector<QVector<double>> dump = readDump(spcPath(QStringLiteral("expected/") + file + QStringLiteral(".txt")));
    QVERIFY(!dump.isEmpty());

    if (type == 3) {
        // The dump lists the subfiles' Y values one after another (its X
        // column is not the files' float X values).
        QVector<double> y;
        for (const auto& sub : s.y)
            for (float v : sub)
                y.append(v);
        // The lengths have to agree before the loop uses one index for both lists.
        QCOMPARE(y.size(), dump[1].size());
        for (int i = 0; i < y.size(); ++i)
            QVERIFY2(TestSupport::closeRelAbs(y[i], dump[1][i], 1e-6, 1e-7 * 1.0), qPrintable(QStringLiteral("value %1").arg(i)));
        return;
    }

    // One X column and one column per subfile.
    QCOMPARE(dump.size(), subfiles + 1);
    const int n = dump[0].size();
    QVector<double> axis(n);
    // Type 1 files hand out no X values, so the axis is rebuilt: point i lies at first + i * (last
    // - first) / (n - 1), which also works for a falling axis.
    if (type == 1) {
        for (int i = 0; i < n; ++i)
            axis[i] = r.getFirstX() + i * (r.getLastX() - r.getFirstX()) / (n - 1);
    } else {
        QCOMPARE(int(s.x[0].size()), n);
        for (int i = 0; i < n; ++i)
            axis[i] = s.x[0][i];
    }
    // The absolute tolerance grows with the span of the axis, so points near 0 are not held to a
    // relative error alone.
    const double range = std::abs(dump[0].last() - dump[0].first());
    for (int i = 0; i < n; ++i)
        QVERIFY2(TestSupport::closeRelAbs(axis[i], dump[0][i], 1e-6, 1e-7 * range), qPrintable(QStringLiteral("x %1").arg(i)));
    for (int sub = 0; sub < subfiles; ++sub) {
        QCOMPARE(int(s.y[sub].size()), n);
        // The largest magnitude of the column does the same for Y: small values of a strong
        // spectrum are judged against its peak.
        double scale = 0;
        for (double v : dump[sub + 1])
            scale = std::max(scale, std::abs(v));
        for (int i = 0; i < n; ++i)
            QVERIFY2(TestSupport::closeRelAbs(s.y[sub][i], dump[sub + 1][i], 1e-6, 1e-7 * scale),
                     qPrintable(QStringLiteral("subfile %1 value %2: %3 vs %4")
                                    .arg(sub + 1).arg(i).arg(s.y[sub][i]).arg(dump[sub + 1][i])));
    }
}

void TestSpcReader::everyRealFileOpens()
{
    // The filter ignores case, so KRY3.SPC and HENE25.SPC are found too. The minimum below keeps
    // the loop from passing on an empty or missing folder.
    const QStringList files = QDir(spcPath(QString())).entryList({"*.spc"}, QDir::Files);
    QVERIFY(files.size() >= 16);
    for (const QString& f : files) {
        // Samples meant to be refused carry this prefix and have a test of their own.
        if (f.startsWith(QLatin1String("not-spc")))
            continue;
        gramsspc r;
        QVERIFY2(r.open(spcPath(f)), qPrintable(f + QLatin1String(": ") + r.errorString()));
        Spectra s;
        QVERIFY2(readAll(r, s), qPrintable(f));
        QVERIFY(!s.y.isEmpty() && !s.y[0].empty());
    }
    // Ft-ir runs from 4000 down to 450.
    gramsspc ftir;
    QVERIFY(ftir.open(spcPath("Ft-ir.spc")));
    QCOMPARE(ftir.getXDirection(), 2);
    QCOMPARE(ftir.getFirstX(), 4000.0);
    QCOMPARE(ftir.getLastX(), 450.0);
    // The 31 spectra of a type-2 multi-file share one X array.
    gramsspc zscan;
    QVERIFY(zscan.open(spcPath("CAthickyellow_try4_17_ZSCAN.spc")));
    QCOMPARE(zscan.getFileType(), 2);
    QCOMPARE(zscan.subfileCount(), 31);
}

// After a failed open the reader reports type 0 and a message, and its getters refuse instead of
// returning old data.
void TestSpcReader::oleContainerRefused()
{
    gramsspc r;
    QVERIFY(!r.open(spcPath("not-spc-ole-container.spc")));
    QVERIFY(!r.errorString().isEmpty());
    QCOMPARE(r.getFileType(), 0);
    std::vector<float> y;
    QVERIFY(!r.getYData(1, y));
}

void TestSpcReader::xyxyWithoutDirectory()
{
    // ms.spc stores no directory (point count field 0): its one subfile of
    // 128 points is found by walking from the main header.
    gramsspc r;
    QVERIFY(r.open(spcPath("ms.spc")));
    // Has to come before getSubfilePoints(), which reports the subfile whose header was read.
    QVERIFY(r.readSubheader(1));
    QCOMPARE(r.getSubfilePoints(), 128.0);
    std::vector<float> x, y;
    QVERIFY(r.getXData(1, x));
    QCOMPARE(x.front(), 42.0f);
    QCOMPARE(x.back(), 413.0f);
    QVERIFY(r.getSubfileYData(1, y));
    QCOMPARE(y.front(), 1884.0f);
}

// Stored integers are scaled by 2^(e - 32), or 2^(e - 16) when they have 16 bits. So 10 with
// exponent 31 gives 10 / 2 = 5, and 2^30 with exponent -1 gives 2^(30 - 33) = 0.125. Exponent -128
// is no scale but marks floats.
void TestSpcReader::scalingAndByteOrder_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<float>("first");
    QTest::addColumn<float>("second");

    QTest::newRow("32-bit, exponent 32: integers") << newFormat(0, 0x4B, 32, {{7, -3}}, 1, 2) << 7.0f << -3.0f;
    QTest::newRow("32-bit, exponent -128: floats")
        << newFormat(0, 0x4B, -128, {{0x3F800000, 0x40490FDB}}, 1, 2) << 1.0f << 3.14159274f;
    QTest::newRow("0x4C big-endian floats") << newFormat(0, 0x4C, -128, {{0x3F800000, qint32(0xC0000000u)}}, 1, 2) << 1.0f
                                            << -2.0f;
    QTest::newRow("0x4C big-endian integers, exponent 31")
        << newFormat(0, 0x4C, 31, {{10, -6}}, 1, 2) << 5.0f << -3.0f;
    // A negative exponent scales by 2^(e - 32) as well: values below 1.
    QTest::newRow("32-bit, exponent -1") << newFormat(0, 0x4B, -1, {{1 << 30, -(1 << 28)}}, 1, 2) << 0.125f
                                         << -0.03125f;
    {
        // 16-bit values, exponent 16: the stored integers.
        Writer w;
        w.b = QByteArray(512 + 32 + 4, '\0');
        // Flag 0x01 marks 16-bit values; they start at 544, after 512 bytes of main header and 32
        // of subfile header.
        w.u8(0, 0x01);
        w.u8(1, 0x4B);
        w.u8(3, 16);
        w.u32(4, 2);
        w.f64(8, 1);
        w.f64(16, 2);
        w.u32(24, 1);
        w.u16(544, quint16(qint16(-300)));
        w.u16(546, 12);
        QTest::newRow("16-bit, exponent 16") << w.b << -300.0f << 12.0f;
        // 16-bit values scale by 2^(e - 16), below 1 for a negative exponent.
        w.u8(3, quint8(qint8(-2)));
        // 16384 is 2^14, so the result is 2^(14 - 18) = 0.0625; -8192 gives -2^(13 - 18) =
        // -0.03125. The row added above keeps its bytes, because QByteArray detaches its shared
        // data on writing.
        w.u16(544, 16384);
        w.u16(546, quint16(qint16(-8192)));
        QTest::newRow("16-bit, exponent -2") << w.b << 0.0625f << -0.03125f;
    }
    {
        // Old format, exponent 32: the high word comes first (01 00 00 00 is 65536).
        Writer w;
        w.b = QByteArray(256 + 8, '\0');
        w.u8(1, 0x4D);
        // This layout has its fields elsewhere: the exponent as a 16-bit number at 2, then the
        // point count and both X limits as floats. The values start at 256.
        w.u16(2, 32);
        w.f32(4, 2);
        w.f32(8, 10);
        w.f32(12, 20);
        w.b[256] = 1;
        // The second value is 00 00 05 00: the high word is 0 and the low word 5.
        w.b[260] = 0;
        w.b[261] = 0;
        w.b[262] = 5;
        QTest::newRow("old format word order") << w.b << 65536.0f << 5.0f;
    }
}

void TestSpcReader::scalingAndByteOrder()
{
    QFETCH(QByteArray, bytes);
    QFETCH(float, first);
    QFETCH(float, second);
    gramsspc r;
    QVERIFY2(r.openBytes(bytes), qPrintable(r.errorString()));
    // All rows have a first X below the last, which is direction 1.
    QCOMPARE(r.getXDirection(), 1);
    std::vector<float> y;
    QVERIFY(r.getYData(1, y));
    QCOMPARE(int(y.size()), 2);
    QCOMPARE(r.getNumPoints(), 2);
    QCOMPARE(y[0], first);
    QCOMPARE(y[1], second);
    std::vector<float> x;
    // For a type 1 file this call succeeds with nothing to give, and it resets the point count
    // that getYData() had set to 2.
    QVERIFY(r.getXData(1, x));
    QVERIFY(x.empty());
    QCOMPARE(r.getNumPoints(), 0);
}

void TestSpcReader::perSubfileExponent()
{
    // Three subfiles; subfile 2's header carries its own exponent.
    const QByteArray b = newFormat(0x04, 0x4B, 32, {{1, 2}, {1, 2}, {1, 2}}, 5, 1, {32, 30, 32});
    gramsspc r;
    QVERIFY(r.openBytes(b));
    QCOMPARE(r.getXDirection(), 2);
    QCOMPARE(r.subfileCount(), 3);
    QCOMPARE(r.getFexp(2), 30);
    std::vector<float> y;
    QVERIFY(r.getYData(2, y));
    // 2 * 2^(30 - 32) = 0.5. Subfile 3, read right after it, gives 2 again, so the exponent of one
    // subfile must not stick to the next.
    QCOMPARE(y[1], 0.5f);
    QVERIFY(r.getYData(3, y));
    QCOMPARE(y[1], 2.0f);
    // Valid numbers run from 1 to 3; the neighbours on both sides are refused.
    QVERIFY(!r.getYData(0, y));
    QVERIFY(!r.getYData(4, y));
}

void TestSpcReader::xyxyLayoutWalk()
{
    // Two XYXY subfiles of 100 and 50 points: headers at 512 and 1344, X at
    // 544 and 1376, Y at 944 and 1576.
    Writer w;
    // The first subfile takes 32 + 800 bytes, which puts the second header at 512 + 832 = 1344.
    w.b = QByteArray(512 + 32 + 800 + 32 + 400, '\0');
    w.u8(0, 0xC0);
    w.u8(1, 0x4B);
    w.u8(3, quint8(qint8(-128)));
    w.u32(24, 2);
    w.f64(8, 0);
    w.f64(16, 99);
    const int headers[2] = {512, 1344};
    const int points[2] = {100, 50};
    for (int s = 0; s < 2; ++s) {
        w.u8(headers[s] + 1, 0x80);
        w.u32(headers[s] + 16, quint32(points[s]));
        for (int i = 0; i < points[s]; ++i) {
            // The X step is the subfile's number, so subfile 2 ends at 49 * 2 = 98. Y starts at
            // 1000 or 2000, which shows at once which subfile a value came from.
            w.f32(headers[s] + 32 + 4 * i, float(i * (s + 1)));
            w.f32(headers[s] + 32 + 4 * points[s] + 4 * i, float(1000 * (s + 1) + i));
        }
    }
    gramsspc r;
    QVERIFY2(r.openBytes(w.b), qPrintable(r.errorString()));
    QCOMPARE(r.getFileType(), 3);
    // Subfiles can be visited in any order.
    std::vector<float> x, y;
    // Subfile 2 is asked for first, so its header has to be found by stepping over subfile 1.
    QVERIFY(r.readSubheader(2));
    QCOMPARE(r.getSubfilePoints(), 50.0);
    QVERIFY(r.getXData(2, x));
    QVERIFY(r.getSubfileYData(2, y));
    QCOMPARE(x[49], 98.0f);
    QCOMPARE(y[0], 2000.0f);
    // Asked for without readSubheader(1) in between: the getter must find subfile 1 itself and not
    // use the 50 points of the header read last.
    QVERIFY(r.getSubfileYData(1, y));
    QCOMPARE(int(y.size()), 100);
    QCOMPARE(y[99], 1099.0f);
    // Type 3 files answer through getSubfileYData() only.
    QVERIFY(!r.getYData(1, y));
}

// Each row breaks one condition of a small file that would otherwise open.
void TestSpcReader::refusedHeaders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("version 0x4A") << newFormat(0, 0x4A, 32, {{1, 2}}, 1, 2);
    QTest::newRow("100 bytes with 0x4B") << newFormat(0, 0x4B, 32, {{1, 2}}, 1, 2).left(100);
    QTest::newRow("equal first and last X") << newFormat(0, 0x4B, 32, {{1, 2}}, 3, 3);
    QTest::newRow("no points") << newFormat(0, 0x4B, 32, {{}}, 1, 2);
    // Only the first of the two values is left.
    QTest::newRow("Y block past the end") << newFormat(0, 0x4B, 32, {{1, 2}}, 1, 2).left(512 + 32 + 4);
    QByteArray hugeCount = newFormat(0x04, 0x4B, 32, {{1, 2}}, 1, 2);
    // Four FF bytes make the count 4294967295, which turns into -1 if it is taken as a signed
    // 32-bit number.
    hugeCount[24] = char(0xFF);
    hugeCount[25] = char(0xFF);
    hugeCount[26] = char(0xFF);
    hugeCount[27] = char(0xFF);
    QTest::newRow("subfile count beyond the file") << hugeCount;
    QByteArray hugePoints = newFormat(0, 0x4B, 32, {{1, 2}}, 1, 2);
    // Offset 7 is the top byte of the little-endian point count, so 2 becomes 0x7F000002. Four
    // bytes per point then exceed 32 bits.
    hugePoints[7] = char(0x7F);
    QTest::newRow("point count beyond the file") << hugePoints;
    // Bit 0x40 promises X values per subfile, but without bit 0x80 none are stored.
    QByteArray bit6 = newFormat(0x40, 0x4B, 32, {{1, 2}}, 1, 2);
    QTest::newRow("own X per subfile without X array") << bit6;
    // The zeros make the data longer than the 512-byte header, so it is not turned away for its
    // length alone.
    QTest::newRow("OLE container") << QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(600, '\0');
}

void TestSpcReader::refusedHeaders()
{
    QFETCH(QByteArray, bytes);
    gramsspc r;
    QVERIFY(!r.openBytes(bytes));
    QCOMPARE(r.getFileType(), 0);
    QVERIFY(!r.errorString().isEmpty());
}

// One reader goes through failed opens, a good one, close() and another open, which shows that it
// can be used again after each.
void TestSpcReader::subfileNumbers()
{
    gramsspc r;
    QVERIFY(!r.open(QString()));
    QVERIFY(!r.open(spcPath("no-such-file.spc")));
    QVERIFY(r.open(spcPath("DOERNER.spc")));
    // A file with a single spectrum reports 0 here, while subfileCount() gives 1 for it; loops
    // over the spectra need subfileCount().
    QCOMPARE(r.getNumSubfiles(), 0u);
    std::vector<float> y;
    QVERIFY(r.getYData(1, y));
    QCOMPARE(int(y.size()), 1602);
    QVERIFY(!r.getYData(2, y));
    // Closing brings back the state before any open: type 0 and no data.
    r.close();
    QCOMPARE(r.getFileType(), 0);
    QVERIFY(!r.getYData(1, y));
    // An old-format file with several subfiles reports their number.
    QVERIFY(r.open(spcPath("m_ordz.spc")));
    QCOMPARE(r.getNumSubfiles(), 10u);
}

void TestSpcReader::damagedCopiesNeverReadOutside()
{
    // Truncations and single-byte corruptions of real files of each layout:
    // every getter either refuses or hands out values of the promised size.
    // (The sanitizer build catches any read outside the buffer.)
    const QStringList files = {"nir.spc", "s_xy.spc", "m_ordz.spc", "ms.spc", "CAthickyellow_try4_17_ZSCAN.spc"};
    for (const QString& f : files) {
        QFile in(spcPath(f));
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray whole = in.readAll();
        QVector<QByteArray> variants;
        // The lengths lie around the places where a block ends: 256 and 512 for the main headers
        // and 544 for the first subfile header.
        for (int cut : {1, 2, 255, 256, 300, 511, 512, 543, 544, 600, 2000})
            if (cut < whole.size())
                variants.append(whole.left(cut));
        variants.append(whole.left(whole.size() - 1));
        // In the layout newFormat writes, 4 to 7 hold the point count, 8 and 16 begin the X
        // limits, 24 to 27 hold the subfile count, and 513 and 528 to 531 are the first subfile's
        // exponent and point count.
        for (int pos : {0, 1, 3, 4, 5, 6, 7, 8, 16, 24, 25, 27, 513, 528, 529, 530, 531}) {
            for (char v : {char(0x00), char(0x7F), char(0xFF), char(0x80)}) {
                QByteArray b = whole;
                if (pos < b.size()) {
                    b[pos] = v;
                    variants.append(b);
                }
            }
        }
        for (const QByteArray& b : variants) {
            gramsspc r;
            // Refusing a damaged file is a valid outcome; the checks below are for those that
            // still open.
            if (!r.openBytes(b))
                continue;
            QVERIFY(r.subfileCount() >= 1);
            // A damaged count can be very large, so at most 40 subfiles are read for each variant.
            for (int n = 1; n <= std::min(r.subfileCount(), 40); ++n) {
                std::vector<float> x, y;
                if (r.getFileType() == 3) {
                    // Once a file has opened, every subfile it counts has to be readable, so
                    // damage further on must already be found while opening.
                    QVERIFY(r.readSubheader(n));
                    QVERIFY(r.getXData(n, x));
                    QVERIFY(r.getSubfileYData(n, y));
                    QCOMPARE(double(y.size()), r.getSubfilePoints());
                } else {
                    QVERIFY(r.getYData(n, y));
                    QVERIFY(!y.empty());
                }
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestSpcReader)
#include "test_spc_reader.moc"
