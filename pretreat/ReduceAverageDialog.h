/*
 * Ties the shared panel dialog to the reduce-average command and its parameter panel, and
 * overrides one hook to limit the factor.
 */
#pragma once

#include <QCoreApplication>

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatReduceAverage.h"
#include "params/pretreatReduceAveragePropertyDlg.h"

class ReduceAverageDialog
    : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatReduceAverage, pretreatReduceAveragePropertyDlg>
{
    Q_DECLARE_TR_FUNCTIONS(ReduceAverageDialog)

public:
    explicit ReduceAverageDialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                 QWidget* parent = nullptr);

protected:
    /* The range stays as it was when the variables cannot be counted. */
    void selfDoWhenMatChanged() override;
};
