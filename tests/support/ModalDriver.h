#pragma once

#include "support/Patience.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <queue>

// Answers the modal dialogs a test action opens (message boxes, file
// dialogs), one queued handler per dialog in the order they appear.
class ModalDriver : public QObject
{
public:
    using Handler = std::function<void(QWidget*)>;

    ModalDriver()
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
        m_timer.start();
    }

    void then(Handler h) { m_handlers.push(std::move(h)); }
    bool done() const { return m_handlers.empty(); }

    // A message box: its title and text are recorded, then it is closed with Ok.
    void thenMessage(QString* title, QString* text)
    {
        then([title, text](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box)
                return;
            *title = box->windowTitle();
            *text = box->text();
            keepPicture(box);
            box->button(QMessageBox::Ok)->click();
        });
    }

    // A file dialog: its proposal (first selected file) and folder are
    // recorded, then path is chosen, or the dialog is cancelled when path is empty.
    void thenFile(QString path, QString* proposal = nullptr, QString* folder = nullptr)
    {
        then([path, proposal, folder](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog)
                return;
            if (proposal)
                *proposal = dialog->selectedFiles().value(0);
            if (folder)
                *folder = dialog->directory().absolutePath();
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            // selectFile leaves the name edit alone while it has the focus.
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                edit->setText(path);
            else
                dialog->selectFile(path);
            dialog->QDialog::accept();   // not QFileDialog::accept, which checks the name and asks to overwrite
        });
    }

private:
    // With LUMETRIX_GRAB_DIR set, every box answered is kept as a picture
    // (message-<test>-<n>.png) for a look at what the user reads.
    static void keepPicture(QWidget* box)
    {
        const QString dir = qEnvironmentVariable("LUMETRIX_GRAB_DIR");
        if (dir.isEmpty())
            return;
        static int shown = 0;
        const QString test = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        box->grab().save(QStringLiteral("%1/message-%2-%3.png").arg(dir, test).arg(++shown));
    }

    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // The wait for the reader process of .xls and MATLAB 7.3 files
        // comes up only when a reading takes long (a loaded machine): it is
        // no dialog to answer, and it goes by itself.
        if (!modal || !modal->isVisible() || modal->objectName() == QLatin1String("readerWaitDialog")) {
            m_stuck = nullptr;
            return;
        }
        if (modal != m_last && !m_handlers.empty()) {
            m_last = modal;
            m_stuck = nullptr;
            Handler h = std::move(m_handlers.front());
            m_handlers.pop();
            h(modal);
            return;
        }
        // A dialog nobody expected, or one its handler left open: reported
        // and closed rather than hang the test, but only once it has been up
        // longer than any work of the program under it takes (a run's
        // window closes by itself when the run is done, however slowly).
        if (modal != m_stuck) {
            m_stuck = modal;
            m_stuckSince.start();
            return;
        }
        if (m_stuckSince.elapsed() < kPatientMs)
            return;
        m_stuck = nullptr;
        auto* box = qobject_cast<QMessageBox*>(modal);
        qWarning("modal %s left open, closing it: %s", modal->metaObject()->className(),
                 box ? qPrintable(box->text()) : qPrintable(modal->windowTitle()));
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    QTimer m_timer;
    std::queue<Handler> m_handlers;
    QPointer<QWidget> m_last;
    QPointer<QWidget> m_stuck;
    QElapsedTimer m_stuckSince;
};
