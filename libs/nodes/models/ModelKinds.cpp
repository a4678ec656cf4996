/*
 * Keeps one table of model kinds, sorted by model type, and answers the lookups from it. Each
 * lookup first makes sure the registration has run, which fills the table through add; the
 * pointers handed out lead into the table itself.
 */
#include "nodes/models/ModelKinds.h"

#include <map>

#include "nodes/registration/NodeRegistration.h"

namespace KVB {
namespace Interfaces {

namespace {

std::map<int, ModelKind>& modelKindTable()
{
    static std::map<int, ModelKind> byModelType;
    return byModelType;
}

void ensureModelKindsRegistered()
{
    // Static initialisation is thread-safe; the lambda runs once.
    static const bool done = [] {
        registerModelKinds();
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace

// Does not start the registration, which itself comes through here: that would re-enter the static
// still being initialised.
void ModelKinds::add(const ModelKind& kind)
{
    modelKindTable()[kind.modelType] = kind;
}

const ModelKind* ModelKinds::find(int modelType)
{
    ensureModelKindsRegistered();
    const auto it = modelKindTable().find(modelType);
    return it == modelKindTable().end() ? nullptr : &it->second;
}

// Walks the table by model type, so of two kinds sharing a command the lower type is returned.
const ModelKind* ModelKinds::ofCommand(int commandType)
{
    ensureModelKindsRegistered();
    for (const auto& entry : modelKindTable())
        if (entry.second.commandType == commandType)
            return &entry.second;
    return nullptr;
}

QVector<const ModelKind*> ModelKinds::all()
{
    ensureModelKindsRegistered();
    QVector<const ModelKind*> out;
    out.reserve(int(modelKindTable().size()));
    for (const auto& entry : modelKindTable())
        out << &entry.second;
    return out;
}

} // namespace Interfaces
} // namespace KVB
