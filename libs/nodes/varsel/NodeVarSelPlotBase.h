#pragma once

#include <armadillo>

#include <QPointer>

#include "nodes/models/results/NodeModelResultPlot.h"

namespace KVB {
namespace Interfaces {

class NodeCommandVarSel;

// Result node of a variable-selection run, child of the command that ran.
// Its window reads every number from the command (criterion values, noise
// count, threshold, selection, forced lists, variable list); the node keeps
// the window's plot state: title and axis records, and the GUID and style
// record of each curve role (line records for the criterion, the two limit
// lines and the noise; dot records for the selected, forced-in and
// forced-out marks and the S-plot's cloud of all variables).
class NodeVarSelPlotBase : public NodeModelResultPlot
{
    Q_OBJECT
public:
    enum CurveRole { BasicResult, Line1, Line2, Selected, Included, Excluded, Noise, AllVar };

    explicit NodeVarSelPlotBase(const QString& name = QString(), NodeBase* parent = nullptr);

    // The command whose result the node shows: set by the command when it
    // runs and by the window; the node's parent otherwise.
    NodeCommandVarSel* command() const;
    void setCommand(NodeCommandVarSel* command) { m_command = command; }

    QString curveId(CurveRole role);
    // Line record for BasicResult, Line1, Line2 and Noise; dot record for the
    // marks and AllVar (null for a role of the other kind).
    LineProperty* lineStyle(CurveRole role);
    DotProperty* dotStyle(CurveRole role);

    // What the windows draw, read from the command: the criterion row with
    // the noise values last (empty without a result), the number of noise
    // values, and the S-plot's last rows of loadings and correlations.
    arma::rowvec values() const;
    int noiseCount() const;
    arma::rowvec sPlotLoadings() const;
    arma::rowvec sPlotCorrelations() const;
    // The indices of a vector of the command that lie within the values, in
    // their order: what a window may mark.
    arma::Col<unsigned int> markable(const arma::Col<unsigned int>& indices) const;

private:
    static QString roleKey(CurveRole role);
    QPointer<NodeCommandVarSel> m_command;
};

} // namespace Interfaces
} // namespace KVB
