/*
 * Supplies a fixed palette of 24 colours with translated names, and the user's own list read from
 * the settings. Colours and names travel as two parallel lists, matched by index. The user
 * functions each run the same settings reader and return one half of its result; when no colours
 * are stored, that reader falls back on the palette.
 */
#include "plot2d/colours/ColorBox.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

const QList<QColor>& colorBoxTable()
{
    // Built once, on the first call. The order matters: entry i belongs to entry i of
    // predefinedColorNames(), so index 8, dark blue, is Navy there. Adding or moving a colour
    // means doing the same in the name list.
    static const QList<QColor> table = {
        QColor(Qt::black),       QColor(Qt::red),       QColor(Qt::green),      QColor(Qt::blue),
        QColor(Qt::cyan),        QColor(Qt::magenta),   QColor(Qt::yellow),     QColor(Qt::darkYellow),
        QColor(Qt::darkBlue),    QColor(Qt::darkMagenta), QColor(Qt::darkRed),  QColor(Qt::darkGreen),
        QColor(Qt::darkCyan),    QColor("#0000A0"),     QColor("#FF8000"),      QColor("#8000FF"),
        QColor("#FF0080"),       QColor(Qt::white),     QColor(Qt::lightGray),  QColor(Qt::gray),
        QColor("#FFFF80"),       QColor("#80FFFF"),     QColor("#FF80FF"),      QColor(Qt::darkGray),
    };
    return table;
}

// Both lists get one entry per accepted colour, so they have equal length.
struct ColorBoxUserList
{
    QList<QColor> colors;
    QStringList names;
};

// The user's colours with one name each. A colour string that names no
// colour is dropped with its name; a missing or empty name becomes the
// colour's #RRGGBB (our own names go only with our own colours).
ColorBoxUserList readColorBoxUserList()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromLatin1(ColorBox::SettingsOrganization),
                       QString::fromLatin1(ColorBox::SettingsApplication));
    settings.beginGroup(QStringLiteral("/General"));
    const QStringList colorStrings = settings.value(QStringLiteral("/IndexedColors")).toStringList();
    QStringList names = settings.value(QStringLiteral("/IndexedColorNames")).toStringList();
    settings.endGroup();

    ColorBoxUserList out;
    // The palette stands in only when no colour strings are stored at all; a stored list with
    // nothing but invalid strings gives an empty result.
    if (colorStrings.isEmpty()) {
        // Stored names are used even without stored colours: with just two of them, black and red
        // take those names and green, the third colour, becomes #00FF00.
        if (names.isEmpty())
            names = ColorBox::predefinedColorNames();
        out.colors = ColorBox::predefinedColors();
        for (int i = 0; i < out.colors.size(); ++i)
            out.names << (i < names.size() && !names.at(i).isEmpty() ? names.at(i)
                                                                     : out.colors.at(i).name().toUpper());
        return out;
    }
    // Names are looked up by the position in the stored list, not in the result, so a dropped
    // colour does not shift the later ones. Strings "red", "nocolour", "blue" with names "A", "B"
    // give red as A and blue as #0000FF, since index 2 has no name.
    for (int i = 0; i < colorStrings.size(); ++i) {
        const QString s = colorStrings.at(i).trimmed();
        if (!QColor::isValidColor(s))
            continue;
        const QColor c(s);
        out.colors << c;
        out.names << (i < names.size() && !names.at(i).isEmpty() ? names.at(i) : c.name().toUpper());
    }
    return out;
}

} // namespace

int ColorBox::predefinedColorCount()
{
    return colorBoxTable().size();
}

QList<QColor> ColorBox::predefinedColors()
{
    return colorBoxTable();
}

QStringList ColorBox::predefinedColorNames()
{
    // Translated anew on each call, unlike the static colour table, so the names follow the
    // translator installed at that moment.
    return {QCoreApplication::translate("ColorBox", "Black"),        QCoreApplication::translate("ColorBox", "Red"),
            QCoreApplication::translate("ColorBox", "Green"),        QCoreApplication::translate("ColorBox", "Blue"),
            QCoreApplication::translate("ColorBox", "Cyan"),         QCoreApplication::translate("ColorBox", "Magenta"),
            QCoreApplication::translate("ColorBox", "Yellow"),       QCoreApplication::translate("ColorBox", "Dark Yellow"),
            QCoreApplication::translate("ColorBox", "Navy"),         QCoreApplication::translate("ColorBox", "Purple"),
            QCoreApplication::translate("ColorBox", "Wine"),         QCoreApplication::translate("ColorBox", "Olive"),
            QCoreApplication::translate("ColorBox", "Dark Cyan"),    QCoreApplication::translate("ColorBox", "Royal"),
            QCoreApplication::translate("ColorBox", "Orange"),       QCoreApplication::translate("ColorBox", "Violet"),
            QCoreApplication::translate("ColorBox", "Pink"),         QCoreApplication::translate("ColorBox", "White"),
            QCoreApplication::translate("ColorBox", "Light Gray"),   QCoreApplication::translate("ColorBox", "Gray"),
            QCoreApplication::translate("ColorBox", "Light Yellow"), QCoreApplication::translate("ColorBox", "Light Cyan"),
            QCoreApplication::translate("ColorBox", "Light Magenta"), QCoreApplication::translate("ColorBox", "Dark Gray")};
}

// Reads the settings again on each call. Entry i pairs with entry i of userColorNames() as long as
// the settings do not change between the two calls.
QList<QColor> ColorBox::userColors()
{
    return readColorBoxUserList().colors;
}

QStringList ColorBox::userColorNames()
{
    return readColorBoxUserList().names;
}
