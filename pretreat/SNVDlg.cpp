/*
 * Sets up the SNV dialog by passing its title and image name to PlainPretreatDialog.
 */
#include "pretreat/SNVDlg.h"

using namespace KVB::Interfaces;

SNVDlg::SNVDlg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PlainPretreatDialog(m, p, parent, tr("SNV Transformation"), QStringLiteral("Pretreat_GroupSNV.png"))
{
}
