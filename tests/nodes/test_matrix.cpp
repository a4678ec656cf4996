#include <QtTest>

#include "NodeMatrix.h"
#include "TestFixtures.h"

using namespace KVB::Interfaces;

class TestMatrix : public QObject
{
    Q_OBJECT
private slots:
    void gasolineFixture();
};

void TestMatrix::gasolineFixture()
{
    std::unique_ptr<NodeMatrix> m(TestFixtures::loadGasoline());
    QVERIFY(m);
    QCOMPARE(int(m->getMat()->n_rows), 60);
    QCOMPARE(int(m->getMat()->n_cols), 401);
    QCOMPARE(m->getRowNames().size(), 1);
    QCOMPARE(m->getRowNames().at(0).at(0), QString("G1"));
    QCOMPARE(m->getY(0, 0), 85.3);
    QCOMPARE(m->getX(0, 0), 900.0);
    QCOMPARE(m->getX(0, 400), 1700.0);
    QCOMPARE(m->getMat(0, 0), -0.050193);
    QCOMPARE(m->getY_Title().at(0), QString("octane"));
}

QTEST_GUILESS_MAIN(TestMatrix)
#include "test_matrix.moc"
