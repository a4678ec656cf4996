#pragma once

#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// Settings of all line curves of a plot: the x and y offsets that spread the
// curves apart, the mirroring of the second of two curves, the source of the
// curve titles (0 running numbers, k: label source k - 1) and one pen width.
class LineRootProperty : public PropertyBase
{
public:
    LineRootProperty();

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    int lastXPercent = 0; // x percentage last applied
    int lastYPercent = 0; // y percentage last applied
    int xPercent = 0;
    int yPercent = 0;
    bool opposite = false; // the second of two curves is mirrored
    double xSpan = 0.0;
    double ySpan = 0.0;
    int titleSource = 0;
    int lineWidth = 1;
};

} // namespace Interfaces
} // namespace KVB
