/*
 * Builds the rich text of a tool tip from a title and a description and hands it to QToolTip. The
 * wrap mode is one static setting shared by all callers and read each time a text is formatted.
 */
#include "ribbon/RibbonToolTip.h"

#include <QToolTip>

namespace Qtitan {

RibbonToolTip::WrapMode RibbonToolTip::s_wrapMode = RibbonToolTip::NoWrap;

void RibbonToolTip::setWrapMode(WrapMode mode)
{
    s_wrapMode = mode;
}

RibbonToolTip::WrapMode RibbonToolTip::wrapMode()
{
    return s_wrapMode;
}

QString RibbonToolTip::formatText(const QString& title, const QString& text)
{
    // Escaping must come before the line breaks are put in, or the inserted tags would be escaped
    // too.
    const auto lines = [](const QString& s) {
        return s.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    };
    QString body;
    if (!title.isEmpty())
        body += QStringLiteral("<b>") + lines(title) + QStringLiteral("</b>");
    if (!text.isEmpty() && text != title) {
        if (!body.isEmpty())
            body += QStringLiteral("<br>");
        body += lines(text);
    }
    // QToolTip hides the current tip when given an empty text.
    if (body.isEmpty())
        return QString();
    if (s_wrapMode == NoWrap)
        return QStringLiteral("<p style='white-space:pre'>") + body + QStringLiteral("</p>");
    return QStringLiteral("<table width='300'><tr><td>") + body + QStringLiteral("</td></tr></table>");
}

void RibbonToolTip::showText(const QPoint& globalPos, const QString& title, const QString& text,
                             QWidget* widget)
{
    QToolTip::showText(globalPos, formatText(title, text), widget);
}

} // namespace Qtitan
