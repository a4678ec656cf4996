/*
 * Binds each shared result base to a PLS-DA type code, with constructors that only forward name
 * and parent. The classes hold no data, so what tells one node from another is its class and the
 * code GetNodeType() returns. The codes run without a gap from 0x20e11e to 0x20e128 in the
 * alphabetical order of the class names, except for the loading (0x20e106) and biplot (0x20e10e)
 * nodes. They must stay distinct, or two kinds of node could not be told apart by code.
 */
#pragma once
// The result plot nodes of PLS-DA and PLS2-DA models (both take the PLS-DA
// codes): one class per result window, each its base with its own code.

#include "nodes/models/results/NodeModelBetaCoefficientsBase.h"
#include "nodes/models/results/NodeModelBiplotBase.h"
#include "nodes/models/results/NodeModelExteriorXYLoadingsBase.h"
#include "nodes/models/results/NodeModelInfluence2Base.h"
#include "nodes/models/results/NodeModelLeverageHotellingT2Base.h"
#include "nodes/models/results/NodeModelLoadingBase.h"
#include "nodes/models/results/NodeModelLoadingWeightsBase.h"
#include "nodes/models/results/NodeModelPredictedReferenceBase.h"
#include "nodes/models/results/NodeModelResidualsBase.h"
#include "nodes/models/results/NodeModelScoresBase.h"
#include "nodes/models/results/NodeModelXOrY_ERCalValBase.h"
#include "nodes/models/results/NodeModelXYERCalValBase.h"
#include "nodes/models/results/NodeModelXYLoadingsBase.h"

namespace KVB {
namespace Interfaces {

class NodePLSDAScores : public NodeModelScoresBase
{
    Q_OBJECT
public:
    // Not the PLS code with another prefix: the PLS scores node ends in 11f.
    static constexpr int Type = 0x20e125;
    explicit NodePLSDAScores(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelScoresBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodePLSDALoading : public NodeModelLoadingBase
{
    Q_OBJECT
public:
    // Ends in 106 like the PLS loading node, 0x20a106.
    static constexpr int Type = 0x20e106;
    explicit NodePLSDALoading(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelLoadingBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodePLSDALoadingWeights : public NodeModelLoadingWeightsBase
{
    Q_OBJECT
public:
    // The PLS loading weights node ends in 123, while 122 there is the residuals node.
    static constexpr int Type = 0x20e122;
    explicit NodePLSDALoadingWeights(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelLoadingWeightsBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodePLSDALeverageHotellingT2 : public NodeModelLeverageHotellingT2Base
{
    Q_OBJECT
public:
    // The same ending, 121, belongs to the XYERCalVal node among the PLS codes.
    static constexpr int Type = 0x20e121;
    explicit NodePLSDALeverageHotellingT2(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelLeverageHotellingT2Base(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodePLSDAResiduals : public NodeModelResidualsBase
{
    Q_OBJECT
public:
    // The PLS residuals node ends in 122, so the endings differ here too.
    static constexpr int Type = 0x20e124;
    explicit NodePLSDAResiduals(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelResidualsBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodePLSDAXYERCalVal : public NodeModelXYERCalValBase
{
    Q_OBJECT
public:
    // The PLS counterpart ends in 121; take the code from the class, not from a pattern.
    static constexpr int Type = 0x20e127;
    explicit NodePLSDAXYERCalVal(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelXYERCalValBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodePLSDAXOrY_ERCalVal : public NodeModelXOrY_ERCalValBase
{
    Q_OBJECT
public:
    // One of the codes whose ending matches its PLS counterpart, 0x20a126.
    static constexpr int Type = 0x20e126;
    explicit NodePLSDAXOrY_ERCalVal(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelXOrY_ERCalValBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodePLSDAExteriorXYLoadings : public NodeModelExteriorXYLoadingsBase
{
    Q_OBJECT
public:
    // The ending 11f is the scores node among the PLS codes; the PLS exterior loadings end in 11e.
    static constexpr int Type = 0x20e11f;
    explicit NodePLSDAExteriorXYLoadings(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelExteriorXYLoadingsBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodePLSDAXYLoadings : public NodeModelXYLoadingsBase
{
    Q_OBJECT
public:
    // Highest code of the run; the PLS counterpart ends in 120.
    static constexpr int Type = 0x20e128;
    explicit NodePLSDAXYLoadings(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelXYLoadingsBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodePLSDABetaCoefficients : public NodeModelBetaCoefficientsBase
{
    Q_OBJECT
public:
    // Lowest code of the run; 11e is the exterior loadings node among the PLS codes.
    static constexpr int Type = 0x20e11e;
    explicit NodePLSDABetaCoefficients(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelBetaCoefficientsBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodePLSDAInfluence2 : public NodeModelInfluence2Base
{
    Q_OBJECT
public:
    // The ending 120 is the XY loadings node among the PLS codes.
    static constexpr int Type = 0x20e120;
    explicit NodePLSDAInfluence2(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelInfluence2Base(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodePLSDAPredictedReference : public NodeModelPredictedReferenceBase
{
    Q_OBJECT
public:
    // The ending 123 is the loading weights node among the PLS codes.
    static constexpr int Type = 0x20e123;
    explicit NodePLSDAPredictedReference(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelPredictedReferenceBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodePLSDABiPlot : public NodeModelBiplotBase
{
    Q_OBJECT
public:
    // Ends in 10e like the PLS biplot node, 0x20a10e, and lies outside the run.
    static constexpr int Type = 0x20e10e;
    explicit NodePLSDABiPlot(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelBiplotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
