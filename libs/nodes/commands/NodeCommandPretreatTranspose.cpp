/*
 * Transposes a matrix together with its labels, GUIDs and its X and Y blocks. All transposed
 * blocks are computed first and then stored by a single resetData call.
 */
#include "nodes/commands/NodeCommandPretreatTranspose.h"

#include "nodes/matrix/NodeMatrix.h"
#include "algorithms/pretreat/Reshape.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatTranspose::NodeCommandPretreatTranspose(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("Transpose") : name, parent)
{
}

NodeCommandPretreatTranspose::NodeCommandPretreatTranspose(NodeBase* parent)
    : NodeCommandPretreatTranspose(QString(), parent)
{
}

Result NodeCommandPretreatTranspose::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    const Result r = CDataPretreat::Transpose(*matrix->getMat(), out, ctx);
    if (r != ResultOk)
        return r;
    // The blocks trade places as well as shape: with 5 samples, 200 variables and 2 Y columns, Y
    // is 5 x 2 and becomes a 2 x 5 X block over the 5 new variables.
    const arma::mat newX = matrix->getY()->t();
    const arma::mat newY = matrix->getX()->t();
    // Column names, titles and GUIDs go where the row ones stood and the reverse; keep each pair
    // crossed when editing this list.
    if (!matrix->resetData(QString(), out, matrix->getColNames(), matrix->getRowNames(), matrix->getColNamesTitles(),
                           matrix->getRowNamesTitles(), matrix->getColNamesGUIDs(), matrix->getRowNamesGUIDs(),
                           matrix->getColGUIDs(), matrix->getRowGUIDs(), SampleClassTables(), newY,
                           matrix->getX_Title(), matrix->getXrowGUIDs(), newX, matrix->getY_Title(),
                           matrix->getYcolGUIDs(), nullptr, true))
        return ctx.fail(tr("the result could not be stored in the matrix."));
    return ResultOk;
}


} // namespace Interfaces
} // namespace KVB
