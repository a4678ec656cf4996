#pragma once

#include <QIcon>

#include "nodes/commands/NodeBatchTreatment.h"
#include "varsel/dialogs/VarSelMcuveMethodT.h"
#include "varsel/frame/VarSelectBaseDialog.h"

// An MC-UVE dialog: its own batch node "Batchtreatment" holding a command of
// the flavour; the latent-variable range follows the data only.
template <class Cmd, class Panel>
class VarSelMcuveDialogT : public VarSelMcuveMethodT<VarSelectBaseDialog, Cmd, Panel>
{
public:
    ~VarSelMcuveDialogT() override
    {
        delete this->batchNode;
        this->batchNode = nullptr;
    }

    void on_okBtn_clicked() override { this->applySelection(this->m_command); }

    void selfDoWhenMatChanged() override { this->limitModelRanges(); }

protected:
    // icon: the file in the resource folder; recordKey: the flavour's default
    // record. The leaf class sets its translated title.
    VarSelMcuveDialogT(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode, QWidget* parent,
                       const QString& icon, const QString& recordKey)
        : VarSelMcuveMethodT<VarSelectBaseDialog, Cmd, Panel>(recordKey, treeModel, projectNode, parent)
    {
        this->setWindowIcon(QIcon(QStringLiteral(":/res/") + icon));
        this->buildMethodFrame();
        this->batchNode = new KVB::Interfaces::NodeBatchTreatment(QStringLiteral("Batchtreatment"), nullptr);
        this->m_command = new Cmd(this->batchNode);
        this->setModelRanges(0);
        this->setParaDefaultValue();
    }
};
