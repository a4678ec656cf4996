/*
 * Teaches NodeFactrory to create the project node, the Layout4 node and the folder nodes from
 * their type codes. registerCoreNodes pairs each code with a creator that takes no arguments and
 * returns a new heap object as NodeBase*. Nothing is created while registering; a node comes into
 * being when its creator is called, and nothing here keeps the pointer.
 */
#include "nodes/registration/NodeRegistration.h"

#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/core/NodeLayout4.h"
#include "nodes/core/NodeProject.h"

namespace KVB {
namespace Interfaces {

namespace {
// A creator has no parameters, so the folder's type is fixed at compile time as a template
// argument. makeFolder<NodeType::FolderData>() returns new NodeFolder(NodeType::FolderData), which
// lets one class serve all twelve folder codes.
template <int Type>
NodeBase* makeFolder()
{
    return new NodeFolder(Type);
}
} // namespace

void registerCoreNodes()
{
    NodeFactrory::registerType(NodeType::Project, [] { return static_cast<NodeBase*>(new NodeProject()); });
    NodeFactrory::registerType(NodeType::Layout4, [] { return static_cast<NodeBase*>(new NodeLayout4()); });
    NodeFactrory::registerType(NodeType::FolderOverview, &makeFolder<NodeType::FolderOverview>);
    NodeFactrory::registerType(NodeType::FolderData, &makeFolder<NodeType::FolderData>);
    NodeFactrory::registerType(NodeType::FolderColSets, &makeFolder<NodeType::FolderColSets>);
    NodeFactrory::registerType(NodeType::FolderRowSets, &makeFolder<NodeType::FolderRowSets>);
    NodeFactrory::registerType(NodeType::FolderSubSets, &makeFolder<NodeType::FolderSubSets>);
    NodeFactrory::registerType(NodeType::FolderResults, &makeFolder<NodeType::FolderResults>);
    NodeFactrory::registerType(NodeType::FolderValidation, &makeFolder<NodeType::FolderValidation>);
    NodeFactrory::registerType(NodeType::FolderPlots, &makeFolder<NodeType::FolderPlots>);
    NodeFactrory::registerType(NodeType::FolderBatches, &makeFolder<NodeType::FolderBatches>);
    NodeFactrory::registerType(NodeType::FolderResultGroup, &makeFolder<NodeType::FolderResultGroup>);
    NodeFactrory::registerType(NodeType::FolderFavorites, &makeFolder<NodeType::FolderFavorites>);
    NodeFactrory::registerType(NodeType::FolderCustomPlots, &makeFolder<NodeType::FolderCustomPlots>);
}

} // namespace Interfaces
} // namespace KVB
