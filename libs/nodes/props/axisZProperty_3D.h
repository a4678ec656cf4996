#pragma once

#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// The Z axis of a 3-D scatter plot: title text, the font last chosen for the
// axis labels, a title font that is kept but not applied, and whether the
// title is shown.
class axisZProperty_3D : public PropertyBase
{
public:
    axisZProperty_3D();

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    QString tittle;
    QString axisFontFamily = QStringLiteral("Arial");
    int axisFontPointSize = 9;
    int axisFontStyle = 0; // QFont::Style
    bool axisFontBold = false;
    bool axisFontUnderline = false;
    bool axisFontStrikeOut = false;
    QString tittleFontFamily = QStringLiteral("Arial");
    int tittleFontPointSize = 10;
    int tittleFontStyle = 0; // QFont::Style
    bool tittleFontBold = false;
    bool tittleFontUnderline = false;
    bool tittleFontStrikeOut = false;
    bool tittleVisible = true;
};

} // namespace Interfaces
} // namespace KVB
