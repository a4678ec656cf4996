/*
 * Ties the plain pretreatment dialog to the transpose command, with no parameters of its own.
 */
#pragma once

#include <QCoreApplication>

#include "pretreat/PlainPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatTranspose.h"

class TransposeDlg : public PlainPretreatDialog<KVB::Interfaces::NodeCommandPretreatTranspose>
{
    /* Gives tr() this class's own context without Q_OBJECT. */
    Q_DECLARE_TR_FUNCTIONS(TransposeDlg)

public:
    explicit TransposeDlg(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                          QWidget* parent = nullptr);
};
