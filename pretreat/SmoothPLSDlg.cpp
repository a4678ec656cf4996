/*
 * Sets up the penalized least squares dialog and, whenever the variables can be counted, limits
 * the difference order to 1 up to n - 1.
 */
#include "pretreat/SmoothPLSDlg.h"

#include <QSpinBox>

using namespace KVB::Interfaces;

SmoothPLSDlg::SmoothPLSDlg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Penalized Least Squares"), QStringLiteral("Pretreat_PLS.png"))
{
}

void SmoothPLSDlg::selfDoWhenMatChanged()
{
    int n = 0;
    if (countVariables(n))
        m_panel->mSpinOrderDiff->setRange(1, n - 1);
}
