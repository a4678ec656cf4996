/*
 * Ties the shared panel dialog to the interpolation command node and its parameter panel. It
 * overrides adding as well as the matrix-change hook, because data without an X axis must be
 * turned away before it is chosen.
 */
#pragma once

#include <QCoreApplication>

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatInterpolate.h"
#include "params/pretreatInterpolatePropertyDlg.h"

class InterpolateDialog
    : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatInterpolate, pretreatInterpolatePropertyDlg>
{
    Q_DECLARE_TR_FUNCTIONS(InterpolateDialog)

public:
    explicit InterpolateDialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                               QWidget* parent = nullptr);
    void addMatrix(bool) override;
    // Whether the node current in the dialog's tree has an X axis.
    bool hasXAxis() const;

protected:
    void selfDoWhenMatChanged() override;
};
