/*
 * Sorts one node's messages while the object lives: refusals are held until take is called, the
 * others are passed on at once.
 */
#include "nodes/core/KeptRefusals.h"

#include "nodes/core/Msg.h"
#include "nodes/core/NodeBase.h"

namespace KVB {
namespace Interfaces {

KeptRefusals::KeptRefusals(NodeBase* from, NodeBase* to)
{
    if (!from)
        return;
    m_connection = QObject::connect(
        from, &NodeBase::reportMsg, from,
        [this, to](QSharedPointer<Msg> msg) {
            if (!msg)
                return;
            if (msg->type() == 1) {
                if (!m_kept.contains(msg->text()))
                    m_kept << msg->text();
            } else if (to) {
                emit to->reportMsg(msg);
            }
        },
        Qt::DirectConnection);
}

KeptRefusals::~KeptRefusals()
{
    // The lambda holds this, but the connection's context is from, which may live longer; without
    // the disconnect a later message would reach a destroyed object.
    QObject::disconnect(m_connection);
}

QString KeptRefusals::take(const QString& fallback)
{
    const QString out = m_kept.isEmpty() ? fallback : m_kept.join(QLatin1Char(' '));
    m_kept.clear();
    return out;
}

} // namespace Interfaces
} // namespace KVB
