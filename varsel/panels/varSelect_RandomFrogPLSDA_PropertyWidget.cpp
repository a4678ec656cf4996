/*
 * Reuses the PLS panel's widgets, writes their texts anew and loads the values from the PLS-DA
 * record; without a record the widgets keep their values.
 */
#include "varsel/panels/varSelect_RandomFrogPLSDA_PropertyWidget.h"

#include <QComboBox>
#include <QLabel>

#include "nodes/settings/NodeDefultValue.h"
#include "nodes/varsel/NodeCommandVarSelRandomfrogPLSDA.h"

using namespace KVB::Interfaces;

varSelect_RandomFrogPLSDA_PropertyWidget::varSelect_RandomFrogPLSDA_PropertyWidget(QWidget* parent)
    : varSelect_RandomFrogPLS_PropertyWidget(parent)
{
    // tr() looks a text up under the class that calls it, so repeating the base's texts here gives
    // them this class's translations.
    runTimesLabel->setText(tr("The Number of Running Times"));
    initVarNumLabel->setText(tr("Number of Initialized Variables"));
    evaluationLabel->setText(tr("Evaluation Index"));
    evaluationComboBox->setItemText(0, tr("Regression Coefficient"));
    evaluationComboBox->setItemText(1, tr("SR Value"));
}

void varSelect_RandomFrogPLSDA_PropertyWidget::setParaDefaultValue()
{
    if (const auto* record = NodeDefultValue::Instance()->getDefault<NodeCommandVarSelRandomfrogPLSDA>(
            QStringLiteral("CommandVarSel_Randomfrog_PLSDA")))
        loadValues(record->getRunTimes(), record->getInitVarNum(), record->getRegcoefSr());
}
