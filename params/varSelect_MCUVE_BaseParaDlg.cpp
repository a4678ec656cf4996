/*
 * Builds the panel shared by the MC-UVE dialogs, fills it and reports its edits. buildMethodPanel
 * has to run first, since it creates the widgets that the other methods use without a check.
 */
#include "params/varSelect_MCUVE_BaseParaDlg.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

QWidget* varSelect_MCUVE_BaseParaDlg::buildMethodPanel(bool plsAlgorithms)
{
    buildLatentFields(plsAlgorithms);
    timesLabel = new QLabel(QObject::tr("Running Times"));
    ratioLabel = new QLabel(QObject::tr("Sampling Ratio"));
    noiseVarNumLabel = new QLabel(QObject::tr("Number of Noise Variable"));
    timesSpinBox = new QSpinBox;
    ratioSpinBox = new QDoubleSpinBox;
    noiseVarNumSpinBox = new QSpinBox;

    VarSelParaFields::setRange(noiseVarNumSpinBox, 10, 10000000);
    VarSelParaFields::setRange(maxPCSpinBox, 1, 9999);
    VarSelParaFields::setRange(timesSpinBox, 10, 10000000);
    // Six decimals keep a ratio such as 0.333333, which the default two would cut to 0.33, while
    // the arrows move in tenths.
    ratioSpinBox->setDecimals(6);
    VarSelParaFields::setRange(ratioSpinBox, 0.1, 0.9);
    ratioSpinBox->setSingleStep(0.1);

    auto* grid = new QGridLayout;
    grid->addWidget(maxPCLabel, 0, 0);
    grid->addWidget(maxPCSpinBox, 0, 1);
    grid->addWidget(timesLabel, 1, 0);
    grid->addWidget(timesSpinBox, 1, 1);
    grid->addWidget(noiseVarNumLabel, 1, 2);
    grid->addWidget(noiseVarNumSpinBox, 1, 3);
    grid->addWidget(ratioLabel, 2, 0);
    grid->addWidget(ratioSpinBox, 2, 1);
    addCenterScaleRow(grid, 3);
    methodPanel = panelOf(grid);
    return methodPanel;
}

void varSelect_MCUVE_BaseParaDlg::loadMethodValues(int maxPC, int times, double ratio, int noiseVarNum, int algorithm,
                                                   int center, int scale)
{
    VarSelParaFields::show(timesSpinBox, times);
    VarSelParaFields::show(ratioSpinBox, ratio);
    VarSelParaFields::show(noiseVarNumSpinBox, noiseVarNum);
    loadLatentValues(maxPC, algorithm, center, scale);
}

void varSelect_MCUVE_BaseParaDlg::connectMethod(QObject* context, const std::function<void()>& write)
{
    // Covers the shared fields; the two calls after it cover this panel's own. A new control needs
    // connecting here too, or its edits never reach write.
    connectLatent(context, write);
    connectEach(context, {}, {timesSpinBox, noiseVarNumSpinBox}, write);
    connectEach(context, ratioSpinBox, write);
}

// Lives here because the header only forward-declares QSpinBox, so the writeTo template there
// cannot call value() itself. The same holds for ratio() and its double spin box.
int varSelect_MCUVE_BaseParaDlg::intValue(const QSpinBox* box)
{
    return box->value();
}

double varSelect_MCUVE_BaseParaDlg::ratio() const
{
    return ratioSpinBox->value();
}
