#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <armadillo>

namespace KVB {
namespace Interfaces {

class NodeMatrix;

// What resampling a matrix in place onto another axis does to the rest of
// the project (rows on another axis joining it: the folder import into a
// matrix, the sample database's copy into a table). Every column becomes a
// new variable with a new GUID, so
// - its column sets and subsets (plots of chosen columns among them) lose
//   all their columns;
// - models whose making knows its variables (NewSampleMethods::family
//   shares a GUID with its columns) no longer take its rows, which then lie
//   on the new axis.
// Row sets show every column and stay as they are. The dialogs ask with
// question() before such a resample, and only where something is named.
struct ResampleEffects
{
    Q_DECLARE_TR_FUNCTIONS(KVB::Interfaces::ResampleEffects)

public:
    QStringList sets;   // names as shown
    QStringList models;

    bool any() const { return !sets.isEmpty() || !models.isEmpty(); }

    // What resampling matrix would affect: the nodes of its project (the
    // tree it belongs to) that read its columns.
    static ResampleEffects of(const NodeMatrix& matrix);
    // The question for the user: rows on axis are to join matrix, whose
    // own axis differs; what a resample does, what it affects, and what
    // each answer leads to.
    QString question(const NodeMatrix& matrix, const arma::rowvec& axis) const;
};

} // namespace Interfaces
} // namespace KVB
