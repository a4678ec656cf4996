// The table model that shows an SPC file's axis and spectra straight from a
// matrix.
#include <QSignalSpy>
#include <QtTest>

#include "import/core/spcfileViewModel.h"

// Each slot builds its own model, so the tests share no state and need no order. They feed
// setMatrix and read the result back through the item model interface, counting modelReset signals
// to check that one call gives one reset.
class TestSpcViewModel : public QObject
{
    Q_OBJECT
private slots:
    void showsTheMatrix();
    void emptyMatrixEmptiesTheTable();
    void readOnlyAndDisplayOnly();
};

void TestSpcViewModel::showsTheMatrix()
{
    spcfileViewModel model;
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    QVERIFY(!model.parent());

    arma::mat m(4, 601);
    // Linear indexing runs down the columns, so m(2, 17) is element 17 * 4 + 2 = 70 and holds
    // 27.75. Every cell differs, so a swapped row and column would show.
    for (arma::uword i = 0; i < m.n_elem; ++i)
        m[i] = 0.5 * double(i) - 7.25;
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setMatrix(m);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 601);
    QCOMPARE(model.data(model.index(0, 0)).toDouble(), m(0, 0));
    QCOMPARE(model.data(model.index(3, 600)).toDouble(), m(3, 600));
    QCOMPARE(model.data(model.index(2, 17)).toDouble(), m(2, 17));
    // Headers count from 1.
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("1"));
    QCOMPARE(model.headerData(3, Qt::Vertical).toString(), QStringLiteral("4"));
    // Nothing outside the matrix.
    QVERIFY(!model.data(model.index(4, 0)).isValid());
    QVERIFY(!model.data(QModelIndex()).isValid());
}

void TestSpcViewModel::emptyMatrixEmptiesTheTable()
{
    spcfileViewModel model;
    model.setMatrix(arma::mat(3, 5, arma::fill::ones));
    // Attached after the first setMatrix, so the count of 1 belongs to the empty matrix alone.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setMatrix(arma::mat());
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    QVERIFY(!model.data(model.index(0, 0)).isValid());
    // A smaller matrix after a larger one: no stale cell is reachable.
    model.setMatrix(arma::mat(1, 2, arma::fill::zeros));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 2);
    // (2, 4) was the last cell of the 3 x 5 matrix and lies outside the 1 x 2 one.
    QVERIFY(!model.index(2, 4).isValid());
}

void TestSpcViewModel::readOnlyAndDisplayOnly()
{
    spcfileViewModel model;
    model.setMatrix(arma::mat{{1.5, 2.5}, {3.5, 4.5}});
    const QModelIndex cell = model.index(1, 1);
    QCOMPARE(model.flags(cell), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QVERIFY(!(model.flags(cell) & Qt::ItemIsEditable));
    // data() without a role asks for Qt::DisplayRole, so the same cell still gives 4.5 below.
    QVERIFY(!model.data(cell, Qt::EditRole).isValid());
    QVERIFY(!model.data(cell, Qt::ToolTipRole).isValid());
    QCOMPARE(model.data(cell).toDouble(), 4.5);
    // No items behind the cells.
    QVERIFY(!model.item(1, 1));
}

QTEST_GUILESS_MAIN(TestSpcViewModel)
#include "test_spc_view_model.moc"
