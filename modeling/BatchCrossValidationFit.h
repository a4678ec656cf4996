#pragma once

#include <QCoreApplication>

class QWidget;

namespace KVB {
namespace Interfaces {
class NodeBatchTreatment;
}
}

// Fits the cross-validation division of every model command of a batch to
// another number of samples (a division stored with a model was made for
// that model's own samples). Hand-typed segments cannot be rebuilt.
class BatchCrossValidationFit
{
    Q_DECLARE_TR_FUNCTIONS(ModelModifyDialog)
public:
    // False, after a warning on parent, when a command's division cannot
    // be rebuilt for n samples.
    static bool fit(KVB::Interfaces::NodeBatchTreatment* batch, int n, QWidget* parent);
};
