/*
 * Gives each kind of variable-selection result a node class with its own type code. Everything
 * else is inherited from NodeVarSelPlotBase: the link to the command, the values, the curve roles
 * and their styles. The constructors pass name and parent through, so an empty name becomes the
 * base's one default, whatever the method. The codes are consecutive hexadecimal numbers and must
 * stay distinct, because GetNodeType is how a node held by its base tells its kind.
 */
#pragma once

#include "nodes/varsel/NodeVarSelPlotBase.h"

namespace KVB {
namespace Interfaces {

// The result node of each method, one class per result window (type codes
// 0x401000 to 0x40101f). SR with PCR has a node but no window.

class NodeVarSelPlot_UVE_OPLS : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    // Static, so the code can be used without an instance; GetNodeType returns the same value
    // through the virtual call.
    static constexpr int Type = 0x401000;
    explicit NodeVarSelPlot_UVE_OPLS(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// UVE with OPLS-DA. UVE runs report a noise count, so values() ends with noise values here.
class NodeVarSelPlot_UVE_OPLSDA : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401001;
    explicit NodeVarSelPlot_UVE_OPLSDA(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// UVE with PCR. Its command code is one that isPcrType lists, so the fits are PCR fits.
class NodeVarSelPlot_UVE_PCR : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401002;
    explicit NodeVarSelPlot_UVE_PCR(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// UVE with PLS. Noise values follow the variables, and markable() keeps marks off them.
class NodeVarSelPlot_UVE_PLS : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401003;
    explicit NodeVarSelPlot_UVE_PLS(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// UVE with PLS-DA, the last code of the UVE group; VIP continues at 0x401005.
class NodeVarSelPlot_UVE_PLSDA : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401004;
    explicit NodeVarSelPlot_UVE_PLSDA(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// VIP with OPLS. The groups here run OPLS, OPLS-DA, PCR, PLS, PLS-DA, while the VIP command codes
// start with PLS, so no fixed offset links a command code to its plot code.
class NodeVarSelPlot_VIP_OPLS : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401005;
    explicit NodeVarSelPlot_VIP_OPLS(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// VIP with OPLS-DA. The values are the vip that OPLS::fitOpls returns.
class NodeVarSelPlot_VIP_OPLSDA : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401006;
    explicit NodeVarSelPlot_VIP_OPLSDA(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// VIP with PCR. The VIP computation writes no noise count, unlike UVE.
class NodeVarSelPlot_VIP_PCR : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401007;
    explicit NodeVarSelPlot_VIP_PCR(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// VIP with PLS: plot code 0x401008 stands against command code 0x50601, the first of the VIP
// methods.
class NodeVarSelPlot_VIP_PLS : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401008;
    explicit NodeVarSelPlot_VIP_PLS(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// VIP with PLS-DA. The next code is 0x40100a, not 0x401010, as the count is hexadecimal.
class NodeVarSelPlot_VIP_PLSDA : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401009;
    explicit NodeVarSelPlot_VIP_PLSDA(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// Selectivity ratio with OPLS, read from the selectivityRatio of the OPLS fit.
class NodeVarSelPlot_SR_OPLS : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x40100a;
    explicit NodeVarSelPlot_SR_OPLS(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// Selectivity ratio with OPLS-DA, computed along the same path as the OPLS variant.
class NodeVarSelPlot_SR_OPLSDA : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x40100b;
    explicit NodeVarSelPlot_SR_OPLSDA(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// Selectivity ratio with PCR. Code that opens a window by node type must allow for this one having
// none.
class NodeVarSelPlot_SR_PCR : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x40100c;
    explicit NodeVarSelPlot_SR_PCR(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// Selectivity ratio with PLS, worked out from a fit by VarSel::fitModel.
class NodeVarSelPlot_SR_PLS : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x40100d;
    explicit NodeVarSelPlot_SR_PLS(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// Selectivity ratio with PLS-DA; it shares the PLS path and closes the SR group.
class NodeVarSelPlot_SR_PLSDA : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x40100e;
    explicit NodeVarSelPlot_SR_PLSDA(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// MC-UVE with OPLS. As in UVE, noise values come after those of the variables.
class NodeVarSelPlot_MCUVE_OPLS : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x40100f;
    explicit NodeVarSelPlot_MCUVE_OPLS(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// MC-UVE with OPLS-DA; 0x401010 directly follows 0x40100f, so the group spans the carry.
class NodeVarSelPlot_MCUVE_OPLSDA : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401010;
    explicit NodeVarSelPlot_MCUVE_OPLSDA(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// MC-UVE with PCR. The repeated fits are PCR fits, since isPcrType lists the command code.
class NodeVarSelPlot_MCUVE_PCR : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401011;
    explicit NodeVarSelPlot_MCUVE_PCR(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// MC-UVE with PLS. Its results come from repeated sampling instead of cross-validation segments.
class NodeVarSelPlot_MCUVE_PLS : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401012;
    explicit NodeVarSelPlot_MCUVE_PLS(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// MC-UVE with PLS-DA, the last of the groups with five model variants.
class NodeVarSelPlot_MCUVE_PLSDA : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401013;
    explicit NodeVarSelPlot_MCUVE_PLSDA(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// Fisher ratio, a method that fits no latent-variable model, hence a single class with no model
// variants.
class NodeVarSelPlot_FisherCoefficient : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401014;
    explicit NodeVarSelPlot_FisherCoefficient(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// MIA with SVC. Here SVC precedes SVR, the reverse of the command codes 0x50b00 and 0x50c00.
class NodeVarSelPlot_MIA_SVC : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401015;
    explicit NodeVarSelPlot_MIA_SVC(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// MIA with SVR; take care not to swap its code with the SVC one when mapping commands to plots.
class NodeVarSelPlot_MIA_SVR : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401016;
    explicit NodeVarSelPlot_MIA_SVR(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// Moving-window PLS. Its result holds one row per variable, so values() reads the last column, not
// the last row.
class NodeVarSelPlot_MWPLS : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401017;
    explicit NodeVarSelPlot_MWPLS(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// Random frog with PLS. Its code sits next to the PLS-DA one, although the command codes 0x50d00
// and 0x50f00 have CARS between them.
class NodeVarSelPlot_RandomFrogPLS : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401018;
    explicit NodeVarSelPlot_RandomFrogPLS(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// Random frog with PLS-DA, a class of its own as the command is.
class NodeVarSelPlot_RandomFrogPLSDA : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x401019;
    explicit NodeVarSelPlot_RandomFrogPLSDA(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// S-plot with OPLS. The run delivers loadings and correlations, so the data come through
// sPlotLoadings() and sPlotCorrelations().
class NodeVarSelPlot_Splot_OPLS : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x40101a;
    explicit NodeVarSelPlot_Splot_OPLS(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// S-plot with OPLS-DA, with the same two vectors as the OPLS variant and the AllVar role for the
// cloud of points.
class NodeVarSelPlot_Splot_OPLSDA : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x40101b;
    explicit NodeVarSelPlot_Splot_OPLSDA(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// Unweighted loading weights; Y may hold several responses in this method.
class NodeVarSelPlot_UnweightedW : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x40101c;
    explicit NodeVarSelPlot_UnweightedW(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// Weighted loading weights, the counterpart of the class above with the weighting switched on.
class NodeVarSelPlot_WeightedW : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x40101d;
    explicit NodeVarSelPlot_WeightedW(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// CARS with PLS. It comes near the end here, although its command code 0x50e00 lies amid the
// others.
class NodeVarSelPlot_CarsPLS : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x40101e;
    explicit NodeVarSelPlot_CarsPLS(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

// Stepwise MLR, which holds the last code in use; a new class would continue at 0x401020.
class NodeVarSelPlot_StepMLR : public NodeVarSelPlotBase
{
    Q_OBJECT
public:
    static constexpr int Type = 0x40101f;
    explicit NodeVarSelPlot_StepMLR(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeVarSelPlotBase(name, parent)
    {
    }
    int GetNodeType() const override { return Type; }
};

} // namespace Interfaces
} // namespace KVB
