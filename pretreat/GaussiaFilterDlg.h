/*
 * Ties the shared panel dialog to the Gaussian smoothing command node and its parameter panel. The
 * matrix-change hook is overridden because the allowed window sizes depend on the number of
 * variables in the data.
 */
#pragma once

#include <QCoreApplication>

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatSmoothingGaussiaFilter.h"
#include "params/PreSmoothingGaussiaFilterPropertyDlg.h"

class GaussiaFilterDlg : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatSmoothingGaussiaFilter,
                                                    PreSmoothingGaussiaFilterPropertyDlg>
{
    Q_DECLARE_TR_FUNCTIONS(GaussiaFilterDlg)

public:
    explicit GaussiaFilterDlg(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                              QWidget* parent = nullptr);

protected:
    void selfDoWhenMatChanged() override;
};
