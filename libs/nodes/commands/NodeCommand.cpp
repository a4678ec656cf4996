#include "nodes/commands/NodeCommand.h"

#include <cmath>

#include "nodes/io/FileFormatError.h"

namespace KVB {
namespace Interfaces {

NodeCommand::NodeCommand(const QString& name, NodeBase* parent)
    : NodeBase(name, parent)
{
}

int NodeCommand::Apply2Matrix(NodeMatrix*, QStringList, bool, const KVB_OrvaneDLL_Control_Data&)
{
    return failRun(tr("%1: this entry is a group of methods, not a method.").arg(GetName()));
}

int NodeCommand::failRun(const QString& text, int code)
{
    sendMsg(text, 1, 1);
    return code;
}

double NodeCommand::readDouble(const QDomElement& e, const QString& name, double fallback)
{
    if (!e.hasAttribute(name))
        return fallback;
    bool ok = false;
    const double v = e.attribute(name).toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw FileFormatError(QStringLiteral("attribute %1 is not a finite number: \"%2\"")
                                  .arg(name, e.attribute(name).left(40)));
    return v;
}

void NodeCommand::requireValid(bool ok, const QString& why)
{
    if (!ok)
        throw FileFormatError(why);
}

} // namespace Interfaces
} // namespace KVB
