/*
 * Passes the MSC title and picture to the shared panel dialog.
 */
#include "pretreat/MSCDialog.h"

using namespace KVB::Interfaces;

MSCDialog::MSCDialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("MSC"), QStringLiteral("Pretreat_GroupMSC.png"))
{
}
