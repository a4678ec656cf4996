/*
 * Adds a window size to the latent-variable fields and ties the largest number of PCs to it. Edits
 * of the window pass through two handlers, one for parity and one for the PC bound.
 */
#include "params/VarSelMovingWindowPanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

QWidget* VarSelMovingWindowPanel::buildMethodPanel()
{
    buildLatentFields(true);
    windowSizeSpinBox = new QSpinBox;
    windowSizeSpinBox->setToolTip(QStringLiteral("please input odd data"));

    auto* grid = new QGridLayout;
    grid->addWidget(maxPCLabel, 0, 0);
    grid->addWidget(maxPCSpinBox, 0, 1);
    grid->addWidget(new QLabel(QObject::tr("Window Size")), 0, 2);
    grid->addWidget(windowSizeSpinBox, 0, 3);
    grid->addWidget(new QLabel(QObject::tr("Number of Total Variables")), 1, 0);
    addCenterScaleRow(grid, 2);
    methodPanel = panelOf(grid);

    VarSelParaFields::setRange(windowSizeSpinBox, 7, 5000);
    VarSelParaFields::setRange(maxPCSpinBox, 1, windowSizeSpinBox->value());
    // Parity waits for the end of editing, so typing the 2 of 21 is not replaced midway.
    QObject::connect(windowSizeSpinBox, &QSpinBox::editingFinished, methodPanel, [this] { validateEvenOrOddQuality(); });
    QObject::connect(windowSizeSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), methodPanel,
                     [this](int size) { doWhenWndSizeChanged(size); });
    return methodPanel;
}

void VarSelMovingWindowPanel::loadMethodValues(int maxPC, int windowSize, int algorithm, int center, int scale)
{
    // Goes first because the PC bound derives from it.
    VarSelParaFields::show(windowSizeSpinBox, windowSize);
    loadLatentValues(maxPC, algorithm, center, scale);
}

void VarSelMovingWindowPanel::validateEvenOrOddQuality()
{
    // A 16 becomes 15, and this setValue emits valueChanged, which updates the PC bound too.
    if (windowSizeSpinBox->value() % 2 == 0)
        windowSizeSpinBox->setValue(15);
}

void VarSelMovingWindowPanel::doWhenWndSizeChanged(int)
{
    // A window of 15 allows 1 to 14 PCs; the inner maximum keeps the range valid for a window of
    // 1.
    VarSelParaFields::setRange(maxPCSpinBox, 1, std::max(1, windowSizeSpinBox->value() - 1));
}

void VarSelMovingWindowPanel::connectMethod(QObject* context, const std::function<void()>& write)
{
    connectLatent(context, write);
    connectEach(context, {}, {windowSizeSpinBox}, write);
}

int VarSelMovingWindowPanel::intValue(const QSpinBox* box)
{
    return box->value();
}
