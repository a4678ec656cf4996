#pragma once

#include <QString>

// What the start-up reads before the main window exists: the algorithm
// library's switches from setting.ini and the language and theme from the
// per-user settings. Kept apart from main() so that it can be tested.
class StartUp
{
public:
    // Reads the three "CoreDLL" switches of <folder>/setting.ini into the
    // algorithm library's globals.
    static void readAlgorithmSwitches(const QString& programFolder);
    // The "language" of the per-user settings ZK/Orvane (0 Chinese, the
    // default; any other value English).
    static int readLanguage();
    // The translation files to load for a language, in loading order.
    static QStringList translationFiles(int language);
    // The stored ribbon theme ("RibbonStyleThemeID", default 6).
    static int readTheme();
};
