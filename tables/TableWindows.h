#pragma once

class MdiChild;
class WindowFactory;
namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

// Adds the table windows: matrices (and matrix references) to MdiChildMatrix,
// row, column and subset sets to MdiChildMatrixSubSet.
void registerTableWindows(WindowFactory& factory);

// The windows themselves, for whoever shows a node without the factory's
// wiring (the panes of a layout window).
MdiChild* makeMatrixWindow(KVB::Interfaces::NodeBase* node);
MdiChild* makeSubSetWindow(KVB::Interfaces::NodeBase* node);
