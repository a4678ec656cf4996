#pragma once
// The reader process (lumetrix_file_reader) as the GUI tests need it: a
// shell script that hands each request to the real reader beside the test,
// but for those a rule picks out, whose reader hangs (until it is killed),
// is killed, crashes or answers garbage. While it lives it is the reader
// every ReaderProcess made without a program uses, with the program's own
// time limits. And the wait dialog the user sees meanwhile, found and acted
// on as soon as it is up.

#include "import/core/ReaderProcess.h"
#include "support/HangingReader.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

class ReaderStandIn
{
public:
    enum class Act { Hang, Kill, Crash, Garbage };

    ReaderStandIn() : m_before(ReaderProcess::defaults())
    {
        const QString script = m_dir.filePath(QStringLiteral("reader"));
        QFile f(script);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write the stand-in reader");
        const QByteArray dir = QFile::encodeName(m_dir.path());
        const QByteArray real = QFile::encodeName(ReaderProcess::besideProgram());
        f.write("#!/bin/sh\n"
                "d='" + dir + "'\n"
                "req=\"$d/request.$$\"\n"
                "cat > \"$req\"\n"
                "cmd=$(od -An -tu1 -j8 -N1 \"$req\" | tr -d ' ')\n"
                "echo \"$cmd\" >> \"$d/log\"\n"
                "if [ -f \"$d/rule\" ]; then\n"
                "  read rcmd ract rpat < \"$d/rule\"\n"
                "  if [ \"$cmd\" = \"$rcmd\" ] && grep -aqF -- \"$rpat\" \"$req\"; then\n"
                "    rm -f \"$req\"\n"
                "    case \"$ract\" in\n"
                "      hang) " + QByteArray(kHangUntilKilled) + " ;;\n"
                "      kill) kill -KILL $$ ;;\n"
                "      crash) kill -SEGV $$ ;;\n"
                "      garbage) echo 'Segmentation fault'; exit 0 ;;\n"
                "    esac\n"
                "  fi\n"
                "fi\n"
                "exec '" + real + "' < \"$req\"\n");
        f.close();
        QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
        ReaderProcess::Defaults d = m_before;
        d.program = script;
        ReaderProcess::setDefaults(d);
    }
    ~ReaderStandIn() { ReaderProcess::setDefaults(m_before); }
    ReaderStandIn(const ReaderStandIn&) = delete;
    ReaderStandIn& operator=(const ReaderStandIn&) = delete;

    // Requests of this command whose bytes hold `pattern` (the file's path,
    // a sheet's or variable's name) meet `act`; all others are read.
    void when(ReaderProtocol::Command command, const QByteArray& pattern, Act act)
    {
        static const char* const acts[] = {"hang", "kill", "crash", "garbage"};
        QFile rule(m_dir.filePath(QStringLiteral("rule")));
        if (!rule.open(QIODevice::WriteOnly))
            qFatal("cannot write the stand-in's rule");
        rule.write(QByteArray::number(int(command)) + ' ' + acts[int(act)] + ' ' + pattern + '\n');
    }
    // Every request is read.
    void readAll() { QFile::remove(m_dir.filePath(QStringLiteral("rule"))); }

    // While it lives, a reading that starts gives up on a reader that has
    // said nothing for kHangingReaderIdleMs: made just before the one
    // reading meant to time out (its reader hangs), gone right after it.
    class ShortIdle
    {
    public:
        ShortIdle() : m_before(ReaderProcess::defaults())
        {
            ReaderProcess::Defaults d = m_before;
            d.idleMs = kHangingReaderIdleMs;
            ReaderProcess::setDefaults(d);
        }
        ~ShortIdle() { ReaderProcess::setDefaults(m_before); }
        ShortIdle(const ShortIdle&) = delete;
        ShortIdle& operator=(const ShortIdle&) = delete;

    private:
        ReaderProcess::Defaults m_before;
    };

    // The requests the reader has had, all commands.
    int requests() const
    {
        QFile log(m_dir.filePath(QStringLiteral("log")));
        return log.open(QIODevice::ReadOnly) ? log.readAll().count('\n') : 0;
    }

private:
    QTemporaryDir m_dir;
    ReaderProcess::Defaults m_before;
};

// Calls `act` with the reader's wait dialog as soon as it is up (once).
// Given a file name, only a dialog waiting for that file counts: on a loaded
// machine the readings before it may take long enough to show one too.
// Given `ready`, it waits for that as well (the dialog comes up after a set
// time, whether the reader has got far or not).
class WaitDialogWatch : public QObject
{
public:
    explicit WaitDialogWatch(std::function<void(QDialog*)> act, QString file = {},
                             std::function<bool()> ready = {})
        : m_act(std::move(act)), m_file(std::move(file)), m_ready(std::move(ready))
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || dialog->objectName() != QLatin1String("readerWaitDialog"))
                return;
            if (m_ready && !m_ready())
                return;
            if (!m_file.isEmpty()) {
                auto* what = dialog->findChild<QLabel*>(QStringLiteral("readerWaitFile"));
                if (!what || !what->text().contains(m_file))
                    return;
            }
            m_timer.stop();
            m_seen = true;
            m_act(dialog);
        });
        m_timer.start();
    }
    bool seen() const { return m_seen; }

    // The user's Cancel.
    static void cancel(QDialog* dialog)
    {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("readerWaitCancel")), Qt::LeftButton);
    }

private:
    std::function<void(QDialog*)> m_act;
    QString m_file;
    std::function<bool()> m_ready;
    QTimer m_timer;
    bool m_seen = false;
};
