#pragma once

#include <QPointF>
#include <QString>
#include <QVector>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// The points of one mark of a 2-D plot, in plot coordinates.
class MarkOneByOneProperty : public PropertyBase
{
public:
    MarkOneByOneProperty();

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    QVector<QPointF> points;
};

} // namespace Interfaces
} // namespace KVB
