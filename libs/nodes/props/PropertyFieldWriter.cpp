/*
 * Stores each field as one attribute of the element it was given, in the text forms
 * PropertyFieldReader accepts. Numbers with limits are forced into them first, because the reader
 * refuses a value outside; the record itself is not changed, although it arrives by non-const
 * reference.
 */
#include "nodes/props/PropertyFieldWriter.h"

#include <cmath>

#include "nodes/io/XmlText.h"

namespace KVB {
namespace Interfaces {

// The element is held by reference and must outlive the writer.
PropertyFieldWriter::PropertyFieldWriter(QDomElement& element)
    : m_element(element)
{
}

void PropertyFieldWriter::field(const QString& name, int& value, int min, int max)
{
    m_element.setAttribute(name, qBound(min, value, max));
}

void PropertyFieldWriter::field(const QString& name, bool& value)
{
    m_element.setAttribute(name, value ? 1 : 0);
}

void PropertyFieldWriter::field(const QString& name, double& value, double min, double max)
{
    // NaN has no place in an ordering, so qBound cannot clamp it and it becomes min. Infinities do
    // clamp: plus infinity becomes max.
    const double v = std::isnan(value) ? min : qBound(min, value, max);
    m_element.setAttribute(name, XmlText::doubleToText(v));
}

void PropertyFieldWriter::field(const QString& name, QString& value)
{
    m_element.setAttribute(name, XmlText::cleanText(value));
}

void PropertyFieldWriter::field(const QString& name, QColor& value)
{
    // An invalid colour is written as an empty text and reads back invalid.
    m_element.setAttribute(name, value.isValid() ? value.name(QColor::HexArgb) : QString());
}

void PropertyFieldWriter::field(const QString& name, QPointF& value)
{
    m_element.setAttribute(name, XmlText::joinNumbers({value.x(), value.y()}));
}

void PropertyFieldWriter::field(const QString& name, QVector<QPointF>& value)
{
    // Points are flattened to x, y, x, y, the order in which the reader pairs them up again.
    QVector<double> flat;
    flat.reserve(value.size() * 2);
    for (const QPointF& p : value) {
        flat.append(p.x());
        flat.append(p.y());
    }
    m_element.setAttribute(name, XmlText::joinNumbers(flat));
}

} // namespace Interfaces
} // namespace KVB
