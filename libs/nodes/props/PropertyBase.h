#pragma once

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QVector>

namespace KVB {
namespace Interfaces {

class PropertyFields;

// Base of every style record of a plot node.
//
// A style record is a plain object with public fields that the plot widgets
// apply and the property editors change. Plot nodes own their records in a
// map from key text to PropertyBase*, save them with the project and copy
// them with the node. Each subclass names its type (typeKey, the class name,
// written into the file so that reading creates the right subclass), copies
// itself (clone) and lists its stored fields once (visitFields); saving and
// reading go through that list.
//
// A default-constructed PropertyBase also serves as the program's colour
// palette: its colour list is never empty, and colorAt() runs through it
// cyclically.
class PropertyBase
{
public:
    PropertyBase();
    virtual ~PropertyBase();

    PropertyBase& operator=(const PropertyBase&) = delete;

    virtual QString typeKey() const;
    // A deep copy of the same class. Live pointers to plot objects that a
    // record may carry are not copied.
    virtual PropertyBase* clone() const;
    virtual void visitFields(PropertyFields& fields);

    const QVector<QColor>& getColorList() const;
    QColor colorAt(int index) const;

    // Writes the record into element: attribute "type" and one attribute per
    // field (plus nested records, for classes that hold some).
    void saveTo(QDomDocument& doc, QDomElement& element) const;
    // Reads the fields back; the element's type must be this record's type.
    // Raises FileFormatError for malformed or out-of-range values.
    void readFrom(const QDomElement& element);

protected:
    PropertyBase(const PropertyBase&) = default;

    // Records that hold other records write and read them here.
    virtual void saveParts(QDomDocument& doc, QDomElement& element) const;
    virtual void readParts(const QDomElement& element);
};

} // namespace Interfaces
} // namespace KVB
