/*
 * Holds the switch for DPI awareness and turns a widget's logical DPI into a scale factor.
 */
#include "ribbon/RibbonStyle.h"

#include <QWidget>

namespace Qtitan {

RibbonStyle::RibbonStyle() = default;

void RibbonStyle::setDpiAwareEnabled(bool enabled)
{
    if (m_dpiAware == enabled)
        return;
    m_dpiAware = enabled;
    emit dpiAwarenessChanged(enabled);
}

bool RibbonStyle::isDpiAwareEnabled() const
{
    return m_dpiAware;
}

qreal RibbonStyle::dpiScale(const QWidget* widget) const
{
    if (!m_dpiAware || !widget)
        return 1.0;
    const int dpi = widget->logicalDpiX();
    // 144 DPI gives 1.5, while 96 or less gives 1, so metrics are never scaled down.
    return dpi > 96 ? dpi / 96.0 : 1.0;
}

qreal RibbonStyle::scaleFor(const QWidget* widget)
{
    if (!widget)
        return 1.0;
    if (auto* ribbon = qobject_cast<const RibbonStyle*>(widget->style()))
        return ribbon->dpiScale(widget);
    return 1.0;
}

} // namespace Qtitan
