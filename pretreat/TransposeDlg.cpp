/*
 * Supplies only the title and icon; PlainPretreatDialog is left to do everything else.
 */
#include "pretreat/TransposeDlg.h"

using namespace KVB::Interfaces;

TransposeDlg::TransposeDlg(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PlainPretreatDialog(m, p, parent, tr("Data Transpose"), QStringLiteral("Pretreat_GroupTranspose.png"))
{
}
