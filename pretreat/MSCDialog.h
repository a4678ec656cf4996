/*
 * Ties the shared panel dialog to the MSC command node and its parameter panel. It overrides
 * nothing, so a matrix change gets the base class's handling.
 */
#pragma once

#include <QCoreApplication>

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatMSC.h"
#include "params/pretreatMSCPropertyDlg.h"

class MSCDialog : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatMSC, pretreatMSCPropertyDlg>
{
    Q_DECLARE_TR_FUNCTIONS(MSCDialog)

public:
    explicit MSCDialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                       QWidget* parent = nullptr);
};
