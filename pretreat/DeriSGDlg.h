/*
 * Binds the Savitzky-Golay derivative command and its parameter panel to the shared dialog
 * template.
 */
#pragma once

#include <QCoreApplication>

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "params/pretreatDerivativeSGPropertyDlg.h"

class DeriSGDlg
    : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatDerivativeSG, pretreatDerivativeSGPropertyDlg>
{
    Q_DECLARE_TR_FUNCTIONS(DeriSGDlg)

public:
    explicit DeriSGDlg(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                       QWidget* parent = nullptr);

protected:
    /* Updates the window, polynomial and derivative limits; they stay unchanged when counting
       fails. */
    void selfDoWhenMatChanged() override;
};
