#pragma once

#include <QHash>

#include <functional>

class ResultTabWidgetBase;

namespace Qtitan {
class RibbonPage;
}
namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

// Which result tabs show a model, a validation or a prediction: one creator
// per result kind and node type code. The tab classes of every model kind
// are added by registerResultTabs; the step pages only ask.
class ResultTabFactory
{
public:
    enum Kind { Modeling, Validation, Prediction };
    using Creator = std::function<ResultTabWidgetBase*(Qtitan::RibbonPage*, KVB::Interfaces::NodeBase*)>;

    static ResultTabFactory& instance();

    void add(Kind kind, int nodeType, Creator creator);
    bool has(Kind kind, int nodeType) const;
    // The result tabs of the node, or null for a type without them or a node
    // of another class than its type's.
    ResultTabWidgetBase* create(Kind kind, Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node) const;

private:
    ResultTabFactory() = default;
    QHash<int, Creator> m_creators[3];
};

// Adds the result tabs of every model kind.
void registerResultTabs(ResultTabFactory& factory);
