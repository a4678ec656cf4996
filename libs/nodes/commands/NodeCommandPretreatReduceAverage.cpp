#include "nodes/commands/NodeCommandPretreatReduceAverage.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include <climits>
#include "nodes/settings/NodeDefultValue.h"
#include "algorithms/pretreat/Reshape.h"
#include <algorithm>

namespace KVB {
namespace Interfaces {

NodeCommandPretreatReduceAverage::NodeCommandPretreatReduceAverage(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("Reduce Average") : name, parent)
{
}

NodeCommandPretreatReduceAverage::NodeCommandPretreatReduceAverage(NodeBase* parent)
    : NodeCommandPretreatReduceAverage(QString(), parent)
{
}

QString NodeCommandPretreatReduceAverage::checkParm(ReduceRowColType type, int factor)
{
    if (int(type) != Variable && int(type) != Sample)
        return tr("Unknown direction %1 (0 variables, 1 samples).").arg(int(type));
    if (factor < 2 || factor > 10000000)
        return tr("The reduction factor must lie in [2, 10000000].");
    return QString();
}

bool NodeCommandPretreatReduceAverage::setParm(ReduceRowColType type, int factor)
{
    if (!checkParm(type, factor).isEmpty())
        return false;
    m_type = type;
    m_factor = factor;
    return true;
}

NodeCommandPretreatReduceAverage* NodeCommandPretreatReduceAverage::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatReduceAverage>(defaultKey());
}

void NodeCommandPretreatReduceAverage::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandPretreat::Save2XML_Content(doc, content);
    content.setAttribute(QStringLiteral("Type"), int(m_type));
    content.setAttribute(QStringLiteral("Factor"), m_factor);
}

void NodeCommandPretreatReduceAverage::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandPretreat::ReadFromXML_Content(content);
    // Everything is read and checked before anything is taken.
    const auto type = ReduceRowColType(NodeContentIO::readInt(content, QStringLiteral("Type"), int(m_type), INT_MIN, INT_MAX));
    const int factor = NodeContentIO::readInt(content, QStringLiteral("Factor"), m_factor, INT_MIN, INT_MAX);
    const QString why = checkParm(type, factor);
    requireValid(why.isEmpty(), QStringLiteral("NodeCommandPretreatReduceAverage: %1").arg(why));
    m_type = type;
    m_factor = factor;
}

Result NodeCommandPretreatReduceAverage::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    const bool samples = m_type == Sample;
    CDataPretreat::ReduceAverageParameters p;
    p.direction = samples ? CDataPretreat::ReduceSamples : CDataPretreat::ReduceVariables;
    p.factor = m_factor;
    arma::mat out;
    const Result r = CDataPretreat::ReduceAverage(*matrix->getMat(), p, out, ctx);
    if (r != ResultOk)
        return r;
    const arma::uword f = arma::uword(m_factor);
    QVector<QStringList> rowNames = matrix->getRowNames();
    QVector<QStringList> colNames = matrix->getColNames();
    QStringList rowGUIDs = matrix->getRowGUIDs();
    QStringList colGUIDs = matrix->getColGUIDs();
    arma::mat Y = *matrix->getY();
    arma::mat X = *matrix->getX();
    // Names of the first member of each group; fresh GUIDs; means of the members' Y (X).
    auto firsts = [f](QVector<QStringList>& lines, arma::uword groups) {
        for (QStringList& line : lines) {
            QStringList kept;
            for (arma::uword g = 0; g < groups; ++g)
                kept.append(line.value(int(g * f)));
            line = kept;
        }
    };
    auto freshGUIDs = [](arma::uword groups) {
        QStringList guids;
        for (arma::uword g = 0; g < groups; ++g)
            guids.append(NodeBase::NewGUID());
        return guids;
    };
    if (samples) {
        const arma::uword n = Y.n_rows, groups = out.n_rows;
        firsts(rowNames, groups);
        rowGUIDs = freshGUIDs(groups);
        arma::mat newY(groups, Y.n_cols);
        for (arma::uword g = 0; g < groups && Y.n_cols; ++g)
            newY.row(g) = arma::mean(Y.rows(g * f, std::min((g + 1) * f, n) - 1), 0);
        Y = newY;
    } else {
        const arma::uword m = X.n_cols, groups = out.n_cols;
        firsts(colNames, groups);
        colGUIDs = freshGUIDs(groups);
        arma::mat newX(X.n_rows, groups);
        for (arma::uword g = 0; g < groups && X.n_rows; ++g)
            newX.col(g) = arma::mean(X.cols(g * f, std::min((g + 1) * f, m) - 1), 1);
        X = newX;
    }
    if (!matrix->resetData(QString(), out, rowNames, colNames, matrix->getRowNamesTitles(), matrix->getColNamesTitles(),
                           matrix->getRowNamesGUIDs(), matrix->getColNamesGUIDs(), rowGUIDs, colGUIDs,
                           matrix->getSampleClassTables(), Y, matrix->getY_Title(), matrix->getYcolGUIDs(),
                           X, matrix->getX_Title(), matrix->getXrowGUIDs(), nullptr, true))
        return ctx.fail(tr("the result could not be stored in the matrix."));
    return ResultOk;
}


} // namespace Interfaces
} // namespace KVB
