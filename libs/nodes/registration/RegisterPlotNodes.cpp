#include "NodeRegistration.h"

#include "../NodeFactrory.h"
#include "../NodeFoldProjectFavorites.h"
#include "../NodeProjectFavorites.h"

namespace KVB {
namespace Interfaces {

void registerPlotNodes()
{
    // The favourites folder is a folder with sorting of its own; this replaces
    // the plain folder registered for its type code by the core group.
    NodeFactrory::registerType(NodeType::FolderFavorites, [] { return static_cast<NodeBase*>(new NodeFoldProjectFavorites()); });
    NodeFactrory::registerType(NodeType::FavoriteEntry, [] { return static_cast<NodeBase*>(new NodeProjectFavorites()); });
}

} // namespace Interfaces
} // namespace KVB
