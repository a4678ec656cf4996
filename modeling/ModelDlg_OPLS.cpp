#include "modeling/ModelDlg_OPLS.h"

#include <QIcon>

#include "nodes/models/CommandModelRecord.h"
#include "nodes/models/NodeCommandModelOPLS.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

ModelDlg_OPLS::ModelDlg_OPLS(QAbstractItemModel* treeModel, NodeBase* rootNode, QWidget* parent)
    : ModelBaseDialog(treeModel, rootNode, parent)
{
    setMinimumWidth(630);
    setWindowTitle(tr("O-PLS Method for Regression"));
    setWindowIcon(QIcon(QStringLiteral(":/res/Model_OPLS.png")));
    setParaDefaultValue();
}

void ModelDlg_OPLS::setParaDefaultValue()
{
    applyLatentRecord(NodeDefultValue::Instance()->getDefault<CommandModelRecord>(NodeCommandModelOPLS::defaultKey()));
}

NodeCommandModel* ModelDlg_OPLS::createCommand()
{
    const auto* record = NodeDefultValue::Instance()->getDefault<CommandModelRecord>(NodeCommandModelOPLS::defaultKey());
    const int algorithm = record ? record->getAlgorithm() : 0;
    auto* c = new NodeCommandModelOPLS();
    if (!c->setParm(PLS1::PLS_Algorithm(algorithm), getCVType(), CV_Y_Original, getSegmentCount(), getMaxLV(), getStartingSample(), getCVIndex(), arma::rowvec(), arma::rowvec(), getCenterMethod(), getScaleMethod())) {
        delete c;
        return nullptr;
    }
    return c;
}
