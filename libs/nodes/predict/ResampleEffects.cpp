/*
 * Climbs from a matrix to the root of its node tree, goes through every node found there and
 * collects the shown names of the column sets and models that depend on the matrix's columns. of()
 * fills the two name lists, and question() turns them into text. question() searches nothing
 * itself, so it has to be called on the result of of() for the same matrix.
 */
#include "nodes/predict/ResampleEffects.h"

#include <QSet>

#include "nodes/core/NodeText.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/matrix/Variables.h"
#include "nodes/models/NodeModelTransfer.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/predict/NewSampleMethods.h"

namespace KVB {
namespace Interfaces {

namespace {

// Stops at the first hit. An empty guids list gives false, so a model with no variables to compare
// is not reported.
bool sharesAny(const QStringList& guids, const QSet<QString>& columns)
{
    for (const QString& g : guids)
        if (columns.contains(g))
            return true;
    return false;
}

QString quotedList(const QStringList& names)
{
    QStringList out;
    for (const QString& n : names)
        out << QStringLiteral("\"%1\"").arg(n);
    return out.join(QStringLiteral(", "));
}

} // namespace

ResampleEffects ResampleEffects::of(const NodeMatrix& matrix)
{
    ResampleEffects out;
    const QStringList columnList = matrix.getColGUIDs();
    const QSet<QString> columns(columnList.begin(), columnList.end());
    // Without columns no GUID can match, so the tree walk is skipped and both lists stay empty.
    if (columns.isEmpty())
        return out;
    const NodeBase* root = &matrix;
    // Sets and models may hang outside the matrix's own branch, so the search starts at the
    // topmost node. A matrix without a parent is its own root.
    while (root->GetParent())
        root = root->GetParent();
    QList<NodeBase*> nodes = root->GetChildrenAll();
    // The root is added by hand so that it is tested as well. The const_cast only satisfies the
    // list's element type; the loop reads through const pointers.
    nodes.prepend(const_cast<NodeBase*>(root));
    for (const NodeBase* node : nodes) {
        if (const auto* set = qobject_cast<const NodeMatrixSubSet*>(node)) {
            // Row sets show every column, whatever they are.
            if (set->getParentMatrix() == &matrix && set->kind() != NodeMatrixSubSet::Kind::RowSet
                && set->getMatColNum() > 0)
                out.sets << NodeText::shown(set->GetName());
            continue;
        }
        // A transfer is touched through either side: the variables of its family or its slave
        // variables. The continue keeps it from reaching the NodeModelX test below and being named
        // twice.
        if (const auto* transfer = qobject_cast<const NodeModelTransfer*>(node)) {
            if (sharesAny(NewSampleMethods::family(transfer), columns)
                || sharesAny(transfer->slaveVariables().guids, columns))
                out.models << NodeText::shown(transfer->GetName());
            continue;
        }
        const auto* model = qobject_cast<const NodeModelX*>(node);
        // The model a transfer started from is named as the transfer.
        if (!model || qobject_cast<const NodeModelTransfer*>(model->GetParent()))
            continue;
        if (sharesAny(NewSampleMethods::family(model), columns))
            out.models << NodeText::shown(model->GetName());
    }
    return out;
}

QString ResampleEffects::question(const NodeMatrix& matrix, const arma::rowvec& axis) const
{
    const QString name = NodeText::shown(matrix.GetName());
    Variables theirs;
    theirs.axis = axis;
    theirs.count = int(axis.n_elem);
    Variables own;
    own.axis = matrix.getRowX();
    own.count = int(own.axis.n_elem);
    QStringList lines;
    // The three-string arg() fills its places in one pass, so a matrix name that itself contains
    // "%2" is left as it is.
    lines << tr("The samples to be added lie on another axis than \"%1\": theirs is %2, its own %3. To add them, "
                "every sample of \"%1\" is resampled onto their axis, and its columns become new variables.")
                 .arg(name, theirs.describe(), own.describe());
    if (!sets.isEmpty())
        lines << tr("These column sets and subsets of it lose all their columns: %1.").arg(quotedList(sets));
    if (!models.isEmpty())
        lines << tr("These models were made on its variables and no longer take its samples, which then lie on the "
                    "new axis: %1.")
                     .arg(quotedList(models));
    lines << tr("Yes resamples \"%1\" and adds the samples; No adds nothing and leaves the project as it is.")
                 .arg(name);
    // The first and last lines are always present, the other two only for lists with names: one
    // model and no sets gives three lines.
    return lines.join(QLatin1Char('\n'));
}

} // namespace Interfaces
} // namespace KVB
