#pragma once

#include "algorithms/models/ModelCodes.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/models/NodeCommandModelPlanned.h"

namespace KVB {
namespace Interfaces {

// The SIMCA command: one PCA model per class and classification by the
// distance to each class model (see Simca.h). Needs one Y column of integer
// class values. Algorithms: 0 SVD, 1 NIPALS; MaxPC bounds each class
// model's components.
class NodeCommandModelSIMCA : public NodeCommandModel
{
    Q_OBJECT
public:
    explicit NodeCommandModelSIMCA(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelSIMCA; }
    static const ParmTable& table();
    static NodeCommandModelSIMCA* createDefaultNode(NodeBase* parent) { return new NodeCommandModelSIMCA(parent); }

    // Takes the values when the table accepts them all, else keeps the old ones and returns false.
    bool setParm(PCA::PCA_Algorithm algorithm, int maxPC, const arma::rowvec& xWeights,
                 CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale);

protected:
    int run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control) override;
};

// The model classes of the catalogue that this version does not compute:
// they hold the model commands' common parameters, are saved and read like
// every command, and a run reports that the model is not available.
class NodeCommandModelMCR : public NodeCommandModelPlanned
{
    Q_OBJECT
public:
    explicit NodeCommandModelMCR(NodeBase* parent = nullptr)
        : NodeCommandModelPlanned(QStringLiteral("MCR"), parent, table())
    {
    }
    int GetNodeType() const override { return NodeType::CommandModelMCR; }
    static const ParmTable& table()
    {
        static const ParmTable t = plannedTable("NodeCommandModelMCR");
        return t;
    }
};

class NodeCommandModelKMedians : public NodeCommandModelPlanned
{
    Q_OBJECT
public:
    explicit NodeCommandModelKMedians(NodeBase* parent = nullptr)
        : NodeCommandModelPlanned(QStringLiteral("K-medians"), parent, table())
    {
    }
    int GetNodeType() const override { return NodeType::CommandModelKMedians; }
    static const ParmTable& table()
    {
        static const ParmTable t = plannedTable("NodeCommandModelKMedians");
        return t;
    }
};

class NodeCommandModelANN : public NodeCommandModelPlanned
{
    Q_OBJECT
public:
    explicit NodeCommandModelANN(NodeBase* parent = nullptr)
        : NodeCommandModelPlanned(QStringLiteral("ANN"), parent, table())
    {
    }
    int GetNodeType() const override { return NodeType::CommandModelANN; }
    static const ParmTable& table()
    {
        static const ParmTable t = plannedTable("NodeCommandModelANN");
        return t;
    }
};

class NodeCommandModelLPLS : public NodeCommandModelPlanned
{
    Q_OBJECT
public:
    explicit NodeCommandModelLPLS(NodeBase* parent = nullptr)
        : NodeCommandModelPlanned(QStringLiteral("LPLS"), parent, table())
    {
    }
    int GetNodeType() const override { return NodeType::CommandModelLPLS; }
    static const ParmTable& table()
    {
        static const ParmTable t = plannedTable("NodeCommandModelLPLS");
        return t;
    }
};

class NodeCommandModelLDA : public NodeCommandModelPlanned
{
    Q_OBJECT
public:
    explicit NodeCommandModelLDA(NodeBase* parent = nullptr)
        : NodeCommandModelPlanned(QStringLiteral("LDA"), parent, table())
    {
    }
    int GetNodeType() const override { return NodeType::CommandModelLDA; }
    static const ParmTable& table()
    {
        static const ParmTable t = plannedTable("NodeCommandModelLDA");
        return t;
    }
};

} // namespace Interfaces
} // namespace KVB
