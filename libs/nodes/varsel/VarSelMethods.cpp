// The computations of the ranking methods: UVE, MC-UVE, VIP, SR, S-plot,
// Fisher ratio and the loading weights. Each hands its values to the base,
// which stores them and selects (NodeCommandVarSel).
#include "algorithms/models/Opls.h"
#include "algorithms/varsel/FisherRatio.h"
#include "algorithms/varsel/LoadingWeights.h"
#include "algorithms/varsel/McUve.h"
#include "algorithms/varsel/SPlot.h"
#include "algorithms/varsel/SelectivityRatio.h"
#include "algorithms/varsel/Uve.h"
#include "algorithms/varsel/Vip.h"
#include "nodes/varsel/NodeCommandVarSelFisherCoeff.h"
#include "nodes/varsel/NodeCommandVarSelMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelOplsDASPlot.h"
#include "nodes/varsel/NodeCommandVarSelOplsSPlot.h"
#include "nodes/varsel/NodeCommandVarSelSR.h"
#include "nodes/varsel/NodeCommandVarSelUVE.h"
#include "nodes/varsel/NodeCommandVarSelUnweightedW.h"
#include "nodes/varsel/NodeCommandVarSelVIP.h"
#include "nodes/varsel/NodeCommandVarSelWeightedW.h"

namespace KVB {
namespace Interfaces {

namespace {

// One computeValues serves all variants of a method, so the node type decides the model. A type
// not listed here gets a PLS fit from modelSpec, the OPLS variants of UVE and MC-UVE included.
bool isPcrType(int t)
{
    return t == NodeType::CommandVarSelPCRUVE || t == NodeType::CommandVarSelPCRMCUVE
        || t == NodeType::CommandVarSelVIPPCR || t == NodeType::CommandVarSelSRPCR;
}

// Lists the VIP and SR variants alone, because those two computations branch to OPLS::fitOpls. A
// new OPLS variant of either must be added here, or it would be fitted as PLS.
bool isOplsType(int t)
{
    return t == NodeType::CommandVarSelVIPOPLS || t == NodeType::CommandVarSelVIPOPLSDA
        || t == NodeType::CommandVarSelSROPLS || t == NodeType::CommandVarSelSROPLSDA;
}

// Gathers the node's parameters and the run's thread and control settings for the fits of UVE,
// MC-UVE, VIP and SR.
VarSel::ModelSpec modelSpec(const NodeCommandVarSel& c, const VarSelInput& in)
{
    VarSel::ModelSpec s;
    s.kind = isPcrType(c.GetNodeType()) ? VarSel::ModelKind::PCR : VarSel::ModelKind::PLS;
    // PLS and PCR number their algorithms separately. For PCR the shared setting is capped at the
    // PCR_NIPALS code, so a larger PLS code cannot pass through.
    const VarSelParms& p = c.parms();
    // The O-PLS algorithm code means NIPALS for the PLS fits made here.
    s.algorithm = s.kind == VarSel::ModelKind::PLS ? (p.algorithm == PLS1::PLS_OPLS ? int(PLS1::PLS_NIPALS) : p.algorithm)
                                                   : std::min(p.algorithm, int(PCR1::PCR_NIPALS));
    s.components = p.maxPC;
    s.center = CDataPretreat::CenterMethod(p.center);
    s.scale = CDataPretreat::ScaleMethod(p.scale);
    s.threads = in.threads;
    s.control = in.control;
    return s;
}

// The counterpart of modelSpec for OPLS fits and S-plots; it carries no algorithm choice.
LatentModelParameters oplsParameters(const NodeCommandVarSel& c, const VarSelInput& in)
{
    LatentModelParameters p;
    p.maxComponents = c.parms().maxPC;
    p.center = CDataPretreat::CenterMethod(c.parms().center);
    p.scale = CDataPretreat::ScaleMethod(c.parms().scale);
    p.threads = in.threads;
    p.control = in.control;
    return p;
}

// Components a model of n samples and p variables can hold.
QString componentCheck(int components, arma::uword n, arma::uword p)
{
    // Two samples are held back: 10 samples and 100 variables allow 8 components, 10 samples and 5
    // variables allow 5. Below two samples the limit is 0, as n - 2 would wrap round in unsigned
    // arithmetic.
    const arma::uword most = std::min(n >= 2 ? n - 2 : 0, p);
    // The test against 1 comes first, so a negative count never reaches the unsigned cast.
    if (components < 1 || arma::uword(components) > most)
        return NodeCommandVarSel::tr("%1 latent variables were asked for; %2 samples and %3 variables allow at most %4.")
            .arg(components)
            .arg(n)
            .arg(p)
            .arg(most);
    return QString();
}

} // namespace

// ---------------------------------------------------------------- UVE

int NodeCommandVarSelUVE::maxResponses() const
{
    // The two PLS2 types model many responses in one fit; the other UVE types take a single one.
    const int t = GetNodeType();
    return t == NodeType::CommandVarSelPLS2UVE || t == NodeType::CommandVarSelPLS2DAUVE ? 1000 : 1;
}

QString NodeCommandVarSelUVE::checkSizes(arma::uword n, arma::uword p, arma::uword q) const
{
    QString e = NodeCommandVarSel::checkSizes(n, p, q);
    // With 20 samples and 5 segments, 4 are left out and 16 remain, which allows up to 14
    // components. A fold below 2 counts as 2, which also rules out a division by zero. The base
    // check comes first because n must be at least 1 for the subtraction.
    if (e.isEmpty())
        // Each fit leaves one segment out and holds the noise columns as well.
        e = componentCheck(parms().maxPC, n - std::max<arma::uword>(1, n / std::max(2, parms().fold)), p);
    return e;
}

// Uses the segments in in.cvIndex; values, noise count and error text go straight into the
// outcome. X and Y must be set, since both are dereferenced.
Result NodeCommandVarSelUVE::computeValues(const VarSelInput& in, VarSelOutcome& out)
{
    VarSel::UveSpec spec;
    spec.model = modelSpec(*this, in);
    // The count must not be negative, as the cast to an unsigned type would make it huge.
    spec.noiseCount = arma::uword(parms().noiseCount);
    spec.noiseScale = 1e-10;
    return VarSel::uve(*in.X, *in.Y, in.cvIndex, spec, out.values, out.noiseCount, out.error);
}

// ---------------------------------------------------------------- MC-UVE

QString NodeCommandVarSelMCUVE::checkSizes(arma::uword n, arma::uword p, arma::uword q) const
{
    QString e = NodeCommandVarSel::checkSizes(n, p, q);
    if (!e.isEmpty())
        return e;
    // The limit applies to the samples drawn per run: a ratio of 0.8 on 25 samples gives 20,
    // enough for 18 latent variables but not for 19.
    const arma::uword size = arma::uword(std::lround(parms().ratio * double(n)));
    if (size < arma::uword(parms().maxPC) + 2)
        return tr("each run takes %1 of the %2 samples (ratio %3), too few for %4 latent variables.")
            .arg(size)
            .arg(n)
            .arg(parms().ratio)
            .arg(parms().maxPC);
    if (parms().samplings < 2)
        return tr("at least two runs are needed.");
    // The sample limit already holds at this point; this adds the limit set by the number of
    // variables and refuses counts below one.
    return componentCheck(parms().maxPC, size, p);
}

// Same model and noise settings as UVE, but the fits are governed by the number of runs and the
// sampling ratio, and in.cvIndex is not used.
Result NodeCommandVarSelMCUVE::computeValues(const VarSelInput& in, VarSelOutcome& out)
{
    VarSel::McUveSpec spec;
    spec.uve.model = modelSpec(*this, in);
    spec.uve.noiseCount = arma::uword(parms().noiseCount);
    spec.uve.noiseScale = 1e-10;
    spec.times = parms().samplings;
    spec.ratio = parms().ratio;
    return VarSel::mcUve(*in.X, *in.Y, spec, out.values, out.noiseCount, out.error);
}

// ---------------------------------------------------------------- VIP and SR

QString NodeCommandVarSelVIP::checkSizes(arma::uword n, arma::uword p, arma::uword q) const
{
    QString e = NodeCommandVarSel::checkSizes(n, p, q);
    return e.isEmpty() ? componentCheck(parms().maxPC, n, p) : e;
}

// The derived VIP nodes run this unchanged; their type code selects OPLS or the PLS/PCR fit.
Result NodeCommandVarSelVIP::computeValues(const VarSelInput& in, VarSelOutcome& out)
{
    if (isOplsType(GetNodeType())) {
        OPLS::OplsResult r;
        const Result s = OPLS::fitOpls(*in.X, *in.Y, oplsParameters(*this, in), r);
        // Message and values are copied whatever the status, so the caller must go by the returned
        // result.
        out.error = r.message;
        out.values = r.vip;
        return s;
    }
    VarSel::ModelFit fit;
    const Result s = VarSel::fitModel(*in.X, *in.Y, modelSpec(*this, in), fit, out.error);
    // Values are derived from a successful fit only; after a failure out.values stays as it was
    // and out.error has the reason.
    if (s == ResultOk)
        out.values = VarSel::vip(fit.f);
    return s;
}

QString NodeCommandVarSelSR::checkSizes(arma::uword n, arma::uword p, arma::uword q) const
{
    QString e = NodeCommandVarSel::checkSizes(n, p, q);
    return e.isEmpty() ? componentCheck(parms().maxPC, n, p) : e;
}

// Follows the same two branches as VIP, but takes the selectivity ratio from the fit.
Result NodeCommandVarSelSR::computeValues(const VarSelInput& in, VarSelOutcome& out)
{
    if (isOplsType(GetNodeType())) {
        OPLS::OplsResult r;
        const Result s = OPLS::fitOpls(*in.X, *in.Y, oplsParameters(*this, in), r);
        out.error = r.message;
        out.values = r.selectivityRatio;
        return s;
    }
    VarSel::ModelFit fit;
    const Result s = VarSel::fitModel(*in.X, *in.Y, modelSpec(*this, in), fit, out.error);
    if (s == ResultOk)
        out.values = VarSel::selectivityRatio(fit.Xp, fit.f);
    return s;
}

// ---------------------------------------------------------------- S-plots

QString NodeCommandVarSelOplsSPlot::checkSizes(arma::uword n, arma::uword p, arma::uword q) const
{
    QString e = NodeCommandVarSel::checkSizes(n, p, q);
    return e.isEmpty() ? componentCheck(parms().maxPC, n, p) : e;
}

// Fills loadings and correlations instead of out.values, and uses the first response column alone,
// so Y needs at least one column.
Result NodeCommandVarSelOplsSPlot::computeValues(const VarSelInput& in, VarSelOutcome& out)
{
    return VarSel::sPlot(*in.X, in.Y->col(0), oplsParameters(*this, in), out.loadings, out.correlations, out.error);
}

QString NodeCommandVarSelOplsDASPlot::checkSizes(arma::uword n, arma::uword p, arma::uword q) const
{
    QString e = NodeCommandVarSel::checkSizes(n, p, q);
    return e.isEmpty() ? componentCheck(parms().maxPC, n, p) : e;
}

// The same computation as for the OPLS S-plot; a change to one normally belongs in both.
Result NodeCommandVarSelOplsDASPlot::computeValues(const VarSelInput& in, VarSelOutcome& out)
{
    return VarSel::sPlot(*in.X, in.Y->col(0), oplsParameters(*this, in), out.loadings, out.correlations, out.error);
}

// ---------------------------------------------------------------- Fisher ratio and loading weights

QString NodeCommandVarSelFisherCoeff::checkSizes(arma::uword n, arma::uword p, arma::uword q) const
{
    // No latent variables are fitted, so the component limit does not apply and the base check is
    // enough.
    return NodeCommandVarSel::checkSizes(n, p, q);
}

// Reads the first column of Y only. The ratios are copied out even when the status reports a
// failure.
Result NodeCommandVarSelFisherCoeff::computeValues(const VarSelInput& in, VarSelOutcome& out)
{
    arma::rowvec f;
    const Result s = VarSel::fisherRatio(*in.X, in.Y->col(0), f, out.error);
    out.values = f;
    return s;
}

QString NodeCommandVarSelUnweightedW::checkSizes(arma::uword n, arma::uword p, arma::uword q) const
{
    // loadingWeights takes no component count, so there is none to check here.
    return NodeCommandVarSel::checkSizes(n, p, q);
}

Result NodeCommandVarSelUnweightedW::computeValues(const VarSelInput& in, VarSelOutcome& out)
{
    arma::rowvec w;
    // The false flag asks for unweighted values; maxPC, centering and scaling from the parameters
    // are not passed on.
    const Result s = VarSel::loadingWeights(*in.X, *in.Y, false, w, out.error);
    out.values = w;
    return s;
}

QString NodeCommandVarSelWeightedW::checkSizes(arma::uword n, arma::uword p, arma::uword q) const
{
    return NodeCommandVarSel::checkSizes(n, p, q);
}

Result NodeCommandVarSelWeightedW::computeValues(const VarSelInput& in, VarSelOutcome& out)
{
    arma::rowvec w;
    // The true flag is the one difference from the unweighted method, so the two should be changed
    // together.
    const Result s = VarSel::loadingWeights(*in.X, *in.Y, true, w, out.error);
    out.values = w;
    return s;
}

} // namespace Interfaces
} // namespace KVB
