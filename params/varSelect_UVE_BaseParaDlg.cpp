/*
 * Builds the UVE panel from two sets of inherited fields, latent-variable and cross-validation,
 * and adds the noise variable count itself. Building comes first, since loading and connecting use
 * the widgets it creates; writeTo then reads the same widgets back into the command.
 */
#include "params/varSelect_UVE_BaseParaDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

QWidget* varSelect_UVE_BaseParaDlg::buildMethodPanel(bool plsAlgorithms)
{
    buildLatentFields(plsAlgorithms);
    buildCvFields();
    noiseVarNumLabel = new QLabel(QObject::tr("Number of Noise Variable"));
    noiseVarNumSpinBox = new QSpinBox;

    VarSelParaFields::setRange(noiseVarNumSpinBox, 10, 10000000);
    VarSelParaFields::setRange(maxPCSpinBox, 1, 10000);
    VarSelParaFields::setRange(foldSpinBox, 1, 10000);
    VarSelParaFields::setRange(startIndexSpinBox, 1, 10000);

    // The y-order selector is not placed in this grid, although it is loaded, connected and read
    // by writeTo like the visible fields.
    auto* grid = new QGridLayout;
    grid->addWidget(cvTypeLabel, 0, 0);
    grid->addWidget(cvTypeComboBox, 0, 1);
    grid->addWidget(foldLabel, 1, 0);
    grid->addWidget(foldSpinBox, 1, 1);
    grid->addWidget(maxPCLabel, 3, 0);
    grid->addWidget(maxPCSpinBox, 3, 1);
    grid->addWidget(startIndexLabel, 3, 2);
    grid->addWidget(startIndexSpinBox, 3, 3);
    grid->addWidget(noiseVarNumLabel, 4, 0);
    grid->addWidget(noiseVarNumSpinBox, 4, 1);
    addCenterScaleRow(grid, 5);
    methodPanel = panelOf(grid);
    return methodPanel;
}

// All nine arguments are plain ints, so a swapped pair still compiles; keep the order in step with
// loadFrom.
void varSelect_UVE_BaseParaDlg::loadMethodValues(int algorithm, int cvType, int cvYOrder, int fold, int maxPC,
                                                 int startIndex, int noiseVarNum, int center, int scale)
{
    loadCvValues(cvType, cvYOrder, fold, startIndex);
    VarSelParaFields::show(noiseVarNumSpinBox, noiseVarNum);
    loadLatentValues(maxPC, algorithm, center, scale);
}

void varSelect_UVE_BaseParaDlg::connectMethod(QObject* context, const std::function<void()>& write)
{
    connectLatent(context, write);
    // connectLatent does not know the fields added here, so they are connected separately to the
    // same write callback.
    connectEach(context, {cvTypeComboBox, cvYOrderComboBox}, {foldSpinBox, startIndexSpinBox, noiseVarNumSpinBox},
                write);
}

int varSelect_UVE_BaseParaDlg::intValue(const QSpinBox* box)
{
    return box->value();
}
