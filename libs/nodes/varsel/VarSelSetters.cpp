// The typed setParm of the variable-selection commands. Each builds the new
// parameters and hands them to the base, which takes them only when every
// declared field is in range.
#include "nodes/varsel/NodeCommandVarSel.h"
#include "nodes/varsel/NodeCommandVarSelCarsPLS.h"
#include "nodes/varsel/NodeCommandVarSelMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVC.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVR.h"
#include "nodes/varsel/NodeCommandVarSelMWPLS.h"
#include "nodes/varsel/NodeCommandVarSelRandomfrogPLS.h"
#include "nodes/varsel/NodeCommandVarSelRandomfrogPLSDA.h"
#include "nodes/varsel/NodeCommandVarSelUVE.h"

namespace KVB {
namespace Interfaces {

namespace {

// The SVM values a MIA command keeps, from a libsvm record.
void takeMiaSvm(VarSelParms& p, const svm_parameter& svm, bool withP)
{
    // Only the values that the MIA tables declare are taken. The rest of the caller's record, such
    // as coef0, eps or class weights, is dropped, and miaSvmRecord() fills in fixed values
    // instead.
    p.svmType = svm.svm_type;
    p.kernelType = svm.kernel_type;
    p.degree = svm.degree;
    p.gamma = svm.gamma;
    p.c = svm.C;
    p.nu = svm.nu;
    // For classification the field is left as it was, because the SVC table does not declare it.
    if (withP)
        p.p = svm.p;
}

// The way back from takeMiaSvm(): a complete libsvm record from the stored fields plus fixed
// training settings. A record that went through setParm and getSvmParameter may thus differ from
// the original in the values that are not stored.
svm_parameter miaSvmRecord(const VarSelParms& p)
{
    svm_parameter s{};
    s.svm_type = p.svmType;
    s.kernel_type = p.kernelType;
    s.degree = p.degree;
    s.gamma = p.gamma;
    // The constant term of libsvm's polynomial and sigmoid kernels; at 0 the polynomial kernel is
    // (gamma * u'v)^degree.
    s.coef0 = 0;
    // The kernel cache in megabytes; eps below is the tolerance at which the solver stops, not the
    // epsilon of the regression loss, which is p.
    s.cache_size = 100;
    s.eps = 0.001;
    s.C = p.c;
    // No class weights: each class is penalised with C alone. With null pointers the record owns
    // nothing and can be copied freely.
    s.nr_weight = 0;
    s.weight_label = nullptr;
    s.weight = nullptr;
    s.nu = p.nu;
    s.p = p.p;
    s.shrinking = 1;
    // Probability estimates would make libsvm run an extra internal cross-validation in each
    // training, so they stay off.
    s.probability = 0;
    return s;
}

} // namespace

// Starts from the current parameters and replaces the eight shared ones, so a method's own fields
// keep their values until its setter writes them. Nothing is stored or checked here; the caller
// passes the finished copy to takeMethodParms.
VarSelParms NodeCommandVarSel::crossValidatedParms(int algorithm, CV_Type cvType, CV_Y_Order cvYOrder, int fold,
                                                   int maxPC, int startIndex, CDataPretreat::CenterMethod center,
                                                   CDataPretreat::ScaleMethod scale) const
{
    VarSelParms p = m_parms;
    p.algorithm = algorithm;
    p.cvType = int(cvType);
    p.cvYOrder = int(cvYOrder);
    p.fold = fold;
    p.maxPC = maxPC;
    p.startIndex = startIndex;
    p.center = int(center);
    p.scale = int(scale);
    return p;
}

// For commands with a model but no cross-validation: the segment index handed over is empty, and
// the cross-validation fields of the copy stay as they are.
bool NodeCommandVarSel::setModelParm(int algorithm, int maxPC, const arma::rowvec& xWeights,
                                     const arma::rowvec& yWeights, CDataPretreat::CenterMethod center,
                                     CDataPretreat::ScaleMethod scale)
{
    // Changes go into a copy, so that a refused value leaves the command's parameters as they
    // were.
    VarSelParms p = m_parms;
    p.algorithm = algorithm;
    p.maxPC = maxPC;
    p.center = int(center);
    p.scale = int(scale);
    return takeMethodParms(p, arma::Col<unsigned int>(), xWeights, yWeights);
}

bool NodeCommandVarSelUVE::setParm(int algorithm, CV_Type cvType, CV_Y_Order cvYOrder, int fold, int maxPC,
                                   int startIndex, const arma::Col<unsigned int>& cvIndex, int noiseVarNum,
                                   const arma::rowvec& xWeights, const arma::rowvec& yWeights,
                                   CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    // The usual pattern of the setters below: shared fields first, then the method's own, then the
    // hand-over, whose result tells the caller whether the values were taken.
    VarSelParms p = crossValidatedParms(algorithm, cvType, cvYOrder, fold, maxPC, startIndex, center, scale);
    p.noiseCount = noiseVarNum;
    return takeMethodParms(p, cvIndex, xWeights, yWeights);
}

bool NodeCommandVarSelMCUVE::setParm(int algorithm, int maxPC, int times, double ratio, int noiseVarNum,
                                     const arma::rowvec& xWeights, const arma::rowvec& yWeights,
                                     CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    // MC-UVE draws random samples instead of using segments, so it copies the parameters directly
    // and passes an empty segment index.
    VarSelParms p = parms();
    p.algorithm = algorithm;
    p.maxPC = maxPC;
    p.samplings = times;
    p.ratio = ratio;
    p.noiseCount = noiseVarNum;
    p.center = int(center);
    p.scale = int(scale);
    return takeMethodParms(p, arma::Col<unsigned int>(), xWeights, yWeights);
}

bool NodeCommandVarSelCarsPLS::setParm(int algorithm, CV_Type cvType, CV_Y_Order cvYOrder, int fold, int maxPC,
                                       int startIndex, const arma::Col<unsigned int>& cvIndex, int maxRunTimes,
                                       bool randSampling, double ratio, const arma::rowvec& xWeights,
                                       const arma::rowvec& yWeights, CDataPretreat::CenterMethod center,
                                       CDataPretreat::ScaleMethod scale)
{
    VarSelParms p = crossValidatedParms(algorithm, cvType, cvYOrder, fold, maxPC, startIndex, center, scale);
    p.samplings = maxRunTimes;
    p.randSampling = randSampling;
    // The ratio is a declared field even when randSampling is off, so it must lie between 0.1 and
    // 1 in either case; 0.05 makes the whole call fail.
    p.ratio = ratio;
    return takeMethodParms(p, cvIndex, xWeights, yWeights);
}

bool NodeCommandVarSelRandomfrogPLS::setParm(int algorithm, CV_Type cvType, CV_Y_Order cvYOrder, int fold, int maxPC,
                                             int startIndex, const arma::Col<unsigned int>& cvIndex, int runTimes,
                                             int initVarNum, int regcoefSr, const arma::rowvec& xWeights,
                                             const arma::rowvec& yWeights, CDataPretreat::CenterMethod center,
                                             CDataPretreat::ScaleMethod scale)
{
    VarSelParms p = crossValidatedParms(algorithm, cvType, cvYOrder, fold, maxPC, startIndex, center, scale);
    p.iterations = runTimes;
    p.initialVariables = initVarNum;
    // Shares its field with the MIA criterion, but the codes mean something else here: how the
    // variables of a subset are ranked.
    p.evaluation = regcoefSr;
    return takeMethodParms(p, cvIndex, xWeights, yWeights);
}

bool NodeCommandVarSelRandomfrogPLSDA::setParm(int algorithm, CV_Type cvType, CV_Y_Order cvYOrder, int fold,
                                               int maxPC, int startIndex, const arma::Col<unsigned int>& cvIndex,
                                               int runTimes, int initVarNum, int regcoefSr,
                                               const arma::rowvec& xWeights, const arma::rowvec& yWeights,
                                               CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    // The same mapping as in the PLS command above; the two declare the same table, so a field
    // added to one belongs in the other.
    VarSelParms p = crossValidatedParms(algorithm, cvType, cvYOrder, fold, maxPC, startIndex, center, scale);
    p.iterations = runTimes;
    p.initialVariables = initVarNum;
    p.evaluation = regcoefSr;
    return takeMethodParms(p, cvIndex, xWeights, yWeights);
}

bool NodeCommandVarSelMWPLS::setParm(int maxPC, int windowSize, int algorithm, CDataPretreat::CenterMethod center,
                                     CDataPretreat::ScaleMethod scale)
{
    // The base would accept an even or small width, since the table only asks for 1 or more. A
    // width of 8 or 5 is therefore turned down here, before anything is copied.
    if (windowSize < 7 || windowSize % 2 == 0)
        return false;
    VarSelParms p = parms();
    p.maxPC = maxPC;
    p.windowWidth = windowSize;
    p.algorithm = algorithm;
    p.center = int(center);
    p.scale = int(scale);
    // This command takes neither segments nor weights, so empty vectors are handed over.
    return takeMethodParms(p, arma::Col<unsigned int>(), arma::rowvec(), arma::rowvec());
}

bool NodeCommandVarSelMIA4SVC::setParm(const svm_parameter& svm, int varNumEachTime, int runTimes, int evaluation,
                                       bool, CV_Type cvType, CV_Y_Order cvYOrder, int fold, int startIndex,
                                       const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights,
                                       CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    // MIA has no algorithm and no latent variables among its parameters; the current values are
    // passed in so that the shared helper leaves them unchanged.
    VarSelParms p = crossValidatedParms(parms().algorithm, cvType, cvYOrder, fold, parms().maxPC, startIndex, center,
                                        scale);
    // The SVC table admits only the types 0 and 1, so a regression record (3 or 4) is refused at
    // the hand-over.
    takeMiaSvm(p, svm, false);
    p.variablesPerRun = varNumEachTime;
    p.samplings = runTimes;
    p.evaluation = evaluation;
    return takeMethodParms(p, cvIndex, xWeights, arma::rowvec());
}

// Builds a new record on each call; changing it does not change the command, which takes new
// values only through setParm.
svm_parameter NodeCommandVarSelMIA4SVC::getSvmParameter() const
{
    return miaSvmRecord(parms());
}

bool NodeCommandVarSelMIA4SVR::setParm(const svm_parameter& svm, int varNumEachTime, int runTimes, int evaluation,
                                       bool, CV_Type cvType, CV_Y_Order cvYOrder, int fold, int startIndex,
                                       const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights,
                                       const arma::rowvec& yWeights, CDataPretreat::CenterMethod center,
                                       CDataPretreat::ScaleMethod scale)
{
    VarSelParms p = crossValidatedParms(parms().algorithm, cvType, cvYOrder, fold, parms().maxPC, startIndex, center,
                                        scale);
    // Regression also keeps p, the width of the epsilon tube. Its table admits the types 3 and 4,
    // so a classification record is refused.
    takeMiaSvm(p, svm, true);
    p.variablesPerRun = varNumEachTime;
    p.samplings = runTimes;
    p.evaluation = evaluation;
    return takeMethodParms(p, cvIndex, xWeights, yWeights);
}

svm_parameter NodeCommandVarSelMIA4SVR::getSvmParameter() const
{
    return miaSvmRecord(parms());
}

} // namespace Interfaces
} // namespace KVB
