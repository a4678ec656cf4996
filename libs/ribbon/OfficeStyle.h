#pragma once

#include <QProxyStyle>

#include "ribbon/OfficeColorScheme.h"

namespace Qtitan {

// Application style that paints in the colours of an Office theme. The
// standard widgets are drawn by the Fusion style with the theme's palette;
// the ribbon widgets take their colours from colorScheme().
class OfficeStyle : public QProxyStyle
{
    Q_OBJECT
public:
    enum Theme : int {
        Office2007Blue = 0,
        Office2007Black = 1,
        Office2007Silver = 2,
        Office2007Aqua = 3,
        Windows7Scenic = 4,
        Office2010Silver = 5,
        Office2010Blue = 6,
        Office2010Black = 7,
        Office2013White = 8,
        Office2013Gray = 9
    };
    Q_ENUM(Theme)

    OfficeStyle();

    // Any number is kept as given (theme() answers it back); a number
    // outside the table paints as Office 2007 Blue. When this style is the
    // application style the application palette follows the theme.
    void setTheme(Theme theme);
    Theme theme() const;
    OfficeColorScheme colorScheme() const;

    // Hover highlights of the ribbon buttons fade in and out when on.
    void setAnimationEnabled(bool enabled);
    bool isAnimationEnabled() const;

    QPalette standardPalette() const override;
    using QProxyStyle::polish;
    void polish(QPalette& palette) override;

signals:
    void themeChanged(int theme);

private:
    Theme m_theme = Office2010Blue;
    bool m_animation = true;
};

} // namespace Qtitan
