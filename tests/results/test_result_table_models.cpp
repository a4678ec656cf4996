// The three models of a result window's table: what each form of table
// puts into the centre, the header rows and the header columns, and that
// absent or out-of-range lines leave the shapes whole.
#include <QBrush>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

#include "nodes/matrix/NodeMatrix.h"
#include "tables/models/AlgorithmFixHModel.h"
#include "tables/models/AlgorithmFixVModel.h"
#include "tables/models/AlgorithmPlotModel.h"

using namespace KVB::Interfaces;

namespace {

// n x p values v(i, j) = base + 10 i + j, row names "<prefix>i", column
// names "c j", one X row (wavelengths 1000 + j) and, when withY, one Y
// column (i / 10).
std::unique_ptr<NodeMatrix> matrix(arma::uword n, arma::uword p, double base, const QString& prefix, bool withY)
{
    arma::mat v(n, p);
    for (arma::uword i = 0; i < n; ++i)
        for (arma::uword j = 0; j < p; ++j)
            v(i, j) = base + 10.0 * double(i) + double(j);
    QStringList rows, cols;
    for (arma::uword i = 0; i < n; ++i)
        rows << prefix + QString::number(i);
    for (arma::uword j = 0; j < p; ++j)
        cols << QStringLiteral("c%1").arg(j);
    arma::mat x(1, p);
    for (arma::uword j = 0; j < p; ++j)
        x(0, j) = 1000.0 + double(j);
    arma::mat y;
    QVector<QString> yTitles;
    if (withY) {
        y = arma::regspace(0.0, double(n) - 1.0) / 10.0;
        yTitles << QStringLiteral("y");
    }
    auto m = std::make_unique<NodeMatrix>(prefix, v, true, true, nullptr);
    m->resetData(QString(), v, {rows}, {cols}, {QStringLiteral("Names")}, {QStringLiteral("Labels")}, {}, y, yTitles,
                 x, {QStringLiteral("nm")}, nullptr, false);
    return m;
}

QColor fg(const QAbstractItemModel& m, int r, int c)
{
    return m.data(m.index(r, c), Qt::ForegroundRole).value<QBrush>().color();
}

QColor bg(const QAbstractItemModel& m, int r, int c)
{
    return m.data(m.index(r, c), Qt::BackgroundRole).value<QBrush>().color();
}

double num(const QAbstractItemModel& m, int r, int c)
{
    return m.data(m.index(r, c)).toDouble();
}

} // namespace

class TestResultTableModels : public QObject
{
    Q_OBJECT

private slots:
    // The loadings table: one row of a matrix, its column names and X rows
    // above, that row's names and Y beside it, and the column GUIDs.
    void lineFormOneRow()
    {
        auto L = matrix(3, 5, 0.0, QStringLiteral("PC "), true);
        AlgorithmPlotModel c;
        AlgorithmFixHModel h;
        AlgorithmFixVModel v;
        c.setSeriesRowsOrColumns(Qt::blue, Qt::blue, true, L.get(), 2, nullptr, 0, nullptr, 0, nullptr, 0);
        h.setSeriesRowsOrColumns(true, L.get(), 2, nullptr, 0, nullptr, 0, nullptr, 0);
        v.setSeriesRowsOrColumns(true, L.get(), 2, nullptr, 0, nullptr, 0, nullptr, 0);
        QCOMPARE(c.rowCount(), 1);
        QCOMPARE(c.columnCount(), 5);
        QCOMPARE(num(c, 0, 3), 23.0);
        QCOMPARE(h.rowCount(), 2);   // names, then X
        QCOMPARE(h.columnCount(), 5);
        QCOMPARE(h.data(h.index(0, 4)).toString(), QStringLiteral("c4"));
        QCOMPARE(num(h, 1, 4), 1004.0);
        QCOMPARE(h.headerData(1, Qt::Vertical).toString(), QStringLiteral("nm"));
        QCOMPARE(h.columnGUIDs(), L->getColGUIDs());
        QCOMPARE(v.rowCount(), 1);
        QCOMPARE(v.columnCount(), 2);
        QCOMPARE(v.data(v.index(0, 0)).toString(), QStringLiteral("PC 2"));
        QCOMPARE(num(v, 0, 1), 0.2);
        QCOMPARE(v.rowGUIDs(), QStringList{L->getRowGUIDs().at(2)});
        // Colours of the header parts; the centre has no background.
        QCOMPARE(bg(h, 0, 0), QColor(238, 232, 170));
        QCOMPARE(bg(h, 1, 0), QColor(192, 220, 192));
        QCOMPARE(bg(v, 0, 1), QColor(192, 220, 192));
        QVERIFY(!c.data(c.index(0, 0), Qt::BackgroundRole).isValid());
        QVERIFY(!(c.flags(c.index(0, 0)) & Qt::ItemIsEditable));
    }

    // Columns side by side: both lines (first and second) in the first
    // colour; the header columns are the matrix's rows.
    void lineFormColumns()
    {
        auto T = matrix(4, 3, 0.0, QStringLiteral("s"), true);
        AlgorithmPlotModel c;
        AlgorithmFixVModel v;
        c.setSeriesRowsOrColumns(Qt::blue, Qt::red, false, T.get(), 0, T.get(), 2, nullptr, 0, nullptr, 0);
        v.setSeriesRowsOrColumns(false, T.get(), 0, T.get(), 2, nullptr, 0, nullptr, 0);
        QCOMPARE(c.rowCount(), 4);
        QCOMPARE(c.columnCount(), 2);
        QCOMPARE(num(c, 3, 1), 32.0);
        QCOMPARE(fg(c, 0, 0), QColor(Qt::blue));
        QCOMPARE(fg(c, 0, 1), QColor(Qt::blue));
        QCOMPARE(v.rowCount(), 4);
        QCOMPARE(v.rowGUIDs(), T->getRowGUIDs());
        QCOMPARE(v.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Names"));
    }

    // Two series of 10 and 5 samples: 15 rows, the first 10 in the first
    // colour; only the first series has Y, so the last five Y cells are NaN.
    void twoSeries()
    {
        auto cal = matrix(10, 3, 0.0, QStringLiteral("cal"), true);
        auto val = matrix(5, 3, 500.0, QStringLiteral("val"), false);
        AlgorithmPlotModel c;
        AlgorithmFixHModel h;
        AlgorithmFixVModel v;
        c.setTwoSeriesColumns(Qt::blue, Qt::red, cal.get(), 0, cal.get(), 1, val.get(), 0, val.get(), 1);
        h.setTwoSeriesColumns(cal.get(), 0, cal.get(), 1, val.get(), 0, val.get(), 1);
        v.setTwoSeriesColumns(cal.get(), 0, cal.get(), 1, val.get(), 0, val.get(), 1);
        QCOMPARE(c.rowCount(), 15);
        QCOMPARE(c.columnCount(), 2);
        QCOMPARE(num(c, 9, 1), 91.0);
        QCOMPARE(num(c, 10, 0), 500.0);
        QCOMPARE(fg(c, 9, 0), QColor(Qt::blue));
        QCOMPARE(fg(c, 10, 0), QColor(Qt::red));
        QCOMPARE(h.columnCount(), 2);
        QCOMPARE(h.data(h.index(0, 1)).toString(), QStringLiteral("c1"));
        QCOMPARE(v.rowCount(), 15);
        QCOMPARE(v.data(v.index(9, 0)).toString(), QStringLiteral("cal9"));
        QCOMPARE(v.data(v.index(10, 0)).toString(), QStringLiteral("val0"));
        QCOMPARE(num(v, 9, 1), 0.9);
        QVERIFY(std::isnan(num(v, 14, 1)));
        QCOMPARE(v.rowGUIDs(), cal->getRowGUIDs() + val->getRowGUIDs());
        // The column-pair form reads the same cells.
        AlgorithmPlotModel pairs;
        pairs.setTwoSeriesColumnPairs(Qt::blue, Qt::red, cal.get(), 0, 1, val.get(), 0, 1);
        QVERIFY(arma::approx_equal(pairs.values(), c.values(), "absdiff", 0.0));
    }

    // A required matrix that is absent, or a line outside its matrix (an
    // empty selector gives -1): every form empties all three models.
    void absentOrOutOfRange_data()
    {
        QTest::addColumn<bool>("absent");
        QTest::addColumn<int>("index");
        QTest::newRow("absent") << true << 0;
        QTest::newRow("index -1") << false << -1;
        QTest::newRow("index past the end") << false << 3;
    }
    void absentOrOutOfRange()
    {
        QFETCH(bool, absent);
        QFETCH(int, index);
        auto T = matrix(4, 3, 0.0, QStringLiteral("s"), true);
        AlgorithmPlotModel c;
        AlgorithmFixHModel h;
        AlgorithmFixVModel v;
        c.setOneSeriesColumns(Qt::blue, Qt::blue, T.get(), 0, T.get(), 1);
        h.setOneSeriesColumns(T.get(), 0, T.get(), 1);
        v.setOneSeriesColumns(T.get(), 0, T.get(), 1);
        NodeMatrix* m = absent ? nullptr : T.get();
        // Each filler form in turn, after a table that showed values.
        const std::function<void()> fillers[] = {
            [&] {
                c.setTwoSeriesColumns(Qt::red, Qt::red, m, index, T.get(), 1, T.get(), 0, T.get(), 1);
                h.setTwoSeriesColumns(m, index, T.get(), 1, T.get(), 0, T.get(), 1);
                v.setTwoSeriesColumns(m, index, T.get(), 1, T.get(), 0, T.get(), 1);
            },
            [&] {
                c.setOneSeriesColumns(Qt::red, Qt::red, m, index, T.get(), 1);
                h.setOneSeriesColumns(m, index, T.get(), 1);
                v.setOneSeriesColumns(m, index, T.get(), 1);
            },
            [&] {
                c.setTwoSeriesColumnPairs(Qt::red, Qt::red, m, index, 1, T.get(), 0, 1);
                h.setTwoSeriesColumnPairs(m, index, 1, T.get(), 0, 1);
                v.setTwoSeriesColumnPairs(m, index, 1, T.get(), 0, 1);
            },
            [&] {
                c.setSeriesRowsOrColumns(Qt::red, Qt::red, false, m, index, nullptr, 0, nullptr, 0, nullptr, 0);
                h.setSeriesRowsOrColumns(false, m, index, nullptr, 0, nullptr, 0, nullptr, 0);
                v.setSeriesRowsOrColumns(false, m, index, nullptr, 0, nullptr, 0, nullptr, 0);
            },
            [&] {
                c.setBiPlotRowsOrColumns(Qt::red, Qt::red, false, m, index, false, T.get(), 1, true, T.get(), 0,
                                         true, nullptr, 0);
                h.setBiPlotRowsOrColumns(false, m, index, false, T.get(), 1, true, T.get(), 0, true, nullptr, 0);
                v.setBiPlotRowsOrColumns(false, m, index, false, T.get(), 1, true, T.get(), 0, true, nullptr, 0);
            },
        };
        int form = 0;
        for (const auto& fill : fillers) {
            c.setOneSeriesColumns(Qt::blue, Qt::blue, T.get(), 0, T.get(), 1);
            h.setOneSeriesColumns(T.get(), 0, T.get(), 1);
            v.setOneSeriesColumns(T.get(), 0, T.get(), 1);
            QCOMPARE(c.rowCount(), 4);
            QSignalSpy resetC(&c, &QAbstractItemModel::modelReset);
            QSignalSpy resetH(&h, &QAbstractItemModel::modelReset);
            fill();
            QVERIFY2(resetC.count() == 1 && resetH.count() == 1, qPrintable(QString::number(form)));
            QVERIFY2(c.rowCount() == 0 && c.columnCount() == 0, qPrintable(QString::number(form)));
            QVERIFY2(h.rowCount() == 0 && v.rowCount() == 0, qPrintable(QString::number(form)));
            QVERIFY(!c.data(c.index(0, 0)).isValid());
            QVERIFY(c.seriesMatrices().first() == nullptr);
            QCOMPARE(c.firstColor(), QColor(Qt::red));
            ++form;
        }
    }

    // Lines of unequal lengths are cut or padded to the first line, and a
    // mixed table of a biplot pads the narrower block with NaN: nothing is
    // read outside a matrix.
    void unequalShapes()
    {
        auto a = matrix(3, 4, 0.0, QStringLiteral("a"), true);
        auto b = matrix(2, 6, 100.0, QStringLiteral("b"), false);
        AlgorithmPlotModel c;
        AlgorithmFixVModel v;
        c.setSeriesRowsOrColumns(Qt::blue, Qt::red, true, a.get(), 0, b.get(), 1, nullptr, 0, nullptr, 0);
        v.setSeriesRowsOrColumns(true, a.get(), 0, b.get(), 1, nullptr, 0, nullptr, 0);
        QCOMPARE(c.columnCount(), 4);
        QCOMPARE(num(c, 1, 3), 113.0);
        QCOMPARE(v.rowCount(), 2);
        QVERIFY(std::isnan(num(v, 1, 1)));   // b has no Y

        // Scores (columns of a, 3 samples) over loadings (rows of b, 6
        // variables): 9 rows; two column lines, one row line.
        AlgorithmPlotModel e;
        AlgorithmFixHModel eh;
        AlgorithmFixVModel ev;
        e.setBiPlotRowsOrColumns(Qt::blue, Qt::red, false, a.get(), 0, false, a.get(), 1, true, b.get(), 0, true,
                                 nullptr, 0);
        eh.setBiPlotRowsOrColumns(false, a.get(), 0, false, a.get(), 1, true, b.get(), 0, true, nullptr, 0);
        ev.setBiPlotRowsOrColumns(false, a.get(), 0, false, a.get(), 1, true, b.get(), 0, true, nullptr, 0);
        QCOMPARE(e.rowCount(), 9);
        QCOMPARE(e.columnCount(), 2);
        QCOMPARE(num(e, 3, 0), 100.0);
        QVERIFY(std::isnan(num(e, 3, 1)));
        QCOMPARE(fg(e, 2, 0), QColor(Qt::blue));   // line 2 has 3 rows
        QCOMPARE(fg(e, 3, 0), QColor(Qt::red));
        QCOMPARE(eh.columnCount(), 2);
        QCOMPARE(ev.rowCount(), 9);
        QCOMPARE(ev.data(ev.index(2, 0)).toString(), QStringLiteral("a2"));
        QCOMPARE(ev.data(ev.index(3, 0)).toString(), QStringLiteral("c0"));
        QCOMPARE(num(ev, 3, 1), 1000.0);     // X of b's first variable below a's Y
        QCOMPARE(ev.rowGUIDs().size(), 9);
    }
};

QTEST_GUILESS_MAIN(TestResultTableModels)
#include "test_result_table_models.moc"
