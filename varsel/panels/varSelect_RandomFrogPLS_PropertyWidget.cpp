/*
 * Lays out two number boxes and a two-entry list, and fills them from the PLS default record. The
 * constructor sets only ranges and entries; the record's values arrive when setParaDefaultValue is
 * called, which hands them to loadValues. A derived panel can reuse loadValues with a record of
 * its own.
 */
#include "varsel/panels/varSelect_RandomFrogPLS_PropertyWidget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "nodes/settings/NodeDefultValue.h"
#include "nodes/varsel/NodeCommandVarSelRandomfrogPLS.h"

using namespace KVB::Interfaces;

varSelect_RandomFrogPLS_PropertyWidget::varSelect_RandomFrogPLS_PropertyWidget(QWidget* parent) : QWidget(parent)
{
    runTimesLabel = new QLabel(tr("The Number of Running Times"), this);
    runTimesSpinBox = new QSpinBox(this);
    runTimesSpinBox->setObjectName(QStringLiteral("runTimesSpinBox"));
    runTimesSpinBox->setRange(10, 10000000);
    initVarNumLabel = new QLabel(tr("Number of Initialized Variables"), this);
    initVarNumSpinBox = new QSpinBox(this);
    initVarNumSpinBox->setObjectName(QStringLiteral("initVarNumSpinBox"));
    initVarNumSpinBox->setRange(2, 10000000);
    evaluationLabel = new QLabel(tr("Evaluation Index"), this);
    evaluationComboBox = new QComboBox(this);
    evaluationComboBox->setObjectName(QStringLiteral("evaluationComboBox"));
    // The position in the list is the code a record stores, 0 for the regression coefficient and 1
    // for the SR value, so the order must stay.
    evaluationComboBox->addItem(tr("Regression Coefficient"));
    evaluationComboBox->addItem(tr("SR Value"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(runTimesLabel, 0, 0);
    grid->addWidget(runTimesSpinBox, 0, 1, 1, 3);
    grid->addWidget(initVarNumLabel, 1, 0);
    grid->addWidget(initVarNumSpinBox, 1, 1);
    grid->addWidget(evaluationLabel, 1, 2);
    grid->addWidget(evaluationComboBox, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(0, 110);
    grid->setColumnMinimumWidth(2, 110);
}

void varSelect_RandomFrogPLS_PropertyWidget::loadValues(int runTimes, int initVarNum, int evaluation)
{
    // A spin box clamps what it is given: with the constructor's ranges, 5 running times show as
    // 10 and 1 initial variable shows as 2.
    runTimesSpinBox->setValue(runTimes);
    initVarNumSpinBox->setValue(initVarNum);
    if (evaluation == 0 || evaluation == 1)
        evaluationComboBox->setCurrentIndex(evaluation);
}

void varSelect_RandomFrogPLS_PropertyWidget::setParaDefaultValue()
{
    // Without a record nothing is loaded and the panel stays as it is.
    if (const auto* record = NodeDefultValue::Instance()->getDefault<NodeCommandVarSelRandomfrogPLS>(
            QStringLiteral("CommandVarSel_Randomfrog_PLS")))
        loadValues(record->getRunTimes(), record->getInitVarNum(), record->getRegcoefSr());
}
