/*
 * Gives each O-PLS and O-PLS-DA result window a node type of its own without adding behaviour.
 * Matrices, view state and saving come from the shared base; a class adds the constant Type, and
 * GetNodeType returns it so that code holding a base pointer can tell the two model kinds apart.
 * The constructors take only name and parent, so whoever creates a node sets its matrices
 * afterwards. The codes must stay distinct, and a new class needs its own Type as well as the
 * override that returns it.
 */
#pragma once
// The result plot nodes of O-PLS and O-PLS-DA models: one class per
// model kind and result window, each its base with its own type code.

#include "nodes/models/results/NodeModelBetaCoefficientsBase.h"
#include "nodes/models/results/NodeModelBiplotBase.h"
#include "nodes/models/results/NodeModelExteriorXYLoadingsBase.h"
#include "nodes/models/results/NodeModelInfluence2Base.h"
#include "nodes/models/results/NodeModelLeverageHotellingT2Base.h"
#include "nodes/models/results/NodeModelLoadingBase.h"
#include "nodes/models/results/NodeModelLoadingWeightsBase.h"
#include "nodes/models/results/NodeModelOLoadingBase.h"
#include "nodes/models/results/NodeModelOScoreBase.h"
#include "nodes/models/results/NodeModelPredictedReferenceBase.h"
#include "nodes/models/results/NodeModelResidualsBase.h"
#include "nodes/models/results/NodeModelScoresBase.h"
#include "nodes/models/results/NodeModelSplotBase.h"
#include "nodes/models/results/NodeModelXOrY_ERCalValBase.h"
#include "nodes/models/results/NodeModelXYERCalValBase.h"
#include "nodes/models/results/NodeModelXYLoadingsBase.h"

namespace KVB {
namespace Interfaces {

// With no view state stored, the scores base gives index 0 for x and 1 for y, calibration and
// ellipse shown, validation hidden and significance index 3.
class NodeOPLSScores : public NodeModelScoresBase
{
    Q_OBJECT
public:
    // Static and constexpr, so the code can serve as a case label or be compared without a node at
    // hand.
    static constexpr int Type = 0x20f145;
    // Both arguments have defaults, so this is also the default constructor; explicit keeps a
    // QString from converting silently into a node.
    explicit NodeOPLSScores(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelScoresBase(name, parent)
    {
    }
    // Virtual, so a call through a base pointer yields the code of the concrete class.
    int GetNodeType() const override { return Type; }
};

// Q_OBJECT is repeated in the derived classes so that qobject_cast and className() see this class
// and not just NodeModelScoresBase.
class NodeOPLSDAScores : public NodeModelScoresBase
{
    Q_OBJECT
public:
    // Lies 0x20 below its O-PLS partner: 0x20f145 - 0x20 = 0x20f125. Eleven pairs here keep that
    // step, but the loading, biplot, O-score, O-loading and S-plot pairs do not, so never compute
    // one code from the other.
    static constexpr int Type = 0x20f125;
    explicit NodeOPLSDAScores(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelScoresBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodeOPLSLoading : public NodeModelLoadingBase
{
    Q_OBJECT
public:
    // Starts with 0x20b where most O-PLS codes here start with 0x20f; the O-PLS-DA partner is
    // 0x4000 higher, at 0x20f106.
    static constexpr int Type = 0x20b106;
    explicit NodeOPLSLoading(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelLoadingBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodeOPLSDALoading : public NodeModelLoadingBase
{
    Q_OBJECT
public:
    // Shares its last three hex digits with NodeOPLSLoading, so codes have to be compared whole:
    // masked with 0xfff, both would give 0x106.
    static constexpr int Type = 0x20f106;
    explicit NodeOPLSDALoading(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelLoadingBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// Loading weights have a base and a code separate from the loadings, so a test for
// NodeOPLSLoading::Type does not match this node.
class NodeOPLSLoadingWeights : public NodeModelLoadingWeightsBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20f142;
    explicit NodeOPLSLoadingWeights(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelLoadingWeightsBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodeOPLSDALoadingWeights : public NodeModelLoadingWeightsBase
{
    Q_OBJECT
public:
    // Follows the 0x20 step: 0x20f142 - 0x20 = 0x20f122.
    static constexpr int Type = 0x20f122;
    explicit NodeOPLSDALoadingWeights(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelLoadingWeightsBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// Leverage and Hotelling T² share this one node type, so the code does not say which of the two a
// window shows.
class NodeOPLSLeverageHotellingT2 : public NodeModelLeverageHotellingT2Base
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20f141;
    explicit NodeOPLSLeverageHotellingT2(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelLeverageHotellingT2Base(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodeOPLSDALeverageHotellingT2 : public NodeModelLeverageHotellingT2Base
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20f121;
    explicit NodeOPLSDALeverageHotellingT2(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelLeverageHotellingT2Base(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// Not related by inheritance to the variance nodes below; the common ancestor is the general
// result plot.
class NodeOPLSResiduals : public NodeModelResidualsBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20f144;
    explicit NodeOPLSResiduals(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelResidualsBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodeOPLSDAResiduals : public NodeModelResidualsBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20f124;
    explicit NodeOPLSDAResiduals(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelResidualsBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// Variance over the number of components, with row j for j components; NodeOPLSXOrY_ERCalVal
// instead has a row per sample and the components in columns.
class NodeOPLSXYERCalVal : public NodeModelXYERCalValBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20f147;
    explicit NodeOPLSXYERCalVal(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelXYERCalValBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodeOPLSDAXYERCalVal : public NodeModelXYERCalValBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20f127;
    explicit NodeOPLSDAXYERCalVal(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelXYERCalValBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// The code is the same whether the node holds X or Y, so GetNodeType alone cannot tell the two
// apart.
class NodeOPLSXOrY_ERCalVal : public NodeModelXOrY_ERCalValBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20f146;
    explicit NodeOPLSXOrY_ERCalVal(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelXOrY_ERCalValBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// As with the O-PLS class, X and Y nodes share this type; only the model kind is told by the code.
class NodeOPLSDAXOrY_ERCalVal : public NodeModelXOrY_ERCalValBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20f126;
    explicit NodeOPLSDAXOrY_ERCalVal(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelXOrY_ERCalValBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// Has a base of its own, so neither a cast nor a type test for NodeOPLSXYLoadings covers this
// node.
class NodeOPLSExteriorXYLoadings : public NodeModelExteriorXYLoadingsBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20f13f;
    explicit NodeOPLSExteriorXYLoadings(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelExteriorXYLoadingsBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodeOPLSDAExteriorXYLoadings : public NodeModelExteriorXYLoadingsBase
{
    Q_OBJECT
public:
    // Differs from NodeOPLSOLoading (0x20b11f) in a single hex digit, though window and model kind
    // are both different.
    static constexpr int Type = 0x20f11f;
    explicit NodeOPLSDAExteriorXYLoadings(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelExteriorXYLoadingsBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodeOPLSXYLoadings : public NodeModelXYLoadingsBase
{
    Q_OBJECT
public:
    // The highest code in this file, 0x20f148; its partner 0x20f128 is again 0x20 lower.
    static constexpr int Type = 0x20f148;
    explicit NodeOPLSXYLoadings(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelXYLoadingsBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodeOPLSDAXYLoadings : public NodeModelXYLoadingsBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20f128;
    explicit NodeOPLSDAXYLoadings(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelXYLoadingsBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodeOPLSBetaCoefficients : public NodeModelBetaCoefficientsBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20f13e;
    explicit NodeOPLSBetaCoefficients(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelBetaCoefficientsBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodeOPLSDABetaCoefficients : public NodeModelBetaCoefficientsBase
{
    Q_OBJECT
public:
    // One digit away from the O-PLS orthogonal score code 0x20b11e, so take care when copying
    // either.
    static constexpr int Type = 0x20f11e;
    explicit NodeOPLSDABetaCoefficients(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelBetaCoefficientsBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodeOPLSInfluence2 : public NodeModelInfluence2Base
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20f140;
    explicit NodeOPLSInfluence2(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelInfluence2Base(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodeOPLSDAInfluence2 : public NodeModelInfluence2Base
{
    Q_OBJECT
public:
    // One digit away from the O-PLS S-plot code 0x20b120.
    static constexpr int Type = 0x20f120;
    explicit NodeOPLSDAInfluence2(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelInfluence2Base(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodeOPLSPredictedReference : public NodeModelPredictedReferenceBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20f143;
    explicit NodeOPLSPredictedReference(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelPredictedReferenceBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// Inherits the same predicted against reference roles as the O-PLS class; code that handles both
// kinds can work on NodeModelPredictedReferenceBase.
class NodeOPLSDAPredictedReference : public NodeModelPredictedReferenceBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20f123;
    explicit NodeOPLSDAPredictedReference(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelPredictedReferenceBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodeOPLSOScore : public NodeModelOScoreBase
{
    Q_OBJECT
public:
    // Here the partner is 0x400b higher: 0x20b11e + 0x400b = 0x20f129. The O-loading and S-plot
    // pairs have the same distance.
    static constexpr int Type = 0x20b11e;
    explicit NodeOPLSOScore(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelOScoreBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodeOPLSDAOScore : public NodeModelOScoreBase
{
    Q_OBJECT
public:
    // Continues directly after NodeOPLSDAXYLoadings (0x20f128); the O-loading and S-plot of
    // O-PLS-DA take the next two values, 0x20f12a and 0x20f12b.
    static constexpr int Type = 0x20f129;
    explicit NodeOPLSDAOScore(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelOScoreBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodeOPLSOLoading : public NodeModelOLoadingBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20b11f;
    explicit NodeOPLSOLoading(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelOLoadingBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodeOPLSDAOLoading : public NodeModelOLoadingBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20f12a;
    explicit NodeOPLSDAOLoading(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelOLoadingBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// The two matrices of the base are offset by one row: model 2 reads covariance row 2 and
// correlation row 1. Both view indices fall back to 0, unlike the scores, where y falls back to 1.
class NodeOPLSSplot : public NodeModelSplotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20b120;
    explicit NodeOPLSSplot(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelSplotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodeOPLSDASplot : public NodeModelSplotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20f12b;
    explicit NodeOPLSDASplot(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelSplotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// Uses the biplot base that NodePCABiPlot also derives from, so a change there reaches PCA as
// well.
class NodeOPLSBiPlot : public NodeModelBiplotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x20b10e;
    explicit NodeOPLSBiPlot(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelBiplotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

class NodeOPLSDABiPlot : public NodeModelBiplotBase
{
    Q_OBJECT
public:
    // Exactly 0x4000 above NodeOPLSBiPlot (0x20b10e), as in the loading pair.
    static constexpr int Type = 0x20f10e;
    explicit NodeOPLSDABiPlot(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelBiplotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
