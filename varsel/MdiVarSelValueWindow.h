#pragma once

#include "varsel/MdiVarSelBase.h"

namespace KVB {
namespace Interfaces {
class NodeCommandVarSel;
} // namespace Interfaces
} // namespace KVB

// The common body of the method windows that plot one criterion value per
// variable: the blue criterion curve over the variables (with the red noise
// variables of the UVE methods drawn again at its end), the threshold line
// at +threshold (and at -threshold for the UVE methods), the selected and
// forced variables marked, and the tables with "#", "Value" and "State".
// A method window casts the node to its own result class and, when that
// succeeds, calls buildValueWindow with its command.
class MdiVarSelValueWindow : public MdiVarSelBase
{
    Q_OBJECT
public:
    MdiVarSelValueWindow(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

protected slots:
    void doWhenFirstShowAllVarTable() override;

protected:
    // withNoise: the values end with the command's noise variables;
    // singleLine: one threshold line rather than two.
    void buildValueWindow(KVB::Interfaces::NodeCommandVarSel* command, bool withNoise, bool singleLine);
    // The values the window shows: one per variable, noise variables last.
    arma::rowvec methodValues() const;

private:
    bool m_built = false;
};
