#include "modeling/ModelDlg_PCR.h"

#include <QIcon>

#include "nodes/models/CommandModelRecord.h"
#include "nodes/models/NodeCommandModelPCR.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

ModelDlg_PCR::ModelDlg_PCR(QAbstractItemModel* treeModel, NodeBase* rootNode, QWidget* parent)
    : ModelBaseDialog(treeModel, rootNode, parent)
{
    setMinimumWidth(630);
    setWindowTitle(tr("PCR Method for Regression"));
    setWindowIcon(QIcon(QStringLiteral(":/res/Model_PCR.png")));
    setParaDefaultValue();
}

void ModelDlg_PCR::setParaDefaultValue()
{
    applyLatentRecord(NodeDefultValue::Instance()->getDefault<CommandModelRecord>(NodeCommandModelPCR::defaultKey()));
}

NodeCommandModel* ModelDlg_PCR::createCommand()
{
    const auto* record = NodeDefultValue::Instance()->getDefault<CommandModelRecord>(NodeCommandModelPCR::defaultKey());
    const int algorithm = record ? record->getAlgorithm() : 0;
    auto* c = new NodeCommandModelPCR();
    if (!c->setParm(PCR1::PCR_Algorithm(algorithm), getCVType(), CV_Y_Original, getSegmentCount(), getMaxLV(), getStartingSample(), getCVIndex(), arma::rowvec(), arma::rowvec(), getCenterMethod(), getScaleMethod())) {
        delete c;
        return nullptr;
    }
    return c;
}
