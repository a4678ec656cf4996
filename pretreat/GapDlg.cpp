/*
 * Runs the panel dialog for the gap derivative and, when the matrix changes, keeps the gap below
 * the variable count.
 */
#include "pretreat/GapDlg.h"

#include <QSpinBox>

using namespace KVB::Interfaces;

GapDlg::GapDlg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Gap Method for Derivative"), QStringLiteral("Pretreat_Derivative_Gap.png"))
{
}

void GapDlg::selfDoWhenMatChanged()
{
    int n = 0;
    // With 100 variables the gap runs from 1 to 99; when no count is available the old range
    // stays.
    if (countVariables(n))
        m_panel->mSpinNGap->setRange(1, n - 1);
}
