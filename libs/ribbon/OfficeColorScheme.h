#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace Qtitan {

// The colours of one Office theme, as the ribbon widgets paint them.
class OfficeColorScheme
{
public:
    // Colours of a theme number of OfficeStyle::Theme; any other number
    // gives the colours of the first theme (Office 2007 Blue).
    static OfficeColorScheme forTheme(int theme);
    // Colours of the theme of the widget's style when that is an
    // OfficeStyle, else those of Office 2010 Blue.
    static OfficeColorScheme forWidget(const QWidget* widget);

    // Palette that the theme gives the whole application.
    QPalette palette() const;

    int theme = 0;
    bool flat = false;          // the 2013 themes: no gradients, no group boxes

    QColor frame;               // window frame, caption row and tab row
    QColor frameBottom;         // lower end of the frame gradient
    QColor frameText;           // tab captions and window title
    QColor tabSelected;         // fill of the current tab
    QColor tabSelectedText;
    QColor tabHover;
    QColor border;              // outline of the page and of the current tab
    QColor pageTop;
    QColor pageBottom;
    QColor groupBorder;
    QColor groupCaption;        // caption band of a group
    QColor groupCaptionText;
    QColor text;                // buttons and labels on a page
    QColor hoverTop;
    QColor hoverBottom;
    QColor hoverBorder;
    QColor pressed;
    QColor pressedBorder;
    QColor checked;
    QColor systemButton;
    QColor systemButtonText;
    QColor popupBackground;     // the system popup bar
    QColor popupSide;           // its entry column
};

} // namespace Qtitan
