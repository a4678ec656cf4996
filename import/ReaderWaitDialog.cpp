/*
 * Turns the callbacks of a wait into a delayed window. waitBegins() only starts a timer; if
 * waitEnds() comes first, no window is ever built, otherwise showDialog() builds one and
 * waitGoesOn() updates its label. The window is made anew for each long reading, and
 * guardChanged() is emitted when it appears and when it goes, so that guardsInput() can be asked
 * again.
 */
#include "import/ReaderWaitDialog.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Every way of closing it (Cancel, Escape, the close button) asks to stop
// the reading; it goes only when the reading has ended.
class WaitWindow : public QDialog
{
public:
    WaitWindow(QWidget* parent, ReaderWait* wait) : QDialog(parent), m_wait(wait) {}
    void reject() override
    {
        // QDialog::reject() is deliberately not called: the window stays up until waitEnds() hides
        // it, however often the user asks to stop.
        if (m_wait)
            m_wait->cancel();
    }

private:
    // The window belongs to another widget than the wait, so this pointer has to become null if
    // the wait goes first.
    QPointer<ReaderWait> m_wait;
};

} // namespace

ReaderWaitDialog::ReaderWaitDialog(QWidget* owner) : ReaderWait(owner), m_owner(owner)
{
    m_showTimer.setSingleShot(true);
    connect(&m_showTimer, &QTimer::timeout, this, &ReaderWaitDialog::showDialog);
}

ReaderWaitDialog::~ReaderWaitDialog()
{
    // The window's parent is the widget it was placed over, not this object, so it would not be
    // deleted along with it.
    delete m_dialog.data();
}

bool ReaderWaitDialog::guardsInput() const
{
    return m_dialog && m_dialog->isVisible();
}

QDialog* ReaderWaitDialog::dialog() const
{
    return guardsInput() ? m_dialog.data() : nullptr;
}

void ReaderWaitDialog::waitBegins(const QString& file)
{
    m_file = file;
    m_bytes = 0;
    m_showTimer.start(ShowAfterMs);
}

void ReaderWaitDialog::waitGoesOn(qint64 bytes)
{
    m_bytes = bytes;
    // The label exists only once the window was built; until then the count is just kept, and
    // showDialog() starts with the latest one.
    if (m_received)
        m_received->setText(receivedText());
}

void ReaderWaitDialog::waitEnds()
{
    m_showTimer.stop();
    if (m_dialog) {
        const bool wasShown = m_dialog->isVisible();
        // Gone at once, and not left for a later reading over another window.
        m_dialog->hide();
        m_dialog->deleteLater();
        // Cleared before the signal, because deleteLater() destroys the window only later;
        // listeners must already find guardsInput() false.
        m_dialog = nullptr;
        if (wasShown)
            emit guardChanged();
    }
}

QString ReaderWaitDialog::receivedText() const
{
    return m_bytes > 0 ? tr("%1 received").arg(QLocale().formattedDataSize(m_bytes)) : tr("Waiting for the reader.");
}

void ReaderWaitDialog::showDialog()
{
    QWidget* over = m_owner && m_owner->isVisible() ? m_owner->window() : QApplication::activeWindow();
    auto* window = new WaitWindow(over, this);
    window->setObjectName(QStringLiteral("readerWaitDialog"));
    window->setWindowTitle(tr("Reading"));
    window->setWindowModality(Qt::ApplicationModal);
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(window);
    auto* what = new QLabel(tr("Reading %1…").arg(m_file), window);
    what->setObjectName(QStringLiteral("readerWaitFile"));
    auto* bar = new QProgressBar(window);
    // An equal minimum and maximum makes Qt draw a moving bar without a percentage.
    bar->setRange(0, 0); // busy: the reader does not say how far it is
    bar->setTextVisible(false);
    m_received = new QLabel(receivedText(), window);
    m_received->setObjectName(QStringLiteral("readerWaitReceived"));
    auto* cancel = new QPushButton(QIcon(QStringLiteral(":/res/Cancel_Btn.png")), tr("Cancel"), window);
    cancel->setObjectName(QStringLiteral("readerWaitCancel"));
    connect(cancel, &QPushButton::clicked, this, &ReaderWait::cancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    layout->addWidget(what);
    layout->addWidget(bar);
    layout->addWidget(m_received);
    layout->addLayout(buttons);
    window->setMinimumWidth(360);
    m_dialog = window;
    window->show();
    // Emitted after show(), since guardsInput() is true only for a visible window.
    emit guardChanged();
}
