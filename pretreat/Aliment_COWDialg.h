#pragma once

#include <QCoreApplication>

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatAlimentCOW.h"
#include "params/pretreatAlimentCOWPropertyDlg.h"

// COW alignment; can run as the first step of the manual alignment chain.
class Aliment_COWDialg
    : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatAlimentCOW, pretreatAlimentCOWPropertyDlg>
{
    Q_DECLARE_TR_FUNCTIONS(Aliment_COWDialg)

public:
    explicit Aliment_COWDialg(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                              QWidget* parent = nullptr);
    // OK becomes "Next Step" and appends nothing; the caller takes the
    // result with getResultMatrix.
    void setManualOperationMode();

protected:
    void selfDoWhenMatChanged() override;
    void doThisAfterPressOK() override;

private:
    bool m_manual = false;
};
