/*
 * Binds the shared panel dialog to the PLS smoothing command and its property panel, adding only a
 * limit that follows the matrix.
 */
#pragma once

#include <QCoreApplication>

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatSmoothingPLS.h"
#include "params/preSmoothingPLSPropertyDlg.h"

class SmoothPLSDlg
    : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatSmoothingPLS, preSmoothingPLSPropertyDlg>
{
    /* Gives tr() this class's own translation context without needing Q_OBJECT. */
    Q_DECLARE_TR_FUNCTIONS(SmoothPLSDlg)

public:
    explicit SmoothPLSDlg(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                          QWidget* parent = nullptr);

protected:
    void selfDoWhenMatChanged() override;
};
