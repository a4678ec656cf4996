#include "modeling/ModelDlg_OPLSDA.h"

#include <QIcon>

#include "nodes/models/CommandModelRecord.h"
#include "nodes/models/NodeCommandModelOPLSDA.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

ModelDlg_OPLSDA::ModelDlg_OPLSDA(QAbstractItemModel* treeModel, NodeBase* rootNode, QWidget* parent)
    : ModelBaseDialog(treeModel, rootNode, parent)
{
    setMinimumWidth(630);
    setWindowTitle(tr("O-PLS-DA Method for Classification"));
    setWindowIcon(QIcon(QStringLiteral(":/res/Model_OPLSDA.png")));
    setParaDefaultValue();
}

void ModelDlg_OPLSDA::setParaDefaultValue()
{
    applyLatentRecord(NodeDefultValue::Instance()->getDefault<CommandModelRecord>(NodeCommandModelOPLSDA::defaultKey()));
}

NodeCommandModel* ModelDlg_OPLSDA::createCommand()
{
    const auto* record = NodeDefultValue::Instance()->getDefault<CommandModelRecord>(NodeCommandModelOPLSDA::defaultKey());
    const int algorithm = record ? record->getAlgorithm() : 0;
    auto* c = new NodeCommandModelOPLSDA();
    if (!c->setParm(PLS1::PLS_Algorithm(algorithm), getCVType(), CV_Y_Original, getSegmentCount(), getMaxLV(), getStartingSample(), getCVIndex(), arma::rowvec(), getCenterMethod(), getScaleMethod())) {
        delete c;
        return nullptr;
    }
    return c;
}
