#include "params/VarSelRandomFrogPanel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "nodes/varsel/VarSelParms.h"
#include "params/basicParaDlg.h"

VarSelRandomFrogPanel::~VarSelRandomFrogPanel()
{
    delete algorithmComboBox;
    delete cvYOrderComboBox;
}

QWidget* VarSelRandomFrogPanel::buildMethodPanel()
{
    evaluationComboBox = new QComboBox;
    evaluationComboBox->addItem(QObject::tr("Regression Coefficient"));
    evaluationComboBox->addItem(QObject::tr("SR Value"));
    cvTypeComboBox = new QComboBox;
    ModelParaChoices::fillCVType(cvTypeComboBox);
    algorithmComboBox = new QComboBox;
    VarSelParaFields::fillAlgorithms(algorithmComboBox, true);
    cvYOrderComboBox = new QComboBox;
    ModelParaChoices::fillYOrder(cvYOrderComboBox);
    centerComboBox = new QComboBox;
    ModelParaChoices::fillCenter(centerComboBox);
    scaleComboBox = new QComboBox;
    ModelParaChoices::fillScale(scaleComboBox);

    const auto& table = KVB::Interfaces::VarSelTables::randomFrog();
    auto box = [&table](const char* key) {
        auto* b = new QSpinBox;
        VarSelParaFields::setRange(b, table.field(QLatin1String(key)));
        return b;
    };
    foldSpinBox = box("Fold");
    maxPCSpinBox = box("MaxPC");
    maxPCSpinBox->setObjectName(QStringLiteral("parm_MaxPC"));   // named by the command's key
    startIndexSpinBox = box("StartIndex");
    timesSpinBox = box("Iterations");
    initVarNumSpinBox = box("InitialVariables");

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QObject::tr("Evaluation Index")), 0, 0);
    grid->addWidget(evaluationComboBox, 0, 1);
    grid->addWidget(new QLabel(QObject::tr("Cross-validation Methods")), 1, 0);
    grid->addWidget(cvTypeComboBox, 1, 1);
    grid->addWidget(new QLabel(QObject::tr("K-fold")), 2, 0);
    grid->addWidget(foldSpinBox, 2, 1);
    grid->addWidget(new QLabel(QObject::tr("Maximum Number of PCs")), 2, 2);
    grid->addWidget(maxPCSpinBox, 2, 3);
    grid->addWidget(new QLabel(QObject::tr("Starting Sample")), 3, 0);
    grid->addWidget(startIndexSpinBox, 3, 1);
    grid->addWidget(new QLabel(QObject::tr("Running Times")), 3, 2);
    grid->addWidget(timesSpinBox, 3, 3);
    grid->addWidget(new QLabel(QObject::tr("Number of Initialized Variable")), 4, 0);
    grid->addWidget(initVarNumSpinBox, 4, 1);
    grid->addWidget(new QLabel(QObject::tr("Centering Methods")), 5, 0);
    grid->addWidget(centerComboBox, 5, 1);
    grid->addWidget(new QLabel(QObject::tr("Scaling Methods")), 5, 2);
    grid->addWidget(scaleComboBox, 5, 3);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 0);
    grid->setColumnStretch(3, 1);
    grid->setContentsMargins(0, 0, 0, 0);
    methodPanel = new QWidget;
    methodPanel->setLayout(grid);
    return methodPanel;
}

void VarSelRandomFrogPanel::loadMethodValues(int fold, int maxPC, int startIndex, int times, int initVarNum,
                                             int algorithm, int cvType, int cvYOrder, int center, int scale,
                                             int evaluation)
{
    VarSelParaFields::show(foldSpinBox, fold);
    VarSelParaFields::show(maxPCSpinBox, maxPC);
    VarSelParaFields::show(startIndexSpinBox, startIndex);
    VarSelParaFields::show(timesSpinBox, times);
    VarSelParaFields::show(initVarNumSpinBox, initVarNum);
    ModelParaChoices::selectCode(algorithmComboBox, algorithm);
    ModelParaChoices::selectCode(centerComboBox, center);
    ModelParaChoices::selectCode(scaleComboBox, scale);
    ModelParaChoices::selectCode(cvTypeComboBox, cvType);
    ModelParaChoices::selectCode(cvYOrderComboBox, cvYOrder);
    evaluationComboBox->setCurrentIndex(evaluation != 0 ? 1 : 0);
}

void VarSelRandomFrogPanel::narrowThreshold(basicParaDlg* dlg)
{
    VarSelParaFields::setRange(dlg->thresholdSpinBox, 0.0, 1.0);
    dlg->thresholdSpinBox->setSingleStep(0.1);
}

void VarSelRandomFrogPanel::connectMethod(QObject* context, const std::function<void()>& write)
{
    for (QComboBox* c : {algorithmComboBox, cvTypeComboBox, cvYOrderComboBox, centerComboBox, scaleComboBox,
                         evaluationComboBox})
        QObject::connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), context, write);
    for (QSpinBox* s : {foldSpinBox, maxPCSpinBox, startIndexSpinBox, timesSpinBox, initVarNumSpinBox})
        QObject::connect(s, QOverload<int>::of(&QSpinBox::valueChanged), context, write);
}

int VarSelRandomFrogPanel::intValue(const QSpinBox* box)
{
    return box->value();
}

int VarSelRandomFrogPanel::evaluation() const
{
    return evaluationComboBox->currentIndex() == 1 ? 1 : 0;
}
