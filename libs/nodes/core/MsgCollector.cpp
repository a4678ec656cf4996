/*
 * Stores incoming messages in one full list and keeps a second, filtered list for display. addMsg
 * extends both, updateMsg rebuilds the second from the first, and each change to the shown list is
 * announced by shownMsgsChanged.
 */
#include "nodes/core/MsgCollector.h"

namespace KVB {
namespace Interfaces {

MsgCollector::MsgCollector(QObject* parent)
    : QObject(parent)
{
}

MsgCollector::~MsgCollector() = default;

MsgCollector::Kind MsgCollector::kindOf(const Msg& msg)
{
    // Types above 2 count as errors too, so a type of 5 gives Error, while -1 falls through to
    // Information.
    if (msg.type() >= Error)
        return Error;
    if (msg.type() == Warning)
        return Warning;
    return Information;
}

QString MsgCollector::kindName(Kind kind)
{
    switch (kind) {
    case Warning:
        return tr("Warning");
    case Error:
        return tr("Error");
    case Information:
        break;
    }
    return tr("Information");
}

bool MsgCollector::isShown(Kind kind) const
{
    switch (kind) {
    case Warning:
        return m_showWarning;
    case Error:
        return m_showError;
    case Information:
        break;
    }
    return m_showInfo;
}

QSharedPointer<Msg> MsgCollector::shownMsg(int row) const
{
    if (row < 0 || row >= m_shown.size())
        return {};
    return m_shown.at(row);
}

void MsgCollector::updateMsg()
{
    m_shown.clear();
    for (const QSharedPointer<Msg>& msg : qAsConst(m_all))
        if (isShown(kindOf(*msg)))
            m_shown.append(msg);
    emit shownMsgsChanged();
}

void MsgCollector::clearAll()
{
    m_all.clear();
    m_shown.clear();
    emit shownMsgsChanged();
}

QString MsgCollector::toString() const
{
    QString text;
    for (const QSharedPointer<Msg>& msg : m_all) {
        text += QLatin1Char('[');
        text += kindName(kindOf(*msg));
        text += QStringLiteral("] ");
        text += msg->text();
        text += QLatin1Char('\n');
    }
    return text;
}

void MsgCollector::addMsg(QSharedPointer<Msg> msg)
{
    // Keeping null out here is what lets updateMsg and toString dereference the stored pointers
    // unchecked.
    if (!msg)
        return;
    // Stored before the filter is asked, so a message of a hidden kind can still appear after its
    // flag is set and updateMsg runs.
    m_all.append(msg);
    if (isShown(kindOf(*msg))) {
        m_shown.append(msg);
        emit shownMsgsChanged();
    }
}

} // namespace Interfaces
} // namespace KVB
