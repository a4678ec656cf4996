// Inputs that once broke a table or MATLAB reader under the fuzzer
// (tests/data/fuzz/<reader>/ for mat, xls, xlsx and text): each is read the
// way the import reads it and must now be read or refused cleanly, under the
// sanitizers of the test build.
#include <QScopeGuard>
#include <QtTest>

#include "import/core/MatFileReader.h"
#include "import/core/TextTableReader.h"
#include "import/core/XlsWorkbookReader.h"
#include "import/core/XlsxSheetGrid.h"

class TestTableFuzzFindings : public QObject
{
    Q_OBJECT
private slots:
    void findings_data();
    void findings();
};

namespace {

bool tooManyCells(const CellGrid& grid)
{
    return qint64(grid.rowCount()) * grid.columnCount() > TextTableReader::maxCells;
}

} // namespace

void TestTableFuzzFindings::findings_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("path");
    const QDir root(QStringLiteral(LUMETRIX_TEST_DATA "/fuzz"));
    for (const QString reader : {"mat", "xls", "xlsx", "text"})
        for (const QFileInfo& f : QDir(root.filePath(reader)).entryInfoList(QDir::Files))
            QTest::newRow(qPrintable(reader + "/" + f.fileName())) << reader << f.absoluteFilePath();
}

void TestTableFuzzFindings::findings()
{
    QFETCH(QString, reader);
    QFETCH(QString, path);
    const QString name = QFileInfo(path).fileName();
    if (reader == QLatin1String("mat")) {
        const QByteArray local = QFile::encodeName(path);
        QVector<MatVariableInfo> infos;
        const int listed = MatFileReader::listMatVariables(local, infos);
        // Level-4 headers whose name (700 MB), values (4.9 TB) or sparse
        // rows (4 GB of indices, though no columns) would run past the end
        // of the file, and a sparse matrix whose last row declares 515817151
        // columns (2 GB of column starts): not opened at all, rather than
        // matio allocating what they declare. Files damaged by hand (mat4-):
        // values beyond the dimensions, a name not ended. Each with the
        // reason.
        if (name.startsWith(QLatin1String("level4-")) || name.startsWith(QLatin1String("mat4-"))) {
            QString why;
            QCOMPARE(MatFileReader::listMatVariables(local, infos, &why), -1);
            QVERIFY2(why.startsWith(QLatin1String("The ")), qPrintable(why));
            arma::mat values(2, 2, arma::fill::ones);
            QCOMPARE(MatFileReader::readMatFile(local, {{&values, QByteArray("a")}}), -1);
            QCOMPARE(values.n_elem, arma::uword(4));
        }
        // Cells, structures and a function handle whose headers declare more
        // elements (8, 68, 171 and 6.6 GB of them) than their bytes can hold,
        // and an array whose dimensions' tag claims 3 GB (6.5 GB of sizes to
        // matio): refused with the reason before matio allocates what they
        // declare.
        if (name.startsWith(QLatin1String("matio-"))) {
            QString why;
            QCOMPARE(MatFileReader::listMatVariables(local, infos, &why), -1);
            QVERIFY2(why.contains(QLatin1String("damaged")), qPrintable(why));
            arma::mat values(2, 2, arma::fill::ones);
            QCOMPARE(MatFileReader::readMatFile(local, {{&values, QByteArray("a")}}), -1);
            QCOMPARE(values.n_elem, arma::uword(4));
        }
        // Level-5 files whose variables do not fit the file, each other or
        // their compressed streams (among them a compressed array declaring
        // 83886083 x 134217728 doubles, 9e16 bytes that matio would allocate
        // as soon as it met the tag of its values, in a stream that breaks
        // off before them), or whose dimensions do not fit their values:
        // refused as damaged when listed, or, where every variable is whole
        // in itself, when the damaged one is read.
        if (name.startsWith(QLatin1String("mat5-"))) {
            QString why;
            if (MatFileReader::listMatVariables(local, infos, &why) != 0) {
                QVERIFY2(why.contains(QLatin1String("damaged")), qPrintable(why));
                return;
            }
            QStringList reasons;
            for (const MatVariableInfo& info : infos) {
                arma::mat values(2, 2, arma::fill::ones);
                why.clear();
                QCOMPARE(MatFileReader::readMatFile(local, {{&values, info.name}}, &why), 0);
                reasons << why;
            }
            QVERIFY2(reasons.filter(QStringLiteral("damaged")).size() == 1, qPrintable(reasons.join('|')));
        }
        if (listed != 0)
            return;
        for (const MatVariableInfo& info : infos) {
            arma::mat values;
            QString why;
            QCOMPARE(MatFileReader::readMatFile(local, {{&values, info.name}}, &why), 0);
        }
    } else if (reader == QLatin1String("xls")) {
        // Sheets declaring 65537 x 131 and 1 x 1 cells that hold none of
        // them, beside one of data. FreeXL sizes one of them twice and leaks
        // the first 137 MB of cells: the reader's leaks end with it, but under
        // the test build's leak check its exit would make the workbook a
        // damaged one, so that reader is not checked for leaks here.
        const bool leaky = name == QLatin1String("declares-65537x131-empty-cells.xls");
        const bool hadOptions = qEnvironmentVariableIsSet("ASAN_OPTIONS");
        const QByteArray options = qgetenv("ASAN_OPTIONS");
        const auto restore = qScopeGuard([&] {
            if (hadOptions)
                qputenv("ASAN_OPTIONS", options);
            else
                qunsetenv("ASAN_OPTIONS");
        });
        if (leaky)
            qputenv("ASAN_OPTIONS", options + ":detect_leaks=0");
        QStringList names;
        QString message;
        const bool opened = XlsWorkbookReader::sheetNames(path, names, message);
        // A name in the file's directory longer than the format allows: refused
        // before FreeXL reads beyond its buffer.
        if (name == QLatin1String("directory-name-too-long.xls")) {
            QVERIFY(!opened);
            QCOMPARE(message, QStringLiteral("The workbook is damaged and cannot be read."));
        }
        // FreeXL crashes, reads past its buffers or allocates what the damaged
        // sheet dimensions declare: all of it in the reader process, which at
        // worst gives the message of a damaged workbook.
        if (name.startsWith(QLatin1String("freexl-")) && !opened)
            QVERIFY2(!message.isEmpty(), qPrintable(name));
        // Each of its sheets is read as what it holds.
        if (leaky) {
            QVERIFY2(opened, qPrintable(message));
            QCOMPARE(names, (QStringList{QStringLiteral("样品"), QStringLiteral("empty"), QStringLiteral("more")}));
            QStringList nonEmpty;
            QVERIFY2(XlsWorkbookReader::nonEmptySheetNames(path, nonEmpty, message), qPrintable(message));
            QCOMPARE(nonEmpty, QStringList{QStringLiteral("样品")});
            for (const QString& sheet : names) {
                const XlsWorkbookReader::Result r = XlsWorkbookReader::readSheet(path, sheet);
                QVERIFY2(r.ok, qPrintable(r.message));
                QCOMPARE(r.grid.rowCount(), sheet == nonEmpty.first() ? 7 : 0);
                QCOMPARE(r.grid.columnCount(), sheet == nonEmpty.first() ? 4 : 0);
            }
        }
        for (const QString& sheet : names) {
            const XlsWorkbookReader::Result r = XlsWorkbookReader::readSheet(path, sheet);
            QVERIFY(!r.ok || !tooManyCells(r.grid));
            QVERIFY(r.ok || !r.message.isEmpty());
            // A sheet declaring 130 million rows of no columns is an empty
            // sheet, read at once.
            if (name == QLatin1String("rows-without-columns.xls"))
                QVERIFY(r.ok && r.grid.rowCount() < 1000);
        }
    } else if (reader == QLatin1String("xlsx")) {
        QString message;
        for (const QString& sheet : XlsxSheetGrid::sheetNames(path, message)) {
            CellGrid grid;
            QString why;
            if (XlsxSheetGrid::read(path, sheet, grid, why) == XlsxSheetGrid::Ok)
                QVERIFY(!tooManyCells(grid));
        }
    } else {
        for (const TextTableReader::Result& r :
             {TextTableReader::readAuto(path), TextTableReader::readWith(path, QStringLiteral(";;")),
              TextTableReader::readEachLineOwnSeparator(path)})
            QVERIFY(!r.ok || !tooManyCells(r.grid));
    }
}

QTEST_GUILESS_MAIN(TestTableFuzzFindings)
#include "test_table_fuzz_findings.moc"
