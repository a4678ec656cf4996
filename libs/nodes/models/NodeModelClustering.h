#pragma once

#include <vector>

#include "algorithms/classify/Clustering.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeModelKept.h"

namespace KVB {
namespace Interfaces {

// A K nearest neighbours classifier: the preprocessed training rows and
// their classes, the distance and weights, and the K chosen. The metric of
// the standardized Euclidean and Mahalanobis distances is taken again from
// the training rows it holds.
// Results: the class tables for K = 1..maxK (calibration in the results
// folder, cross-validation in the validation folder, see addClassSummary)
// and "Y Predicted" (the classes at the chosen K) in the validation folder.
class NodeModelKNN : public NodeModelKept
{
    Q_OBJECT
public:
    explicit NodeModelKNN(const QString& name = QStringLiteral("KNN Model"), NodeBase* parent = nullptr);
    int GetNodeType() const override { return NodeType::ModelKNN; }

    void setKnnModel(const KNN::KnnResult& result, const NodeMatrix& train, const QString& classTitle,
                     const NodeBatchTreatment* batch);
    int getBestK() const;
    // Classes of new samples with K neighbours (K <= 0: the chosen K).
    int predictClasses(const arma::mat& Xnew, int K, arma::vec& classes, QString& message) const;

protected:
    QString stateError() const override;

private:
    bool knnModel(KNN::KnnResult& r) const;
};

// A K-means clustering: the centroids (original units and where the
// distances are taken, "CentroidsPreprocessed", from "Origin": a model of
// an earlier version has none and takes them from its centre), the
// preprocessing and the distance, with the metric of the samples
// clustered for the standardized Euclidean and Mahalanobis distances
// ("MetricScale", "MetricCentre", "MetricWeights"). Its information text
// says why its clusters may not be final (the fit stopped at its iteration
// limit). A file whose state does
// not make a model is refused as incomplete, naming the stored part and why:
// centroids missing, not finite or of two shapes, an origin misshapen or not
// finite, a distance code or
// parameter out of range, weights kept with a distance that takes none, a
// metric partly missing, misshapen, not finite, with negative spreads,
// weights all zero, or Mahalanobis directions not at right angles (an entry
// changed). Results folder:
// "Cluster" (1-based cluster of every sample), "Centroids", "Distances",
// "Cluster Sizes", "Within Sum".
class NodeModelKMeans : public NodeModelKept
{
    Q_OBJECT
public:
    explicit NodeModelKMeans(const QString& name = QStringLiteral("K-means Model"), NodeBase* parent = nullptr);
    int GetNodeType() const override { return NodeType::ModelKMeans; }

    void setKMeansModel(const KMeans::KMeansResult& result, const NodeMatrix& train, const NodeBatchTreatment* batch);
    // Nearest centroid of new samples (0-based) and the distances to all.
    int predictClusters(const arma::mat& Xnew, arma::uvec& labels, arma::mat& distances, QString& message) const;

protected:
    QString stateError() const override;

private:
    // The model as the algorithm takes it; without withMetric the weights
    // of its distance are not read. Why the stored state makes none (the
    // part and what is wrong with it), empty when it makes one.
    QString modelProblem(KMeans::KMeansResult& r, bool withMetric = true) const;
    bool kmeansModel(KMeans::KMeansResult& r, bool withMetric = true) const;
    // A model of the standardized Euclidean or Mahalanobis distance saved
    // before models kept the weights of their training samples: it opens
    // and shows its results, but measures no new sample.
    bool lacksItsMetric() const;
};

// A hierarchical clustering: the linkage matrix ((n-1) x 4, scipy's
// layout) in the results folder as "Linkage", and the tree plot node
// (NodeHCATreePlot) in the plots folder. A clustering tree places no new
// sample, so this model predicts nothing.
class NodeModelHCA : public NodeModelKept
{
    Q_OBJECT
public:
    explicit NodeModelHCA(const QString& name = QStringLiteral("HCA Model"), NodeBase* parent = nullptr);
    int GetNodeType() const override { return NodeType::ModelHCA; }

    void setHcaModel(const HCA::HcaResult& result, const NodeMatrix& train, const NodeBatchTreatment* batch);
    arma::mat getLinkage() const { return kept(QStringLiteral("Linkage")); }

protected:
    QString stateError() const override;
};

// The HCA tree of a model: its linkage matrix, from which the nodes follow
// (leaves 0..n-1, merge k is node n + k, root 2n - 2; parent, children,
// 0-based sample indices of each sub-tree, merge heights).
class NodeHCATreePlot : public NodeBase
{
    Q_OBJECT
public:
    explicit NodeHCATreePlot(const QString& name = QStringLiteral("HCA Tree"), NodeBase* parent = nullptr);
    int GetNodeType() const override { return NodeType::HCATreePlot; }

    // False (nothing changed) for a matrix that is not a whole tree.
    bool setLinkage(const arma::mat& linkage);
    const arma::mat& getLinkage() const { return m_linkage; }
    const std::vector<HCA::HcaTreeNode>& getNodes() const { return m_nodes; }
    int getRoot() const { return m_nodes.empty() ? -1 : int(m_nodes.size()) - 1; }

    // The tree of a linkage matrix; false when it is not one.
    static bool treeOf(const arma::mat& linkage, std::vector<HCA::HcaTreeNode>& nodes);

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

private:
    arma::mat m_linkage;
    std::vector<HCA::HcaTreeNode> m_nodes;
};

} // namespace Interfaces
} // namespace KVB
