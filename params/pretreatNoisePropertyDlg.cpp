/*
 * Builds a two-field panel that ties a noise level and a standard deviation to the noise command.
 */
#include "params/pretreatNoisePropertyDlg.h"

#include "nodes/commands/NodeCommandPretreatNoise.h"

using KVB::Interfaces::NodeCommandPretreatNoise;
using F = ParmTableFields::Field;

pretreatNoisePropertyDlg::pretreatNoisePropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : ParmTablePanel(node)
{
    Q_UNUSED(parent);
    // The level is shown as a percentage of what the command keeps: a stored 0.05 reads 5 %.
    build(tr("Parameters Setting."), ParmTableFields::FourColumns, ParmTableFields::accessOf<NodeCommandPretreatNoise>(),
          {F::number("NoiseLevel", tr("Noise Level (Signal %)"), 2, 1).percent(QStringLiteral(" %")),
           F::number("Std", tr("Standard Deviation"), 3, 0.001)});
    // Indexes follow the list above, so reordering it means renumbering these four lines.
    mLabelNoiseLevel = fields().label(0);
    mDSpinNoiseLevel = fields().doubleSpinBox(0);
    mLabelStd = fields().label(1);
    mDSpinStd = fields().doubleSpinBox(1);
}
