/*
 * Sets up the base dialog for a transfer with no parameters of its own: it sets the title and the
 * accepted model types, and lets OK through only when the base checks and the master/slave shape
 * check both pass.
 */
#include "predict/ModelTransfer_CCA_Dialog.h"

#include "nodes/models/ModelKinds.h"

using KVB::Interfaces::ModelKind;
using KVB::Interfaces::ModelKinds;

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
    // Built on the first call; later calls return the same list.
    static const QList<int> types =
        ModelKinds::modelTypes([](const ModelKind& kind) { return kind.takes(ModelKind::Transferred); });
    return types;
}
