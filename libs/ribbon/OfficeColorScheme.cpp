/*
 * Turns a theme number into a set of named colours, and those colours into a QPalette. A widget
 * asks through forWidget(), which finds the theme by way of the widget's style and ends in
 * forTheme(), where a switch fills a fresh object; palette() then derives the general palette from
 * the same fields. Results are returned by value and nothing is cached here, so a caller that
 * keeps a scheme has to fetch it again after the theme changes. Two helpers supply the highlight
 * colours that several themes have in common.
 */
#include "ribbon/OfficeColorScheme.h"

#include <QWidget>

#include "ribbon/OfficeStyle.h"

namespace Qtitan {

namespace {

// Hover, pressed and checked colours shared by the 2007 and 2010 themes.
void warmHighlights(OfficeColorScheme& s)
{
    // These six fields are the whole highlight set. A theme that calls neither helper has to
    // assign them itself, as Windows7Scenic does.
    s.hoverTop = QColor(0xFF, 0xF4, 0xCC);
    s.hoverBottom = QColor(0xFD, 0xDA, 0x7A);
    s.hoverBorder = QColor(0xDB, 0xC0, 0x6A);
    s.pressed = QColor(0xFB, 0xB4, 0x60);
    s.pressedBorder = QColor(0xC2, 0x8A, 0x30);
    s.checked = QColor(0xFC, 0xD0, 0x8F);
}

// The flat blue highlights of the 2013 themes.
void coolHighlights(OfficeColorScheme& s)
{
    s.hoverTop = QColor(0xCD, 0xE6, 0xF7);
    // Equal ends make a gradient between the two come out as one plain colour. The value is
    // copied, so hoverTop has to be set first.
    s.hoverBottom = s.hoverTop;
    s.hoverBorder = QColor(0x92, 0xC0, 0xE0);
    s.pressed = QColor(0x92, 0xC0, 0xE0);
    s.pressedBorder = QColor(0x2A, 0x8D, 0xD4);
    s.checked = QColor(0xC5, 0xDF, 0xF5);
}

} // namespace

// Starts from a default object, sets what the themes share, lets the switch fill the rest and
// finishes with the one derived field. A default QColor is invalid, so a new case must assign the
// same fields as its neighbours, either directly or through a highlight helper.
OfficeColorScheme OfficeColorScheme::forTheme(int theme)
{
    OfficeColorScheme s;
    // The number is stored as given, even when the switch does not know it: forTheme(42) has theme
    // 42 but the colours of the default branch.
    s.theme = theme;
    s.popupBackground = Qt::white;
    s.systemButtonText = Qt::white;
    switch (theme) {
    case OfficeStyle::Office2007Black:
        s.frame = QColor(0x53, 0x53, 0x53);
        s.frameBottom = QColor(0x3E, 0x3E, 0x3E);
        s.frameText = Qt::white;
        s.pageTop = QColor(0xE6, 0xE8, 0xEA);
        s.pageBottom = QColor(0xC9, 0xCB, 0xCE);
        s.tabSelectedText = QColor(0x1E, 0x1E, 0x1E);
        s.tabHover = QColor(0x6C, 0x6C, 0x6C);
        s.border = QColor(0x8E, 0x8E, 0x8E);
        s.groupBorder = QColor(0xA3, 0xA5, 0xA8);
        s.groupCaption = QColor(0xB5, 0xB8, 0xBC);
        s.groupCaptionText = QColor(0x30, 0x30, 0x30);
        s.text = QColor(0x1E, 0x1E, 0x1E);
        s.systemButton = QColor(0x2F, 0x2F, 0x2F);
        s.popupSide = QColor(0xE4, 0xE5, 0xE7);
        warmHighlights(s);
        break;
    case OfficeStyle::Office2007Silver:
        s.frame = QColor(0xD3, 0xD7, 0xDF);
        s.frameBottom = QColor(0xBE, 0xC3, 0xCE);
        s.frameText = QColor(0x4C, 0x53, 0x5C);
        s.pageTop = QColor(0xF3, 0xF4, 0xF7);
        s.pageBottom = QColor(0xDA, 0xDD, 0xE3);
        s.tabSelectedText = QColor(0x4C, 0x53, 0x5C);
        s.tabHover = QColor(0xE4, 0xE7, 0xEC);
        s.border = QColor(0xA4, 0xA9, 0xB1);
        s.groupBorder = QColor(0xB9, 0xBD, 0xC4);
        s.groupCaption = QColor(0xD3, 0xD6, 0xDC);
        s.groupCaptionText = QColor(0x4C, 0x53, 0x5C);
        s.text = QColor(0x3B, 0x3B, 0x3B);
        s.systemButton = QColor(0x6E, 0x77, 0x84);
        s.popupSide = QColor(0xED, 0xEF, 0xF2);
        warmHighlights(s);
        break;
    case OfficeStyle::Office2007Aqua:
        s.frame = QColor(0xC8, 0xDF, 0xE6);
        s.frameBottom = QColor(0xAE, 0xCC, 0xD7);
        s.frameText = QColor(0x1E, 0x55, 0x65);
        s.pageTop = QColor(0xEC, 0xF5, 0xF8);
        s.pageBottom = QColor(0xCB, 0xE1, 0xE9);
        s.tabSelectedText = QColor(0x1E, 0x55, 0x65);
        s.tabHover = QColor(0xDC, 0xEC, 0xF1);
        s.border = QColor(0x86, 0xB0, 0xBF);
        s.groupBorder = QColor(0x9C, 0xC1, 0xCD);
        s.groupCaption = QColor(0xBD, 0xD8, 0xE1);
        s.groupCaptionText = QColor(0x2F, 0x67, 0x77);
        s.text = QColor(0x1E, 0x4E, 0x5C);
        s.systemButton = QColor(0x2F, 0x7F, 0x96);
        s.popupSide = QColor(0xE6, 0xF2, 0xF5);
        warmHighlights(s);
        break;
    case OfficeStyle::Windows7Scenic:
        s.frame = QColor(0xDC, 0xE6, 0xF4);
        s.frameBottom = QColor(0xD0, 0xDD, 0xEF);
        s.frameText = QColor(0x1E, 0x39, 0x5B);
        s.pageTop = Qt::white;
        s.pageBottom = QColor(0xEC, 0xF2, 0xFA);
        s.tabSelectedText = QColor(0x1E, 0x39, 0x5B);
        s.tabHover = QColor(0xE9, 0xF0, 0xF9);
        s.border = QColor(0xB0, 0xC0, 0xD8);
        s.groupBorder = QColor(0xC3, 0xD0, 0xE2);
        // Copies the lower page colour, so the caption band has the same colour as the bottom of
        // the page gradient. pageBottom must already be assigned at this point, or the copy would
        // be an invalid colour.
        s.groupCaption = s.pageBottom;
        s.groupCaptionText = QColor(0x4B, 0x65, 0x84);
        s.text = QColor(0x1E, 0x39, 0x5B);
        // This theme has blue highlights of its own with a real hover gradient, so it fits neither
        // helper and lists the six values here.
        s.hoverTop = QColor(0xEA, 0xF3, 0xFC);
        s.hoverBottom = QColor(0xCD, 0xE3, 0xF7);
        s.hoverBorder = QColor(0x7D, 0xA2, 0xCE);
        s.pressed = QColor(0xBC, 0xD7, 0xF3);
        s.pressedBorder = QColor(0x5F, 0x8B, 0xC2);
        s.checked = QColor(0xD2, 0xE5, 0xF8);
        s.systemButton = QColor(0x2E, 0x67, 0xB9);
        s.popupSide = QColor(0xEC, 0xF2, 0xFA);
        break;
    case OfficeStyle::Office2010Silver:
        s.frame = QColor(0xE1, 0xE5, 0xEB);
        s.frameBottom = QColor(0xD4, 0xD9, 0xE0);
        s.frameText = QColor(0x3B, 0x3B, 0x3B);
        s.pageTop = Qt::white;
        s.pageBottom = QColor(0xEC, 0xEF, 0xF3);
        s.tabSelectedText = QColor(0x3B, 0x3B, 0x3B);
        s.tabHover = QColor(0xF0, 0xF2, 0xF5);
        s.border = QColor(0xBA, 0xBF, 0xC7);
        s.groupBorder = QColor(0xCD, 0xD1, 0xD8);
        s.groupCaption = s.pageBottom;
        s.groupCaptionText = QColor(0x59, 0x5E, 0x66);
        s.text = QColor(0x3B, 0x3B, 0x3B);
        s.systemButton = QColor(0x3C, 0x6E, 0xB4);
        s.popupSide = QColor(0xF0, 0xF2, 0xF5);
        warmHighlights(s);
        break;
    case OfficeStyle::Office2010Blue:
        s.frame = QColor(0xCF, 0xDD, 0xEE);
        s.frameBottom = QColor(0xC1, 0xD3, 0xE8);
        s.frameText = QColor(0x1E, 0x39, 0x5B);
        s.pageTop = Qt::white;
        s.pageBottom = QColor(0xDF, 0xE9, 0xF5);
        s.tabSelectedText = QColor(0x1E, 0x39, 0x5B);
        s.tabHover = QColor(0xE2, 0xEB, 0xF6);
        s.border = QColor(0x8D, 0xA3, 0xC1);
        s.groupBorder = QColor(0xB6, 0xC8, 0xDF);
        s.groupCaption = s.pageBottom;
        s.groupCaptionText = QColor(0x3E, 0x6A, 0xAA);
        s.text = QColor(0x1E, 0x39, 0x5B);
        s.systemButton = QColor(0x2B, 0x5F, 0xAF);
        s.popupSide = QColor(0xE9, 0xF0, 0xF8);
        warmHighlights(s);
        break;
    case OfficeStyle::Office2010Black:
        s.frame = QColor(0x4B, 0x4B, 0x4B);
        s.frameBottom = QColor(0x3A, 0x3A, 0x3A);
        s.frameText = Qt::white;
        s.pageTop = QColor(0xE8, 0xE8, 0xE8);
        s.pageBottom = QColor(0xC8, 0xC8, 0xC8);
        s.tabSelectedText = QColor(0x26, 0x26, 0x26);
        s.tabHover = QColor(0x62, 0x62, 0x62);
        s.border = QColor(0x6F, 0x6F, 0x6F);
        s.groupBorder = QColor(0xA8, 0xA8, 0xA8);
        s.groupCaption = s.pageBottom;
        s.groupCaptionText = QColor(0x3B, 0x3B, 0x3B);
        s.text = QColor(0x26, 0x26, 0x26);
        s.systemButton = QColor(0x2B, 0x57, 0x9A);
        s.popupSide = QColor(0xE2, 0xE2, 0xE2);
        warmHighlights(s);
        break;
    case OfficeStyle::Office2013White:
        // palette() reads this flag to take the page colour directly instead of averaging the two
        // ends. A flat theme should therefore keep pageTop and pageBottom equal, as both 2013
        // cases do.
        s.flat = true;
        s.frame = Qt::white;
        s.frameBottom = Qt::white;
        s.frameText = QColor(0x44, 0x44, 0x44);
        s.pageTop = Qt::white;
        s.pageBottom = Qt::white;
        s.tabSelectedText = QColor(0x2B, 0x57, 0x9A);
        s.tabHover = QColor(0xF3, 0xF3, 0xF3);
        s.border = QColor(0xD4, 0xD4, 0xD4);
        s.groupBorder = QColor(0xE1, 0xE1, 0xE1);
        s.groupCaption = Qt::white;
        s.groupCaptionText = QColor(0x66, 0x66, 0x66);
        s.text = QColor(0x44, 0x44, 0x44);
        s.systemButton = QColor(0x2B, 0x57, 0x9A);
        s.popupSide = QColor(0xF3, 0xF3, 0xF3);
        coolHighlights(s);
        break;
    case OfficeStyle::Office2013Gray:
        s.flat = true;
        s.frame = QColor(0xE3, 0xE3, 0xE3);
        // The flat themes keep both ends of the frame equal too, so changing frame alone is enough
        // here.
        s.frameBottom = s.frame;
        s.frameText = QColor(0x44, 0x44, 0x44);
        s.pageTop = QColor(0xF3, 0xF3, 0xF3);
        s.pageBottom = s.pageTop;
        s.tabSelectedText = QColor(0x2B, 0x57, 0x9A);
        s.tabHover = QColor(0xEC, 0xEC, 0xEC);
        s.border = QColor(0xC6, 0xC6, 0xC6);
        s.groupBorder = QColor(0xD4, 0xD4, 0xD4);
        s.groupCaption = s.pageTop;
        s.groupCaptionText = QColor(0x66, 0x66, 0x66);
        s.text = QColor(0x44, 0x44, 0x44);
        s.systemButton = QColor(0x2B, 0x57, 0x9A);
        s.popupSide = QColor(0xEA, 0xEA, 0xEA);
        coolHighlights(s);
        break;
    // Office2007Blue (0) has no case label of its own and arrives here together with values such
    // as -1 or 10. A new enum value without a case would silently get these colours.
    default: // Office 2007 Blue, also for numbers outside the table
        s.frame = QColor(0xBF, 0xDB, 0xFF);
        s.frameBottom = QColor(0xA9, 0xC9, 0xF2);
        s.frameText = QColor(0x15, 0x42, 0x8B);
        s.pageTop = QColor(0xE1, 0xEB, 0xF8);
        s.pageBottom = QColor(0xC7, 0xD9, 0xF0);
        s.tabSelectedText = QColor(0x15, 0x42, 0x8B);
        s.tabHover = QColor(0xD3, 0xE4, 0xFB);
        s.border = QColor(0x8D, 0xB2, 0xE3);
        s.groupBorder = QColor(0x9E, 0xBD, 0xE4);
        s.groupCaption = QColor(0xBF, 0xD6, 0xF0);
        s.groupCaptionText = QColor(0x3E, 0x6A, 0xAA);
        s.text = QColor(0x15, 0x42, 0x8B);
        s.systemButton = QColor(0x3A, 0x6C, 0xB6);
        s.popupSide = QColor(0xE9, 0xF1, 0xFB);
        warmHighlights(s);
        break;
    }
    // Done after the switch because it depends on the pageTop chosen there. The current tab gets
    // the colour of the page's upper edge, so the two join without a visible seam.
    s.tabSelected = s.pageTop;
    return s;
}

// Accepts a null widget: the style is then null as well, qobject_cast passes the null on, and the
// fallback at the end applies.
OfficeColorScheme OfficeColorScheme::forWidget(const QWidget* widget)
{
    const QStyle* style = widget ? widget->style() : nullptr;
    if (auto* office = qobject_cast<const OfficeStyle*>(style))
        return office->colorScheme();
    // This fallback differs from the default branch of forTheme(): a style that is not an
    // OfficeStyle gives 2010 Blue, while an OfficeStyle with an unknown number gives 2007 Blue. It
    // matches the theme a new OfficeStyle starts with.
    return forTheme(OfficeStyle::Office2010Blue);
}

// Maps the ribbon fields to the general palette roles. The order matters: setColor() without a
// group writes the active, inactive and disabled groups at once, so the disabled colours have to
// come last.
QPalette OfficeColorScheme::palette() const
{
    // A plain window has one background colour, so a gradient page is reduced to the middle of its
    // two ends, channel by channel. For Office 2010 Blue, white (255, 255, 255) and (223, 233,
    // 245) give (239, 244, 250).
    const QColor window = flat ? pageBottom : QColor::fromRgbF((pageTop.redF() + pageBottom.redF()) / 2,
                                                               (pageTop.greenF() + pageBottom.greenF()) / 2,
                                                               (pageTop.blueF() + pageBottom.blueF()) / 2);
    // This constructor computes a full palette from one colour. Roles that are not set below, such
    // as Light, Mid and Dark, keep the shades derived from the window colour and so still suit the
    // theme.
    QPalette p(window);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Button, pageTop);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, popupSide);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::BrightText, Qt::white);
    // The system button colour doubles as the accent for selections and links. It has to stay dark
    // enough for the white HighlightedText to be readable on it.
    p.setColor(QPalette::Highlight, systemButton);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xFF));
    p.setColor(QPalette::ToolTipText, QColor(0x3B, 0x3B, 0x3B));
    p.setColor(QPalette::Link, systemButton);
    const QColor disabled(0x8D, 0x8D, 0x8D);
    // Overrides the disabled group alone. Placed before the calls above, these three would be
    // overwritten with the normal text colours.
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    p.setColor(QPalette::Disabled, QPalette::Text, disabled);
    return p;
}

} // namespace Qtitan
