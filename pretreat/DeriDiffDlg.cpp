/*
 * Offers derivatives by direct difference and fits the order's limit to the chosen data.
 */
#include "pretreat/DeriDiffDlg.h"

#include <QSpinBox>

using namespace KVB::Interfaces;

DeriDiffDlg::DeriDiffDlg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Direct Difference Method for Derivative"),
                          QStringLiteral("Pretreat_Derivative_Diff.png"))
{
}

void DeriDiffDlg::selfDoWhenMatChanged()
{
    int n = 0;
    // With 10 variables the order runs from 1 to 9.
    if (countVariables(n))
        m_panel->mSpinOrder->setRange(1, n - 1);
}
