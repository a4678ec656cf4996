/*
 * Gives the plot windows their numbers and curve records. Numbers are read from the command at
 * each call and not cached here, so they follow its latest run; without a command the readers
 * return empty vectors or zero. Curve identifiers and styles are looked up under one text key per
 * role.
 */
#include "nodes/varsel/NodeVarSelPlotBase.h"

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

NodeVarSelPlotBase::NodeVarSelPlotBase(const QString& name, NodeBase* parent)
    : NodeModelResultPlot(name.isEmpty() ? tr("Variable Selection Result") : name, parent)
{
}

NodeCommandVarSel* NodeVarSelPlotBase::command() const
{
    // The QPointer clears itself when the command is destroyed, and the parent is then tried; the
    // cast gives null for a parent of another class.
    if (m_command)
        return m_command.data();
    return qobject_cast<NodeCommandVarSel*>(GetParent());
}

// One key serves both the curve's GUID and its style record, so a changed key would separate a
// curve from what is held under the old one.
QString NodeVarSelPlotBase::roleKey(CurveRole role)
{
    switch (role) {
    case BasicResult: return QStringLiteral("basicResult");
    case Line1: return QStringLiteral("horizontalLine1");
    case Line2: return QStringLiteral("horizontalLine2");
    case Selected: return QStringLiteral("selected");
    case Included: return QStringLiteral("included");
    case Excluded: return QStringLiteral("excluded");
    case Noise: return QStringLiteral("noise");
    case AllVar: return QStringLiteral("allVar");
    }
    return QString();
}

QString NodeVarSelPlotBase::curveId(CurveRole role)
{
    return curveGUID(roleKey(role));
}

LineProperty* NodeVarSelPlotBase::lineStyle(CurveRole role)
{
    if (role != BasicResult && role != Line1 && role != Line2 && role != Noise)
        return nullptr;
    return lineProperty(roleKey(role));
}

DotProperty* NodeVarSelPlotBase::dotStyle(CurveRole role)
{
    if (role != Selected && role != Included && role != Excluded && role != AllVar)
        return nullptr;
    return dotProperty(roleKey(role));
}

// With 5 variables and 3 noise values, a row-wise result gives its last row of 8 values.
arma::rowvec NodeVarSelPlotBase::values() const
{
    const NodeCommandVarSel* c = command();
    if (!c || !c->hasResult())
        return arma::rowvec();
    const arma::mat& v = c->getResultMatrix();
    const arma::uword p = arma::uword(c->getVarCount());
    // Must come before the last row or column is taken, since n_rows - 1 wraps round at zero.
    if (v.is_empty())
        return arma::rowvec();
    // One row per variable (moving window): the last column.
    if (c->oneRowPerVariable())
        return v.n_rows == p ? arma::rowvec(v.col(v.n_cols - 1).t()) : arma::rowvec();
    return arma::rowvec(v.row(v.n_rows - 1));
}

int NodeVarSelPlotBase::noiseCount() const
{
    const NodeCommandVarSel* c = command();
    return c ? c->getResultNoiseCount() : 0;
}

arma::rowvec NodeVarSelPlotBase::sPlotLoadings() const
{
    const NodeCommandVarSel* c = command();
    if (!c || c->getLoadings().is_empty())
        return arma::rowvec();
    return arma::rowvec(c->getLoadings().row(c->getLoadings().n_rows - 1));
}

arma::rowvec NodeVarSelPlotBase::sPlotCorrelations() const
{
    const NodeCommandVarSel* c = command();
    if (!c || c->getCorrelations().is_empty())
        return arma::rowvec();
    return arma::rowvec(c->getCorrelations().row(c->getCorrelations().n_rows - 1));
}

// Noise positions fall outside the limit. With 5 variables, 7, 2, 5, 2 becomes 2, 2: order and
// duplicates stay.
arma::Col<unsigned int> NodeVarSelPlotBase::markable(const arma::Col<unsigned int>& indices) const
{
    const NodeCommandVarSel* c = command();
    const arma::uword limit = c ? arma::uword(c->getVarCount()) : 0;
    std::vector<unsigned int> kept;
    for (unsigned int i : indices)
        if (i < limit)
            kept.push_back(i);
    return arma::Col<unsigned int>(kept);
}

} // namespace Interfaces
} // namespace KVB
