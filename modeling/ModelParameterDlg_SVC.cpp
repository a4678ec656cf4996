#include "modeling/ModelParameterDlg_SVC.h"

#include <QComboBox>
#include <QIcon>
#include <QPushButton>
#include <QSpinBox>

#include "modeling/GridSearchDialog_SVC.h"
#include "modeling/SvmParameterPanel.h"
#include "params/PreciseDoubleSpinBox.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModelSVC.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB::Interfaces;

ModelParameterDlg_SVC::ModelParameterDlg_SVC(NodeBase* node, NodeMatrix* matrix, QWidget* parent)
    : ModelParameterBaseDlg(matrix, parent)
{
    setMinimumWidth(630);
    setWindowTitle(tr("SVC for Classification"));
    setWindowIcon(QIcon(QStringLiteral(":/res/Model_SVC.png")));
    hideMaxLV();
    m_command = qobject_cast<NodeCommandModelSVC*>(node);
    m_commandNode = m_command;
    m_panel = new SvmParameterPanel(false);
    insertFirstTab(m_panel, tr("SVC Parameters Setting."));
    connect(m_panel->gridButton(), &QPushButton::clicked, this, &ModelParameterDlg_SVC::on_pushButton_GridSearch_clicked);
    connect(this, &ModelParameterBaseDlg::matChanged, this, &ModelParameterDlg_SVC::selfDoWhenMatChanged);
    readParametersFromNode();
    // The base announced its matrix before this dialog listened.
    selfDoWhenMatChanged();
}

svm_parameter ModelParameterDlg_SVC::getSvmParameter()
{
    m_svmParameter = m_panel->parameter();
    return m_svmParameter;
}

void ModelParameterDlg_SVC::showNode(const NodeCommandModelSVC* node)
{
    if (!node)
        return;
    readCommonParameters(node, false);
    m_svmParameter = node->getSvmParameter();
    m_panel->setParameter(m_svmParameter);
}

void ModelParameterDlg_SVC::readParametersFromNode()
{
    showNode(m_command);
}

void ModelParameterDlg_SVC::setParaDefaultValue()
{
    showNode(NodeDefultValue::Instance()->getDefault<NodeCommandModelSVC>(QStringLiteral("NodeCommandModelSVC")));
}

void ModelParameterDlg_SVC::writeParametersToNode()
{
    if (!m_command)
        return;
    const auto type = static_cast<KVB::CV_Type>(methodCombo()->currentIndex());
    m_command->setParm(m_panel->parameter(), type, KVB::CV_Y_Original, segmentSpin()->value(), 1, getCVIndex(), arma::rowvec(), m_centerMethod, m_scaleMethod);
}

void ModelParameterDlg_SVC::selfDoWhenMatChanged()
{
    // The search needs samples and a dependent variable to score against.
    const bool searchable = m_trainMatrix && m_trainRows > 0 && !m_trainMatrix->getY_Title().isEmpty();
    m_panel->gridButton()->setEnabled(searchable);
}

SvmGridSetup ModelParameterDlg_SVC::gridSetup()
{
    SvmGridSetup setup;
    setup.training = m_trainMatrix;
    if (m_trainMatrix && !m_trainMatrix->getY_Title().isEmpty())
        setup.yName = m_trainMatrix->getY_Title().first();
    setup.parameter = getSvmParameter();
    setup.cvType = static_cast<KVB::CV_Type>(methodCombo()->currentIndex());
    setup.segments = segmentSpin()->value();
    setup.cvIndex = getCVIndex();
    setup.center = m_centerMethod;
    setup.scale = m_scaleMethod;
    return setup;
}

void ModelParameterDlg_SVC::on_pushButton_GridSearch_clicked()
{
    if (!checkParaAndPromptTheUser())
        return;
    GridSearchDialog_SVC dialog(gridSetup(), this);
    connect(&dialog, &GridSearchBaseDialog::setValueOfC_Signal, this, &ModelParameterDlg_SVC::setValueOfC_Slot);
    connect(&dialog, &GridSearchBaseDialog::setValueOfGamma_Signal, this,
            &ModelParameterDlg_SVC::setValueOfGamma_Slot);
    dialog.exec();
}

void ModelParameterDlg_SVC::setValueOfC_Slot(double C)
{
    // Under the nu types the search's first axis is nu.
    if (m_panel->typeCombo()->currentIndex() == 1)
        m_panel->nuSpin()->setValue(C);
    else
        m_panel->setC(C);
}

void ModelParameterDlg_SVC::setValueOfGamma_Slot(double gamma)
{
    m_panel->setGamma(gamma);
}
