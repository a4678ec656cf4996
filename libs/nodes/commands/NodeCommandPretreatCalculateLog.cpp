/*
 * Selects CDataPretreat::CalculateLog in the shared calculation base and falls back to a
 * translated label when the given name is empty.
 */
#include "nodes/commands/NodeCommandPretreatCalculateLog.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatCalculateLog::NodeCommandPretreatCalculateLog(const QString& name, NodeBase* parent)
    : NodeCommandPretreatCalculate(name.isEmpty() ? tr("Log") : name, parent, CDataPretreat::CalculateLog)
{
}

// Delegating keeps the label rule in one place; the null name yields tr("Log").
NodeCommandPretreatCalculateLog::NodeCommandPretreatCalculateLog(NodeBase* parent)
    : NodeCommandPretreatCalculateLog(QString(), parent)
{
}


} // namespace Interfaces
} // namespace KVB
