/*
 * Supplies the node factory with creators for the 2D and 3D matrix plots, the combined plots and
 * the favourites nodes. The function passes pointers to template instances and builds no node
 * itself. It has to run after the core group has registered its types: run earlier, the core
 * group's plain folder would take the place of the favourites folder.
 */
#include "nodes/registration/NodeRegistration.h"

#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeFoldProjectFavorites.h"
#include "nodes/plot/NodeMatrixColSetPlot.h"
#include "nodes/plot/NodeMatrixColSetPlot_3D.h"
#include "nodes/plot/NodeMatrixRowSetPlot.h"
#include "nodes/plot/NodeMatrixRowSetPlot_3D.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "nodes/core/NodeProjectFavorites.h"
#include "nodes/plot/SuperNodeMatrixSubSetPlotExternal.h"
#include "nodes/plot/SuperNodeMatrixSubSetPlotInternal.h"

namespace KVB {
namespace Interfaces {

namespace {
// The unnamed namespace gives this template internal linkage, so another source file can have a
// make of its own without a clash at link time.
template <typename T>
NodeBase* make()
{
    return new T();
}
} // namespace

void registerPlotNodes()
{
    NodeFactrory::registerType(NodeType::RowSetPlot, &make<NodeMatrixRowSetPlot>);
    NodeFactrory::registerType(NodeType::ColSetPlot, &make<NodeMatrixColSetPlot>);
    NodeFactrory::registerType(NodeType::SubSetPlot, &make<NodeMatrixSubSetPlot>);
    NodeFactrory::registerType(NodeType::RowSetPlot3D, &make<NodeMatrixRowSetPlot_3D>);
    NodeFactrory::registerType(NodeType::ColSetPlot3D, &make<NodeMatrixColSetPlot_3D>);
    NodeFactrory::registerType(NodeType::SubSetPlot3D, &make<NodeMatrixSubSetPlot_3D>);
    NodeFactrory::registerType(NodeType::CombinedPlotExternal, &make<SuperNodeMatrixSubSetPlotExternal>);
    NodeFactrory::registerType(NodeType::CombinedPlotInternal, &make<SuperNodeMatrixSubSetPlotInternal>);
    // The favourites folder is a folder with sorting of its own; this replaces
    // the plain folder registered for its type code by the core group.
    NodeFactrory::registerType(NodeType::FolderFavorites, &make<NodeFoldProjectFavorites>);
    NodeFactrory::registerType(NodeType::FavoriteEntry, &make<NodeProjectFavorites>);
}

} // namespace Interfaces
} // namespace KVB
