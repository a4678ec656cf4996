/*
 * Sets up the linear offset dialog by giving the PlainPretreatDialog template its command type.
 */
#pragma once

#include <QCoreApplication>

#include "pretreat/PlainPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatBaseLineRemoveOffset.h"

class BaseLineRemove_Offset : public PlainPretreatDialog<KVB::Interfaces::NodeCommandPretreatBaseLineRemoveOffset>
{
    /* Gives tr() this class as its translation context, since there is no Q_OBJECT here. */
    Q_DECLARE_TR_FUNCTIONS(BaseLineRemove_Offset)

public:
    explicit BaseLineRemove_Offset(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                   QWidget* parent = nullptr);
};
