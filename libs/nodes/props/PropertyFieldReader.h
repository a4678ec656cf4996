#pragma once

#include <QDomElement>

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

// Reads the fields of a style record back from the attributes of one element
// of a project file, which is treated as hostile: a missing attribute keeps
// the record's default, a present one that is malformed or outside its limits
// raises FileFormatError naming the record and the field.
class PropertyFieldReader : public PropertyFields
{
public:
    PropertyFieldReader(const QDomElement& element, const QString& recordType);

    void field(const QString& name, int& value, int min, int max) override;
    void field(const QString& name, bool& value) override;
    void field(const QString& name, double& value, double min, double max) override;
    void field(const QString& name, QString& value) override;
    void field(const QString& name, QColor& value) override;
    void field(const QString& name, QPointF& value) override;
    void field(const QString& name, QVector<QPointF>& value) override;

private:
    [[noreturn]] void bad(const QString& name, const QString& text) const;

    const QDomElement& m_element;
    QString m_type;
};

} // namespace Interfaces
} // namespace KVB
