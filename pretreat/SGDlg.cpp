/*
 * Sets up the Savitzky-Golay dialog and limits the window sides by the variable count, then the
 * polynomial order by the window.
 */
#include "pretreat/SGDlg.h"

#include <QSpinBox>

#include <algorithm>

#include "nodes/commands/NodeCommandPretreatSmoothingSG.h"

using namespace KVB::Interfaces;

SGDlg::SGDlg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Savitzky Golay Method for Derivative"), QStringLiteral("Pretreat_SG.png"),
                          true)
{
}

void SGDlg::selfDoWhenMatChanged()
{
    int n = 0;
    if (!countVariables(n))
        return;
    m_panel->mSpinLeftWnd->setRange(0, n);
    m_panel->mSpinRightWnd->setRange(0, n);
    // Read after the new ranges are set: QSpinBox clips its value to them, and the order's limit
    // must fit the clipped window.
    const int l = m_panel->mSpinLeftWnd->value();
    const int r = m_panel->mSpinRightWnd->value();
    m_panel->mSpinPolyOrder->setRange(1, std::max(1, NodeCommandPretreatSmoothingSG::maxPolyOrder(l, r)));
}
