#pragma once

#include <QCoreApplication>

#include <armadillo>

class QWidget;

namespace KVB {
namespace Interfaces {
class NodeMatrix;
}
} // namespace KVB

// Before rows on another axis join a matrix by resampling it in place:
// where the resample takes the columns of sets or the variables of models
// (KVB::Interfaces::ResampleEffects), the user is asked, naming them. True
// to go on: nothing is affected, or the user answered Yes.
class ResampleQuestion
{
    Q_DECLARE_TR_FUNCTIONS(ResampleQuestion)

public:
    static bool agreed(const KVB::Interfaces::NodeMatrix& target, const arma::rowvec& axis, QWidget* parent);
};
