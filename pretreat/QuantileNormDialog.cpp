/*
 * Sets up the quantile normalisation dialog by handing its title and image name to
 * PanelPretreatDialog.
 */
#include "pretreat/QuantileNormDialog.h"

using namespace KVB::Interfaces;

QuantileNormDialog::QuantileNormDialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Quantile"), QStringLiteral("Pretreat_GroupQuantileNorm.png"))
{
}
