#pragma once

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatDerivativeGapSeg.h"
#include "params/PreDerivativeGapSegPropertyDlg.h"

class GapSegDlg
    : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatDerivativeGapSeg, PreDerivativeGapSegPropertyDlg>
{
public:
    explicit GapSegDlg(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                       QWidget* parent = nullptr);

protected:
    void selfDoWhenMatChanged() override;
};
