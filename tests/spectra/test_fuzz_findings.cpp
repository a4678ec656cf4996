// Inputs that once broke a spectrum reader under the fuzzer
// (tests/data/fuzz/<reader>/): each must now be read or refused cleanly.
#include <QtTest>

#include "import/spectra/readers/FossReader.h"
#include "import/spectra/readers/SpaReader.h"
#include "import/spectra/readers/gramsspc.h"

// One test function runs once for each stored input, so a new finding is covered by adding its
// file to the reader's folder.
class TestFuzzFindings : public QObject
{
    Q_OBJECT
private slots:
    void findings_data();
    void findings();
};

void TestFuzzFindings::findings_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("path");
    const QDir root(QStringLiteral(LUMETRIX_TEST_DATA "/fuzz"));
    // The folder name becomes the reader column, which selects the parser in findings(). Folder
    // and file name together make the row name, so a failure points to its input.
    for (const QString& reader : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QFileInfo& f : QDir(root.filePath(reader)).entryInfoList(QDir::Files))
            QTest::newRow(qPrintable(reader + "/" + f.fileName())) << reader << f.absoluteFilePath();
}

void TestFuzzFindings::findings()
{
    QFETCH(QString, reader);
    QFETCH(QString, path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    if (reader == QLatin1String("foss")) {
        // A refused input passes without further checks; only an accepted one must have consistent
        // sizes. With 2 samples of 3 X values, xValues must hold exactly 6.
        ReadFoss_Result r;
        if (FossReader::parseFoss(bytes, "f", r)) {
            // Whole samples only.
            const size_t n = size_t(r.sampleNames.size());
            QCOMPARE(r.xValues.size(), n * size_t(r.xCount));
            QCOMPARE(r.yValues.size(), n * size_t(r.yCount));
        }
    } else if (reader == QLatin1String("spa")) {
        ReadSpa_Result r;
        if (SpaReader::readSpaBytes(bytes, r))
            QCOMPARE(int(r.y.n_elem), r.pointCount);
    } else if (reader == QLatin1String("spc")) {
        gramsspc r;
        if (r.openBytes(bytes)) {
            std::vector<float> x, y;
            // Subfiles count from 1. Once the file was accepted, every subfile it announces must
            // be readable; the file type decides which call reads it.
            for (int n = 1; n <= r.subfileCount(); ++n)
                QVERIFY(r.getFileType() == 3 ? r.getSubfileYData(n, y) : r.getYData(n, y));
        }
    } else {
        QSKIP("findings of another reader's tests");
    }
}

// The readers work on bytes alone, so no GUI application or display is needed.
QTEST_GUILESS_MAIN(TestFuzzFindings)
#include "test_fuzz_findings.moc"
