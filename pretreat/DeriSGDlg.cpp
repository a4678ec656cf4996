/*
 * Offers Savitzky-Golay derivatives and refits the linked parameter limits to the chosen data.
 */
#include "pretreat/DeriSGDlg.h"

#include <QSpinBox>

#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"

using namespace KVB::Interfaces;

DeriSGDlg::DeriSGDlg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Savitzky-Golay Method for Derivative"),
                          QStringLiteral("Pretreat_Derivative_SG.png"), true)
{
}

void DeriSGDlg::selfDoWhenMatChanged()
{
    int n = 0;
    if (!countVariables(n))
        return;
    // The order matters: setRange may clamp a value, and each later limit is computed from the
    // values before it, windows first, then polynomial order, then derivative order.
    m_panel->mSpinLeftWnd->setRange(1, n - 1);
    m_panel->mSpinRightWnd->setRange(1, n - 1);
    const int l = m_panel->mSpinLeftWnd->value();
    const int r = m_panel->mSpinRightWnd->value();
    m_panel->mSpinPolyOrder->setRange(1, NodeCommandPretreatDerivativeSG::maxPolyOrder(l, r));
    const int poly = m_panel->mSpinPolyOrder->value();
    m_panel->mSpinDerivOrder->setRange(1, pretreatDerivativeSGPropertyDlg::derivOrderLimit(poly));
}
