/*
 * Holds five style records at once, one per way of drawing, and a number that selects among them.
 * The number is stored as an ordinary field, while the records are stored as child elements
 * through saveParts and readParts. getProperty is the link between number and record, and both
 * part methods walk the styles through it.
 */
#include "nodes/props/SuperProperty.h"

#include "nodes/props/AreaProperty.h"
#include "nodes/props/BarProperty.h"
#include "nodes/props/DotProperty.h"
#include "nodes/props/LineProperty.h"
#include "nodes/props/PropertyFields.h"
#include "nodes/props/StickProperty.h"

namespace KVB {
namespace Interfaces {

namespace {
// Saving and reading share this element name, so they cannot drift apart.
const QString kPart = QStringLiteral("Part");
}

SuperProperty::SuperProperty()
    : m_line(new LineProperty), m_dot(new DotProperty), m_stick(new StickProperty),
      m_area(new AreaProperty), m_bar(new BarProperty)
{
}

// Each record is copied into a new object. Copying the pointers would let two objects delete the
// same records.
SuperProperty::SuperProperty(const SuperProperty& other)
    : PropertyBase(other),
      m_style(other.m_style),
      m_line(new LineProperty(*other.m_line)),
      m_dot(new DotProperty(*other.m_dot)),
      m_stick(new StickProperty(*other.m_stick)),
      m_area(new AreaProperty(*other.m_area)),
      m_bar(new BarProperty(*other.m_bar))
{
}

SuperProperty::~SuperProperty()
{
    delete m_line;
    delete m_dot;
    delete m_stick;
    delete m_area;
    delete m_bar;
}

QString SuperProperty::typeKey() const
{
    return QStringLiteral("SuperProperty");
}

PropertyBase* SuperProperty::clone() const
{
    return new SuperProperty(*this);
}

void SuperProperty::visitFields(PropertyFields& fields)
{
    // Line to Bar is 0 to 4, the range for which getProperty has a record.
    fields.field(QStringLiteral("style"), m_style, Line, Bar);
}

void SuperProperty::setStyle(int style)
{
    // Ignoring other values keeps m_style a number for which getProperty returns a record, not
    // null.
    if (style >= Line && style <= Bar)
        m_style = style;
}

PropertyBase* SuperProperty::getProperty(int style) const
{
    switch (style) {
    case Line: return m_line;
    case Scatter: return m_dot;
    case Stick: return m_stick;
    case Area: return m_area;
    case Bar: return m_bar;
    default: return nullptr;
    }
}

void SuperProperty::saveParts(QDomDocument& doc, QDomElement& element) const
{
    // All five records are saved, not just the selected one, so the styles not in use survive too.
    for (int s = Line; s <= Bar; ++s) {
        QDomElement part = doc.createElement(kPart);
        getProperty(s)->saveTo(doc, part);
        element.appendChild(part);
    }
}

void SuperProperty::readParts(const QDomElement& element)
{
    // Each part is recognised by its type; a part of an unknown type is
    // skipped and leaves that style at its default.
    for (QDomElement part = element.firstChildElement(kPart); !part.isNull();
         part = part.nextSiblingElement(kPart)) {
        const QString type = part.attribute(QStringLiteral("type"));
        for (int s = Line; s <= Bar; ++s) {
            // Never null here, because s stays within Line to Bar.
            PropertyBase* p = getProperty(s);
            if (p->typeKey() == type) {
                // The existing record is filled in place, so pointers handed out by getProperty
                // stay valid. Two parts of one type are both read into the same record, in
                // document order.
                p->readFrom(part);
                break;
            }
        }
    }
}

} // namespace Interfaces
} // namespace KVB
