#pragma once

#include "import/core/ReaderWait.h"

#include <QPointer>
#include <QString>
#include <QTimer>

class QDialog;
class QLabel;
class QWidget;

// The wait for the reader process as the user sees it: when a reading has
// taken longer than ShowAfterMs, a dialog "Reading <file>…" with a busy bar,
// the amount of the answer received and a Cancel button. The dialog is
// application modal, so that while it is up nothing else can be started or
// closed; before it is up the wait holds the user's input back
// (ReaderWait). Cancel, Escape and the dialog's close button all stop the
// reading.
//
// One per window that reads (it is that window's child); the dialog is
// placed over the window, or over the active window while the reading one
// is not shown yet.
class ReaderWaitDialog : public ReaderWait
{
    Q_OBJECT
public:
    static constexpr int ShowAfterMs = 500;

    explicit ReaderWaitDialog(QWidget* owner);
    ~ReaderWaitDialog() override;

    bool guardsInput() const override;
    // The dialog while it is shown (null otherwise).
    QDialog* dialog() const;

protected:
    void waitBegins(const QString& file) override;
    void waitGoesOn(qint64 bytes) override;
    void waitEnds() override;

private:
    void showDialog();
    QString receivedText() const;

    QPointer<QWidget> m_owner;
    QPointer<QDialog> m_dialog;
    QPointer<QLabel> m_received;
    QTimer m_showTimer;
    QString m_file;
    qint64 m_bytes = 0;
};
