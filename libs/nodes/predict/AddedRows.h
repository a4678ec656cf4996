#pragma once

#include <QCoreApplication>
#include <QString>

#include <armadillo>

namespace KVB {
namespace Interfaces {

class NodeMatrix;

// Samples that join a matrix recording how it was made (MakingMethods: the
// folder import into a matrix, the sample database's copy into a table) are
// raw. They go through that record first, as new samples go through the
// methods that made a model's data (pretreatments as fitted, variable
// selections kept), so that every row of the matrix is what its record
// says. When the record holds a step that cannot be repeated on other
// samples, or the treated samples do not take the matrix's variables, they
// are refused with the reason and the matrix stays as it was.
class AddedRows
{
    Q_DECLARE_TR_FUNCTIONS(KVB::Interfaces::AddedRows)
public:
    // Whether target records methods that rows joining it go through.
    static bool recorded(const NodeMatrix& target);
    // rows: the samples as read, one a row; axis: their axis (empty when
    // none). True with rows (and a non-empty axis) treated as target's data
    // were, or unchanged for a target without record; false with the reason.
    // Runs on the calling thread, on copies.
    static bool treat(const NodeMatrix& target, arma::mat& rows, arma::rowvec& axis, QString* reason);
};

} // namespace Interfaces
} // namespace KVB
