#pragma once

class QFont;
class QwtScaleWidget;

namespace QwtExt {
// Sets the font of the scale widget's title (the axis title), keeping its
// text. Does nothing for null.
void setFont2(QwtScaleWidget* widget, const QFont& font);
} // namespace QwtExt
