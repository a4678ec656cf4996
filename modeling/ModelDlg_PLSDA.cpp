#include "modeling/ModelDlg_PLSDA.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QListWidget>

#include <algorithm>

#include "nodes/models/CommandModelRecord.h"
#include "nodes/models/NodeCommandModelPLSDA.h"
#include "nodes/settings/NodeDefultValue.h"
#include "modeling/PlsDaClassNotice.h"

using namespace KVB;
using namespace KVB::Interfaces;

ModelDlg_PLSDA::ModelDlg_PLSDA(QAbstractItemModel* treeModel, NodeBase* rootNode, QWidget* parent)
    : ModelBaseDialog(treeModel, rootNode, parent)
{
    setMinimumWidth(630);
    setWindowTitle(tr("PLS-DA Method for Classification"));
    setWindowIcon(QIcon(QStringLiteral(":/res/Model_PLSDA.png")));
    setParaDefaultValue();
    // Below the choice of y: what PLS-DA makes of more than two classes.
    m_classNotice = new PlsDaClassNotice(this);
    if (QGridLayout* grid = parameterGrid())
        grid->addWidget(m_classNotice, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    connect(this, &ModelBaseDialog::matChanged, this, &ModelDlg_PLSDA::updateClassNotice);
    connect(yCombo(), &QComboBox::currentTextChanged, this, &ModelDlg_PLSDA::updateClassNotice);
}

void ModelDlg_PLSDA::updateClassNotice()
{
    m_classNotice->showForColumn(listWidget(TrainingPanel)->count() > 0 ? getTrainingMatrix() : nullptr,
                                 yCombo()->currentText());
}

void ModelDlg_PLSDA::setParaDefaultValue()
{
    applyLatentRecord(NodeDefultValue::Instance()->getDefault<CommandModelRecord>(NodeCommandModelPLSDA::defaultKey()));
}

NodeCommandModel* ModelDlg_PLSDA::createCommand()
{
    const auto* record = NodeDefultValue::Instance()->getDefault<CommandModelRecord>(NodeCommandModelPLSDA::defaultKey());
    const int algorithm = record ? record->getAlgorithm() : 0;
    auto* c = new NodeCommandModelPLSDA();
    if (!c->setParm(PLS1::PLS_Algorithm(algorithm), getCVType(), CV_Y_Original, getSegmentCount(), getMaxLV(), getStartingSample(), getCVIndex(), arma::rowvec(), getCenterMethod(), getScaleMethod())) {
        delete c;
        return nullptr;
    }
    return c;
}
