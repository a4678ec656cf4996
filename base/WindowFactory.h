#pragma once

#include <QHash>

#include <functional>

class MdiChild;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

// Which window shows a node: one creator per node type code. Each program
// folder adds the windows it owns (registerTableWindows, registerPlotWindows,
// ...); the main window asks the factory and never names a window class.
class WindowFactory
{
public:
    using Creator = std::function<MdiChild*(KVB::Interfaces::NodeBase*)>;

    static WindowFactory& instance();

    // A later creator for the same type code replaces the earlier one.
    void add(int nodeType, Creator creator);
    bool has(int nodeType) const;
    // The node's window, or null when its type has none (or for no node).
    MdiChild* create(KVB::Interfaces::NodeBase* node) const;

private:
    QHash<int, Creator> m_creators;
};
