#include "nodes/core/NodeHashMap.h"

#include <QHash>
#include <QMutex>

namespace KVB {
namespace Interfaces {

namespace {
struct Registry
{
    QMutex mutex;
    // Several nodes can carry one GUID for a while; the list keeps them all so
    // that removing the newest lets the older one answer again.
    QHash<QString, QList<NodeBase*>> nodes;
};

Registry& registry()
{
    static Registry r;
    return r;
}
} // namespace

NodeBase* NodeHashMap::FindNode(const QString& guid)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    auto it = r.nodes.constFind(guid);
    return it == r.nodes.constEnd() || it->isEmpty() ? nullptr : it->last();
}

void NodeHashMap::insert(const QString& guid, NodeBase* node)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    r.nodes[guid].append(node);
}

void NodeHashMap::remove(const QString& guid, NodeBase* node)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    auto it = r.nodes.find(guid);
    if (it == r.nodes.end())
        return;
    it->removeOne(node);
    if (it->isEmpty())
        r.nodes.erase(it);
}

} // namespace Interfaces
} // namespace KVB
