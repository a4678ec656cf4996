/*
 * Builds the CARS-PLS parameter form and loads it from the method's default record. The check box
 * drives the ratio box through its stateChanged signal, so user clicks and loaded defaults take
 * the same path. The constructor loads no record; the owner has to call setParaDefaultValue for
 * that.
 */
#include "varsel/panels/varSelect_CarsPLS_PropertyWidget.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "nodes/settings/NodeDefultValue.h"
#include "nodes/varsel/NodeCommandVarSelCarsPLS.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

using namespace KVB::Interfaces;

varSelect_CarsPLS_PropertyWidget::varSelect_CarsPLS_PropertyWidget(QWidget* parent) : QWidget(parent)
{
    randSamplingCheckBox = new QCheckBox(tr("Rand Sampling."), this);
    randSamplingCheckBox->setObjectName(QStringLiteral("randSamplingCheckBox"));
    auto* ratioLabel = new QLabel(tr("Sampling Ratio"), this);
    ratioSpinBox = new QDoubleSpinBox(this);
    ratioSpinBox->setObjectName(QStringLiteral("ratioSpinBox"));
    ratioSpinBox->setRange(0.1, 1);
    ratioSpinBox->setSingleStep(0.1);
    ratioSpinBox->setDecimals(2);
    ratioSpinBox->setValue(0.1);
    // Matches the check box, which starts unchecked; the signal is not connected yet and would not
    // fire for the initial state anyway.
    ratioSpinBox->setEnabled(false);
    auto* runsLabel = new QLabel(tr("Maximum Number of Running Times"), this);
    maxRunTimesSpinBox = new QSpinBox(this);
    maxRunTimesSpinBox->setObjectName(QStringLiteral("maxRunTimesSpinBox"));
    maxRunTimesSpinBox->setRange(10, 10000000);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(randSamplingCheckBox, 0, 0, 1, 4);
    grid->addWidget(ratioLabel, 1, 0);
    grid->addWidget(ratioSpinBox, 1, 1);
    grid->addWidget(runsLabel, 1, 2);
    grid->addWidget(maxRunTimesSpinBox, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(0, 110);
    grid->setColumnMinimumWidth(2, 110);

    connect(randSamplingCheckBox, &QCheckBox::stateChanged, this,
            &varSelect_CarsPLS_PropertyWidget::doWhenRandSamplingStateChanged);
    // The null test comes first, so with no project info the form simply stays as built.
    if (gPattern_NodeProjectInfo && gPattern_NodeProjectInfo->isValiditonPrediction()) {
        randSamplingCheckBox->setEnabled(false);
        ratioSpinBox->setEnabled(false);
        maxRunTimesSpinBox->setEnabled(false);
    }
}

void varSelect_CarsPLS_PropertyWidget::doWhenRandSamplingStateChanged(int state)
{
    // Any state but unchecked opens the box. Its value is kept while it is disabled, so switching
    // sampling off and on again does not lose the ratio.
    ratioSpinBox->setEnabled(state != Qt::Unchecked);
}

void varSelect_CarsPLS_PropertyWidget::setParaDefaultValue()
{
    const auto* record = NodeDefultValue::Instance()->getDefault<NodeCommandVarSelCarsPLS>(
        QStringLiteral("CommandVarSel_Cars_PLS"));
    // Without a record the form keeps its current values.
    if (!record)
        return;
    maxRunTimesSpinBox->setValue(record->getMaxRunTimes());
    // setValue works on a disabled box too, so the ratio is loaded even when the record has random
    // sampling off. A ratio of 0.05 would be raised to the lower bound, 0.1.
    ratioSpinBox->setValue(record->getRatio());
    // A changed check state emits stateChanged, which sets the ratio box's enabled state; an
    // unchanged one emits nothing.
    randSamplingCheckBox->setChecked(record->getRandSampling());
}
