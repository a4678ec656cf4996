/*
 * Ties the shared panel dialog to the Savitzky-Golay command and its parameter panel, and
 * overrides one hook to keep window and polynomial order within limits.
 */
#pragma once

#include <QCoreApplication>

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatSmoothingSG.h"
#include "params/PreSmoothingSGPropertyDlg.h"

class SGDlg : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatSmoothingSG, PreSmoothingSGPropertyDlg>
{
    Q_DECLARE_TR_FUNCTIONS(SGDlg)

public:
    explicit SGDlg(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode, QWidget* parent = nullptr);

protected:
    void selfDoWhenMatChanged() override;
};
