#pragma once
// Shows a result window at a fixed size and saves what it draws, for the
// demo programs that grab windows to look at them.

#include <QString>
#include <QTest>
#include <QWidget>

inline bool grabWindow(QWidget& w, const QString& file)
{
    w.resize(900, 620);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return false;
    QTest::qWait(200);
    return w.grab().save(file);
}
