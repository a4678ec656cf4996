/*
 * Supplies the shared panel dialog with the title and picture for de-trending.
 */
#include "pretreat/DeTrendingDialog.h"

using namespace KVB::Interfaces;

DeTrendingDialog::DeTrendingDialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("De-trending."), QStringLiteral("Pretreat_GroupDeTrending.png"))
{
}
