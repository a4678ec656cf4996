#include "params/VarSelMovingWindowPanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

VarSelMovingWindowPanel::~VarSelMovingWindowPanel()
{
    delete algorithmComboBox;
}

QWidget* VarSelMovingWindowPanel::buildMethodPanel()
{
    maxPCSpinBox = new QSpinBox;
    maxPCSpinBox->setObjectName(QStringLiteral("parm_MaxPC"));   // named by the command's key
    windowSizeSpinBox = new QSpinBox;
    windowSizeSpinBox->setToolTip(QStringLiteral("please input odd data"));
    algorithmComboBox = new QComboBox;
    VarSelParaFields::fillAlgorithms(algorithmComboBox, true);
    centerComboBox = new QComboBox;
    ModelParaChoices::fillCenter(centerComboBox);
    scaleComboBox = new QComboBox;
    ModelParaChoices::fillScale(scaleComboBox);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QObject::tr("Maximum Number of PCs")), 0, 0);
    grid->addWidget(maxPCSpinBox, 0, 1);
    grid->addWidget(new QLabel(QObject::tr("Window Size")), 0, 2);
    grid->addWidget(windowSizeSpinBox, 0, 3);
    grid->addWidget(new QLabel(QObject::tr("Number of Total Variables")), 1, 0);
    grid->addWidget(new QLabel(QObject::tr("Centering Methods")), 2, 0);
    grid->addWidget(centerComboBox, 2, 1);
    grid->addWidget(new QLabel(QObject::tr("Scaling Methods")), 2, 2);
    grid->addWidget(scaleComboBox, 2, 3);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 0);
    grid->setColumnStretch(3, 1);
    grid->setContentsMargins(0, 0, 0, 0);
    methodPanel = new QWidget;
    methodPanel->setLayout(grid);

    VarSelParaFields::setRange(windowSizeSpinBox, 7, 5000);
    VarSelParaFields::setRange(maxPCSpinBox, 1, windowSizeSpinBox->value());
    QObject::connect(windowSizeSpinBox, &QSpinBox::editingFinished, methodPanel, [this] { validateEvenOrOddQuality(); });
    QObject::connect(windowSizeSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), methodPanel,
                     [this](int size) { doWhenWndSizeChanged(size); });
    return methodPanel;
}

void VarSelMovingWindowPanel::loadMethodValues(int maxPC, int windowSize, int algorithm, int center, int scale)
{
    VarSelParaFields::show(windowSizeSpinBox, windowSize);
    VarSelParaFields::show(maxPCSpinBox, maxPC);
    ModelParaChoices::selectCode(algorithmComboBox, algorithm);
    ModelParaChoices::selectCode(centerComboBox, center);
    ModelParaChoices::selectCode(scaleComboBox, scale);
}

void VarSelMovingWindowPanel::validateEvenOrOddQuality()
{
    if (windowSizeSpinBox->value() % 2 == 0)
        windowSizeSpinBox->setValue(15);
}

void VarSelMovingWindowPanel::doWhenWndSizeChanged(int)
{
    VarSelParaFields::setRange(maxPCSpinBox, 1, std::max(1, windowSizeSpinBox->value() - 1));
}

void VarSelMovingWindowPanel::connectMethod(QObject* context, const std::function<void()>& write)
{
    for (QComboBox* c : {algorithmComboBox, centerComboBox, scaleComboBox})
        QObject::connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), context, write);
    for (QSpinBox* s : {maxPCSpinBox, windowSizeSpinBox})
        QObject::connect(s, QOverload<int>::of(&QSpinBox::valueChanged), context, write);
}

int VarSelMovingWindowPanel::intValue(const QSpinBox* box)
{
    return box->value();
}
