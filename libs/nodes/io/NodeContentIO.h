#pragma once

#include <QCoreApplication>
#include <QDomElement>
#include <QString>

namespace KVB {
namespace Interfaces {

// Strict readers of the scalar values that node content keeps in XML
// attributes. Content read from a file is hostile: a value that is present
// but not what it claims to be raises FileFormatError; an absent value gives
// the fallback (files written before the value existed).
class NodeContentIO
{
    Q_DECLARE_TR_FUNCTIONS(KVB::Interfaces::NodeContentIO)

public:
    // An integer in [min, max]; outside the range, or not an integer at all,
    // raises FileFormatError.
    static int readInt(const QDomElement& e, const QString& name, int fallback, int min, int max);
    // An integer brought into [min, max]; not an integer raises FileFormatError.
    static int readIntClamped(const QDomElement& e, const QString& name, int fallback, int min, int max);
    // "1"/"0" (also "true"/"false"); anything else raises FileFormatError.
    static bool readBool(const QDomElement& e, const QString& name, bool fallback);
    static QString boolText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
    // The text of the first child element named tag, or fallback when there is none.
    static QString readText(const QDomElement& parent, const QString& tag, const QString& fallback = QString());
};

} // namespace Interfaces
} // namespace KVB
