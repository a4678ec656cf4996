#include "modeling/ModelDlg_PLS.h"

#include <QIcon>

#include "nodes/models/CommandModelRecord.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

ModelDlg_PLS::ModelDlg_PLS(QAbstractItemModel* treeModel, NodeBase* rootNode, QWidget* parent)
    : ModelBaseDialog(treeModel, rootNode, parent)
{
    setMinimumWidth(630);
    setWindowTitle(tr("PLS Method for Regression"));
    setWindowIcon(QIcon(QStringLiteral(":/res/Model_PLS.png")));
    setParaDefaultValue();
}

void ModelDlg_PLS::setParaDefaultValue()
{
    applyLatentRecord(NodeDefultValue::Instance()->getDefault<CommandModelRecord>(NodeCommandModelPLS::defaultKey()));
}

NodeCommandModel* ModelDlg_PLS::createCommand()
{
    const auto* record = NodeDefultValue::Instance()->getDefault<CommandModelRecord>(NodeCommandModelPLS::defaultKey());
    const int algorithm = record ? record->getAlgorithm() : 0;
    auto* c = new NodeCommandModelPLS();
    if (!c->setParm(PLS1::PLS_Algorithm(algorithm), getCVType(), CV_Y_Original, getSegmentCount(), getMaxLV(), getStartingSample(), getCVIndex(), arma::rowvec(), arma::rowvec(), getCenterMethod(), getScaleMethod())) {
        delete c;
        return nullptr;
    }
    return c;
}
