#include "params/varSelect_SRandVIP_BaseParaDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

varSelect_SRandVIP_BaseParaDlg::~varSelect_SRandVIP_BaseParaDlg()
{
    delete algorithmComboBox;
}

QWidget* varSelect_SRandVIP_BaseParaDlg::buildMethodPanel()
{
    maxPCLabel = new QLabel(QObject::tr("Maximum Number of PCs"));
    centerLabel = new QLabel(QObject::tr("Centering Methods"));
    scaleLabel = new QLabel(QObject::tr("Scaling Methods"));
    algorithmComboBox = new QComboBox;
    VarSelParaFields::fillAlgorithms(algorithmComboBox, true);
    centerComboBox = new QComboBox;
    ModelParaChoices::fillCenter(centerComboBox);
    scaleComboBox = new QComboBox;
    ModelParaChoices::fillScale(scaleComboBox);
    maxPCSpinBox = new QSpinBox;
    maxPCSpinBox->setObjectName(QStringLiteral("parm_MaxPC"));   // named by the command's key
    VarSelParaFields::setRange(maxPCSpinBox, 1, 9999);

    auto* grid = new QGridLayout;
    grid->addWidget(maxPCLabel, 0, 0);
    grid->addWidget(maxPCSpinBox, 0, 1);
    grid->addWidget(centerLabel, 1, 0);
    grid->addWidget(centerComboBox, 1, 1);
    grid->addWidget(scaleLabel, 1, 2);
    grid->addWidget(scaleComboBox, 1, 3);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 0);
    grid->setColumnStretch(3, 1);
    grid->setContentsMargins(0, 0, 0, 0);
    methodPanel = new QWidget;
    methodPanel->setLayout(grid);
    return methodPanel;
}

void varSelect_SRandVIP_BaseParaDlg::loadMethodValues(int maxPC, int algorithm, int center, int scale)
{
    VarSelParaFields::show(maxPCSpinBox, maxPC);
    ModelParaChoices::selectCode(algorithmComboBox, algorithm);
    ModelParaChoices::selectCode(centerComboBox, center);
    ModelParaChoices::selectCode(scaleComboBox, scale);
}

void varSelect_SRandVIP_BaseParaDlg::connectMethod(QObject* context, const std::function<void()>& write)
{
    for (QComboBox* c : {algorithmComboBox, centerComboBox, scaleComboBox})
        QObject::connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), context, write);
    QObject::connect(maxPCSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), context, write);
}

int varSelect_SRandVIP_BaseParaDlg::intValue(const QSpinBox* box)
{
    return box->value();
}
