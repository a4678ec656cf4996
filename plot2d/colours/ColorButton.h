#pragma once

#include "plot2d/colours/QtColorPicker.h"

// The colour control of every style panel: a colour picker holding the 24
// named colours and the user's own. colorChanged() fires only when the
// colour really changes, also when it is set from code.
class ColorButton : public QtColorPicker
{
    Q_OBJECT
public:
    explicit ColorButton(QWidget* parent = nullptr);

    QColor color() const { return currentColor(); }
    void setColor(const QColor& color) { setCurrentColor(color); }

signals:
    void colorChanged();
};
