#pragma once

#include <QString>

#include <armadillo>

#include <libsvm/svm.h>

#include "algorithms/CenterScaleCodes.h"
#include "algorithms/models/ModelCodes.h"

namespace KVB {
namespace Interfaces {
class NodeMatrix;
}
}

// What a grid search takes from the SVM dialog that opens it: the training
// matrix and the name of its y column, the current SVM record and the
// cross-validation and preprocessing the model will use. The matrix is
// read only when a search starts; the search works on its own copies.
struct SvmGridSetup
{
    KVB::Interfaces::NodeMatrix* training = nullptr;
    QString yName;
    svm_parameter parameter{};
    KVB::CV_Type cvType = KVB::CV_Interleaved;
    int segments = 10;
    arma::Col<unsigned int> cvIndex;
    KVB::CDataPretreat::CenterMethod center = KVB::CDataPretreat::CenterMean;
    KVB::CDataPretreat::ScaleMethod scale = KVB::CDataPretreat::ScaleNone;
};
