#include "modeling/ModelDlg_SVC.h"

#include <QComboBox>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "modeling/GridSearchDialog_SVC.h"
#include "modeling/SvmParameterPanel.h"
#include "params/PreciseDoubleSpinBox.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModelSVC.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

ModelDlg_SVC::ModelDlg_SVC(QAbstractItemModel* treeModel, NodeBase* rootNode, QWidget* parent)
    : ModelBaseDialog(treeModel, rootNode, parent)
{
    setWindowTitle(tr("SVC for Classification"));
    setMinimumWidth(630);
    setWindowIcon(QIcon(QStringLiteral(":/res/Model_SVC.png")));
    hideMaxLV();
    m_panel = new SvmParameterPanel(false);
    tabWidget()->insertTab(1, m_panel, QIcon(), tr("SVC Parameters Setting."));
    tabWidget()->setCurrentIndex(0);
    m_panel->gridButton()->setEnabled(false);
    connect(m_panel->gridButton(), &QPushButton::clicked, this, &ModelDlg_SVC::on_pushButton_GridSearch_clicked);
    connect(this, &ModelBaseDialog::matChanged, this, &ModelDlg_SVC::selfDoWhenMatChanged);
    setParaDefaultValue();
}

void ModelDlg_SVC::setParaDefaultValue()
{
    const auto* record = NodeDefultValue::Instance()->getDefault<NodeCommandModelSVC>(QStringLiteral("NodeCommandModelSVC"));
    if (!record) {
        m_panel->setParameter(m_svmParameter);
        return;
    }
    setCenterMethod(record->getCenterMethod());
    setScaleMethod(record->getScaleMethod());
    setCrossValidationMethod(record->getCVType());
    segmentSpin()->setValue(record->getFold());
    m_svmParameter = record->getSvmParameter();
    m_panel->setParameter(m_svmParameter);
}

void ModelDlg_SVC::selfDoWhenMatChanged()
{
    if (m_currentPanel == TrainingPanel)
        m_panel->gridButton()->setEnabled(listWidget(TrainingPanel)->count() > 0);
}

svm_parameter ModelDlg_SVC::getSvmParameter()
{
    m_svmParameter = m_panel->parameter();
    return m_svmParameter;
}

SvmGridSetup ModelDlg_SVC::gridSetup()
{
    SvmGridSetup setup;
    setup.training = getTrainingMatrix();
    setup.yName = getYVariableName();
    setup.parameter = getSvmParameter();
    setup.cvType = getCVType();
    setup.segments = getSegmentCount();
    setup.cvIndex = getCVIndex();
    setup.center = getCenterMethod();
    setup.scale = getScaleMethod();
    return setup;
}

void ModelDlg_SVC::on_pushButton_GridSearch_clicked()
{
    if (!checkInputAndPromptTheUser(false))
        return;
    GridSearchDialog_SVC dialog(gridSetup(), this);
    connect(&dialog, &GridSearchBaseDialog::setValueOfC_Signal, this, &ModelDlg_SVC::setValueOfC_Slot);
    connect(&dialog, &GridSearchBaseDialog::setValueOfGamma_Signal, this, &ModelDlg_SVC::setValueOfGamma_Slot);
    dialog.exec();
}

void ModelDlg_SVC::setValueOfC_Slot(double C)
{
    // Under the nu types the search's first axis is nu.
    if (m_panel->typeCombo()->currentIndex() == 1)
        m_panel->nuSpin()->setValue(C);
    else
        m_panel->setC(C);
}

void ModelDlg_SVC::setValueOfGamma_Slot(double gamma)
{
    m_panel->setGamma(gamma);
}

NodeCommandModel* ModelDlg_SVC::createCommand()
{
    auto* c = new NodeCommandModelSVC();
    if (!c->setParm(getSvmParameter(), getCVType(), CV_Y_Original, getSegmentCount(), getStartingSample(),
                    getCVIndex(), arma::rowvec(), getCenterMethod(), getScaleMethod())) {
        delete c;
        return nullptr;
    }
    return c;
}
