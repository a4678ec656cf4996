/*
 * Converts between a QFont and six plain fields, with toFont building the font and fromFont taking
 * it apart.
 */
#include "plot2d/properties/StoredFont.h"

namespace StoredFont {

QFont toFont(const QString& family, int pointSize, int style, bool bold, bool underline, bool strikeOut)
{
    QFont font;
    font.setFamily(family);
    // QFont rejects sizes below 1 with a warning; keep its default then.
    if (pointSize > 0)
        font.setPointSize(pointSize);
    // A stored number outside 0 to 2 is pulled to the nearest style, so 7 becomes 2 and -1 becomes
    // 0.
    font.setStyle(static_cast<QFont::Style>(qBound(0, style, 2)));
    font.setWeight(bold ? 75 : 50);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    return font;
}

void fromFont(const QFont& font, QString& family, int& pointSize, int& style, bool& bold, bool& underline,
              bool& strikeOut)
{
    family = font.family();
    // This is -1 for a font sized in pixels, which toFont then skips.
    pointSize = font.pointSize();
    style = static_cast<int>(font.style());
    bold = font.weight() > 50;
    underline = font.underline();
    strikeOut = font.strikeOut();
}

} // namespace StoredFont
