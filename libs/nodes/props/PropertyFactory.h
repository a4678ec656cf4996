#pragma once

#include <QDomElement>
#include <QString>
#include <QStringList>

namespace KVB {
namespace Interfaces {

class PropertyBase;

// Creates style records by their type key (the class name written into the
// project file), so that reading a file rebuilds each record as the subclass
// it was saved as.
class PropertyFactory
{
public:
    // A new default record of that type, or null for a type this build does
    // not know.
    static PropertyBase* create(const QString& typeKey);
    // A record read from an element written by PropertyBase::saveTo; null
    // when the type is unknown (the caller skips it). Raises FileFormatError
    // for a known type with bad field values.
    static PropertyBase* load(const QDomElement& element);
    static QStringList knownTypes();
};

} // namespace Interfaces
} // namespace KVB
