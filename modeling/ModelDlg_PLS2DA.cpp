#include "modeling/ModelDlg_PLS2DA.h"

#include <QIcon>

#include "nodes/models/CommandModelRecord.h"
#include "nodes/models/NodeCommandModelPLS2DA.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

ModelDlg_PLS2DA::ModelDlg_PLS2DA(QAbstractItemModel* treeModel, NodeBase* rootNode, QWidget* parent)
    : ModelBaseDialog(treeModel, rootNode, parent)
{
    setMinimumWidth(630);
    setWindowTitle(tr("PLS2DA Method for Classification"));
    setWindowIcon(QIcon(QStringLiteral(":/res/Model_PLS2DA.png")));
    setParaDefaultValue();
}

void ModelDlg_PLS2DA::setParaDefaultValue()
{
    applyLatentRecord(NodeDefultValue::Instance()->getDefault<CommandModelRecord>(NodeCommandModelPLS2DA::defaultKey()));
}

NodeCommandModel* ModelDlg_PLS2DA::createCommand()
{
    const auto* record = NodeDefultValue::Instance()->getDefault<CommandModelRecord>(NodeCommandModelPLS2DA::defaultKey());
    const int algorithm = record ? record->getAlgorithm() : 0;
    auto* c = new NodeCommandModelPLS2DA();
    if (!c->setParm(PLS2::PLS_Algorithm(algorithm), getCVType(), CV_Y_Original, getSegmentCount(), getMaxLV(), getStartingSample(), getCVIndex(), arma::rowvec(), getCenterMethod(), getScaleMethod())) {
        delete c;
        return nullptr;
    }
    return c;
}
