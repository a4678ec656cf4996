/*
 * Draws a random order of the samples from a seed, cuts it after the count in m_part1 and hands
 * both parts to storePartition, each sorted ascending.
 */
#include "pretreat/SamplePartition_rand_Dialog.h"

#include <QSpinBox>

#include <algorithm>
#include <armadillo>
#include <chrono>

#include "algorithms/pretreat/SampleSelection.h"
#include "pretreat/PartitionHelpers.h"

using namespace KVB::Interfaces;
using namespace PartitionHelpers;

SamplePartition_rand_Dialog::SamplePartition_rand_Dialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : SamplePartitionBaseDialog(m, p, parent)
{
    setWindowTitle(tr("Random Partition"));
    setWindowIcon(QIcon(QStringLiteral(":/res/SampleSelection-KS-PCA.png")));
}

bool SamplePartition_rand_Dialog::on_okBtn_clicked()
{
    const int n = m_sampleCount;
    // A seed given to setSeed serves all later draws too, since m_seeded is not cleared here;
    // otherwise the low 32 bits of the clock count are taken.
    const unsigned int seed =
        m_seeded ? m_seed
                 : unsigned(std::chrono::system_clock::now().time_since_epoch().count() & 0xffffffffu);
    arma::Col<unsigned int> order;
    if (randomPartitionOrder(order, n, seed) != 0)
        return false;
    const QVector<int> all = partitionOrderOf(order);
    const int cal = m_part1->value();
    if (cal > all.size())
        return false;
    // With the order 4,0,2,1,3 and cal 3, c becomes 0,2,4 and v becomes 1,3; cal equal to the size
    // leaves v empty.
    QVector<int> c = all.mid(0, cal), v = all.mid(cal);
    std::sort(c.begin(), c.end());
    std::sort(v.begin(), v.end());
    return storePartition(c, v);
}
