/*
 * Fits a window's height to its layout in one step.
 */
#include "base/WrappedTextFit.h"

#include <QLayout>
#include <QWidget>

void growForWrappedText(QWidget* window)
{
    QLayout* layout = window ? window->layout() : nullptr;
    if (!layout)
        return;
    // Pending layout changes must be applied first, or the height would be worked out from old
    // geometry.
    layout->activate();
    const int need = layout->hasHeightForWidth() ? layout->totalHeightForWidth(window->width())
                                                 : layout->totalSizeHint().height();
    if (need > window->height())
        window->resize(window->width(), need);
}
