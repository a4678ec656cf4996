/*
 * Copies the title, changes its font and sets it back, since title() returns a copy.
 */
#include "qwtext/ScaleWidgetFont.h"

#include <QFont>
#include <qwt_scale_widget.h>

namespace QwtExt {

void setFont2(QwtScaleWidget* widget, const QFont& font)
{
    if (!widget)
        return;
    QwtText title = widget->title();
    title.setFont(font);
    widget->setTitle(title);
}

} // namespace QwtExt
