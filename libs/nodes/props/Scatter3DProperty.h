#pragma once

#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// Point size and title of a plot drawn in the 3-D scatter mode of the 2-D plot
// widget.
class Scatter3DProperty : public PropertyBase
{
public:
    Scatter3DProperty();

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    int pointSize = 3;
    QString tittle;
};

} // namespace Interfaces
} // namespace KVB
