#pragma once

#include "algorithms/models/ModelCodes.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/ModelParameterLimits.h"
#include "nodes/models/NodeCommandModel.h"

namespace KVB {
namespace Interfaces {

// Multiple linear regression of one or several y, with or without
// intercept. With intercept the fit is the least-squares one of centred
// data whatever the centring code says; the scaling code and the X weights
// apply. No components: the maximum number of components is not used.
class NodeCommandModelMLR : public NodeCommandModel
{
    Q_OBJECT
public:
    explicit NodeCommandModelMLR(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelMLR; }

    // A command with the built-in defaults (with intercept, interleaved
    // division into 10 segments).
    static NodeCommandModelMLR* createDefaultNode(NodeBase* parent);

    // The common parameters and whether the fit has an intercept.
    struct Parms : ModelParms
    {
        bool withIntercept = true;
    };
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& parms) { return takeParms(m_parms, parms); }
    static const ParmTable& table();

    // Takes the values when the table accepts them all, else keeps the old ones and returns false.
    bool setParm(bool withIntercept, CV_Type cvType, CV_Y_Order yOrder, int fold, int start,
                 const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights, const arma::rowvec& yWeights,
                 CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale);
    bool getWithIntercept() const { return m_parms.withIntercept; }

    // Whether every cross-validation run of a fit of `variables` variables
    // on `samples` samples, whose largest segment holds largestSegment of
    // them, keeps more samples than the fit has coefficients: variables <
    // samples - largestSegment - 1. The dialogs that set up or run an MLR
    // command refuse the data otherwise, each with its own text.
    static bool fitsEveryCrossValidationRun(int samples, int variables, int largestSegment);

protected:
    LatentModelKind modelKind() const override { return LatentModelKind::PCR; }
    NodeModel* createModelNode() const override;
    int maxResponses() const override { return ModelParameterLimits::kMaxCount; }
    int run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control) override;

private:
    Parms m_parms;
};

} // namespace Interfaces
} // namespace KVB
