#pragma once

#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModelWith.h"

namespace KVB {
namespace Interfaces {

// Its own parameters: number of classes, iterations and runs, the
// over-clustering factor, the share of samples taken (a fraction, 1 = all),
// the three flags and the distance.
struct KMeansParms : DistanceParms
{
    int classes = 2;
    int maxIterations = 100;
    int runningTimes = 1;
    double overClustering = 1;
    double percentage = 1;
    bool allowEmptyClusters = false;
    bool refinedStart = false;
    bool initialCentroidGuess = false;
};

// K-means clustering into Classes clusters.
class NodeCommandModelKMeans : public NodeCommandModelWith<KMeansParms>
{
    Q_OBJECT
public:
    explicit NodeCommandModelKMeans(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelKMeans; }
    // A command with the library's default parameters (the stored defaults
    // are a node of this class kept by NodeDefultValue under "NodeCommandModelKMeans").
    static NodeCommandModelKMeans* createDefaultNode(NodeBase* parent);

    static const ParmTable& table();

    using NodeCommandModelWith::setParm;
    // Takes the values when the table accepts them all, else keeps the old
    // ones and returns false. percentage is the share of samples taken in
    // percent (0.01 ... 100; kept as a fraction). The initial centroids and
    // assignments are inputs of the next run, kept with the command but not
    // saved with it.
    bool setParm(const arma::rowvec& xWeights, int kClass, int maxIter, double overClustering,
                 bool initialCentroidGuess, const arma::mat& initialCentroids, bool allowEmptyClusters,
                 bool refinedStart, int samplings, double percentage, const arma::Col<unsigned int>& initialAssignments,
                 int distance, int distanceParameter, CDataPretreat::CenterMethod center,
                 CDataPretreat::ScaleMethod scale);
    int getKclass() const { return parms().classes; }
    int getMaxIter() const { return parms().maxIterations; }
    int getSamplings() const { return parms().runningTimes; }
    double getOverclustering() const { return parms().overClustering; }
    // The share of samples taken, in percent.
    double getPercentage() const { return parms().percentage * 100.0; }
    bool getAllowEmptyClusters() const { return parms().allowEmptyClusters; }
    bool getRefinedStart() const { return parms().refinedStart; }
    bool getInitialCentroidGuess() const { return parms().initialCentroidGuess; }
    const arma::mat& getInitialCentroids() const { return m_initialCentroids; }
    const arma::Col<unsigned int>& getInitialAssignments() const { return m_initialAssignments; }
    int getDistanceType() const { return parms().distance; }
    int getDistanceTypeParm() const { return parms().distanceParameter; }

private:
    arma::mat m_initialCentroids;
    arma::Col<unsigned int> m_initialAssignments;

protected:
    int run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control) override;
};

} // namespace Interfaces
} // namespace KVB
