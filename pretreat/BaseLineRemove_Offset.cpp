/*
 * Passes the title and image name on; the rest of the dialog comes from the PlainPretreatDialog
 * template.
 */
#include "pretreat/BaseLineRemove_Offset.h"

using namespace KVB::Interfaces;

BaseLineRemove_Offset::BaseLineRemove_Offset(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PlainPretreatDialog(m, p, parent, tr("Linear Offset Method for Baseline Correction"),
                          QStringLiteral("Pretreat_Offset.png"))
{
}
