/*
 * Builds the Random Frog method panel, fills it from plain values and connects its edits to one
 * write callback. The cross-validation and latent fields come from the two base classes; this code
 * adds the evaluation index, the running times and the number of initialised variables, and lays
 * them all out in one grid. buildMethodPanel has to run first, because loading and connecting use
 * the widgets it creates.
 */
#include "params/VarSelRandomFrogPanel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "nodes/varsel/VarSelParms.h"
#include "params/basicParaDlg.h"

QWidget* VarSelRandomFrogPanel::buildMethodPanel()
{
    evaluationComboBox = new QComboBox;
    evaluationComboBox->addItem(QObject::tr("Regression Coefficient"));
    evaluationComboBox->addItem(QObject::tr("SR Value"));
    // The base builders come before declare and the grid, which use the inherited boxes.
    buildLatentFields(true);
    buildCvFields();

    const auto& table = KVB::Interfaces::VarSelTables::randomFrog();
    // Returns the box so that a new one can be created, ranged and stored in one statement; a null
    // field leaves its range as it was.
    auto declare = [&table](QSpinBox* b, const char* key) {
        VarSelParaFields::setRange(b, table.field(QLatin1String(key)));
        return b;
    };
    declare(foldSpinBox, "Fold");
    declare(maxPCSpinBox, "MaxPC");
    declare(startIndexSpinBox, "StartIndex");
    timesSpinBox = declare(new QSpinBox, "Iterations");
    initVarNumSpinBox = declare(new QSpinBox, "InitialVariables");

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QObject::tr("Evaluation Index")), 0, 0);
    grid->addWidget(evaluationComboBox, 0, 1);
    grid->addWidget(cvTypeLabel, 1, 0);
    grid->addWidget(cvTypeComboBox, 1, 1);
    grid->addWidget(foldLabel, 2, 0);
    grid->addWidget(foldSpinBox, 2, 1);
    grid->addWidget(maxPCLabel, 2, 2);
    grid->addWidget(maxPCSpinBox, 2, 3);
    grid->addWidget(startIndexLabel, 3, 0);
    grid->addWidget(startIndexSpinBox, 3, 1);
    grid->addWidget(new QLabel(QObject::tr("Running Times")), 3, 2);
    grid->addWidget(timesSpinBox, 3, 3);
    grid->addWidget(new QLabel(QObject::tr("Number of Initialized Variable")), 4, 0);
    grid->addWidget(initVarNumSpinBox, 4, 1);
    addCenterScaleRow(grid, 5);
    methodPanel = panelOf(grid);
    return methodPanel;
}

void VarSelRandomFrogPanel::loadMethodValues(int fold, int maxPC, int startIndex, int times, int initVarNum,
                                             int algorithm, int cvType, int cvYOrder, int center, int scale,
                                             int evaluation)
{
    loadCvValues(cvType, cvYOrder, fold, startIndex);
    VarSelParaFields::show(timesSpinBox, times);
    VarSelParaFields::show(initVarNumSpinBox, initVarNum);
    loadLatentValues(maxPC, algorithm, center, scale);
    // Any nonzero code selects the second entry; evaluation() turns that back into 1, so a stored
    // 2 would be read back as 1.
    evaluationComboBox->setCurrentIndex(evaluation != 0 ? 1 : 0);
}

void VarSelRandomFrogPanel::narrowThreshold(basicParaDlg* dlg)
{
    // Belongs after buildCommonGroup and before the threshold is loaded: an unflagged 5 already in
    // the box would be clamped to 1, while a 5 loaded afterwards is kept and flagged.
    VarSelParaFields::setRange(dlg->thresholdSpinBox, 0.0, 1.0);
    dlg->thresholdSpinBox->setSingleStep(0.1);
}

void VarSelRandomFrogPanel::connectMethod(QObject* context, const std::function<void()>& write)
{
    // Loading before this call keeps the filling of the boxes from triggering write.
    connectLatent(context, write);
    connectEach(context, {cvTypeComboBox, cvYOrderComboBox, evaluationComboBox},
                {foldSpinBox, startIndexSpinBox, timesSpinBox, initVarNumSpinBox}, write);
}

int VarSelRandomFrogPanel::intValue(const QSpinBox* box)
{
    return box->value();
}

int VarSelRandomFrogPanel::evaluation() const
{
    // An empty selection (index -1) counts as 0.
    return evaluationComboBox->currentIndex() == 1 ? 1 : 0;
}
