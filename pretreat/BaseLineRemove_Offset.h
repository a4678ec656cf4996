#pragma once

#include "pretreat/PlainPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatBaseLineRemoveOffset.h"

class BaseLineRemove_Offset : public PlainPretreatDialog<KVB::Interfaces::NodeCommandPretreatBaseLineRemoveOffset>
{
public:
    explicit BaseLineRemove_Offset(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                   QWidget* parent = nullptr);
};
