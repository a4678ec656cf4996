#include "modeling/ModelDlg_PCA.h"

#include <QGroupBox>
#include <QIcon>

#include "nodes/models/CommandModelRecord.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

ModelDlg_PCA::ModelDlg_PCA(QAbstractItemModel* treeModel, NodeBase* rootNode, QWidget* parent)
    : ModelBaseDialog(treeModel, rootNode, parent)
{
    // PCA takes no y.
    hideYVariable();
    validationParamGroup()->hide();
    removeTabOf(validationPage());
    m_needYVariable = false;
    setWindowTitle(tr("PCA Method for Exploratory Analysis"));
    setWindowIcon(QIcon(QStringLiteral(":/res/Model_PCA.png")));
    setParaDefaultValue();
}

void ModelDlg_PCA::setParaDefaultValue()
{
    applyLatentRecord(NodeDefultValue::Instance()->getDefault<CommandModelRecord>(NodeCommandModelPCA::defaultKey()));
}

NodeCommandModel* ModelDlg_PCA::createCommand()
{
    const auto* record = NodeDefultValue::Instance()->getDefault<CommandModelRecord>(NodeCommandModelPCA::defaultKey());
    const int algorithm = record ? record->getAlgorithm() : 0;
    auto* c = new NodeCommandModelPCA();
    if (!c->setParm(arma::rowvec(), getCVIndex(), getMaxLV(), getCVType(), getSegmentCount(), getStartingSample(), PCA::PCA_Algorithm(algorithm), getCenterMethod(), getScaleMethod())) {
        delete c;
        return nullptr;
    }
    return c;
}
