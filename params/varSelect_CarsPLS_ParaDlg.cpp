/*
 * Edits the CARS parameters of either a live command or the stored default record. Both are the
 * same class, so loadCars and writeCars serve both, and the constructor picks the source by
 * whether it was given a node. With a node, each connected control sends the whole set through
 * setValueToNode; without one, values leave the dialog only through setValueToDefault.
 */
#include "params/varSelect_CarsPLS_ParaDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include "nodes/settings/NodeDefultValue.h"
#include "nodes/varsel/NodeCommandVarSelCarsPLS.h"
#include "params/ModelParaChoices.h"
#include "params/VarSelParaFields.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

// Looked up by name at each call; callers answer a null record by returning false.
NodeCommandVarSelCarsPLS* carsRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandVarSelCarsPLS>(QStringLiteral("CommandVarSel_Cars_PLS"));
}

void loadCars(varSelect_CarsPLS_ParaDlg* d, const NodeCommandVarSelCarsPLS* s)
{
    // Matched by position and mostly integers, so two swapped arguments could compile unnoticed.
    d->loadMethodValues(s->getFold(), s->getMaxPC(), s->getStartIndex(), s->getMaxRunTimes(), s->getRatio(),
                        s->getRandSampling(), s->getAlgorithm(), s->getCVType(), s->getCVYOrder(),
                        s->getCenterMethod(), s->getScaleMethod());
}

// The shown values; the segment vector and the weights stay the command's.
void writeCars(const varSelect_CarsPLS_ParaDlg* d, NodeCommandVarSelCarsPLS* c)
{
    using C = ModelParaChoices;
    // setParm takes the whole set at once, so the values with no control here are read from the
    // same object and handed back to it.
    c->setParm(C::code(d->algorithmComboBox), CV_Type(C::code(d->cvTypeComboBox)),
               CV_Y_Order(C::code(d->cvYOrderComboBox)), d->foldSpinBox->value(), d->maxPCSpinBox->value(),
               d->startIndexSpinBox->value(), c->getCVIndex(), d->timesSpinBox->value(),
               d->randSamplingCheckBox->isChecked(), d->ratioSpinBox->value(), c->getXWeights(), c->getYWeights(),
               CDataPretreat::CenterMethod(C::code(d->centerComboBox)),
               CDataPretreat::ScaleMethod(C::code(d->scaleComboBox)));
}

} // namespace

varSelect_CarsPLS_ParaDlg::varSelect_CarsPLS_ParaDlg(QObject* node)
    : QDialog(nullptr, Qt::WindowFlags()), command(node)
{
    buildParameterGroup();
    if (node) {
        // Loading comes before any connection: setChecked in loadMethodValues emits stateChanged,
        // which would otherwise write the set back before the maximum PCs, centring and scaling
        // are loaded. A node of another class loads nothing, and its later writes return false.
        loadFromCommand();
        const auto write = [this] { setValueToNode(); };
        connectLatent(this, write);
        connectEach(this, {cvTypeComboBox, cvYOrderComboBox}, {foldSpinBox, startIndexSpinBox, timesSpinBox}, write);
        connectEach(this, ratioSpinBox, write);
        connect(randSamplingCheckBox, &QCheckBox::stateChanged, this, &varSelect_CarsPLS_ParaDlg::setValueToNode);
    } else {
        loadFromDefaults();
    }
    connect(randSamplingCheckBox, &QCheckBox::stateChanged, this, &varSelect_CarsPLS_ParaDlg::slot_stateChanged);
    // Called by hand because the values were loaded before the connection was made, so the ratio's
    // first visibility is not yet set.
    slot_stateChanged(randSamplingCheckBox->checkState());
}

varSelect_CarsPLS_ParaDlg::~varSelect_CarsPLS_ParaDlg()
{
    // The pointer is a QPointer: if a host has already destroyed the group box, it is null and the
    // delete does nothing.
    delete paraGroupBox;
}

void varSelect_CarsPLS_ParaDlg::buildParameterGroup()
{
    // These two calls come first because the ranges and the grid below use the widgets they make.
    buildLatentFields(true);
    buildCvFields();
    VarSelParaFields::setRange(foldSpinBox, 2, 10000);
    VarSelParaFields::setRange(maxPCSpinBox, 1, 10000);
    VarSelParaFields::setRange(startIndexSpinBox, 0, 10000);
    timesSpinBox = new QSpinBox;
    VarSelParaFields::setRange(timesSpinBox, 10, 10000000);
    ratioLabel = new QLabel(tr("Sampling Ratio"));
    ratioSpinBox = new QDoubleSpinBox;
    // With the default two decimals a ratio of 0.123456 would be rounded to 0.12, and the next
    // write would store that.
    ratioSpinBox->setDecimals(6);
    VarSelParaFields::setRange(ratioSpinBox, 0.1, 1.0);
    ratioSpinBox->setSingleStep(0.01);
    randSamplingCheckBox = new QCheckBox(tr("Rand Sampling."));

    auto* grid = new QGridLayout;
    grid->addWidget(cvTypeLabel, 0, 0);
    grid->addWidget(cvTypeComboBox, 0, 1);
    grid->addWidget(foldLabel, 1, 0);
    grid->addWidget(foldSpinBox, 1, 1);
    grid->addWidget(maxPCLabel, 3, 0);
    grid->addWidget(maxPCSpinBox, 3, 1);
    grid->addWidget(startIndexLabel, 3, 2);
    grid->addWidget(startIndexSpinBox, 3, 3);
    grid->addWidget(new QLabel(tr("Running Times")), 4, 0);
    grid->addWidget(timesSpinBox, 4, 1);
    grid->addWidget(ratioLabel, 4, 2);
    grid->addWidget(ratioSpinBox, 4, 3);
    addCenterScaleRow(grid, 5);
    grid->addWidget(randSamplingCheckBox, 6, 0);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 0);
    grid->setColumnStretch(3, 1);
    paraGroupBox = new QGroupBox(tr("Default Parameters"));
    // Makes the group box the parent of the widgets in the grid, so deleting it deletes them too.
    paraGroupBox->setLayout(grid);
}

void varSelect_CarsPLS_ParaDlg::loadMethodValues(int fold, int maxPC, int startIndex, int times, double ratio,
                                                 bool randSampling, int algorithm, int cvType, int cvYOrder,
                                                 int center, int scale)
{
    loadCvValues(cvType, cvYOrder, fold, startIndex);
    VarSelParaFields::show(timesSpinBox, times);
    VarSelParaFields::show(ratioSpinBox, ratio);
    randSamplingCheckBox->setChecked(randSampling);
    loadLatentValues(maxPC, algorithm, center, scale);
}

bool varSelect_CarsPLS_ParaDlg::loadFromDefaults()
{
    NodeCommandVarSelCarsPLS* r = carsRecord();
    if (!r)
        return false;
    loadCars(this, r);
    return true;
}

bool varSelect_CarsPLS_ParaDlg::loadFromCommand()
{
    auto* c = qobject_cast<NodeCommandVarSelCarsPLS*>(command.data());
    if (!c)
        return false;
    loadCars(this, c);
    return true;
}

bool varSelect_CarsPLS_ParaDlg::setValueToNode()
{
    // The QPointer turns null when the command is destroyed, so a late edit ends here with false.
    auto* c = qobject_cast<NodeCommandVarSelCarsPLS*>(command.data());
    if (!c)
        return false;
    writeCars(this, c);
    return true;
}

bool varSelect_CarsPLS_ParaDlg::setValueToDefault()
{
    NodeCommandVarSelCarsPLS* r = carsRecord();
    if (!r)
        return false;
    // Changes the default record even when the dialog was built on a command; that command is left
    // as it is.
    writeCars(this, r);
    return true;
}

void varSelect_CarsPLS_ParaDlg::slot_stateChanged(int state)
{
    // State 0 is Qt::Unchecked. Hiding the ratio does not clear it: writeCars still passes its
    // value on.
    ratioLabel->setVisible(state != 0);
    ratioSpinBox->setVisible(state != 0);
}
