#pragma once

#include <QDomElement>
#include <QString>
#include <QStringList>

#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "nodes/core/NodeBase.h"

namespace KVB {
namespace Interfaces {

class NodeMatrix;

// A method command: a node that holds one method's parameters (set with the
// subclass's setParm, which refuses values outside the method's ranges and
// returns false then) and applies the method to a data matrix.
class NodeCommand : public NodeBase
{
    Q_OBJECT
public:
    explicit NodeCommand(const QString& name = QString(), NodeBase* parent = nullptr);

    // Applies the method to matrix in place. Returns 0 on success; otherwise
    // a non-zero code, the reason sent through reportMsg, and the matrix left
    // as it was. Never throws. yNames choose Y columns by title for methods
    // that need a dependent variable; flag is not used by the pretreatments;
    // control is polled for pause and cancel. The base has no method to run.
    virtual int Apply2Matrix(NodeMatrix* matrix, QStringList yNames, bool flag,
                             const KVB_OrvaneDLL_Control_Data& control);

protected:
    // Sends text through reportMsg and returns code.
    int failRun(const QString& text, int code = -1);
    // A finite double attribute, or fallback when absent; anything else
    // raises FileFormatError.
    static double readDouble(const QDomElement& e, const QString& name, double fallback);
    // Raises FileFormatError with why unless ok: parameters read from a file
    // pass the same checks as setParm.
    static void requireValid(bool ok, const QString& why);
};

} // namespace Interfaces
} // namespace KVB
