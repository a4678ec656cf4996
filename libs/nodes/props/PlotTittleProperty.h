#pragma once

#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// Title of a 2-D plot: its text and stored font.
class PlotTittleProperty : public PropertyBase
{
public:
    PlotTittleProperty();

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    QString tittle;
    QString fontFamily = QStringLiteral("Arial");
    int fontPointSize = 12;
    int fontStyle = 0; // QFont::Style
    bool fontBold = true;
    bool fontUnderline = false;
    bool fontStrikeOut = false;
};

} // namespace Interfaces
} // namespace KVB
