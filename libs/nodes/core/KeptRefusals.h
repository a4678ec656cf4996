#pragma once

#include <QMetaObject>
#include <QString>
#include <QStringList>

namespace KVB {
namespace Interfaces {

class NodeBase;

// While it lives, what from reports reaches to as to's own message, except
// its refusals (type 1: why from's run gave nothing). Those are kept here
// for a caller whose own run goes on without what from was to make (a
// validation or prediction set left out of a model run) and tells them as
// that, not as the failure of the whole run. The messages are taken on
// the thread that reports them (a direct connection): from runs on the
// caller's thread.
class KeptRefusals
{
public:
    KeptRefusals(NodeBase* from, NodeBase* to);
    ~KeptRefusals();
    KeptRefusals(const KeptRefusals&) = delete;
    KeptRefusals& operator=(const KeptRefusals&) = delete;

    // The refusals kept since the last take, on one line (each once);
    // fallback where from gave none. Empties the store.
    QString take(const QString& fallback);

private:
    QMetaObject::Connection m_connection;
    QStringList m_kept;
};

} // namespace Interfaces
} // namespace KVB
