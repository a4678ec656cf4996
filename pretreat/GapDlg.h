/*
 * Ties the shared panel dialog to the gap derivative's command node and parameter panel, and
 * overrides the matrix-change hook to fit the gap range to the data.
 */
#pragma once

#include <QCoreApplication>

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatDerivativeGap.h"
#include "params/preDerivativeGapPropertyDlg.h"

class GapDlg : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatDerivativeGap, preDerivativeGapPropertyDlg>
{
    Q_DECLARE_TR_FUNCTIONS(GapDlg)

public:
    explicit GapDlg(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode, QWidget* parent = nullptr);

protected:
    void selfDoWhenMatChanged() override;
};
