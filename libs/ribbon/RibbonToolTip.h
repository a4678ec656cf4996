#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace Qtitan {

// Tool tips of the ribbon's buttons: the command's name in bold over its
// description.
class RibbonToolTip
{
public:
    enum WrapMode {
        NoWrap = 0,      // lines break only where the text breaks them
        WrapLongText = 1 // long descriptions wrap at a fixed width
    };

    static void setWrapMode(WrapMode mode);
    static WrapMode wrapMode();

    // Rich text of a tool tip with the given title and description; the
    // description is left out when empty or equal to the title.
    static QString formatText(const QString& title, const QString& text);
    static void showText(const QPoint& globalPos, const QString& title, const QString& text,
                         QWidget* widget = nullptr);

private:
    static WrapMode s_wrapMode;
};

} // namespace Qtitan
