/*
 * Ties the plain pretreatment dialog to the SNV command; there is no parameter panel among the
 * template arguments, unlike the panel dialogs.
 */
#pragma once

#include <QCoreApplication>

#include "pretreat/PlainPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatSNV.h"

class SNVDlg : public PlainPretreatDialog<KVB::Interfaces::NodeCommandPretreatSNV>
{
    Q_DECLARE_TR_FUNCTIONS(SNVDlg)

public:
    explicit SNVDlg(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode, QWidget* parent = nullptr);
};
