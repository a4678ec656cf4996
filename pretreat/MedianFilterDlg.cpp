/*
 * Builds a smoothing dialog whose window ranges follow the variable count of the chosen data; when
 * counting fails, the ranges stay as they were.
 */
#include "pretreat/MedianFilterDlg.h"

#include "pretreat/SmoothingWindowRanges.h"

using namespace KVB::Interfaces;

MedianFilterDlg::MedianFilterDlg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Median Filter Method for Smoothing."),
                          QStringLiteral("Pretreat_MedianFilter.png"), true)
{
}

void MedianFilterDlg::selfDoWhenMatChanged()
{
    int n = 0;
    if (countVariables(n))
        pretreatWindowRanges(m_panel, n);
}
