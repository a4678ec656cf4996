/*
 * Describes the six parameters of an airPLS baseline command as a field list, from which
 * ParmTablePanel builds the widgets, and then keeps direct pointers to them. The panel narrows two
 * ranges itself, the lower end of Lambda and the upper end of WEP.
 */
#include "params/pretreatBaseLineRemoveAirPLSPropertyDlg.h"

#include "nodes/commands/NodeCommandPretreatBaseLineRemoveAirPLS.h"

#include <limits>

using KVB::Interfaces::NodeCommandPretreatBaseLineRemoveAirPLS;
using F = ParmTableFields::Field;

pretreatBaseLineRemoveAirPLSPropertyDlg::pretreatBaseLineRemoveAirPLSPropertyDlg(KVB::Interfaces::NodeBase* node,
                                                                                 QWidget* parent)
    : ParmTablePanel(node)
{
    Q_UNUSED(parent);
    // NaN fills the side of bounds() that the panel does not narrow: Lambda gets only a lower
    // bound here, WEP only an upper one.
    const double declared = std::numeric_limits<double>::quiet_NaN();
    // Lambda must be above 0 and WEP below 0.5: the nearest values two
    // decimals show bound them.
    build(tr("Parameters Setting."), ParmTableFields::FourColumns,
          ParmTableFields::accessOf<NodeCommandPretreatBaseLineRemoveAirPLS>(),
          {F::number("Lambda", tr("Lambdal Value"), 2).bounds(0.01, declared),
           F::number("WEP", tr("WEP Value"), 2, 0.1).bounds(declared, 0.49),
           F::number("DP", tr("DP Value"), 2, 0.01), F::spin("OrderDiff", tr("Order Difference")),
           F::number("Noise", tr("Noise Level"), 3, 0.01), F::spin("MaxIter", tr("Maximum Number of Iteration"))});
    // Positions in the list above, counted from 0. The accessor must match the kind of field:
    // doubleSpinBox for number, spinBox for spin.
    mLabelLambda = fields().label(0);
    mDSpinLambda = fields().doubleSpinBox(0);
    mLabelWEP = fields().label(1);
    mDSpinWEP = fields().doubleSpinBox(1);
    mLabelDP = fields().label(2);
    mDSpinDP = fields().doubleSpinBox(2);
    mLabelOrderDiff = fields().label(3);
    mSpinOrderDiff = fields().spinBox(3);
    mLabelNoise = fields().label(4);
    mDSpinNoise = fields().doubleSpinBox(4);
    mLabelMaxIter = fields().label(5);
    mSpinMaxIter = fields().spinBox(5);
}
