#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Records the texts (with their titles and the informative texts under
// them) of the modal message boxes that show up while it lives and closes
// each with OK.
class BoxCatcher : public QObject
{
public:
    QStringList texts;
    QStringList titles;
    QStringList informative;
    BoxCatcher()
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                titles << box->windowTitle();
                informative << box->informativeText();
                box->done(QMessageBox::Ok);
            }
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};
