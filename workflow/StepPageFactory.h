#pragma once

#include <QHash>

#include <functional>

class MainWindowChild;

namespace Qtitan {
class RibbonPage;
}
namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

// Which page shows a workflow step node: one creator per step type code,
// filled by registerStepPages. The main window asks the factory and never
// names a page class.
class StepPageFactory
{
public:
    using Creator = std::function<MainWindowChild*(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* step)>;

    static StepPageFactory& instance();

    void add(int stepType, Creator creator);
    bool has(int stepType) const;
    // The step's page, or null when the node is no step with a page.
    MainWindowChild* create(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* step) const;

private:
    QHash<int, Creator> m_creators;
};

// Adds the pages of the nine workflow steps.
void registerStepPages(StepPageFactory& factory);
