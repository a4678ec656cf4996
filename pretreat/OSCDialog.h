/*
 * Adds a y requirement to the panel dialog by overriding the calculation, the data-change reaction
 * and the OK step.
 */
#pragma once

#include <QCoreApplication>

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatOSC.h"
#include "params/pretreatOSCPropertyDlg.h"

class OSCDialog : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatOSC, pretreatOSCPropertyDlg>
{
    Q_DECLARE_TR_FUNCTIONS(OSCDialog)

public:
    explicit OSCDialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                       QWidget* parent = nullptr);

protected:
    void calculate() override;
    void selfDoWhenMatChanged() override;
    void doThisAfterPressOK() override;

private:
    /* Shows a warning and returns false when y is needed but empty. */
    bool checkY();
};
