#pragma once

#include <QColor>
#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// Title label of a 3-D scatter plot: text, font, border and background.
class PlotTittleProperty_3D : public PropertyBase
{
public:
    PlotTittleProperty_3D();

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    QString tittle;
    QString fontFamily = QStringLiteral("Century Gothic");
    int fontPointSize = 30;
    int fontStyle = 0; // QFont::Style
    bool fontBold = false;
    bool fontUnderline = false;
    bool fontStrikeOut = false;
    bool border = true;
    QColor backgroundColor = QColor(255, 255, 255);
};

} // namespace Interfaces
} // namespace KVB
