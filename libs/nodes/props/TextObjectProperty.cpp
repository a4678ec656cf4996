/*
 * Lists the stored fields of a text on a plot, supplies the record's type key and copy, and offers
 * a constructor that sets all fields at once.
 */
#include "nodes/props/TextObjectProperty.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

TextObjectProperty::TextObjectProperty() = default;

QString TextObjectProperty::typeKey() const
{
    return QStringLiteral("TextObjectProperty");
}

PropertyBase* TextObjectProperty::clone() const
{
    return new TextObjectProperty(*this);
}

void TextObjectProperty::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("fontFamily"), fontFamily);
    // The same limits as PropertyFields::font uses, with -1 for a font that has no point size.
    fields.field(QStringLiteral("fontPointSize"), fontPointSize, -1, 4096);
    fields.field(QStringLiteral("fontStyle"), fontStyle, 0, 2);
    fields.field(QStringLiteral("anchor"), anchor);
    fields.field(QStringLiteral("boxSize"), boxSize);
    fields.field(QStringLiteral("text"), text);
}

// Values are taken as given; the limits in visitFields apply only when the record is written or
// read.
TextObjectProperty::TextObjectProperty(const QString& family, int pointSize, int style, const QPointF& a,
                                       const QPointF& box, const QString& t)
    : fontFamily(family), fontPointSize(pointSize), fontStyle(style), anchor(a), boxSize(box), text(t)
{
}

} // namespace Interfaces
} // namespace KVB
