/*
 * Adapts the shared modelling dialog to multiple linear regression, where several y columns can be
 * ticked at once. The base's single y combo gives way to a menu button, which is refilled from the
 * training data's y titles whenever that data changes. OK goes through the base's input check, the
 * y selection and the size condition of the regression before the dialog is accepted.
 * createCommand then packs the settings into a NodeCommandModelMLR.
 */
#include "modeling/ModelDlg_MLR.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include "base/ButtonWithNotDisappearMenu.h"
#include "nodes/models/NodeCommandModelMLR.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

// The stored MLR defaults; callers must allow for null.
const NodeCommandModelMLR* mlrRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandModelMLR>(QStringLiteral("CommandModel_MLR"));
}

} // namespace

ModelDlg_MLR::ModelDlg_MLR(QAbstractItemModel* treeModel, NodeBase* rootNode, QWidget* parent)
    : ModelBaseDialog(treeModel, rootNode, parent)
{
    hideMaxLV();
    yCombo()->hide();
    // These groups are only hidden: their methods are still set from the defaults and read again
    // by createCommand.
    centerGroup()->hide();
    scaleGroup()->hide();
    m_intercept = new QCheckBox(tr("with Intercept"), parameterGroup());
    parameterGrid()->addWidget(m_intercept, 1, 0, 1, 2);
    m_yButton = new ButtonWithNotDisappearMenu(tr("Dependent Variable y Selection"), parameterGroup());
    m_yButton->setEnabled(false);
    // Takes the place of the hidden y combo in the parameter grid, and stays disabled until
    // training data supplies y titles.
    parameterGrid()->addWidget(m_yButton, 0, 1);
    connect(this, &ModelBaseDialog::matChanged, this, &ModelDlg_MLR::selfDoWhenMatChanged);
    setWindowTitle(tr("MLR Method for Regression"));
    setWindowIcon(QIcon(QStringLiteral(":/res/Model_MLR.png")));
    setParaDefaultValue();
}

void ModelDlg_MLR::setParaDefaultValue()
{
    const NodeCommandModelMLR* record = mlrRecord();
    if (!record)
        return;
    m_intercept->setChecked(record->getWithIntercept());
    // Centring and scaling are not offered; the record's codes are used.
    setCenterMethod(record->getCenterMethod());
    setScaleMethod(record->getScaleMethod());
    setCrossValidationMethod(record->getCVType());
    segmentSpin()->setValue(record->getFold());
}

void ModelDlg_MLR::selfDoWhenMatChanged()
{
    if (m_currentPanel != TrainingPanel)
        return;
    // Reset before the refresh, so the caption is back to its prompt even when the refresh fails.
    m_yButton->setText(tr("Dependent Variable y Selection"));
    if (!refreshTraining()) {
        m_yButton->setEnabled(false);
        return;
    }
    // QMenu::clear deletes the actions the menu owns, so earlier ticks are lost and y must be
    // chosen again after a change of training data.
    m_yButton->menu()->clear();
    m_yButton->setEnabled(!m_trainYTitles.isEmpty());
    for (const QString& title : m_trainYTitles) {
        auto* action = new QAction(title, m_yButton->menu());
        action->setCheckable(true);
        connect(action, &QAction::triggered, m_yButton, &ButtonWithNotDisappearMenu::on_action_triggered);
        m_yButton->menu()->addAction(action);
    }
}

QStringList ModelDlg_MLR::getSelectedYNames() const
{
    return m_yButton->checkedTexts();
}

bool ModelDlg_MLR::isWithIntercept() const
{
    return m_intercept->isChecked();
}

// Closes the dialog only when every check passes; otherwise it stays open with the settings kept.
void ModelDlg_MLR::on_pushButton_OK_clicked()
{
    if (!checkInputAndPromptTheUser(true))
        return;
    if (getSelectedYNames().isEmpty()) {
        QMessageBox::warning(this, tr("Warning!"), tr("Please Select Dependent Variable y First."), QMessageBox::Ok);
        return;
    }
    const int largest = getMaxSamplesInSegment();
    // Either negative result ends the attempt here without a further message, before the sizes are
    // used in the test below.
    if (largest == -1 || getRowsColsMinValue() < 0)
        return;
    if (NodeCommandModelMLR::fitsEveryCrossValidationRun(m_trainRows, m_trainCols, largest)) {
        accept();
        return;
    }
    QMessageBox::warning(this, tr("Warning!"),
                         tr("The Number of Variables must be less than the Number of Samples in each "
                            "Cross-validation Running."),
                         QMessageBox::Ok);
}

// The two empty row vectors fill setParm arguments for which this dialog has no values. A refused
// command is deleted and null returned.
NodeCommandModel* ModelDlg_MLR::createCommand()
{
    auto* c = new NodeCommandModelMLR();
    if (!c->setParm(isWithIntercept(), getCVType(), CV_Y_Original, getSegmentCount(), getStartingSample(),
                    getCVIndex(), arma::rowvec(), arma::rowvec(), getCenterMethod(), getScaleMethod())) {
        delete c;
        return nullptr;
    }
    return c;
}
