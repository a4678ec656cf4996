#pragma once

#include <QDomElement>

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

// Writes the fields of a style record as attributes of one element. Numbers
// outside their limits are clamped, so that whatever a record holds in
// memory reads back from the file.
class PropertyFieldWriter : public PropertyFields
{
public:
    explicit PropertyFieldWriter(QDomElement& element);

    void field(const QString& name, int& value, int min, int max) override;
    void field(const QString& name, bool& value) override;
    void field(const QString& name, double& value, double min, double max) override;
    void field(const QString& name, QString& value) override;
    void field(const QString& name, QColor& value) override;
    void field(const QString& name, QPointF& value) override;
    void field(const QString& name, QVector<QPointF>& value) override;

private:
    QDomElement& m_element;
};

} // namespace Interfaces
} // namespace KVB
