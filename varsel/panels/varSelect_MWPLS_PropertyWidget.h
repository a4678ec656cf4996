#pragma once

#include <QWidget>

class QSpinBox;

// The parameter of moving-window PLS: the window size, odd. The owners set
// its range and read it directly.
class varSelect_MWPLS_PropertyWidget : public QWidget
{
    Q_OBJECT
public:
    explicit varSelect_MWPLS_PropertyWidget(QWidget* parent = nullptr);
    // Fills the window size from the method's default record.
    void setParaDefaultValue();

    QSpinBox* wndSizeSpinBox = nullptr;

public slots:
    // An even window size is lowered by one.
    void validateEvenOrOddQuality();
};
