// One rule decides whether two wavelength axes are the same axis
// (KVB::Interfaces::sameAxis). Every place that compares axes is run on one
// table of axis pairs and must agree with it: samples meeting a model's
// variables (VariableMatch), rows joining a recorded matrix (AddedRows), a
// folder merged into a matrix (FolderImportMerge) and rows added to a matrix
// on an axis (NodeMatrix::setMatDataX). Where the axes are the same the
// matrix keeps its axis, its column GUIDs and the columns of its sets; where
// they are not, the rows are refused or the matrix is resampled.
#include <QtTest>

#include "import/core/FolderImportMerge.h"
#include "import/core/LoadModeMatrixBuilder.h"
#include "nodes/commands/MakingMethods.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/matrix/Variables.h"
#include "nodes/predict/AddedRows.h"
#include "support/NirSets.h"

#include <cmath>
#include <memory>

using namespace KVB::Interfaces;

Q_DECLARE_METATYPE(arma::rowvec)

namespace {

// tecator.csv's axis: 100 wavelengths from 850 to 1050 nm, as the file
// writes them (852.020202020202, ...).
arma::rowvec tecatorAxis()
{
    const TestSupport::NirSet set = TestSupport::readNirSet(QStringLiteral("tecator.csv"));
    return set.isEmpty() ? arma::rowvec() : arma::rowvec(set.axis(4).t());
}

// Smooth spectra on an axis, one a row.
arma::mat spectra(const arma::rowvec& axis, int rows)
{
    arma::mat m(arma::uword(rows), axis.n_elem);
    for (int r = 0; r < rows; ++r)
        m.row(arma::uword(r)) = arma::sin(axis / 40.0) + 2.0 + 0.1 * r;
    return m;
}

// A matrix of three spectra on axis with a column set of its first ten
// columns.
std::unique_ptr<NodeMatrix> matrixOn(const arma::rowvec& axis, NodeMatrixColSet** set)
{
    auto m = std::make_unique<NodeMatrix>(QStringLiteral("target"));
    if (!m->setMatData(spectra(axis, 3), axis, {}, {}))
        return nullptr;
    QVector<int> first;
    for (int i = 0; i < 10; ++i)
        first << i;
    auto* s = new NodeMatrixColSet(QStringLiteral("cols 1-10"), m.get(), first);
    m->PushBackChildNode(s);
    if (set)
        *set = s;
    return m;
}

} // namespace

class TestAxisEquality : public QObject
{
    Q_OBJECT

private slots:
    void callersAgree_data()
    {
        const arma::rowvec a = tecatorAxis();
        QVERIFY(a.n_elem == 100);
        const double step = 200.0 / 99.0;

        QTest::addColumn<arma::rowvec>("other");
        QTest::addColumn<bool>("same");

        const arma::rowvec typed = LoadModeMatrixBuilder::evenAxis(850, 1050, 100);
        // The file's decimals and the typed axis's arithmetic differ in the
        // last digits only.
        const double apart = arma::abs(typed - a).max();
        QVERIFY2(apart > 0 && apart < 1e-10, qPrintable(QString::number(apart)));
        arma::rowvec asFloat(a.n_elem);
        for (arma::uword i = 0; i < a.n_elem; ++i)
            asFloat[i] = double(float(a[i]));
        QVERIFY(arma::abs(asFloat - a).max() > 0);

        QTest::newRow("identical") << a << true;
        QTest::newRow("typed 850-1050 (4.4e-12 apart)") << typed << true;
        QTest::newRow("32-bit float copy") << asFloat << true;
        QTest::newRow("rounded to 0.2 nm (a tenth of the step)") << arma::rowvec(arma::round(a / 0.2) * 0.2) << true;
        QTest::newRow("a quarter of a step off") << arma::rowvec(a + step / 4) << false;
        QTest::newRow("a third of a step off") << arma::rowvec(a + step / 3) << false;
        QTest::newRow("one step off") << arma::rowvec(a + step) << false;
        QTest::newRow("reversed") << arma::rowvec(arma::fliplr(a)) << false;
        QTest::newRow("another count") << arma::rowvec(a.head(99)) << false;
    }
    void callersAgree()
    {
        QFETCH(arma::rowvec, other);
        QFETCH(bool, same);
        const arma::rowvec a = tecatorAxis();

        // The rule itself, both ways round.
        QCOMPARE(sameAxis(a, other), same);
        QCOMPARE(sameAxis(other, a), same);

        // The fit rule: samples on other meet variables on a.
        {
            const auto model = matrixOn(a, nullptr);
            const auto samples = matrixOn(other, nullptr);
            QVERIFY(model && samples);
            const VariableMatch m = VariableMatch::of(Variables::of(*model), Variables::of(*samples));
            QVERIFY2(m.ok() == same, qPrintable(m.error));
            QCOMPARE(m.by, VariableMatch::By::Axis);
        }

        // Rows joining a matrix that records a standard normal variate.
        {
            const auto target = matrixOn(a, nullptr);
            QVERIFY(target);
            auto* record = new NodeBatchTreatment(MakingMethods::recordName(), target.get());
            new NodeCommandPretreatSNV(record);
            arma::mat rows = spectra(other, 2);
            arma::rowvec axis = other;
            QString reason;
            const bool taken = AddedRows::treat(*target, rows, axis, &reason);
            QVERIFY2(taken == same, qPrintable(reason));
            QVERIFY(taken || !reason.isEmpty());
        }

        // A folder merged into a matrix on a.
        {
            NodeMatrixColSet* set = nullptr;
            const auto target = matrixOn(a, &set);
            QVERIFY(target);
            const QStringList columns = target->getColGUIDs();
            FolderImportBundle b;
            b.data = spectra(other, 2);
            b.rowNames = {{QStringLiteral("n1"), QStringLiteral("n2")}};
            b.X = other;
            QCOMPARE(FolderImportMerge::resamples(*target, b), !same);
            QVERIFY(FolderImportMerge::mergeWithAxis(*target, b));
            QVERIFY(FolderImportMerge::commit(*target, b));
            QCOMPARE(target->rowCount(), 5);
            QCOMPARE(target->getColGUIDs() == columns, same);
            QCOMPARE(set->getMatColNum(), same ? 10 : 0);
            if (same)
                QVERIFY(arma::approx_equal(target->getRowX(), a, "absdiff", 0));
        }

        // Rows added to a matrix on an axis.
        {
            NodeMatrixColSet* set = nullptr;
            const auto target = matrixOn(a, &set);
            QVERIFY(target);
            const QStringList columns = target->getColGUIDs();
            QVERIFY(target->setMatDataX(spectra(other, 2), other, {}));
            QCOMPARE(target->rowCount(), 5);
            QCOMPARE(target->getColGUIDs() == columns, same);
            QCOMPARE(set->getMatColNum(), same ? 10 : 0);
            QVERIFY(arma::approx_equal(target->getRowX(), same ? a : other, "absdiff", 0));
        }
    }
};

QTEST_MAIN(TestAxisEquality)
#include "test_axis_equality.moc"
