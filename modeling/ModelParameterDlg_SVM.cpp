/*
 * Joins the SVM panel to the cross-validation page of the base dialog. A command's values pass
 * through showNode into both, and gridSetup gathers both again for the grid search. Writing the
 * command is left to the derived classes.
 */
#include "modeling/ModelParameterDlg_SVM.h"

#include <QComboBox>
#include <QIcon>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

#include "modeling/SvmParameterPanel.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModel.h"

using namespace KVB::Interfaces;

ModelParameterDlg_SVM::ModelParameterDlg_SVM(bool regression, NodeCommandModel* command, NodeMatrix* matrix,
                                             QWidget* parent)
    : ModelParameterBaseDlg(matrix, parent)
{
    if (regression) {
        setWindowTitle(tr("SVR Method for Regression"));
        setWindowIcon(QIcon(QStringLiteral(":/res/Model_SVR.png")));
    } else {
        setWindowTitle(tr("SVC for Classification"));
        setWindowIcon(QIcon(QStringLiteral(":/res/Model_SVC.png")));
    }
    hideMaxLV();
    m_panel = new SvmParameterPanel(regression);
    // Stored before readParametersFromNode below, which shows this command; a null one leaves the
    // panel as built.
    m_commandNode = command;
    insertFirstTab(m_panel, regression ? tr("SVR Parameters Setting.") : tr("SVC Parameters Setting."));
    // SVC: at least 630 wide, and as wide as the pages need.
    if (!regression)
        setMinimumWidth(std::max(630, minimumSizeHint().width()));
    connect(m_panel->gridButton(), &QPushButton::clicked, this,
            &ModelParameterDlg_SVM::on_pushButton_GridSearch_clicked);
    connect(this, &ModelParameterBaseDlg::matChanged, this, &ModelParameterDlg_SVM::selfDoWhenMatChanged);
    // A virtual call in a constructor runs this class's version, not a further derived one, and it
    // needs m_panel and m_commandNode set.
    readParametersFromNode();
    // The base announced its matrix before this dialog listened.
    selfDoWhenMatChanged();
}

svm_parameter ModelParameterDlg_SVM::getSvmParameter()
{
    m_svmParameter = m_panel->parameter();
    return m_svmParameter;
}

void ModelParameterDlg_SVM::showNode(const NodeCommandModel* node)
{
    // svmParameterOf fills m_svmParameter from the node; when it reports false, neither page is
    // changed.
    if (!node || !SvmParameterPanel::svmParameterOf(node, m_svmParameter))
        return;
    readCommonParameters(node, false);
    m_panel->setParameter(m_svmParameter);
}

void ModelParameterDlg_SVM::readParametersFromNode()
{
    showNode(m_commandNode);
}

void ModelParameterDlg_SVM::setParaDefaultValue()
{
    // The defaults take the same path as a stored command, so they replace the division and the
    // centring and scaling codes too.
    showNode(m_panel->defaultCommand());
}

void ModelParameterDlg_SVM::selfDoWhenMatChanged()
{
    // The search needs samples and a dependent variable to score against.
    const bool searchable = m_trainMatrix && m_trainRows > 0 && !m_trainMatrix->getY_Title().isEmpty();
    m_panel->gridButton()->setEnabled(searchable);
}

SvmGridSetup ModelParameterDlg_SVM::gridSetup()
{
    SvmGridSetup setup;
    setup.training = m_trainMatrix;
    // With several dependent variables only the first title is used; with none yName stays as
    // constructed.
    if (m_trainMatrix && !m_trainMatrix->getY_Title().isEmpty())
        setup.yName = m_trainMatrix->getY_Title().first();
    setup.parameter = getSvmParameter();
    // The list index doubles as the CV_Type value, so the order of the combo entries must match
    // that enum.
    setup.cvType = static_cast<KVB::CV_Type>(methodCombo()->currentIndex());
    setup.segments = segmentSpin()->value();
    setup.cvIndex = getCVIndex();
    setup.center = m_centerMethod;
    setup.scale = m_scaleMethod;
    return setup;
}

void ModelParameterDlg_SVM::on_pushButton_GridSearch_clicked()
{
    // The setup is gathered only after the check passes, so the search gets the fields as they
    // stand at that moment.
    if (checkParaAndPromptTheUser())
        m_panel->openGridSearch(gridSetup(), this);
}

void ModelParameterDlg_SVM::setValueOfC_Slot(double C)
{
    m_panel->setSearchedC(C);
}

void ModelParameterDlg_SVM::setValueOfGamma_Slot(double gamma)
{
    m_panel->setGamma(gamma);
}
