/*
 * Binds the de-trending command and its parameter panel to the shared dialog template.
 */
#pragma once

#include <QCoreApplication>

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatDeTrending.h"
#include "params/pretreatDeTrendingPropertyDlg.h"

class DeTrendingDialog
    : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatDeTrending, pretreatDeTrendingPropertyDlg>
{
    /* Gives tr() this class's own translation context without needing Q_OBJECT. */
    Q_DECLARE_TR_FUNCTIONS(DeTrendingDialog)

public:
    explicit DeTrendingDialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                              QWidget* parent = nullptr);
};
