#pragma once

#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// One y axis (by default the left one) of a 2-D plot: title text, tick-label
// font, title font, visibility, and the QwtPlot axis the record styles (0
// yLeft, 1 yRight, 2 xBottom, 3 xTop).
class axisYProperty : public PropertyBase
{
public:
    axisYProperty();

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    QString tittle;
    // tick labels
    QString axisFontFamily = QStringLiteral("Arial");
    int axisFontPointSize = 9;
    int axisFontStyle = 0; // QFont::Style
    bool axisFontBold = false;
    bool axisFontUnderline = false;
    bool axisFontStrikeOut = false;
    // axis title
    QString tittleFontFamily = QStringLiteral("Arial");
    int tittleFontPointSize = 10;
    int tittleFontStyle = 0; // QFont::Style
    bool tittleFontBold = true;
    bool tittleFontUnderline = false;
    bool tittleFontStrikeOut = false;
    bool enabled = true; // the axis is shown
    int axisId = 0;
};

} // namespace Interfaces
} // namespace KVB
