/*
 * Joins the airPLS command and its parameter panel through the shared dialog template, and
 * overrides the OK handling for manual use.
 */
#pragma once

#include <QCoreApplication>

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatBaseLineRemoveAirPLS.h"
#include "params/pretreatBaseLineRemoveAirPLSPropertyDlg.h"

// airPLS baseline removal; can run as the first step of the manual baseline
// chain.
class BaseLineRemove_airPLSDialog : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatBaseLineRemoveAirPLS,
                                                               pretreatBaseLineRemoveAirPLSPropertyDlg>
{
    Q_DECLARE_TR_FUNCTIONS(BaseLineRemove_airPLSDialog)

public:
    explicit BaseLineRemove_airPLSDialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                         QWidget* parent = nullptr);
    // Call before the user can press OK; nothing here switches the mode back.
    void setManualOperationMode();

protected:
    void doThisAfterPressOK() override;

private:
    // False means OK takes the base class's normal path.
    bool m_manual = false;
};
