/*
 * Sets up the reduce-average dialog and fits the range of its factor to the chosen data.
 */
#include "pretreat/ReduceAverageDialog.h"

#include <QSpinBox>

#include <algorithm>

using namespace KVB::Interfaces;

ReduceAverageDialog::ReduceAverageDialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Reduce Average"), QStringLiteral("Pretreat_GroupReduceAverage.png"))
{
}

void ReduceAverageDialog::selfDoWhenMatChanged()
{
    int n = 0;
    // 101 variables give a range of 2 to 50; with fewer than 6 the factor can only be 2.
    if (countVariables(n))
        m_panel->mSpinFactor->setRange(2, std::max(2, n / 2));
}
