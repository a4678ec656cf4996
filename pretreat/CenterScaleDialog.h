/*
 * Binds the variable scaling command and its parameter panel to the shared dialog template.
 */
#pragma once

#include <QCoreApplication>

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatCenterScale.h"
#include "params/pretreatCenterScalePropertyDlg.h"

class CenterScaleDialog
    : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatCenterScale, pretreatCenterScalePropertyDlg>
{
    /* Gives tr() this class's own translation context without needing Q_OBJECT. */
    Q_DECLARE_TR_FUNCTIONS(CenterScaleDialog)

public:
    explicit CenterScaleDialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                               QWidget* parent = nullptr);
};
