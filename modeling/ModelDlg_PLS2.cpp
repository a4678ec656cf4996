/*
 * Gives the latent-variable dialog a menu in which several y columns can be ticked, in place of
 * the single y combo. A change of training data rebuilds the menu, and each tick passes the
 * button's text on to the y combo for validation. OK demands at least two ticked columns.
 */
#include "modeling/ModelDlg_PLS2.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>

#include "base/ButtonWithNotDisappearMenu.h"
#include "modeling/LatentDialogKind.h"

using namespace KVB::Interfaces;

ModelDlg_PLS2::ModelDlg_PLS2(QAbstractItemModel* treeModel, NodeBase* rootNode, QWidget* parent)
    : LatentModelDlg(treeModel, rootNode, parent)
{
    yCombo()->hide();
    m_yButton = new ButtonWithNotDisappearMenu(tr("Dependent Variable y Selection"), parameterGroup());
    m_yButton->setEnabled(false);
    parameterGrid()->addWidget(m_yButton, 0, 1);
    connect(this, &ModelBaseDialog::matChanged, this, &ModelDlg_PLS2::selfDoWhenMatChanged);
    setUpKind(LatentDialogKind::PLS2);
}

void ModelDlg_PLS2::selfDoWhenMatChanged()
{
    if (m_currentPanel != TrainingPanel)
        return;
    m_yButton->setText(tr("Dependent Variable y Selection"));
    // The caption was just reset, so this hands the validation combo an empty text.
    changeYVariableTabPage3Text();
    if (!refreshTraining()) {
        m_yButton->setEnabled(false);
        return;
    }
    m_yButton->menu()->clear();
    m_yButton->setEnabled(!m_trainYTitles.isEmpty());
    for (const QString& title : m_trainYTitles) {
        auto* action = new QAction(title, m_yButton->menu());
        action->setCheckable(true);
        connect(action, &QAction::triggered, m_yButton, &ButtonWithNotDisappearMenu::on_action_triggered);
        // Connected second on purpose: Qt calls slots in connection order, so the button handles
        // the tick before its text is copied.
        connect(action, &QAction::triggered, this, &ModelDlg_PLS2::changeYVariableTabPage3Text);
        m_yButton->menu()->addAction(action);
    }
}

// The prompt caption stands for no selection, so it must stay the same translated string here as
// where it is set.
void ModelDlg_PLS2::changeYVariableTabPage3Text()
{
    const QString text = m_yButton->text();
    validationYCombo()->setCurrentText(text == tr("Dependent Variable y Selection") ? QString() : text);
}

QStringList ModelDlg_PLS2::getSelectedYNames() const
{
    return m_yButton->checkedTexts();
}

void ModelDlg_PLS2::on_pushButton_OK_clicked()
{
    // The same checks and confirmation path as every other kind.
    if (!checkInputAndPromptTheUser(true))
        return;
    // One ticked column is refused with the warning below; two are enough.
    if (getSelectedYNames().size() >= 2) {
        accept();
        return;
    }
    QMessageBox::warning(this, tr("Warning!"), tr("Please Check Data Length of Dependent Variable y."),
                         QMessageBox::Ok);
}
