#pragma once

#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// Title of a plot drawn in the 3-D surface mode of the 2-D plot widget.
class Surface3DProperty : public PropertyBase
{
public:
    Surface3DProperty();

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    QString tittle;
};

} // namespace Interfaces
} // namespace KVB
