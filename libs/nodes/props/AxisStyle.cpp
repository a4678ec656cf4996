/*
 * Passes the title text and two fonts to the visitor; each font goes as six separate members under
 * one key. Derived axis records call this first and then add their own fields.
 */
#include "nodes/props/AxisStyle.h"

#include "nodes/props/PropertyFields.h"

namespace KVB {
namespace Interfaces {

void AxisStyle::visitFields(PropertyFields& fields)
{
    fields.field(QStringLiteral("tittle"), tittle);
    fields.font(QStringLiteral("axisFont"), axisFontFamily, axisFontPointSize, axisFontStyle, axisFontBold,
                axisFontUnderline, axisFontStrikeOut);
    fields.font(QStringLiteral("tittleFont"), tittleFontFamily, tittleFontPointSize, tittleFontStyle, tittleFontBold,
                tittleFontUnderline, tittleFontStrikeOut);
}

} // namespace Interfaces
} // namespace KVB
