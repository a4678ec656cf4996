/*
 * Stores the theme number and works out colours and palette from it on each request, so there is
 * no copy to keep in step.
 */
#include "ribbon/OfficeStyle.h"

#include <QApplication>
#include <QStyleFactory>

namespace Qtitan {

OfficeStyle::OfficeStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void OfficeStyle::setTheme(Theme theme)
{
    m_theme = theme;
    // The cast yields null without a QApplication, so a theme can be chosen before one exists. The
    // palette is replaced before the signal goes out.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) && QApplication::style() == this)
        QApplication::setPalette(standardPalette());
    emit themeChanged(int(m_theme));
}

OfficeStyle::Theme OfficeStyle::theme() const
{
    return m_theme;
}

OfficeColorScheme OfficeStyle::colorScheme() const
{
    return OfficeColorScheme::forTheme(int(m_theme));
}

void OfficeStyle::setAnimationEnabled(bool enabled)
{
    m_animation = enabled;
}

bool OfficeStyle::isAnimationEnabled() const
{
    return m_animation;
}

QPalette OfficeStyle::standardPalette() const
{
    return colorScheme().palette();
}

void OfficeStyle::polish(QPalette& palette)
{
    palette = standardPalette();
}

} // namespace Qtitan
