#pragma once

#include <QList>

namespace KVB {
namespace Interfaces {

class NodeBase;

// Creates empty nodes by type code: the project file reader, Clone and
// GetSubNode go through here. Each group of node classes registers its
// codes once (see registration/).
class NodeFactrory
{
public:
    using Creator = NodeBase* (*)();

    // A new node of that type without parent, or null for an unknown code.
    static NodeBase* CreateNode(int type);
    static bool isKnownType(int type);
    // Every registered type code, ascending.
    static QList<int> knownTypes();
    // Adds or replaces the creator of a type code.
    static void registerType(int type, Creator creator);
};

} // namespace Interfaces
} // namespace KVB
