#include "params/varSelect_MCUVE_BaseParaDlg.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

varSelect_MCUVE_BaseParaDlg::~varSelect_MCUVE_BaseParaDlg()
{
    delete algorithmLabel;
    delete algorithmComboBox;
}

QWidget* varSelect_MCUVE_BaseParaDlg::buildMethodPanel(bool plsAlgorithms)
{
    algorithmLabel = new QLabel(QObject::tr("Algorithms Selection"));
    maxPCLabel = new QLabel(QObject::tr("Maximum Number of PCs"));
    centerLabel = new QLabel(QObject::tr("Centering Methods"));
    scaleLabel = new QLabel(QObject::tr("Scaling Methods"));
    timesLabel = new QLabel(QObject::tr("Running Times"));
    ratioLabel = new QLabel(QObject::tr("Sampling Ratio"));
    noiseVarNumLabel = new QLabel(QObject::tr("Number of Noise Variable"));
    maxPCSpinBox = new QSpinBox;
    maxPCSpinBox->setObjectName(QStringLiteral("parm_MaxPC"));   // named by the command's key
    timesSpinBox = new QSpinBox;
    ratioSpinBox = new QDoubleSpinBox;
    noiseVarNumSpinBox = new QSpinBox;

    VarSelParaFields::setRange(noiseVarNumSpinBox, 10, 10000000);
    VarSelParaFields::setRange(maxPCSpinBox, 1, 9999);
    VarSelParaFields::setRange(timesSpinBox, 10, 10000000);
    ratioSpinBox->setDecimals(6);
    VarSelParaFields::setRange(ratioSpinBox, 0.1, 0.9);
    ratioSpinBox->setSingleStep(0.1);

    algorithmComboBox = new QComboBox;
    VarSelParaFields::fillAlgorithms(algorithmComboBox, plsAlgorithms);
    centerComboBox = new QComboBox;
    ModelParaChoices::fillCenter(centerComboBox);
    scaleComboBox = new QComboBox;
    ModelParaChoices::fillScale(scaleComboBox);

    auto* grid = new QGridLayout;
    grid->addWidget(maxPCLabel, 0, 0);
    grid->addWidget(maxPCSpinBox, 0, 1);
    grid->addWidget(timesLabel, 1, 0);
    grid->addWidget(timesSpinBox, 1, 1);
    grid->addWidget(noiseVarNumLabel, 1, 2);
    grid->addWidget(noiseVarNumSpinBox, 1, 3);
    grid->addWidget(ratioLabel, 2, 0);
    grid->addWidget(ratioSpinBox, 2, 1);
    grid->addWidget(centerLabel, 3, 0);
    grid->addWidget(centerComboBox, 3, 1);
    grid->addWidget(scaleLabel, 3, 2);
    grid->addWidget(scaleComboBox, 3, 3);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 0);
    grid->setColumnStretch(3, 1);
    grid->setContentsMargins(0, 0, 0, 0);
    methodPanel = new QWidget;
    methodPanel->setLayout(grid);
    return methodPanel;
}

void varSelect_MCUVE_BaseParaDlg::loadMethodValues(int maxPC, int times, double ratio, int noiseVarNum, int algorithm,
                                                   int center, int scale)
{
    VarSelParaFields::show(maxPCSpinBox, maxPC);
    VarSelParaFields::show(timesSpinBox, times);
    VarSelParaFields::show(ratioSpinBox, ratio);
    VarSelParaFields::show(noiseVarNumSpinBox, noiseVarNum);
    ModelParaChoices::selectCode(algorithmComboBox, algorithm);
    ModelParaChoices::selectCode(centerComboBox, center);
    ModelParaChoices::selectCode(scaleComboBox, scale);
}

void varSelect_MCUVE_BaseParaDlg::connectMethod(QObject* context, const std::function<void()>& write)
{
    for (QComboBox* c : {algorithmComboBox, centerComboBox, scaleComboBox})
        QObject::connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), context, write);
    QObject::connect(maxPCSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), context, write);
    QObject::connect(timesSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), context, write);
    QObject::connect(ratioSpinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), context, write);
    QObject::connect(noiseVarNumSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), context, write);
}

int varSelect_MCUVE_BaseParaDlg::intValue(const QSpinBox* box)
{
    return box->value();
}

double varSelect_MCUVE_BaseParaDlg::ratio() const
{
    return ratioSpinBox->value();
}
