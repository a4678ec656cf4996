/*
 * Saves and reads a style record through a single field list: saveTo and readFrom hand a writer or
 * a reader to the virtual visitFields, then call a hook for nested records. It also holds the
 * colour palette shared by the records.
 */
#include "nodes/props/PropertyBase.h"

#include <QCoreApplication>

#include "nodes/io/FileFormatError.h"
#include "nodes/props/PropertyFieldReader.h"
#include "nodes/props/PropertyFieldWriter.h"

namespace KVB {
namespace Interfaces {

namespace {
const QVector<QColor>& palette()
{
    static const QVector<QColor> colors{
        QColor(0, 0, 255),     QColor(255, 0, 0),     QColor(0, 160, 0),    QColor(255, 0, 255),
        QColor(0, 160, 160),   QColor(255, 128, 0),   QColor(128, 0, 192),  QColor(128, 64, 0),
        QColor(160, 160, 0),   QColor(0, 0, 0),       QColor(255, 96, 160), QColor(0, 96, 128)};
    return colors;
}
} // namespace

PropertyBase::PropertyBase() = default;

PropertyBase::~PropertyBase() = default;

QString PropertyBase::typeKey() const
{
    return QStringLiteral("PropertyBase");
}

PropertyBase* PropertyBase::clone() const
{
    // A subclass that does not override clone() would come back from here as a plain PropertyBase,
    // without its fields.
    return new PropertyBase(*this);
}

void PropertyBase::visitFields(PropertyFields&)
{
}

const QVector<QColor>& PropertyBase::getColorList() const
{
    return palette();
}

QColor PropertyBase::colorAt(int index) const
{
    const QVector<QColor>& colors = palette();
    const int n = colors.size();
    // The remainder is made non-negative before it is used: with 12 colours, index 12 gives 0, and
    // -1 gives (-1 + 12) % 12 = 11, the last colour.
    return colors.at(((index % n) + n) % n);
}

void PropertyBase::saveTo(QDomDocument& doc, QDomElement& element) const
{
    element.setAttribute(QStringLiteral("type"), typeKey());
    PropertyFieldWriter writer(element);
    // The visitor interface takes references; writing does not change them.
    const_cast<PropertyBase*>(this)->visitFields(writer);
    saveParts(doc, element);
}

void PropertyBase::readFrom(const QDomElement& element)
{
    const QString type = element.attribute(QStringLiteral("type"));
    // Checked before a field is read, so a record of the wrong type leaves this one unchanged.
    if (type != typeKey())
        throw FileFormatError(QCoreApplication::translate("KVB::Interfaces::PropertyBase",
                                                          "style record of type \"%1\" read as %2")
                                  .arg(type.left(40), typeKey()));
    PropertyFieldReader reader(element, typeKey());
    visitFields(reader);
    readParts(element);
}

void PropertyBase::saveParts(QDomDocument&, QDomElement&) const
{
}

void PropertyBase::readParts(const QDomElement&)
{
}

} // namespace Interfaces
} // namespace KVB
