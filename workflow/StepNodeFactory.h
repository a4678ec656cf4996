#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>

#include <functional>

namespace KVB {
namespace Interfaces {
class NodeBase;
class Pattern_NodeProjectInfo;
} // namespace Interfaces
} // namespace KVB

// Which node a workflow step (1 to 8) starts as, under the project's
// information node: one creator per step, filled by registerStepNodes. A
// creator finds what its step takes over from the step before (the normal
// samples, the calibration set, the pretreated matrix, the model) and
// refuses to start without it.
class StepNodeFactory
{
    Q_DECLARE_TR_FUNCTIONS(StepNodeFactory)
public:
    // The new step node under info, or null; a null with a reason set in
    // *failure is a step that could not start (the caller tells the user),
    // a null without one a step that does not apply (no earlier step).
    using Creator = std::function<KVB::Interfaces::NodeBase*(KVB::Interfaces::Pattern_NodeProjectInfo* info,
                                                             QString* failure)>;

    static StepNodeFactory& instance();

    void add(int step, Creator creator);
    bool has(int step) const;
    KVB::Interfaces::NodeBase* create(int step, KVB::Interfaces::Pattern_NodeProjectInfo* info,
                                      QString* failure) const;

private:
    QHash<int, Creator> m_creators;
};

// Adds the eight workflow steps.
void registerStepNodes(StepNodeFactory& factory);
