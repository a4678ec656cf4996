#pragma once

#include <QString>

// Texts set on widgets that read '&' as the mark of a shortcut key (tab
// titles, buttons, check boxes, group boxes, actions) go through escaped():
// a node name or a caption with an ampersand of its own ("Explained Variance
// & Residuals") then shows it as written instead of underlining the letter
// after it.
class LiteralText
{
public:
    static QString escaped(const QString& text)
    {
        return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
    }
};
