/*
 * Offers the centring and scaling codes of a command as two combo boxes, built by ParmTablePanel
 * from a field list that pairs each text with its code.
 */
#include "params/pretreatCenterScalePropertyDlg.h"

#include "nodes/commands/NodeCommandPretreatCenterScale.h"

using KVB::Interfaces::NodeCommandPretreatCenterScale;
using F = ParmTableFields::Field;
namespace CDataPretreat = KVB::CDataPretreat;

pretreatCenterScalePropertyDlg::pretreatCenterScalePropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : ParmTablePanel(node)
{
    Q_UNUSED(parent);
    // Codes under reserved() are not ordinary choices. With CenterMedian stored, the first box
    // lists None, Mean and also Median; with CenterMean stored, only None and Mean. Moving a code
    // between the lists changes what users can pick.
    build(tr("Parameters Setting."), ParmTableFields::FourColumns,
          ParmTableFields::accessOf<NodeCommandPretreatCenterScale>(),
          {F::combo("Center", tr("Centering Methods"),
                    {{tr("None"), CDataPretreat::CenterNone}, {tr("Mean"), CDataPretreat::CenterMean}})
               .reserved({{tr("Median"), CDataPretreat::CenterMedian}, {tr("Min"), CDataPretreat::CenterMinimum}})
               .atDefault(),
           F::combo("Scale", tr("Scaling Methods"),
                    {{tr("None"), CDataPretreat::ScaleNone},
                     {tr("Standard Deviation"), CDataPretreat::ScaleStandardDeviation}})
               .reserved({{tr("Square Standard Deviation"), CDataPretreat::ScalePareto},
                          {tr("Interquartile Range(IQR)"), CDataPretreat::ScaleIQR},
                          {tr("Range"), CDataPretreat::ScaleRange},
                          {tr("Median Absolute Deviation"), CDataPretreat::ScaleMAD}})
               .atDefault()});
    // 0 and 1 are the positions of Center and Scale in the list above.
    mLabelCenter = fields().label(0);
    mComboCenter = fields().comboBox(0);
    mLabelScale = fields().label(1);
    mComboScale = fields().comboBox(1);
}
