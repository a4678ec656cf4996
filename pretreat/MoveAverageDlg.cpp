/*
 * Sets up the moving-average smoothing dialog and refits the panel's window ranges to the variable
 * count, but only after a successful count.
 */
#include "pretreat/MoveAverageDlg.h"

#include "pretreat/SmoothingWindowRanges.h"

using namespace KVB::Interfaces;

MoveAverageDlg::MoveAverageDlg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Moving Average for Smoothing."), QStringLiteral("Pretreat_MoveAverage.png"),
                          true)
{
}

void MoveAverageDlg::selfDoWhenMatChanged()
{
    int n = 0;
    if (countVariables(n))
        pretreatWindowRanges(m_panel, n);
}
