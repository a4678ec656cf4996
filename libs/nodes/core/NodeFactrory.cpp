#include "nodes/core/NodeFactrory.h"

#include <QHash>
#include <QReadWriteLock>

#include <algorithm>

#include "nodes/registration/NodeRegistration.h"

namespace KVB {
namespace Interfaces {

namespace {
struct Registry
{
    QReadWriteLock lock;
    QHash<int, NodeFactrory::Creator> creators;
};

Registry& registry()
{
    static Registry r;
    return r;
}

void ensureBuiltins()
{
    // Static initialisation is thread-safe; the lambda runs once.
    static const bool done = [] {
        registerCoreNodes();
        registerMatrixNodes();
        registerPlotNodes();
        registerPatternNodes();
        registerBatchNodes();
        registerCommandNodes();
        registerModelNodes();
        registerVarSelNodes();
        return true;
    }();
    Q_UNUSED(done);
}
} // namespace

void NodeFactrory::registerType(int type, Creator creator)
{
    Registry& r = registry();
    QWriteLocker lock(&r.lock);
    r.creators.insert(type, creator);
}

bool NodeFactrory::isKnownType(int type)
{
    ensureBuiltins();
    Registry& r = registry();
    QReadLocker lock(&r.lock);
    return r.creators.contains(type);
}

QList<int> NodeFactrory::knownTypes()
{
    ensureBuiltins();
    Registry& r = registry();
    QReadLocker lock(&r.lock);
    QList<int> types = r.creators.keys();
    std::sort(types.begin(), types.end());
    return types;
}

NodeBase* NodeFactrory::CreateNode(int type)
{
    ensureBuiltins();
    Creator c = nullptr;
    {
        Registry& r = registry();
        QReadLocker lock(&r.lock);
        c = r.creators.value(type, nullptr);
    }
    return c ? c() : nullptr;
}

} // namespace Interfaces
} // namespace KVB
