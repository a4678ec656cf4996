/*
 * Ties the shared panel dialog to the quantile normalisation command and its parameter panel, both
 * given as template arguments.
 */
#pragma once

#include <QCoreApplication>

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatQuantileNorm.h"
#include "params/pretreatQuantileNormPropertyDlg.h"

class QuantileNormDialog
    : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatQuantileNorm, pretreatQuantileNormPropertyDlg>
{
    /* Gives tr() this class's own translation context without Q_OBJECT. */
    Q_DECLARE_TR_FUNCTIONS(QuantileNormDialog)

public:
    explicit QuantileNormDialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                QWidget* parent = nullptr);
};
