#include "params/varSelect_UVE_BaseParaDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

varSelect_UVE_BaseParaDlg::~varSelect_UVE_BaseParaDlg()
{
    delete algorithmLabel;
    delete algorithmComboBox;
    delete cvYOrderLabel;
    delete cvYOrderComboBox;
}

QWidget* varSelect_UVE_BaseParaDlg::buildMethodPanel(bool plsAlgorithms)
{
    algorithmLabel = new QLabel(QObject::tr("Algorithms Selection"));
    centerLabel = new QLabel(QObject::tr("Centering Methods"));
    scaleLabel = new QLabel(QObject::tr("Scaling Methods"));
    maxPCLabel = new QLabel(QObject::tr("Maximum Number of PCs"));
    maxPCSpinBox = new QSpinBox;
    maxPCSpinBox->setObjectName(QStringLiteral("parm_MaxPC"));   // named by the command's key
    algorithmComboBox = new QComboBox;
    VarSelParaFields::fillAlgorithms(algorithmComboBox, plsAlgorithms);
    centerComboBox = new QComboBox;
    ModelParaChoices::fillCenter(centerComboBox);
    scaleComboBox = new QComboBox;
    ModelParaChoices::fillScale(scaleComboBox);

    cvTypeLabel = new QLabel(QObject::tr("Cross-validation Methods"));
    cvYOrderLabel = new QLabel(QObject::tr("Cross-validation Method (to Variable y)"));
    foldLabel = new QLabel(QObject::tr("K-fold"));
    startIndexLabel = new QLabel(QObject::tr("Starting Sample"));
    noiseVarNumLabel = new QLabel(QObject::tr("Number of Noise Variable"));
    foldSpinBox = new QSpinBox;
    startIndexSpinBox = new QSpinBox;
    noiseVarNumSpinBox = new QSpinBox;

    VarSelParaFields::setRange(noiseVarNumSpinBox, 10, 10000000);
    VarSelParaFields::setRange(maxPCSpinBox, 1, 10000);
    VarSelParaFields::setRange(foldSpinBox, 1, 10000);
    VarSelParaFields::setRange(startIndexSpinBox, 1, 10000);

    cvTypeComboBox = new QComboBox;
    ModelParaChoices::fillCVType(cvTypeComboBox);
    cvYOrderComboBox = new QComboBox;
    ModelParaChoices::fillYOrder(cvYOrderComboBox);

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
    grid->addWidget(centerLabel, 5, 0);
    grid->addWidget(centerComboBox, 5, 1);
    grid->addWidget(scaleLabel, 5, 2);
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

void varSelect_UVE_BaseParaDlg::loadMethodValues(int algorithm, int cvType, int cvYOrder, int fold, int maxPC,
                                                 int startIndex, int noiseVarNum, int center, int scale)
{
    VarSelParaFields::show(foldSpinBox, fold);
    VarSelParaFields::show(maxPCSpinBox, maxPC);
    VarSelParaFields::show(startIndexSpinBox, startIndex);
    VarSelParaFields::show(noiseVarNumSpinBox, noiseVarNum);
    ModelParaChoices::selectCode(algorithmComboBox, algorithm);
    ModelParaChoices::selectCode(centerComboBox, center);
    ModelParaChoices::selectCode(scaleComboBox, scale);
    ModelParaChoices::selectCode(cvTypeComboBox, cvType);
    ModelParaChoices::selectCode(cvYOrderComboBox, cvYOrder);
}

void varSelect_UVE_BaseParaDlg::connectMethod(QObject* context, const std::function<void()>& write)
{
    for (QComboBox* c : {algorithmComboBox, centerComboBox, scaleComboBox})
        QObject::connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), context, write);
    QObject::connect(maxPCSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), context, write);
    for (QComboBox* c : {cvTypeComboBox, cvYOrderComboBox})
        QObject::connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), context, write);
    for (QSpinBox* s : {foldSpinBox, startIndexSpinBox, noiseVarNumSpinBox})
        QObject::connect(s, QOverload<int>::of(&QSpinBox::valueChanged), context, write);
}

int varSelect_UVE_BaseParaDlg::intValue(const QSpinBox* box)
{
    return box->value();
}
