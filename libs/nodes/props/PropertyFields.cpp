/*
 * Breaks a font into six plain fields, so that a reader or writer needs no overload for fonts.
 */
#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

PropertyFields::~PropertyFields() = default;

void PropertyFields::font(const QString& prefix, QString& family, int& pointSize, int& style, bool& bold,
                          bool& underline, bool& strikeOut)
{
    // A prefix of "title" gives the attributes titleFamily, titlePointSize and so on.
    field(prefix + QLatin1String("Family"), family);
    // -1: a font sized in pixels reports no point size.
    field(prefix + QLatin1String("PointSize"), pointSize, -1, 4096);
    // 0 to 2 are QFont's normal, italic and oblique.
    field(prefix + QLatin1String("Style"), style, 0, 2);
    field(prefix + QLatin1String("Bold"), bold);
    field(prefix + QLatin1String("Underline"), underline);
    field(prefix + QLatin1String("StrikeOut"), strikeOut);
}

} // namespace Interfaces
} // namespace KVB
