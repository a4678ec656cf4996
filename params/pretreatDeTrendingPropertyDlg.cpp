/*
 * Builds a single spin box for the polynomial order of a detrending command and leaves display and
 * writing to ParmTablePanel.
 */
#include "params/pretreatDeTrendingPropertyDlg.h"

#include "nodes/commands/NodeCommandPretreatDeTrending.h"

using KVB::Interfaces::NodeCommandPretreatDeTrending;
using F = ParmTableFields::Field;

pretreatDeTrendingPropertyDlg::pretreatDeTrendingPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : ParmTablePanel(node)
{
    Q_UNUSED(parent);
    build(tr("Parameters Setting."), ParmTableFields::Row, ParmTableFields::accessOf<NodeCommandPretreatDeTrending>(),
          {F::spin("PolyOrder", tr("Polynomial Order"))});
    // Valid only after build; 0 is the only field.
    mLabelPolyOrder = fields().label(0);
    mSpinPolyOrder = fields().spinBox(0);
}
