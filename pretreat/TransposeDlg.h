#pragma once

#include "pretreat/PlainPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatTranspose.h"

class TransposeDlg : public PlainPretreatDialog<KVB::Interfaces::NodeCommandPretreatTranspose>
{
public:
    explicit TransposeDlg(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                          QWidget* parent = nullptr);
};
