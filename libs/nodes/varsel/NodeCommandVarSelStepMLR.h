#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Stepwise multiple linear regression. Its one parameter is the threshold of
// setParm0: the significance level of the partial F test, for entry and for
// removal alike (0.01 to 0.99). The method chooses its variables itself.
class NodeCommandVarSelStepMLR : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelStepMLR(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("Stepwise MLR") : name, parent, VarSelTables::none())
    {
        // A new command starts at the usual 5 % level: the common threshold
        // of 0 is no significance level, and the method refuses it.
        setParm0(0.05, getMaxVarNum(), getForcedIn(), getForcedOut());
    }
    explicit NodeCommandVarSelStepMLR(NodeBase* parent) : NodeCommandVarSelStepMLR(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelStepMLR; }

    void ReadFromXML_Content(QDomElement& content) override;

protected:
    Result computeValues(const VarSelInput& in, VarSelOutcome& out) override;
    QString checkSizes(arma::uword n, arma::uword p, arma::uword q) const override;
};

} // namespace Interfaces
} // namespace KVB
