/*
 * Pairs a smoothing command with its panel; the base template holds both and calculates.
 */
#pragma once

#include <QCoreApplication>

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatSmoothingMoveAverage.h"
#include "params/PreSmoothingMoveAveragePropertyDlg.h"

class MoveAverageDlg : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatSmoothingMoveAverage,
                                                  PreSmoothingMoveAveragePropertyDlg>
{
    Q_DECLARE_TR_FUNCTIONS(MoveAverageDlg)

public:
    explicit MoveAverageDlg(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                            QWidget* parent = nullptr);

protected:
    /* Runs on matChanged after the base dialog's own two slots, because that connection is made
       last. */
    void selfDoWhenMatChanged() override;
};
