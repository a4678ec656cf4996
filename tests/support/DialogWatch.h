#pragma once

#include <QApplication>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// Runs handle on the first modal dialog of class T that shows while the
// watch lives (other modal windows are left alone); notes its title.
template <class T>
class DialogWatch : public QObject
{
public:
    explicit DialogWatch(std::function<void(T*)> handle) : m_handle(std::move(handle))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!d || m_seen || !d->isVisible())
                return;
            m_seen = true;
            title = d->windowTitle();
            m_handle(d);
        });
        m_timer.start(20);
    }
    bool seen() const { return m_seen; }
    QString title;

private:
    std::function<void(T*)> m_handle;
    QTimer m_timer;
    bool m_seen = false;
};
