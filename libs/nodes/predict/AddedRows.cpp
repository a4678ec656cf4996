/*
 * Replays the making record of a matrix on samples that are to join it, so that they take the form
 * of the rows already there. treat() copies the record, refuses it if a step cannot be repeated,
 * runs it on a temporary matrix and compares the outcome with the target's width and axis. rows
 * and axis are overwritten only after these checks, so a refusal leaves them as they were read.
 */
#include "nodes/predict/AddedRows.h"

#include <cmath>
#include <memory>

#include <QStringList>

#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "nodes/commands/MakingMethods.h"
#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/commands/NodeCommand.h"
#include "nodes/core/Msg.h"
#include "nodes/core/NodeText.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/Variables.h"

namespace KVB {
namespace Interfaces {

bool AddedRows::recorded(const NodeMatrix& target)
{
    const std::unique_ptr<NodeBatchTreatment> record = MakingMethods::of(&target);
    // A record that cannot be copied counts as recorded, so that the caller goes on to treat(),
    // which refuses with the reason.
    return !record || !record->GetChildren().isEmpty();
}

bool AddedRows::treat(const NodeMatrix& target, arma::mat& rows, arma::rowvec& axis, QString* reason)
{
    const QString name = NodeText::shown(target.GetName());
    const std::unique_ptr<NodeBatchTreatment> record = MakingMethods::of(&target);
    if (!record) {
        if (reason)
            *reason = tr("The record of how \"%1\" was made cannot be copied.").arg(name);
        return false;
    }
    // Nothing to replay: the rows pass unchanged, and their width and axis are not compared with
    // the target here.
    if (record->GetChildren().isEmpty())
        return true;
    // Looked for before anything runs, so that the reason can name the step.
    for (const NodeBase* m : record->GetChildren()) {
        const auto* command = qobject_cast<const NodeCommand*>(m);
        if (command && command->newSampleUse() == NodeCommand::NewSampleUse::CannotRepeat) {
            if (reason)
                *reason = tr("\"%1\" was made with \"%2\", which cannot be repeated on other samples: the added "
                             "samples cannot be brought into its form. Add them to the data it was made from, or "
                             "to a matrix of their own.")
                              .arg(name, NodeText::shown(m->GetName()));
            return false;
        }
    }
    NodeMatrix samples(target.GetName());
    if (rows.n_rows == 0 || !samples.setMatData(rows, axis, {}, {})) {
        if (reason)
            *reason = tr("The added samples cannot be treated as \"%1\" was made.").arg(name);
        return false;
    }
    NodeBatchTreatment4NewSample runner;
    QStringList said;
    QObject::connect(&runner, &NodeBase::reportMsg, [&said](QSharedPointer<Msg> msg) {
        if (msg && msg->type() == 1)
            said << msg->text();
    });
    std::unique_ptr<NodeMatrix> treated;
    const KVB_OrvaneDLL_Control_Data control;
    if (runner.treatWith(*record, samples, treated, control) != 0 || !treated) {
        if (reason)
            *reason = tr("The added samples cannot be treated as \"%1\" was made: %2")
                          .arg(name, said.join(QLatin1Char(' ')));
        return false;
    }
    const arma::mat& values = *treated->getMat();
    // The row count must hold as well: if 5 samples go in and 4 come out, they are refused.
    if (int(values.n_cols) != target.getMatCol() || values.n_rows != rows.n_rows) {
        if (reason)
            *reason = tr("The added samples, treated as \"%1\" was made, have %2 variables; the matrix has %3.")
                          .arg(name)
                          .arg(values.n_cols)
                          .arg(target.getMatCol());
        return false;
    }
    const arma::rowvec treatedAxis = treated->getRowX();
    // The axes are compared only where both sides have one; otherwise the number of variables
    // alone decides.
    if (!axis.is_empty() && !target.isX_Empty() && !sameAxis(treatedAxis, target.getRowX())) {
        if (reason)
            *reason = tr("The added samples, treated as \"%1\" was made, lie on another axis than the matrix: "
                         "read them onto its axis.")
                          .arg(name);
        return false;
    }
    rows = values;
    // An empty axis stays empty, so the caller can still tell that the samples came without one.
    if (!axis.is_empty())
        axis = treatedAxis;
    return true;
}

} // namespace Interfaces
} // namespace KVB
