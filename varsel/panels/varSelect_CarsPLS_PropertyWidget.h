#pragma once

#include <QWidget>

class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;

// The parameters of CARS with PLS models: random sampling with its ratio
// and the number of sampling runs. The owner reads the widgets directly.
class varSelect_CarsPLS_PropertyWidget : public QWidget
{
    Q_OBJECT
public:
    explicit varSelect_CarsPLS_PropertyWidget(QWidget* parent = nullptr);
    // Fills the panel from the method's default record.
    void setParaDefaultValue();

    QCheckBox* randSamplingCheckBox = nullptr;
    QDoubleSpinBox* ratioSpinBox = nullptr;
    QSpinBox* maxRunTimesSpinBox = nullptr;

public slots:
    // The ratio counts only with random sampling.
    void doWhenRandSamplingStateChanged(int state);
};
