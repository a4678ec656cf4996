/*
 * Makes a combined plot node with one matrix per item and appends it to the parent, if given.
 */
#include "nodes/plot/SuperNodeMatrixSubSetPlotExternal.h"

namespace KVB {
namespace Interfaces {

SuperNodeMatrixSubSetPlotExternal::SuperNodeMatrixSubSetPlotExternal(const QString& name, NodeBase* parent)
    : SuperNodeMatrixSubSetPlotBase(name, 1)
{
    if (parent)
        parent->PushBackChildNode(this);
}

} // namespace Interfaces
} // namespace KVB
