/*
 * Supplies only title and icon; calculation comes from the base template.
 */
#include "pretreat/NoiseDialog.h"

using namespace KVB::Interfaces;

NoiseDialog::NoiseDialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Add Noise"), QStringLiteral("Pretreat_GroupNoise.png"))
{
}
