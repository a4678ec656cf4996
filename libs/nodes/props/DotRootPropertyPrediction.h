#pragma once

#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// Point labels of a prediction or validation plot: on or off, and the label
// sources of the first and the second sample set.
class DotRootPropertyPrediction : public PropertyBase
{
public:
    DotRootPropertyPrediction();

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    bool labelVisible = false;
    int labelSource1 = 0;
    int labelSource2 = 0;
};

} // namespace Interfaces
} // namespace KVB
