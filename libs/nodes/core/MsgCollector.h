#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include "nodes/core/Msg.h"

namespace KVB {
namespace Interfaces {

// Keeps the messages reported to the user, in arrival order, and the subset
// of them that a message view shows.
//
// A message's kind comes from Msg::type(): 0 (and anything below 0) is an
// information, 1 a warning, 2 and above an error. Three display flags (all
// set at first) choose which kinds are shown; changing a flag takes effect
// with the next updateMsg(). Messages arriving later are shown at once when
// their kind is shown.
//
// Connect a node's or ReportMsg's reportMsg signal to addMsg; messages from
// other threads arrive through queued connections. The collector itself is
// used on its own thread only.
class MsgCollector : public QObject
{
    Q_OBJECT
public:
    enum Kind { Information = 0, Warning = 1, Error = 2 };

    explicit MsgCollector(QObject* parent = nullptr);
    ~MsgCollector() override;

    static Kind kindOf(const Msg& msg);
    // The kind's name as the views show it ("Information", "Warning", "Error").
    static QString kindName(Kind kind);

    bool showInfo() const { return m_showInfo; }
    bool showWarning() const { return m_showWarning; }
    bool showError() const { return m_showError; }
    void setShowInfo(bool show) { m_showInfo = show; }
    void setShowWarning(bool show) { m_showWarning = show; }
    void setShowError(bool show) { m_showError = show; }
    bool isShown(Kind kind) const;

    // Every collected message, and the ones shown, in arrival order.
    const QVector<QSharedPointer<Msg>>& allMsgs() const { return m_all; }
    int shownCount() const { return m_shown.size(); }
    // The shown message at row; null outside.
    QSharedPointer<Msg> shownMsg(int row) const;

    // Rebuilds the shown messages from the display flags.
    void updateMsg();
    // Drops every message.
    void clearAll();
    // Every collected message (whatever is shown), one line each: the kind's
    // name in brackets, a space, the text; lines end with "\n".
    QString toString() const;

public slots:
    // Takes a message; a null pointer is ignored.
    void addMsg(QSharedPointer<KVB::Interfaces::Msg> msg);

signals:
    // The shown messages changed (added, rebuilt or cleared).
    void shownMsgsChanged();

private:
    QVector<QSharedPointer<Msg>> m_all;
    QVector<QSharedPointer<Msg>> m_shown;
    bool m_showInfo = true;
    bool m_showWarning = true;
    bool m_showError = true;
};

} // namespace Interfaces
} // namespace KVB
