#pragma once

#include "ribbon/OfficeStyle.h"

class QWidget;

namespace Qtitan {

// The Office style with the ribbon's own settings: whether the ribbon's
// metrics (icon sizes, row heights) follow the screen's logical DPI.
class RibbonStyle : public OfficeStyle
{
    Q_OBJECT
public:
    RibbonStyle();

    void setDpiAwareEnabled(bool enabled);
    bool isDpiAwareEnabled() const;

    // Factor by which the ribbon scales its metrics on the widget's screen:
    // logical DPI / 96 while DPI aware, else 1.
    qreal dpiScale(const QWidget* widget) const;

    // The factor for a widget whatever its style: 1 unless the widget's
    // style is a DPI-aware RibbonStyle.
    static qreal scaleFor(const QWidget* widget);

signals:
    void dpiAwarenessChanged(bool enabled);

private:
    bool m_dpiAware = true;
};

} // namespace Qtitan
