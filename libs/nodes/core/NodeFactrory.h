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

    // Classes that share a type code with the class registered for it (the
    // PCA-MD validation and prediction nodes carry the PCA-MD model's code):
    // registered by class name, written with that name into files and made
    // again by it. CreateNode(type, className) makes the variant of that
    // class name, or the type's own class for any other name.
    static void registerVariant(int type, const char* className, Creator creator);
    static NodeBase* CreateNode(int type, const QByteArray& className);
    static bool isVariant(int type, const QByteArray& className);
    // The class name a file records beside the type code of node: its own
    // for a variant, empty for the type's own class.
    static QString variantClassOf(const NodeBase* node);
};

} // namespace Interfaces
} // namespace KVB
