// Resampling rows of spectra onto another axis.
#include <QtTest>

#include "import/spectra/readers/interpolateFolderData.h"

class TestResampling : public QObject
{
    Q_OBJECT
private slots:
    void edges_data();
    void edges();
    void rowsAndShapes();
};

void TestResampling::edges_data()
{
    QTest::addColumn<bool>("sourceFalls");
    QTest::addColumn<bool>("targetFalls");
    QTest::newRow("rising") << false << false;
    QTest::newRow("source falls") << true << false;
    QTest::newRow("target falls") << false << true;
    QTest::newRow("both fall") << true << true;
}

void TestResampling::edges()
{
    // Source 10 ... 20, values 2x; target 8 ... 22 in half steps: only the
    // target points strictly outside 10 ... 20 are 0, the ends are measured.
    QFETCH(bool, sourceFalls);
    QFETCH(bool, targetFalls);
    arma::rowvec source = arma::regspace<arma::rowvec>(10, 20);
    arma::rowvec target = arma::regspace<arma::rowvec>(8, 0.5, 22);
    if (sourceFalls)
        source = arma::fliplr(source);
    if (targetFalls)
        target = arma::fliplr(target);
    const arma::mat data = 2 * source;
    const arma::mat out = interpolateFolderData(data, source, target);
    QCOMPARE(out.n_rows, arma::uword(1));
    QCOMPARE(out.n_cols, target.n_elem);
    for (arma::uword j = 0; j < target.n_elem; ++j) {
        const double expected = (target[j] < 10 || target[j] > 20) ? 0.0 : 2 * target[j];
        QVERIFY2(qAbs(out(0, j) - expected) < 1e-12, qPrintable(QStringLiteral("at %1: %2").arg(target[j]).arg(out(0, j))));
    }
}

void TestResampling::rowsAndShapes()
{
    // Three rows keep their order; an axis inside the source zeroes nothing.
    const arma::rowvec source{1, 2, 3, 4};
    const arma::mat data{{1, 2, 3, 4}, {10, 20, 30, 40}, {-1, -1, -1, -1}};
    const arma::mat out = interpolateFolderData(data, source, arma::rowvec{1.5, 4});
    const arma::mat expected{{1.5, 4}, {15, 40}, {-1, -1}};
    QVERIFY(arma::approx_equal(out, expected, "absdiff", 1e-12));
    // Equal axes give the rows back.
    QVERIFY(arma::approx_equal(interpolateFolderData(data, source, source), data, "absdiff", 1e-12));
    // Empty data, or data that does not fit its axis: an empty result.
    QVERIFY(interpolateFolderData(arma::mat(), source, source).is_empty());
    QVERIFY(interpolateFolderData(data, arma::rowvec{1, 2, 3}, source).is_empty());
    // A single source point answers at its own X only.
    const arma::mat single = interpolateFolderData(arma::mat(1, 1, arma::fill::value(7.0)), arma::rowvec{5}, arma::rowvec{4, 5, 6});
    QVERIFY(arma::approx_equal(single, arma::mat{{0, 7, 0}}, "absdiff", 0));
}

QTEST_GUILESS_MAIN(TestResampling)
#include "test_resampling.moc"
