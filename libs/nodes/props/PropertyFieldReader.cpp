/*
 * Turns the attributes of one XML element into typed values, with one overload per kind of field.
 * Each overload leaves the caller's value alone when the attribute is absent; otherwise it takes
 * the text, checks it and assigns as its last step. A failed check calls bad, which throws, so a
 * refused text never reaches the record, while fields read before it keep their new values.
 */
#include "nodes/props/PropertyFieldReader.h"

#include <QCoreApplication>

#include <cmath>

#include "nodes/io/FileFormatError.h"
#include "nodes/io/XmlText.h"

namespace KVB {
namespace Interfaces {

// The element is held by reference and must outlive the reader; the record type is copied and
// serves only the error message.
PropertyFieldReader::PropertyFieldReader(const QDomElement& element, const QString& recordType)
    : m_element(element), m_type(recordType)
{
}

void PropertyFieldReader::bad(const QString& name, const QString& text) const
{
    // All three texts go into a single arg call, so a %1 inside the file's own text is not
    // replaced in turn. The quoted value is cut to 40 characters to keep the message short.
    throw FileFormatError(QCoreApplication::translate("KVB::Interfaces::PropertyFieldReader",
                                                      "style record %1: field %2 holds \"%3\"")
                              .arg(m_type, name, text.left(40)));
}

void PropertyFieldReader::field(const QString& name, int& value, int min, int max)
{
    if (!m_element.hasAttribute(name))
        return;
    const QString text = m_element.attribute(name);
    bool ok = false;
    const int v = text.toInt(&ok);
    // Both limits are allowed values. The ok flag is needed because a failed toInt returns 0,
    // which may well lie inside the limits.
    if (!ok || v < min || v > max)
        bad(name, text);
    value = v;
}

void PropertyFieldReader::field(const QString& name, bool& value)
{
    if (!m_element.hasAttribute(name))
        return;
    const QString text = m_element.attribute(name);
    // The writer produces 1 and 0; true and false are taken in any letter case. Anything else, an
    // empty text included, is refused.
    if (text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        value = true;
    else if (text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        value = false;
    else
        bad(name, text);
}

void PropertyFieldReader::field(const QString& name, double& value, double min, double max)
{
    if (!m_element.hasAttribute(name))
        return;
    const QString text = m_element.attribute(name);
    bool ok = false;
    const double v = text.toDouble(&ok);
    // NaN compares false with both limits, so without isfinite the text "nan" would pass the range
    // check.
    if (!ok || !std::isfinite(v) || v < min || v > max)
        bad(name, text);
    value = v;
}

void PropertyFieldReader::field(const QString& name, QString& value)
{
    if (m_element.hasAttribute(name))
        value = m_element.attribute(name);
}

void PropertyFieldReader::field(const QString& name, QColor& value)
{
    if (!m_element.hasAttribute(name))
        return;
    const QString text = m_element.attribute(name);
    // This has to come before the length check, which would refuse the empty text that stands for
    // an invalid colour.
    if (text.isEmpty()) {
        value = QColor();
        return;
    }
    // Only the #AARRGGBB form this program writes; colour names would make
    // the result depend on the platform's colour database.
    if (text.size() != 9 || !text.startsWith(QLatin1Char('#')))
        bad(name, text);
    const QColor c(text);
    // The right length and a leading # do not prove hex digits: #GG000000 gets this far and is
    // refused here.
    if (!c.isValid())
        bad(name, text);
    value = c;
}

void PropertyFieldReader::field(const QString& name, QPointF& value)
{
    if (!m_element.hasAttribute(name))
        return;
    const QString text = m_element.attribute(name);
    const QVector<double> v = XmlText::splitNumbers(text);
    if (v.size() != 2)
        bad(name, text);
    value = QPointF(v[0], v[1]);
}

void PropertyFieldReader::field(const QString& name, QVector<QPointF>& value)
{
    if (!m_element.hasAttribute(name))
        return;
    const QString text = m_element.attribute(name);
    const QVector<double> v = XmlText::splitNumbers(text);
    // An odd count would leave an x without its y. A count of zero passes and empties the list.
    if (v.size() % 2 != 0)
        bad(name, text);
    QVector<QPointF> points;
    points.reserve(v.size() / 2);
    // Numbers alternate x and y: 1, 2, 3, 4 become the points (1, 2) and (3, 4).
    for (int i = 0; i + 1 < v.size(); i += 2)
        points.append(QPointF(v[i], v[i + 1]));
    value = points;
}

} // namespace Interfaces
} // namespace KVB
