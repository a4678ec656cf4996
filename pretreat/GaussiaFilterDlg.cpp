/*
 * Runs the panel dialog for Gaussian smoothing and, when the matrix changes, hands the panel and
 * the variable count to the shared window-range helper.
 */
#include "pretreat/GaussiaFilterDlg.h"

#include "pretreat/SmoothingWindowRanges.h"

using namespace KVB::Interfaces;

GaussiaFilterDlg::GaussiaFilterDlg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Gaussian Filter for Smoothing."),
                          QStringLiteral("Pretreat_GaussiaFilter.png"), true)
{
}

void GaussiaFilterDlg::selfDoWhenMatChanged()
{
    int n = 0;
    if (countVariables(n))
        pretreatWindowRanges(m_panel, n);
}
