/*
 * Enters the variable selection methods into the method registry, each with its node type,
 * parameter panels, range check and cross-validation flag. registerVarSelMethods makes one entry
 * per method through the add template, which derives the panels from the dialog type and hands the
 * entry to the shared MethodRegistry instance. The range checks are stored in the entries as
 * callbacks that receive the checker and the command, and they return false when a parameter is
 * not accepted. What differs between the checks is the upper limit they set for "MaxPC".
 */
#include "varsel/VarSelMethods.h"

#include <cmath>

#include "batch/CommonOPAboutBatch.h"
#include "batch/ParameterRangeCheck.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "nodes/varsel/VarSelCommandTypes.h"
#include "params/MethodPanelFactories.h"
#include "params/MethodRegistry.h"
#include "params/varSelect_CarsPLS_ParaDlg.h"
#include "params/varSelect_FisherCoeff_ParaDlg.h"
#include "params/varSelect_MCUVE_OPLSDA_ParaDlg.h"
#include "params/varSelect_MCUVE_OPLS_ParaDlg.h"
#include "params/varSelect_MCUVE_PCR_ParaDlg.h"
#include "params/varSelect_MCUVE_PLSDA_ParaDlg.h"
#include "params/varSelect_MCUVE_PLS_ParaDlg.h"
#include "params/varSelect_MIASVC_ParaDlg.h"
#include "params/varSelect_MIASVR_ParaDlg.h"
#include "params/varSelect_MWPLS_ParaDlg.h"
#include "params/varSelect_OplsDASPlot_ParaDlg.h"
#include "params/varSelect_OplsSPlot_ParaDlg.h"
#include "params/varSelect_RandomFrogPLSDA_ParaDlg.h"
#include "params/varSelect_RandomFrogPLS_ParaDlg.h"
#include "params/varSelect_SR_OPLSDA_ParaDlg.h"
#include "params/varSelect_SR_OPLS_ParaDlg.h"
#include "params/varSelect_SR_PCR_ParaDlg.h"
#include "params/varSelect_SR_PLSDA_ParaDlg.h"
#include "params/varSelect_SR_PLS_ParaDlg.h"
#include "params/varSelect_StepMLR_ParaDlg.h"
#include "params/varSelect_UVE_OPLSDA_ParaDlg.h"
#include "params/varSelect_UVE_OPLS_ParaDlg.h"
#include "params/varSelect_UVE_PCR_ParaDlg.h"
#include "params/varSelect_UVE_PLSDA_ParaDlg.h"
#include "params/varSelect_UVE_PLS_ParaDlg.h"
#include "params/varSelect_UnweightedW_ParaDlg.h"
#include "params/varSelect_VIP_OPLSDA_ParaDlg.h"
#include "params/varSelect_VIP_OPLS_ParaDlg.h"
#include "params/varSelect_VIP_PCR_ParaDlg.h"
#include "params/varSelect_VIP_PLSDA_ParaDlg.h"
#include "params/varSelect_VIP_PLS_ParaDlg.h"
#include "params/varSelect_WeightedW_ParaDlg.h"

using namespace KVB::Interfaces;
using Check = ParameterRangeCheck;
using RangeCheck = std::function<bool(Check&, NodeCommand*)>;

namespace {

// The most components ("MaxPC") are at most the samples left out of the
// largest cross-validation segment, less one.
bool crossValidatedComponents(Check& c, NodeCommand* command)
{
    // The segment data below exists only on NodeCommandVarSel, so a command of another type passes
    // without a check.
    auto* vs = qobject_cast<NodeCommandVarSel*>(command);
    if (!vs)
        return true;
    const int n = c.samples();
    const auto& v = vs->parms();
    // What remains after the largest segment is held out is the smallest training set, and one
    // more is taken off. With 20 samples and a largest segment of 4, the limit is 20 - 4 - 1 = 15.
    const int hi = n - Check::largestSegment(v.cvType, v.fold, v.startIndex, vs->getCVIndex(), n) - 1;
    return c.intParm("MaxPC", CommonOPAboutBatch::tr("Parameter Maximum Number of PCs("), 1, hi, hi,
                     Check::declaredDefault(command, "MaxPC"))
           && c.finish();
}

// The most components are at most the smaller of samples and variables, less one.
bool latentComponents(Check& c, NodeCommand* command)
{
    // With 10 samples and 6 variables the limit is 6 - 1 = 5.
    const int hi = c.smaller() - 1;
    return c.intParm("MaxPC", CommonOPAboutBatch::tr("Parameter Maximum Number of PCs("), 1, hi, hi,
                     Check::declaredDefault(command, "MaxPC"))
           && c.finish();
}

// The window is odd, from 7 to half the variables; the components stay
// below the window.
bool movingWindow(Check& c, NodeCommand* command)
{
    const QString key = QStringLiteral("WindowWidth");
    const QString prefix = CommonOPAboutBatch::tr("Parameter Window Size(");
    // The integer division rounds down: 101 variables give hi = 50. Below 14 variables hi is under
    // 7, so the range is empty and no window can enter the first branch.
    const int lo = 7, hi = c.variables() / 2;
    const int window = int(c.value(key));
    if (lo <= window && window <= hi) {
        // An even window in range is at least 8, so one less is odd and still no smaller than lo;
        // 12 becomes 11. If the user declines, the check fails and the value stays as it was.
        if (window % 2 == 0) {
            if (!Check::ask(
                    CommonOPAboutBatch::tr("Parameter Window Size of Variable Selection should be Odd, Do you Want to Re-set it to %1")
                        .arg(window - 1)))
                return false;
            c.set(key, window - 1);
        }
    } else if (hi < lo) {
        // No window can be offered here, so this case must be told apart before the last branch,
        // which would otherwise offer lo although it lies above hi.
        return c.tooSmall(prefix, QString::number(lo), QString::number(hi));
    } else {
        // The declared default is offered only if it is finite and within the range, otherwise lo.
        // An even default is lowered by one as above: 10 is offered as 9, while a default of 60
        // with hi = 50 gives 7.
        const double def = Check::declaredDefault(command, "WindowWidth");
        int offered = lo;
        if (std::isfinite(def) && def >= lo && def <= hi)
            offered = int(def) % 2 == 0 ? int(def) - 1 : int(def);
        if (!Check::ask(prefix + c.name()
                        + CommonOPAboutBatch::tr(") is out of Range( [%1  %2] ), Do you Want to Re-set it to %3")
                              .arg(QString::number(lo), QString::number(hi), QString::number(offered))))
            return false;
        c.set(key, offered);
    }
    // The window is read again because either branch above may have changed it. If 12 was reset to
    // 11, "MaxPC" may run from 1 to 10; using the earlier local value would allow 11, which is no
    // longer below the window.
    const int w = int(c.value(key));
    return c.intParm("MaxPC", CommonOPAboutBatch::tr("Parameter Maximum Number of PCs("), 1, w - 1, w - 1,
                     Check::declaredDefault(command, "MaxPC"))
           && c.finish();
}

// A method whose parameter dialog ParaDlg a batch list embeds and the
// default-parameter editor shows (under defaultsKey, when given).
template <class ParaDlg>
void add(int type, const char* defaultsKey, RangeCheck check, bool crossValidated = false)
{
    // The dialog type is a template argument because both panel factories are instantiated from
    // it. The same ParaDlg can therefore serve several node types, as it does for the
    // moving-window variants.
    MethodRegistry::Entry e;
    e.family = MethodRegistry::VarSel;
    e.type = type;
    e.batchPanel = MethodPanelFactories::varSelGroup<ParaDlg>();
    // Without a key neither defaults field is set, so key and panel are present together or both
    // left out; the batch panel is set in either case.
    if (defaultsKey) {
        e.defaultsKey = QLatin1String(defaultsKey);
        e.defaultsPanel = MethodPanelFactories::varSelDefaults<ParaDlg>();
    }
    // A method registered with {} stores an empty std::function here. Calling an empty one throws,
    // so code that uses checkRanges must test it first.
    e.checkRanges = std::move(check);
    e.crossValidated = crossValidated;
    MethodRegistry::instance().add(std::move(e));
}

} // namespace

void registerVarSelMethods()
{
    // The flag makes repeated calls harmless: the first one registers everything, later ones
    // return at once, and no method is added twice. It is set before the first add, so a call made
    // during registration would return as well.
    static bool done = false;
    if (done)
        return;
    done = true;
    namespace T = NodeType;
    // Names the last argument of add in the table below; rows without it keep the default, false.
    const bool cv = true;
    // On the loadings and coefficients.
    add<varSelect_UnweightedW_ParaDlg>(T::CommandVarSelUnweightedW, "varSelect_UnweightedW", {});
    // The empty braces mean no range check is attached, which holds for the four methods of this
    // group.
    add<varSelect_WeightedW_ParaDlg>(T::CommandVarSelWeightedW, "varSelect_WeightedW", {});
    add<varSelect_FisherCoeff_ParaDlg>(T::CommandVarSelFisherCoeff, "varSelect_FisherCoeff", {});
    add<varSelect_StepMLR_ParaDlg>(T::CommandVarSelStepMLR, "varSelect_StepMLR", {});
    // VIP and selectivity ratio.
    add<varSelect_VIP_PLS_ParaDlg>(T::CommandVarSelVIPPLS, "varSelect_VIP_PLS", latentComponents);
    add<varSelect_VIP_PLSDA_ParaDlg>(T::CommandVarSelVIPPLSDA, "varSelect_VIP_PLSDA", latentComponents);
    add<varSelect_VIP_OPLS_ParaDlg>(T::CommandVarSelVIPOPLS, "varSelect_VIP_OPLS", latentComponents);
    add<varSelect_VIP_OPLSDA_ParaDlg>(T::CommandVarSelVIPOPLSDA, "varSelect_VIP_OPLSDA", latentComponents);
    add<varSelect_VIP_PCR_ParaDlg>(T::CommandVarSelVIPPCR, "varSelect_VIP_PCR", latentComponents);
    add<varSelect_SR_PLS_ParaDlg>(T::CommandVarSelSRPLS, "varSelect_SR_PLS", latentComponents);
    add<varSelect_SR_PLSDA_ParaDlg>(T::CommandVarSelSRPLSDA, "varSelect_SR_PLSDA", latentComponents);
    add<varSelect_SR_OPLS_ParaDlg>(T::CommandVarSelSROPLS, "varSelect_SR_OPLS", latentComponents);
    add<varSelect_SR_OPLSDA_ParaDlg>(T::CommandVarSelSROPLSDA, "varSelect_SR_OPLSDA", latentComponents);
    add<varSelect_SR_PCR_ParaDlg>(T::CommandVarSelSRPCR, "varSelect_SR_PCR", latentComponents);
    // UVE, cross-validated; MC-UVE.
    add<varSelect_UVE_PLS_ParaDlg>(T::CommandVarSelPLSUVE, "varSelect_UVE_PLS", crossValidatedComponents, cv);
    add<varSelect_UVE_PLSDA_ParaDlg>(T::CommandVarSelPLSDAUVE, "varSelect_UVE_PLSDA", crossValidatedComponents, cv);
    add<varSelect_UVE_OPLS_ParaDlg>(T::CommandVarSelOPLSUVE, "varSelect_UVE_OPLS", crossValidatedComponents, cv);
    add<varSelect_UVE_OPLSDA_ParaDlg>(T::CommandVarSelOPLSDAUVE, "varSelect_UVE_OPLSDA", crossValidatedComponents, cv);
    add<varSelect_UVE_PCR_ParaDlg>(T::CommandVarSelPCRUVE, "varSelect_UVE_PCR", crossValidatedComponents, cv);
    // The MC-UVE rows take latentComponents and leave the flag false, unlike the UVE rows above,
    // so their limit depends on the data size and not on cross-validation segments.
    add<varSelect_MCUVE_PLS_ParaDlg>(T::CommandVarSelPLSMCUVE, "varSelect_MCUVE_PLS", latentComponents);
    add<varSelect_MCUVE_PLSDA_ParaDlg>(T::CommandVarSelPLSDAMCUVE, "varSelect_MCUVE_PLSDA", latentComponents);
    add<varSelect_MCUVE_OPLS_ParaDlg>(T::CommandVarSelOPLSMCUVE, "varSelect_MCUVE_OPLS", latentComponents);
    add<varSelect_MCUVE_OPLSDA_ParaDlg>(T::CommandVarSelOPLSDAMCUVE, "varSelect_MCUVE_OPLSDA", latentComponents);
    add<varSelect_MCUVE_PCR_ParaDlg>(T::CommandVarSelPCRMCUVE, "varSelect_MCUVE_PCR", latentComponents);
    // Moving window PLS; its PLS2 and discriminant variants show its panel in
    // a batch list.
    add<varSelect_MWPLS_ParaDlg>(T::CommandVarSelMWPLS, "varSelect_MWPLS", movingWindow);
    // The null key keeps these three from registering "varSelect_MWPLS" again, as that key already
    // belongs to the row above. They still get the moving-window range check.
    for (int type : {T::CommandVarSelMWPLS2, T::CommandVarSelMWPLSDA, T::CommandVarSelMWPLS2DA})
        add<varSelect_MWPLS_ParaDlg>(type, nullptr, movingWindow);
    // S-plots.
    add<varSelect_OplsSPlot_ParaDlg>(T::CommandVarSelOplsSPlot, "varSelect_OplsSPlot", latentComponents);
    // Both S-plot methods use the limit from samples and variables and are not flagged as
    // cross-validated.
    add<varSelect_OplsDASPlot_ParaDlg>(T::CommandVarSelOplsDASPlot, "varSelect_OplsDASPlot", latentComponents);
    // The searches, cross-validated.
    add<varSelect_CarsPLS_ParaDlg>(T::CommandVarSelCarsPLS, "varSelect_CarsPLS", crossValidatedComponents, cv);
    add<varSelect_RandomFrogPLS_ParaDlg>(T::CommandVarSelRandomfrogPLS, "varSelect_RandomFrogPLS",
                                         crossValidatedComponents, cv);
    add<varSelect_RandomFrogPLSDA_ParaDlg>(T::CommandVarSelRandomfrogPLSDA, "varSelect_RandomFrogPLSDA",
                                           crossValidatedComponents, cv);
    // The flag and the range check are independent: the two MIA methods are marked cross-validated
    // but carry no check, so their entries set no limit on "MaxPC".
    add<varSelect_MIASVC_ParaDlg>(T::CommandVarSelMIA4SVC, "varSelect_MIASVC", {}, cv);
    add<varSelect_MIASVR_ParaDlg>(T::CommandVarSelMIA4SVR, "varSelect_MIASVR", {}, cv);
}
