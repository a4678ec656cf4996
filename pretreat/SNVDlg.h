#pragma once

#include "pretreat/PlainPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatSNV.h"

class SNVDlg : public PlainPretreatDialog<KVB::Interfaces::NodeCommandPretreatSNV>
{
public:
    explicit SNVDlg(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode, QWidget* parent = nullptr);
};
