#pragma once

class QAbstractItemModel;
class QIcon;

namespace KVB {
namespace Interfaces {
class NodeBase;
class SuperNodeMatrixSubSetPlotExternal;
class SuperNodeMatrixSubSetPlotInternal;
} // namespace Interfaces
} // namespace KVB

// The custom plot command of the main window: makes the two empty overlay
// nodes, runs "Custom Plot" over the project tree and keeps what it
// filled. The caller announces the kept node (tree reset and selection).
class CustomPlotLauncher
{
public:
    // Runs the dialog modally. Returns the node now in the project's
    // custom plots folder, or null after Cancel, closing, or OK with no
    // usable item.
    static KVB::Interfaces::NodeBase* run(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* project,
                                          const QIcon& icon);
    // Takes both nodes. When ok, the one of the chosen kind goes into the
    // project's custom plots folder (made when missing), deletable and
    // editable, named "Custom Plot" made unique there, its description
    // rewritten; the other (both when not ok) is deleted. Returns the kept
    // node or null.
    static KVB::Interfaces::NodeBase* keep(KVB::Interfaces::NodeBase* project, bool ok, bool internal,
                                           KVB::Interfaces::SuperNodeMatrixSubSetPlotExternal* externalNode,
                                           KVB::Interfaces::SuperNodeMatrixSubSetPlotInternal* internalNode);
};
