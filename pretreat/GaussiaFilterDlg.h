#pragma once

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatSmoothingGaussiaFilter.h"
#include "params/PreSmoothingGaussiaFilterPropertyDlg.h"

class GaussiaFilterDlg : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatSmoothingGaussiaFilter,
                                                    PreSmoothingGaussiaFilterPropertyDlg>
{
public:
    explicit GaussiaFilterDlg(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                              QWidget* parent = nullptr);

protected:
    void selfDoWhenMatChanged() override;
};
