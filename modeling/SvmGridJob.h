#pragma once

#include <QString>

#include <armadillo>

#include <libsvm/svm.h>

#include "algorithms/CenterScaleCodes.h"
#include "algorithms/KVB_OrvaneDLL_CallBackFun_Data.h"
#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "algorithms/models/ModelCodes.h"
#include "algorithms/Result.h"
#include "algorithms/svm/Svm.h"

namespace KVB {
namespace Interfaces {
class NodeMatrix;
}
}

struct SvmGridSetup;

// One grid search over C (or nu) and gamma, self-contained: it owns copies
// of the training data, so it may run on another thread while the dialogs
// and the project go on (or go away). run() calls the library's search and
// leaves the scores in result.
class SvmGridJob
{
public:
    // Copies the data of setup's training matrix and its y column; false,
    // with why in error, when there is no matrix or no such column.
    bool prepare(const SvmGridSetup& setup, bool regression, QString& error);

    // Polls control between trainings; reports after each row of the grid.
    KVB::Result run(const KVB_OrvaneDLL_Control_Data& control, KVB_OrvaneDLL_CallBackFun callback = nullptr,
                    void* context = nullptr);

    bool regression = false;
    arma::mat X;
    arma::mat Y;
    svm_parameter parameter{};
    double cStart = -2, cEnd = 2, cStep = 1;
    double gammaStart = -2, gammaEnd = 2, gammaStep = 1;
    KVB::CV_Type cvType = KVB::CV_Interleaved;
    int segments = 10;
    arma::Col<unsigned int> cvIndex;
    KVB::CDataPretreat::CenterMethod center = KVB::CDataPretreat::CenterMean;
    KVB::CDataPretreat::ScaleMethod scale = KVB::CDataPretreat::ScaleNone;

    KVB::SVM::SVC_GridSearch result;
};
