/*
 * Ties the shared panel dialog to the gap-segment derivative's command node and parameter panel,
 * and overrides the matrix-change hook so that segment and gap limits follow the data.
 */
#pragma once

#include <QCoreApplication>

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatDerivativeGapSeg.h"
#include "params/PreDerivativeGapSegPropertyDlg.h"

class GapSegDlg
    : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatDerivativeGapSeg, PreDerivativeGapSegPropertyDlg>
{
    Q_DECLARE_TR_FUNCTIONS(GapSegDlg)

public:
    explicit GapSegDlg(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                       QWidget* parent = nullptr);

protected:
    void selfDoWhenMatChanged() override;
};
