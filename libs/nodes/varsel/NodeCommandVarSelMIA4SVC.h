#pragma once

#include <libsvm/svm.h>

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Margin influence analysis with support vector classification (libsvm codes:
// SvmType 0 C-SVC, 1 nu-SVC; KernelType 0 linear, 1 polynomial, 2 RBF, 3 sigmoid):
// getRunTimes models on random subsets of getVarNumEachTime variables,
// scored by the criterion getEvaluation (0 the margin of the model on all samples, 1 the cross-validated accuracy); a variable's value is the p value of the Mann-Whitney
// test of the models that hold it against those that do not (low is good).
class NodeCommandVarSelMIA4SVC : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelMIA4SVC(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("MIA-SVC") : name, parent, VarSelTables::svc())
    {
    }
    explicit NodeCommandVarSelMIA4SVC(NodeBase* parent) : NodeCommandVarSelMIA4SVC(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelMIA4SVC; }

    // The SVM (type, kernel, degree, gamma, C, nu are kept), the
    // variables of each run, the runs, the criterion, an unused flag, the
    // cross-validation (kind, y order, segments, starting sample, custom
    // segment vector), the weight rows, the centring and the scaling.
    using NodeCommandVarSel::setParm;
    bool setParm(const svm_parameter& svm, int varNumEachTime, int runTimes, int evaluation, bool unused,
                 CV_Type cvType, CV_Y_Order cvYOrder, int fold, int startIndex, const arma::Col<unsigned int>& cvIndex,
                 const arma::rowvec& xWeights, CDataPretreat::CenterMethod center,
                 CDataPretreat::ScaleMethod scale);
    // The SVM record of the kept values (libsvm's usual cache, tolerance and
    // flags, no class weights).
    svm_parameter getSvmParameter() const;
    int getRunTimes() const { return parms().samplings; }
    int getVarNumEachTime() const { return parms().variablesPerRun; }
    int getEvaluation() const { return parms().evaluation; }

protected:
    Result computeValues(const VarSelInput& in, VarSelOutcome& out) override;
    QString checkSizes(arma::uword n, arma::uword p, arma::uword q) const override;
    bool usesCrossValidation() const override { return true; }
};

} // namespace Interfaces
} // namespace KVB
