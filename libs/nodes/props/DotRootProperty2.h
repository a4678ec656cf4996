#pragma once

#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// Point labels of a biplot: on or off, and the label sources of the scores and
// of the loadings.
class DotRootProperty2 : public PropertyBase
{
public:
    DotRootProperty2();

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    bool labelVisible = false;
    int scoresLabelSource = 0;
    int loadingsLabelSource = 0;
};

} // namespace Interfaces
} // namespace KVB
