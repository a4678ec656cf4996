#pragma once

#include <QStringList>

#include <armadillo>

#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "algorithms/models/LatentModelParameters.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/commands/NodeCommand.h"

namespace KVB {
namespace Interfaces {

class NodeMatrix;
class NodeModel;
class CommandModelRecord;

// Base of the latent-variable model commands (PCA, PLS, ...): the model's
// parameters and the run that fits the model on a data matrix and builds
// the model node with all its result nodes. A node of this class itself is
// the method catalogue's folder of the models (type 0x20000) and runs nothing.
//
// Parameters: algorithm code, cross-validation kind (ModelCodes.h CV_Type),
// y order (CV_Y_Order), number of segments, maximum number of components,
// starting sample (1-based), the segment vector of a custom division,
// optional X and Y variable weights, centring and scaling codes
// (CenterScaleCodes.h). setParm of each command stores its values as given
// and returns whether all are in range; the run refuses values out of range.
class NodeCommandModel : public NodeCommand
{
    Q_OBJECT
public:
    explicit NodeCommandModel(const QString& name = QString(), NodeBase* parent = nullptr);
    ~NodeCommandModel() override;

    int GetNodeType() const override { return NodeType::CommandModel; }

    int getAlgorithm() const { return m_algorithm; }
    int getCVType() const { return m_cvType; }
    int getCVYOrder() const { return m_cvYOrder; }
    int getFold() const { return m_fold; }
    int getMaxPC() const { return m_maxPC; }
    int getStartIndex() const { return m_startIndex; }
    const arma::Col<unsigned int>& getCVIndex() const { return m_cvIndex; }
    const arma::rowvec& getXWeights() const { return m_xWeights; }
    const arma::rowvec& getYWeights() const { return m_yWeights; }
    int getCenterMethod() const { return m_centerMethod; }
    int getScaleMethod() const { return m_scaleMethod; }

    // Whether the codes and counts are in the ranges every model command accepts.
    static bool validCodes(int algorithm, int maxAlgorithm, int cvType, int yOrder, int fold, int maxPC, int start,
                           int center, int scale);
    bool hasValidParameters() const;

    // Fits the model on x (samples in rows). yNames picks the Y columns of x
    // by title (empty: every Y column); flag is unused by the models. On
    // success (0) the new model node, not yet in any tree, waits for
    // takeModel. Otherwise returns the computation's code (-1 bad input or
    // failure, -2 data that do not fit, -3 cancelled, -4 out of memory),
    // reports why through reportMsg and keeps no node. Never throws.
    int Apply2Matrix(NodeMatrix* x, QStringList yNames, bool flag, const KVB_OrvaneDLL_Control_Data& control) override;
    // The same, handing the new model node to out (null on failure).
    int Apply2Matrix(NodeBase*& out, NodeMatrix* x, const QStringList& yNames, bool flag,
                     const KVB_OrvaneDLL_Control_Data& control);
    // The model node of the last successful run; the caller owns it.
    NodeModel* takeModel();

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    virtual LatentModelKind modelKind() const { return LatentModelKind::PLS; }
    virtual int maxAlgorithm() const { return 2; }
    // A new, empty model node of the command's kind; null for a command
    // that builds none (the folder).
    virtual NodeModel* createModelNode() const { return nullptr; }
    // How many Y columns the regression models take at most.
    virtual int maxResponses() const { return 1; }
    void CopyContentFrom(const NodeBase* other) override;
    // Takes the values of a default record.
    void applyRecord(const CommandModelRecord* record);
    // Stores every parameter; returns hasValidParameters().
    bool storeParameters(int algorithm, int cvType, int yOrder, int fold, int maxPC, int start,
                         const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights,
                         const arma::rowvec& yWeights, int center, int scale);

    // The fit of Apply2Matrix: leaves the new model in m_pending and returns
    // 0, or returns fail(...). May throw; Apply2Matrix catches.
    virtual int run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control);
    // Reports message through reportMsg and returns code.
    int fail(int code, const QString& message);
    // The Y columns of x named by yNames (every one when empty), between 1
    // and maxResponses() of them, and their titles; false with why in error.
    bool selectY(const NodeMatrix& x, const QStringList& yNames, arma::mat& Y, QStringList& titles,
                 QString& error) const;
    // The segment vector of n samples (empty for no cross-validation); y
    // orders the samples for the sorted y order. False with why in error.
    bool segments(arma::uword n, const arma::vec& y, arma::Col<unsigned int>& index, QString& error) const;

    NodeModel* m_pending = nullptr;

private:

    int m_algorithm = 1;
    int m_cvType = 3;
    int m_cvYOrder = 10;
    int m_fold = 10;
    int m_maxPC = 10;
    int m_startIndex = 1;
    arma::Col<unsigned int> m_cvIndex;
    arma::rowvec m_xWeights;
    arma::rowvec m_yWeights;
    int m_centerMethod = 0;
    int m_scaleMethod = -1;
};

} // namespace Interfaces
} // namespace KVB
