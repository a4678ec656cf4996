/*
 * Supplies the shared panel dialog with the title and picture for variable scaling.
 */
#include "pretreat/CenterScaleDialog.h"

using namespace KVB::Interfaces;

CenterScaleDialog::CenterScaleDialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("Variable Scaling."), QStringLiteral("Pretreat_GroupCenterScale.png"))
{
}
