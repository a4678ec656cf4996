#pragma once

#include <QFont>
#include <QString>

// A font as the style records keep it: six fields in a row (family, point
// size, QFont::Style, bold, underline, strike-out). Bold is weight 75, not
// bold 50; any weight above 50 is stored as bold.
namespace StoredFont {

QFont toFont(const QString& family, int pointSize, int style, bool bold, bool underline, bool strikeOut);
void fromFont(const QFont& font, QString& family, int& pointSize, int& style, bool& bold, bool& underline,
              bool& strikeOut);

} // namespace StoredFont
