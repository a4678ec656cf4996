/*
 * Builds, loads and connects the panel shared by the selectivity ratio, VIP and S-plot dialogs,
 * leaving most of the work to the latent-field base.
 */
#include "params/varSelect_SRandVIP_BaseParaDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

QWidget* varSelect_SRandVIP_BaseParaDlg::buildMethodPanel()
{
    buildLatentFields(true);
    VarSelParaFields::setRange(maxPCSpinBox, 1, 9999);

    // The algorithm selector gets no cell here, yet writeTo still reads it, so it must be built.
    auto* grid = new QGridLayout;
    grid->addWidget(maxPCLabel, 0, 0);
    grid->addWidget(maxPCSpinBox, 0, 1);
    addCenterScaleRow(grid, 1);
    methodPanel = panelOf(grid);
    return methodPanel;
}

void varSelect_SRandVIP_BaseParaDlg::loadMethodValues(int maxPC, int algorithm, int center, int scale)
{
    loadLatentValues(maxPC, algorithm, center, scale);
}

void varSelect_SRandVIP_BaseParaDlg::connectMethod(QObject* context, const std::function<void()>& write)
{
    connectLatent(context, write);
}

int varSelect_SRandVIP_BaseParaDlg::intValue(const QSpinBox* box)
{
    return box->value();
}
