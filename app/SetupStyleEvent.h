#pragma once

#include <QEvent>

// Posted by the ribbon window to itself once it is built: carries the theme
// number whose system-button style must be applied when the event loop runs.
class SetupStyleEvent : public QEvent
{
public:
    explicit SetupStyleEvent(int theme) : QEvent(eventType()), m_theme(theme) {}

    int theme() const { return m_theme; }
    static QEvent::Type eventType()
    {
        static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
        return type;
    }

private:
    int m_theme;
};
