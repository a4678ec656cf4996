/*
 * Divides each row by a measure of that row, with the method either free or fixed by a subclass. A
 * fixed command differs from a free one in the declaration it binds: table() picks one of seven
 * prepared tables by the fixed method. The ordinary setParm() path then enforces the restriction
 * without a check of its own.
 */
#include "nodes/commands/NodeCommandPretreatNormalize.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

namespace {

// A command fixed to one method admits that method only, and holds it from the start.
ParmTable makeTable(int fixed)
{
    using P = NodeCommandPretreatNormalize::Parms;
    using F = ParmsOf<P>;
    // For a fixed method both ends of the range and the default are the same value, which leaves
    // no other choice. A negative value opens the range from area to peak.
    const double lowest = fixed < 0 ? CDataPretreat::NormalizeArea : fixed;
    const double highest = fixed < 0 ? CDataPretreat::NormalizePeak : fixed;
    return ParmTable(QStringLiteral("NodeCommandPretreatNormalize"),
                     {F::field<&P::method>("Method", lowest, highest, lowest),
                      F::field<&P::peakIndex>("PeakIndex", 0, 10000000 - 1, 0)});
}

} // namespace

const ParmTable& NodeCommandPretreatNormalize::table(int fixed)
{
    // Entry 0 is the free table and method m sits at m + 1, so the entries must follow the numeric
    // order of the enum, starting from 0. A new method needs its entry here and a wider range in
    // makeTable; a value outside the range falls back to entry 0.
    static const ParmTable tables[] = {makeTable(-1),
                                       makeTable(CDataPretreat::NormalizeArea),
                                       makeTable(CDataPretreat::NormalizeMaximum),
                                       makeTable(CDataPretreat::NormalizeUnitVector),
                                       makeTable(CDataPretreat::NormalizeRange),
                                       makeTable(CDataPretreat::NormalizeMean),
                                       makeTable(CDataPretreat::NormalizePeak)};
    return tables[fixed >= CDataPretreat::NormalizeArea && fixed <= CDataPretreat::NormalizePeak ? fixed + 1 : 0];
}

NodeCommandPretreatNormalize::NodeCommandPretreatNormalize(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("Normalization") : name, parent)
{
    declareParms(table(), &m_parms);
}

NodeCommandPretreatNormalize::NodeCommandPretreatNormalize(NodeBase* parent)
    : NodeCommandPretreatNormalize(QString(), parent)
{
}

// m_fixed is set in the initializer list because the body already needs it to choose the table.
// The name is used as given, so subclasses supply their own default.
NodeCommandPretreatNormalize::NodeCommandPretreatNormalize(const QString& name, NodeBase* parent,
                                                           CDataPretreat::NormalizeMethod fixed)
    : NodeCommandPretreat(name, parent), m_fixed(int(fixed))
{
    declareParms(table(m_fixed), &m_parms);
}

bool NodeCommandPretreatNormalize::setParm(CDataPretreat::NormalizeMethod method, int peakIndex)
{
    Parms p = m_parms;
    p.method = method;
    p.peakIndex = peakIndex;
    return setParms(p);
}

Result NodeCommandPretreatNormalize::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    // The table cannot know the width of the data, so this is tested at run time, and for the peak
    // method alone. With 5 variables index 4 is the last accepted; index 5 is reported as 6.
    if (m_parms.method == CDataPretreat::NormalizePeak && m_parms.peakIndex >= matrix->colCount())
        return ctx.fail(tr("the peak index %1 does not exist: the data hold %2 variables.")
                            .arg(m_parms.peakIndex + 1).arg(matrix->colCount()));
    arma::mat out;
    const Result r = CDataPretreat::Normalize(*matrix->getMat(), m_parms, out, ctx);
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}

} // namespace Interfaces
} // namespace KVB
