#pragma once

#include <QColor>
#include <QList>
#include <QStringList>

// The colour lists of the colour buttons: 24 named colours of our own and
// the user's colours of the plotting program whose settings we share (its
// "/General" group, "/IndexedColors" and "/IndexedColorNames"). Those
// settings are another program's file and are read as untrusted: colour
// strings that name no colour are left out, and every colour kept gets a
// name, its own from the file or else its #RRGGBB.
class ColorBox
{
public:
    ColorBox() = delete;

    // Where the user colours are read from (the per-user settings, in the
    // platform's native format).
    static constexpr const char* SettingsOrganization = "ProIndependent";
    static constexpr const char* SettingsApplication = "QtiPlot";

    static int predefinedColorCount();
    static QList<QColor> predefinedColors();
    static QStringList predefinedColorNames();

    // The user's colours in the file's order; the predefined colours when the
    // file names none.
    static QList<QColor> userColors();
    // One name for each of userColors(), in the same order.
    static QStringList userColorNames();
};
