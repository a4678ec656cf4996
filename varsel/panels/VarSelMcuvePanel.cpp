/*
 * Builds the form that the MC-UVE panels share and fills its boxes from a command record. The
 * constructor fixes ranges and layout but loads no values, so each box starts at its lower bound
 * until setParaDefaultValue or loadFrom is called. Defaults are looked up under the key the
 * subclass passed in, and both routes end in loadFrom.
 */
#include "varsel/panels/VarSelMcuvePanel.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "nodes/settings/NodeDefultValue.h"
#include "nodes/varsel/NodeCommandVarSelMCUVE.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

using namespace KVB::Interfaces;

VarSelMcuvePanel::VarSelMcuvePanel(QWidget* parent, const QString& recordKey, bool lockedInValidation)
    : QWidget(parent), m_recordKey(recordKey)
{
    noiseLabel = new QLabel(tr("Number of Added Noise"), this);
    timesLabel = new QLabel(tr("Running Times"), this);
    ratioLabel = new QLabel(tr("Sampling Ratio"), this);
    noiseSpinBox = new QSpinBox(this);
    noiseSpinBox->setRange(10, 1000);
    timesSpinBox = new QSpinBox(this);
    timesSpinBox->setRange(10, 10000);
    ratioSpinBox = new QDoubleSpinBox(this);
    // Loaded ratios are rounded to two places: 0.666 becomes 0.67 and is read back as that.
    ratioSpinBox->setDecimals(2);
    ratioSpinBox->setRange(0.1, 0.9);
    ratioSpinBox->setSingleStep(0.1);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(noiseLabel, 0, 0);
    grid->addWidget(noiseSpinBox, 0, 1, 1, 3);
    grid->addWidget(timesLabel, 1, 0);
    grid->addWidget(timesSpinBox, 1, 1);
    grid->addWidget(ratioLabel, 1, 2);
    grid->addWidget(ratioSpinBox, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(0, 110);
    grid->setColumnMinimumWidth(2, 110);

    // Without project info the boxes stay enabled, whatever the flag says. Disabling stops only
    // user input, so loadFrom still works on a locked panel.
    if (lockedInValidation && gPattern_NodeProjectInfo && gPattern_NodeProjectInfo->isValiditonPrediction()) {
        noiseSpinBox->setEnabled(false);
        timesSpinBox->setEnabled(false);
        ratioSpinBox->setEnabled(false);
    }
}

void VarSelMcuvePanel::setParaDefaultValue()
{
    loadFrom(NodeDefultValue::Instance()->getDefault<NodeCommandVarSelMCUVE>(m_recordKey));
}

void VarSelMcuvePanel::loadFrom(const NodeCommandVarSelMCUVE* c)
{
    // A null record leaves the boxes as they were, so setParaDefaultValue can pass its lookup on
    // unchecked.
    if (!c)
        return;
    noiseSpinBox->setValue(c->getNoisVarNum());
    timesSpinBox->setValue(c->getTimes());
    ratioSpinBox->setValue(c->getRatio());
}
