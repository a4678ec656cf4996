#pragma once

#include <QObject>
#include <QSharedPointer>

#include "nodes/core/Msg.h"

namespace KVB {
namespace Interfaces {

// Process-wide relay of messages that do not come from one node: whoever
// shows messages connects to Instance()'s reportMsg.
class ReportMsg : public QObject
{
    Q_OBJECT
public:
    static ReportMsg* Instance();
    static void msg(const Msg& message);
    // Registers Msg and QSharedPointer<Msg> with Qt's meta-type system so that
    // they can cross threads in queued connections.
    static void registerMetaTypes();

signals:
    void reportMsg(QSharedPointer<KVB::Interfaces::Msg> msg);

private:
    ReportMsg() = default;
};

} // namespace Interfaces
} // namespace KVB
