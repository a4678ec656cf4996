#include "predict/ModelTransfer_CCA_Dialog.h"

ModelTransfer_CCA_Dialog::ModelTransfer_CCA_Dialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* project,
                                                   QWidget* parent)
    : ModelTransferBaseDialog(treeModel, project, parent)
{
    setWindowTitle(tr("CCA Method for Model Transfer"));
    m_allowedModelTypes << modelTypes();
}

void ModelTransfer_CCA_Dialog::setParaDefaultValue()
{
}

bool ModelTransfer_CCA_Dialog::checkSelectedData(bool full)
{
    const bool base = ModelTransferBaseDialog::checkSelectedData(full);
    const bool match = checkMasterSlaveMatch();
    return base && match;
}

const QList<int>& ModelTransfer_CCA_Dialog::modelTypes()
{
    static const QList<int> types = {0x201000, 0x202000, 0x206000, 0x209000, 0x20a000,
                                     0x20b000, 0x20e000, 0x20f000, 0x211000, 0x216000};
    return types;
}
