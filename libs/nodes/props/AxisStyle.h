#pragma once

#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// What every axis record holds, 2-D or 3-D: the title text, the tick-label
// font and the title font. The axis records (axisXProperty, ...) differ only
// in their type key, their defaults and the fields of AxisStyle2D or
// AxisStyle3D.
class AxisStyle : public PropertyBase
{
public:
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
    bool tittleFontBold = false;
    bool tittleFontUnderline = false;
    bool tittleFontStrikeOut = false;

protected:
    explicit AxisStyle(bool titleBold) : tittleFontBold(titleBold) {}
};

} // namespace Interfaces
} // namespace KVB
