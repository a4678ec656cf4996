#include "modeling/ModelDlg_PCAMD.h"

#include <QIcon>

#include "nodes/models/CommandModelRecord.h"
#include "nodes/models/NodeCommandModelPCAMD.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

ModelDlg_PCAMD::ModelDlg_PCAMD(QAbstractItemModel* treeModel, NodeBase* rootNode, QWidget* parent)
    : ModelBaseDialog(treeModel, rootNode, parent)
{
    setWindowTitle(tr("PCA-MD Method for Classification"));
    setWindowIcon(QIcon(QStringLiteral(":/res/Model_PCAMD.png")));
    setParaDefaultValue();
}

void ModelDlg_PCAMD::setParaDefaultValue()
{
    applyLatentRecord(NodeDefultValue::Instance()->getDefault<CommandModelRecord>(NodeCommandModelPCAMD::defaultKey()));
}

NodeCommandModel* ModelDlg_PCAMD::createCommand()
{
    const auto* record = NodeDefultValue::Instance()->getDefault<CommandModelRecord>(NodeCommandModelPCAMD::defaultKey());
    const int algorithm = record ? record->getAlgorithm() : 0;
    auto* c = new NodeCommandModelPCAMD();
    if (!c->setParm(PCA::PCA_Algorithm(algorithm), getCVType(), CV_Y_Original, getSegmentCount(), getMaxLV(), getStartingSample(), getCVIndex(), arma::rowvec(), getCenterMethod(), getScaleMethod())) {
        delete c;
        return nullptr;
    }
    return c;
}
