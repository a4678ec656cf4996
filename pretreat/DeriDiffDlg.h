/*
 * Binds the direct difference command and its parameter panel to the shared dialog template.
 */
#pragma once

#include <QCoreApplication>

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatDerivativeDiff.h"
#include "params/preDerivativeDiffPropertyDlg.h"

class DeriDiffDlg
    : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatDerivativeDiff, preDerivativeDiffPropertyDlg>
{
    Q_DECLARE_TR_FUNCTIONS(DeriDiffDlg)

public:
    explicit DeriDiffDlg(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                         QWidget* parent = nullptr);

protected:
    /* Limits the order by the variable count, and leaves the range alone when counting fails. */
    void selfDoWhenMatChanged() override;
};
