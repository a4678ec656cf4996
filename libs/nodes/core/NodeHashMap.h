#pragma once

#include <QString>

namespace KVB {
namespace Interfaces {

class NodeBase;

// Process-wide registry of live nodes by GUID. Every node registers itself
// when created and leaves when destroyed. Thread-safe: worker threads create
// result nodes while the GUI thread looks nodes up.
class NodeHashMap
{
public:
    // The live node with that GUID, or null. When several live nodes share a
    // GUID (a project and a copy being imported) the latest one registered
    // answers.
    static NodeBase* FindNode(const QString& guid);

    static void insert(const QString& guid, NodeBase* node);
    // Forgets guid only while it still names node.
    static void remove(const QString& guid, NodeBase* node);
};

} // namespace Interfaces
} // namespace KVB
