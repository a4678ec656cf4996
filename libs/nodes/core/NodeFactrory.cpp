/*
 * Keeps process-wide tables that lead from a type code, or a type code plus class name, to the
 * function that creates the node. Lookups first run the built-in registrations once and then read
 * the tables under the read lock, while registering takes the write lock. Registering does not
 * trigger the built-ins itself, because the built-ins are made of such calls.
 */
#include "nodes/core/NodeFactrory.h"

#include <QHash>
#include <QReadWriteLock>

#include <algorithm>

#include "nodes/core/NodeBase.h"
#include "nodes/registration/NodeRegistration.h"

namespace KVB {
namespace Interfaces {

namespace {
struct Registry
{
    QReadWriteLock lock;
    QHash<int, NodeFactrory::Creator> creators;
    QHash<int, QHash<QByteArray, NodeFactrory::Creator>> variants;
};

Registry& registry()
{
    static Registry r;
    return r;
}

// Has to be called before the registry lock is taken: the registrations write to the same registry
// and could not get the write lock while the caller holds a read lock.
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
        registerPredictNodes();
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
    // The creator runs after the lock is released, so a constructor that goes back to the factory
    // does not meet a lock held by its own thread.
    return c ? c() : nullptr;
}

void NodeFactrory::registerVariant(int type, const char* className, Creator creator)
{
    Registry& r = registry();
    QWriteLocker lock(&r.lock);
    r.variants[type].insert(QByteArray(className), creator);
}

bool NodeFactrory::isVariant(int type, const QByteArray& className)
{
    ensureBuiltins();
    Registry& r = registry();
    QReadLocker lock(&r.lock);
    const auto it = r.variants.constFind(type);
    return it != r.variants.constEnd() && it->contains(className);
}

QString NodeFactrory::variantClassOf(const NodeBase* node)
{
    if (!node)
        return QString();
    // The meta-object's class name includes the namespaces and has to match the registered string
    // exactly.
    const QByteArray name(node->metaObject()->className());
    return isVariant(node->GetNodeType(), name) ? QString::fromLatin1(name) : QString();
}

NodeBase* NodeFactrory::CreateNode(int type, const QByteArray& className)
{
    ensureBuiltins();
    Creator c = nullptr;
    {
        Registry& r = registry();
        QReadLocker lock(&r.lock);
        const auto it = r.variants.constFind(type);
        if (it != r.variants.constEnd())
            c = it->value(className, nullptr);
    }
    // A class name without a creator falls back to the type's own class, and to null if the code
    // is unknown too.
    return c ? c() : CreateNode(type);
}

} // namespace Interfaces
} // namespace KVB
