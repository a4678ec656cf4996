/*
 * Holds what the SVC and SVR dialogs share: the parameter page, its defaults and the way into the
 * grid search. The regression flag picks the titles, the icon and the kind of panel.
 * m_svmParameter carries the settings from the default record to the panel, and getSvmParameter
 * refreshes it from there for the command and the grid search.
 */
#include "modeling/ModelDlg_SVM.h"

#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>

#include "modeling/SvmParameterPanel.h"
#include "nodes/models/NodeCommandModel.h"

using namespace KVB::Interfaces;

ModelDlg_SVM::ModelDlg_SVM(bool regression, QAbstractItemModel* treeModel, NodeBase* rootNode, QWidget* parent)
    : ModelBaseDialog(treeModel, rootNode, parent)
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
    tabWidget()->insertTab(1, m_panel, QIcon(),
                           regression ? tr("SVR Parameters Setting.") : tr("SVC Parameters Setting."));
    tabWidget()->setCurrentIndex(0);
    // SVC: at least 630 wide, and as wide as the pages need.
    if (!regression)
        setMinimumWidth(std::max(630, minimumSizeHint().width()));
    // Stays disabled until selfDoWhenMatChanged finds an entry in the training list.
    m_panel->gridButton()->setEnabled(false);
    connect(m_panel->gridButton(), &QPushButton::clicked, this, &ModelDlg_SVM::on_pushButton_GridSearch_clicked);
    connect(this, &ModelBaseDialog::matChanged, this, &ModelDlg_SVM::selfDoWhenMatChanged);
    // Needs m_panel, so it comes after the panel is created.
    setParaDefaultValue();
}

void ModelDlg_SVM::setParaDefaultValue()
{
    const NodeCommandModel* record = m_panel->defaultCommand();
    // Without a usable record the panel gets m_svmParameter as it stands, and the base's centring,
    // scaling and cross-validation are left alone.
    if (!record || !SvmParameterPanel::svmParameterOf(record, m_svmParameter)) {
        m_panel->setParameter(m_svmParameter);
        return;
    }
    setCenterMethod(record->getCenterMethod());
    setScaleMethod(record->getScaleMethod());
    setCrossValidationMethod(record->getCVType());
    segmentSpin()->setValue(record->getFold());
    m_panel->setParameter(m_svmParameter);
}

void ModelDlg_SVM::selfDoWhenMatChanged()
{
    if (m_currentPanel == TrainingPanel)
        m_panel->gridButton()->setEnabled(listWidget(TrainingPanel)->count() > 0);
}

// The struct is copied member by member, so the copies share whatever its weight pointers refer
// to.
svm_parameter ModelDlg_SVM::getSvmParameter()
{
    m_svmParameter = m_panel->parameter();
    return m_svmParameter;
}

// Collects the current settings afresh on each call, so a search starts from what the dialog shows
// now.
SvmGridSetup ModelDlg_SVM::gridSetup()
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

void ModelDlg_SVM::on_pushButton_GridSearch_clicked()
{
    if (checkInputAndPromptTheUser(false))
        m_panel->openGridSearch(gridSetup(), this);
}
