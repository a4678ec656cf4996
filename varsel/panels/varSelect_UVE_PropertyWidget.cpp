/*
 * Shows one box for the number of noise variables, shared by the UVE flavours. The key given at
 * construction is kept, and setParaDefaultValue later uses it to find the flavour's record. The
 * box starts at 10.
 */
#include "varsel/panels/varSelect_UVE_PropertyWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "nodes/settings/NodeDefultValue.h"
#include "nodes/varsel/NodeCommandVarSelUVE.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

using namespace KVB::Interfaces;

varSelect_UVE_PropertyWidget::varSelect_UVE_PropertyWidget(const QString& defaultKey, int labelMinWidth,
                                                           bool lockWhenApplying, QWidget* parent)
    : QWidget(parent), m_defaultKey(defaultKey)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    noiseVarNumSpinBox = new QSpinBox(this);
    noiseVarNumSpinBox->setRange(10, 1000);
    noiseVarNumSpinBox->setSingleStep(1);
    noiseVarNumSpinBox->setValue(10);
    grid->addWidget(new QLabel(tr("Number of Added Noise"), this), 0, 0);
    grid->addWidget(noiseVarNumSpinBox, 0, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    if (labelMinWidth > 0)
        grid->setColumnMinimumWidth(0, labelMinWidth);
    // A flavour that asks for the lock still stays editable when there is no project or the
    // project is of another kind.
    if (lockWhenApplying && gPattern_NodeProjectInfo && gPattern_NodeProjectInfo->isValiditonPrediction())
        noiseVarNumSpinBox->setEnabled(false);
}

void varSelect_UVE_PropertyWidget::setParaDefaultValue()
{
    // The box clamps to its range of 10 to 1000, so a stored 5 would show as 10.
    if (auto* record = NodeDefultValue::Instance()->getDefault<NodeCommandVarSelUVE>(m_defaultKey))
        noiseVarNumSpinBox->setValue(record->getNoisVarNum());
}
