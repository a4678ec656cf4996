/*
 * Reads typed values from XML and separates absent from malformed: a missing attribute gives the
 * caller's fallback, which is returned without a range check, while a present one must parse or
 * FileFormatError is thrown. Both integer readers share one parser and differ only in how they
 * treat a value out of range.
 */
#include "nodes/io/NodeContentIO.h"

#include "nodes/io/FileFormatError.h"

namespace KVB {
namespace Interfaces {

namespace {
int parseInt(const QDomElement& e, const QString& name)
{
    bool ok = false;
    const int v = e.attribute(name).toInt(&ok);
    // An empty attribute or a number too large for int also fails here; the message quotes at most
    // 40 characters.
    if (!ok)
        throw FileFormatError(NodeContentIO::tr("<%1> attribute %2 is not an integer: \"%3\"")
                                  .arg(e.tagName(), name, e.attribute(name).left(40)));
    return v;
}
} // namespace

int NodeContentIO::readInt(const QDomElement& e, const QString& name, int fallback, int min, int max)
{
    if (!e.hasAttribute(name))
        return fallback;
    const int v = parseInt(e, name);
    if (v < min || v > max)
        throw FileFormatError(NodeContentIO::tr("<%1> attribute %2 = %3 lies outside %4..%5")
                                  .arg(e.tagName(), name).arg(v).arg(min).arg(max));
    return v;
}

int NodeContentIO::readIntClamped(const QDomElement& e, const QString& name, int fallback, int min, int max)
{
    if (!e.hasAttribute(name))
        return fallback;
    // With a range of 0..10, 25 becomes 10.
    return qBound(min, parseInt(e, name), max);
}

bool NodeContentIO::readBool(const QDomElement& e, const QString& name, bool fallback)
{
    if (!e.hasAttribute(name))
        return fallback;
    // Surrounding spaces are ignored, but an empty value raises the error below.
    const QString s = e.attribute(name).trimmed();
    if (s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (s == QLatin1String("0") || s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    throw FileFormatError(NodeContentIO::tr("<%1> attribute %2 is not a flag: \"%3\"")
                              .arg(e.tagName(), name, s.left(40)));
}

QString NodeContentIO::readText(const QDomElement& parent, const QString& tag, const QString& fallback)
{
    // An element that exists but is empty gives an empty string, not the fallback.
    const QDomElement e = parent.firstChildElement(tag);
    return e.isNull() ? fallback : e.text();
}

} // namespace Interfaces
} // namespace KVB
