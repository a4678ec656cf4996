/*
 * Fills the picker's grid at construction, the predefined colours first and then the user's, and
 * passes the base class's colour signal on without its argument.
 */
#include "plot2d/colours/ColorButton.h"

#include "plot2d/colours/ColorBox.h"

ColorButton::ColorButton(QWidget* parent)
    : QtColorPicker(parent, -1, true)
{
    const QList<QColor> predefined = ColorBox::predefinedColors();
    const QStringList names = ColorBox::predefinedColorNames();
    for (int i = 0; i < predefined.size(); ++i)
        addColor(predefined.at(i), names.value(i));

    const QList<QColor> user = ColorBox::userColors();
    const QStringList userNames = ColorBox::userColorNames();
    for (int i = 0; i < user.size(); ++i) {
        // Skipped, as its cell already exists: adding the colour again would only select that
        // cell.
        if (predefined.contains(user.at(i)))
            continue;
        addColor(user.at(i), userNames.value(i, user.at(i).name().toUpper()));
    }
    connect(this, qOverload<const QColor&>(&QtColorPicker::colorChanged), this,
            qOverload<>(&ColorButton::colorChanged));
}
