#pragma once

#include <QList>

class QAction;
namespace KVB::Interfaces {
class NodeBase;
}

// What the project tree's context menu offers of the main window's method
// launchers: the sample-partition and pretreatment actions, shown as the
// "Sample Partition" and "Data Pre-processing" sub-menus of a matrix or a
// set, the variable-selection dialogs, shown as its "Variable Selection"
// sub-menu (an action whose menu() is set stands for a sub-menu of the
// methods of one family), and the model set-up dialogs, shown as its
// "Modeling" sub-menu. Triggering one opens that method's dialog with the
// tree's current node already chosen. A model node's menu shows what can be
// done with the model (validation, prediction, transfer) as sub-menus.
class MethodActionSource
{
public:
    virtual ~MethodActionSource() = default;
    virtual QList<QAction*> samplePartitionActions() const = 0;
    virtual QList<QAction*> pretreatActions() const = 0;
    virtual QList<QAction*> varSelActions() const { return {}; }
    virtual QList<QAction*> modelingActions() const { return {}; }
    // Sub-menu actions for a model node; entries that cannot take this
    // model come disabled.
    virtual QList<QAction*> modelActions(const KVB::Interfaces::NodeBase* model) const
    {
        Q_UNUSED(model);
        return {};
    }
};
