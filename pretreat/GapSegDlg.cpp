/*
 * Runs the panel dialog for the gap-segment derivative and refits its two spin boxes when the
 * matrix changes.
 */
#include "pretreat/GapSegDlg.h"

#include <QSpinBox>

using namespace KVB::Interfaces;

GapSegDlg::GapSegDlg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Gap-Seg Method for Derivative"),
                          QStringLiteral("Pretreat_Derivative_GapSeg.png"))
{
}

void GapSegDlg::selfDoWhenMatChanged()
{
    int n = 0;
    if (countVariables(n)) {
        // Segment and gap are limited separately: with 50 variables each may reach 49, whatever
        // the other holds.
        m_panel->mSpinSeg->setRange(1, n - 1);
        m_panel->mSpinGap->setRange(1, n - 1);
    }
}
