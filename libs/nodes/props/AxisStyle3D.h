#pragma once

#include "nodes/props/AxisStyle.h"

namespace KVB {
namespace Interfaces {

// An axis of a 3-D scatter plot: the shared title and fonts (the font last
// chosen for the axis labels; a title font that is kept but not applied) and
// whether the title is shown.
class AxisStyle3D : public AxisStyle
{
public:
    void visitFields(PropertyFields& fields) override;

    bool tittleVisible = true;

protected:
    // The graph draws its labels as textures scaled with the font: a 3-D
    // axis starts with a font large enough to read in a full window.
    AxisStyle3D() : AxisStyle(false) { axisFontPointSize = 20; }
};

} // namespace Interfaces
} // namespace KVB
