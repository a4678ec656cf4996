/*
 * Fills the MethodRegistry with the sample partition and pretreatment methods. An entry combines a
 * launcher that opens the method's dialog with, where the method has them, a panel for batch
 * lists, a panel for the default-parameter editor and a range check. The two register functions
 * build entries through entry() and usual(), adjust the exceptions and move them into the
 * registry; a repeated call does nothing. The range checks run later, against the batch's real
 * data: they test parameters in order of dependence, stop at the first refusal and call finish
 * once the parameters hold.
 */
#include "pretreat/PretreatMethods.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <limits>

#include "batch/CommonOPAboutBatch.h"
#include "batch/ParameterRangeCheck.h"
#include "nodes/commands/NodeCommandPretreatAlimentCOW.h"
#include "nodes/commands/NodeCommandPretreatBaseLineRemoveAirPLS.h"
#include "nodes/commands/NodeCommandPretreatCenterScale.h"
#include "nodes/commands/NodeCommandPretreatDeTrending.h"
#include "nodes/commands/NodeCommandPretreatDerivativeDiff.h"
#include "nodes/commands/NodeCommandPretreatDerivativeGap.h"
#include "nodes/commands/NodeCommandPretreatDerivativeGapSeg.h"
#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "nodes/commands/NodeCommandPretreatInterpolate.h"
#include "nodes/commands/NodeCommandPretreatMSC.h"
#include "nodes/commands/NodeCommandPretreatNoise.h"
#include "nodes/commands/NodeCommandPretreatNormalizePeakNorm.h"
#include "nodes/commands/NodeCommandPretreatOSC.h"
#include "nodes/commands/NodeCommandPretreatQuantileNorm.h"
#include "nodes/commands/NodeCommandPretreatReduceAverage.h"
#include "nodes/commands/NodeCommandPretreatSmoothingGaussiaFilter.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMedianFilter.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMoveAverage.h"
#include "nodes/commands/NodeCommandPretreatSmoothingPLS.h"
#include "nodes/commands/NodeCommandPretreatSmoothingSG.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "params/MethodPanelFactories.h"
#include "params/MethodRegistry.h"
#include "params/PreDerivativeGapSegPropertyDlg.h"
#include "params/PreSmoothingGaussiaFilterPropertyDlg.h"
#include "params/PreSmoothingMoveAveragePropertyDlg.h"
#include "params/PreSmoothingSGPropertyDlg.h"
#include "params/preDerivativeDiffPropertyDlg.h"
#include "params/preDerivativeGapPropertyDlg.h"
#include "params/preNormalizePropertyDlg.h"
#include "params/preSmoothingMedianFilterPropertyDlg.h"
#include "params/preSmoothingPLSPropertyDlg.h"
#include "params/pretreatAlimentCOWPropertyDlg.h"
#include "params/pretreatBaseLineRemoveAirPLSPropertyDlg.h"
#include "params/pretreatCenterScalePropertyDlg.h"
#include "params/pretreatDeTrendingPropertyDlg.h"
#include "params/pretreatDerivativeSGPropertyDlg.h"
#include "params/pretreatInterpolatePropertyDlg.h"
#include "params/pretreatMSCPropertyDlg.h"
#include "params/pretreatNoisePropertyDlg.h"
#include "params/pretreatOSCPropertyDlg.h"
#include "params/pretreatQuantileNormPropertyDlg.h"
#include "params/pretreatReduceAveragePropertyDlg.h"
#include "pretreat/Aliment_COWDialg.h"
#include "pretreat/Aliment_Manual.h"
#include "pretreat/BaseLineRemove_Manual.h"
#include "pretreat/BaseLineRemove_Offset.h"
#include "pretreat/BaseLineRemove_airPLSDialog.h"
#include "pretreat/CenterScaleDialog.h"
#include "pretreat/DeTrendingDialog.h"
#include "pretreat/DeriDiffDlg.h"
#include "pretreat/DeriSGDlg.h"
#include "pretreat/GapDlg.h"
#include "pretreat/GapSegDlg.h"
#include "pretreat/GaussiaFilterDlg.h"
#include "pretreat/InterpolateDialog.h"
#include "pretreat/MSCDialog.h"
#include "pretreat/MedianFilterDlg.h"
#include "pretreat/MoveAverageDlg.h"
#include "pretreat/NoiseDialog.h"
#include "pretreat/NormalizeDlg.h"
#include "pretreat/OSCDialog.h"
#include "pretreat/PretreatDialog_Calculate.h"
#include "pretreat/PretreatLaunch.h"
#include "pretreat/QuantileNormDialog.h"
#include "pretreat/ReduceAverageDialog.h"
#include "pretreat/SGDlg.h"
#include "pretreat/SNVDlg.h"
#include "pretreat/SamplePartition_KS_Dialog.h"
#include "pretreat/SamplePartition_Manual_Dialog.h"
#include "pretreat/SamplePartition_PCAScores_Dialog.h"
#include "pretreat/SamplePartition_SPXY_Dialog.h"
#include "pretreat/SamplePartition_YUniform_Dialog.h"
#include "pretreat/SamplePartition_rand_Dialog.h"
#include "pretreat/SmoothPLSDlg.h"
#include "pretreat/TransposeDlg.h"

using namespace KVB::Interfaces;
using namespace MethodPanelFactories;
using Entry = MethodRegistry::Entry;
using Check = ParameterRangeCheck;

namespace {

// A launcher that runs Dialog.
template <class Dialog>
std::function<void(MethodActionHost&)> dialog(bool preselect = true)
{
    // preselect is captured by value because the launcher is stored in the registry and outlives
    // this call. No dialog is created until the launcher is called.
    return [preselect](MethodActionHost& host) { PretreatLaunch::runMethodDialog<Dialog>(host, preselect); };
}

// Sets the four fields that entries have in common and leaves the rest at their defaults. A null
// text and an empty launch are accepted: the individual normalisations use both. The text is an
// untranslated source string, which QT_TRANSLATE_NOOP at the call site merely marks for
// translation.
Entry entry(MethodRegistry::Family family, int type, const char* text, std::function<void(MethodActionHost&)> launch)
{
    Entry e;
    e.family = family;
    e.type = type;
    e.text = text;
    e.launch = std::move(launch);
    return e;
}

// The stored default of field of Command's default record.
template <class Command>
double stored(const char* field)
{
    // The checks call this while they run, not at registration, so they see the default as stored
    // at that moment.
    return Check::storedDefault(Command::defaultKey(), field);
}

// The usual pretreatment: Dialog launches it; Panel shows a listed command
// and, on a copy of Command's stored defaults, the default-parameter editor's
// entry under defaultsKey (windowed: without the sync box of the smoothing
// windows); check holds its size-bound parameters before a batch runs.
template <class Command, class Panel, class Dialog>
Entry usual(int type, const char* text, const char* defaultsKey, bool windowed = false,
            std::function<bool(Check&, NodeCommand*)> check = {})
{
    // Callers that need an exception take the returned entry, replace a field and then add it, as
    // is done for interpolation, Savitzky-Golay smoothing, difference and OSC.
    Entry e = entry(MethodRegistry::Pretreat, type, text, dialog<Dialog>());
    e.batchPanel = pretreatGroup<Panel>();
    e.defaultsKey = QLatin1String(defaultsKey);
    // The template arguments are in the opposite order to those of usual: the panel comes first,
    // then the command.
    e.defaultsPanel = pretreatDefaults<Panel, Command>(windowed);
    // Without a check argument this stays an empty function, meaning that the method has no
    // size-bound parameter to hold.
    e.checkRanges = std::move(check);
    return e;
}

// ---------------------------------------------------------------- range checks

// Left and right windows of a smoothing window of Command (from 0).
template <class Command>
bool windows(Check& c, NodeCommand*)
{
    // With 100 variables each window may be 0 to 100. The && chain stops at the first refusal: a
    // refused left window means that the right one is not examined and finish is not reached.
    const int p = c.variables();
    return c.intParm("LeftWnd", CommonOPAboutBatch::tr("Parameter Left Window Size("), 0, p, p, stored<Command>("LeftWnd"))
           && c.intParm("RightWnd", CommonOPAboutBatch::tr("Parameter Right Window Size("), 0, p, p,
                        stored<Command>("RightWnd"))
           && c.finish();
}

// The windows come first because they decide the highest polynomial order; the order is then held
// between 1 and that limit.
bool sgSmoothing(Check& c, NodeCommand*)
{
    using Command = NodeCommandPretreatSmoothingSG;
    const int p = c.variables();
    if (!c.intParm("LeftWnd", CommonOPAboutBatch::tr("Parameter Left Window Size ("), 0, p, p, stored<Command>("LeftWnd"))
        || !c.intParm("RightWnd", CommonOPAboutBatch::tr("Parameter Right Window Size("), 0, p, p, stored<Command>("RightWnd")))
        return false;
    // Read back from the check, not remembered from before, so the limit follows the window sizes
    // as accepted above. value returns a double, hence the casts.
    const int most = Command::maxPolyOrder(int(c.value(QStringLiteral("LeftWnd"))), int(c.value(QStringLiteral("RightWnd"))));
    return c.intParm("PolyOrder", CommonOPAboutBatch::tr("Parameter Degree("), 1, most, most, stored<Command>("PolyOrder"))
           && c.finish();
}

// Three dependent steps: windows, then polynomial order, then derivative order. Changing their
// sequence would compute a limit from a value that has not been checked yet. The windows start at
// 1 here, while smoothing also accepts 0.
bool sgDerivative(Check& c, NodeCommand*)
{
    using Command = NodeCommandPretreatDerivativeSG;
    const int p = c.variables();
    if (!c.intParm("LeftWnd", CommonOPAboutBatch::tr("Parameter Left Window Size("), 1, p, p, stored<Command>("LeftWnd"))
        || !c.intParm("RightWnd", CommonOPAboutBatch::tr("Parameter Right Window Size("), 1, p, p, stored<Command>("RightWnd")))
        return false;
    // Uses the windows as they stand after their checks.
    const int most = Command::maxPolyOrder(int(c.value(QStringLiteral("LeftWnd"))), int(c.value(QStringLiteral("RightWnd"))));
    if (!c.intParm("PolyOrder", CommonOPAboutBatch::tr("Parameter Degree("), 1, most, most, stored<Command>("PolyOrder")))
        return false;
    // The derivative limit depends on the polynomial order just accepted, so it cannot be worked
    // out earlier.
    const int order = Command::maxDerivOrder(int(c.value(QStringLiteral("PolyOrder"))));
    return c.intParm("DerivOrder", CommonOPAboutBatch::tr("Parameter Derivative("), 1, order, order,
                     stored<Command>("DerivOrder"))
           && c.finish();
}

// One parameter of Command from 1 to one below the number of variables.
template <class Command>
std::function<bool(Check&, NodeCommand*)> belowVariables(const char* key, const char* prefix)
{
    // Both pointers are captured as they are, without copying the text, so they must point to
    // string literals or other storage that lasts as long as the registry. The prefix is
    // translated when the check runs; call sites mark it under the CommonOPAboutBatch context
    // because that class's tr looks it up.
    return [key, prefix](Check& c, NodeCommand*) {
        const int p = c.variables();
        // With 200 variables the range is 1 to 199. With a single variable it is 1 to 0, which no
        // value satisfies.
        return c.intParm(key, CommonOPAboutBatch::tr(prefix), 1, p - 1, p - 1, stored<Command>(key)) && c.finish();
    };
}

// Checks the new axis limits against the finite values of the old axis: first that there is such
// an axis, then the start, then the end, then their order. A start or end out of range can be
// reset if the user agrees; the other failures cannot be repaired here and end in false.
bool interpolation(Check& c, NodeCommand* command)
{
    // Gives null for a null command or one of another class; there is then nothing to check and
    // the command passes.
    auto* interp = qobject_cast<NodeCommandPretreatInterpolate*>(command);
    if (!interp)
        return true;
    // The axis the command interpolates from: the X row of its label name,
    // the first X row when it names none.
    NodeMatrix* data = c.data();
    const QVector<QString>& titles = data->getX_Title();
    const QString axis = interp->getxOldName();
    const QString& name = c.name();
    // Becomes -1 when the data have no X titles, and also when the named axis is not among them,
    // since indexOf returns -1 for no match. An empty name with titles present gives row 0.
    const int row = axis.isEmpty() ? (titles.isEmpty() ? -1 : 0) : titles.indexOf(axis);
    // Starting from +infinity and -infinity lets the first finite value set both ends. If there is
    // none, xmin stays above xmax, which is tested below.
    double xmin = std::numeric_limits<double>::infinity(), xmax = -xmin;
    // The titles and the matrix are separate, so a title's index is also checked against the
    // number of rows before the row is read.
    if (row >= 0 && row < int(data->getX()->n_rows)) {
        for (double x : arma::rowvec(data->getX()->row(arma::uword(row)))) {
            // NaN and infinite entries are skipped: an infinity would stretch the range without
            // limit.
            if (std::isfinite(x)) {
                xmin = std::min(xmin, x);
                xmax = std::max(xmax, x);
            }
        }
    }
    // Catches four cases at once: no titles, an unknown axis name, a row outside the matrix, and a
    // row without a finite value. No reset could help, so the user is told instead of asked.
    if (!(xmin <= xmax)) {
        // The message names the axis only if the command does. The two-argument arg fills both
        // places in one pass, so a percent sign in the data name is not taken for a placeholder.
        Check::notify(axis.isEmpty()
                          ? CommonOPAboutBatch::tr("Pretreat(%1): the data have no X axis to interpolate from.").arg(name)
                          : CommonOPAboutBatch::tr("Pretreat(%1): the data have no X axis \"%2\" to interpolate from.")
                                .arg(name, axis));
        return false;
    }
    const QString startKey = QStringLiteral("xNewStart"), endKey = QStringLiteral("xNewEnd");
    const QString startPrefix = CommonOPAboutBatch::tr("Parameter(x New Start) (");
    const QString endPrefix = CommonOPAboutBatch::tr("Parameter(x New End) (");
    const double start = c.value(startKey);
    // The start may equal the lower end of the axis but not the upper one, as some length must
    // remain. On an axis from 400 to 700, 400 passes and 700 does not. A NaN start fails both
    // comparisons and is treated as out of range.
    if (!(xmin <= start && start < xmax)) {
        // xmin <= xmax is established above, so this means a one-point axis. The half-open range
        // is then empty and there is no value to offer.
        if (!(xmin < xmax))
            return c.tooSmall(startPrefix, Check::realText(xmin), Check::realText(xmax));
        // The stored default is offered if it lies in the range. Otherwise, with a default of 900,
        // an axis from 400 to 700 offers max(699, 400) = 699, and an axis from 0 to 0.5 offers
        // max(-0.5, 0) = 0. Both results satisfy the test above.
        const double def = stored<NodeCommandPretreatInterpolate>("xNewStart");
        // One below the end of the axis, or its start on an axis shorter than that.
        const double offered = xmin <= def && def < xmax ? def : std::max(xmax - 1.0, xmin);
        // arg applies to the translated part alone, not to the joined string, so percent signs in
        // the data name stay as they are. The prefix ends with an open bracket that the translated
        // text closes after the name.
        if (!Check::ask(startPrefix + name
                        + CommonOPAboutBatch::tr(") is out of the Range( [%1  %2) ), Do you Want to Reset it to %3")
                              .arg(Check::realText(xmin), Check::realText(xmax), Check::realText(offered))))
            return false;
        // Reached only after the user agreed; a refusal returns before the value is touched.
        c.set(startKey, offered);
    }
    const double end = c.value(endKey);
    // The mirror image of the start test: the lower end is excluded and the upper end allowed. On
    // an axis from 400 to 700, 700 passes and 400 does not.
    if (!(xmin < end && end <= xmax)) {
        if (!(xmin < xmax))
            return c.tooSmall(endPrefix, Check::realText(xmin), Check::realText(xmax));
        const double def = stored<NodeCommandPretreatInterpolate>("xNewEnd");
        // xmax is a valid fallback because the range includes its upper end.
        const double offered = xmin < def && def <= xmax ? def : xmax;
        if (!Check::ask(endPrefix + name
                        + CommonOPAboutBatch::tr(") is out of Range( (%1  %2] ), Do you Want to Reset it to %3")
                              .arg(Check::realText(xmin), Check::realText(xmax), Check::realText(offered))))
            return false;
        c.set(endKey, offered);
    }
    // The two range tests do not compare start with end: on an axis from 400 to 700, a start of
    // 600 and an end of 500 pass both. The values are read again because either may have been
    // reset above, and a reset can itself produce a wrong order.
    if (!NodeCommandPretreatInterpolate::runsForward(c.value(startKey), c.value(endKey))) {
        Check::notify(
            CommonOPAboutBatch::tr("Pretreat(%1): Parameter xNewEnd is Less than (or Equal to) xNewStart, Please Re-set it.")
                .arg(name));
        return false;
    }
    return c.finish();
}

// ---------------------------------------------------------------- panel adjustments

// The normalisation panel in a batch list: the peak normalisation shows its
// peak position only, the others their choice without the peak.
std::function<void(preNormalizePropertyDlg*, NodeBase*)> normalizeFor(bool peak)
{
    // The node argument is not used; it is there because pretreatGroup's callback takes it.
    return [peak](preNormalizePropertyDlg* panel, NodeBase*) {
        // Hidden for the peak entry, whose command is fixed, and shown for the other five, where
        // they offer the choice.
        for (QRadioButton* b : {panel->mRadioArea, panel->mRadioUnitVector, panel->mRadioMean, panel->mRadioMax,
                                panel->mRadioRange})
            if (b)
                b->setVisible(!peak);
        // Hidden in both cases: the peak normalisation has its own entry and is not offered as a
        // choice beside the others.
        if (panel->mRadioPeak)
            panel->mRadioPeak->setVisible(false);
        // Visibility and enabling are set together, since showing the box would not by itself make
        // it editable.
        if (panel->mSpinPeakIndex) {
            panel->mSpinPeakIndex->setVisible(peak);
            panel->mSpinPeakIndex->setEnabled(peak);
        }
    };
}

} // namespace

// Adds the partition methods, which have a launcher and a name but no command type, batch panel or
// range check.
void registerPartitionMethods()
{
    // Makes repeated calls harmless; without it the entries would be added again. The flag is a
    // plain bool without synchronisation, so calls belong on one thread.
    static bool done = false;
    if (done)
        return;
    done = true;
    MethodRegistry& r = MethodRegistry::instance();
    // Captures the registry by reference, which is fine because this helper is used only inside
    // the function. The stored launcher is moved into the entry and does not refer to the helper.
    auto add = [&r](const char* name, const char* text, std::function<void(MethodActionHost&)> launch) {
        // Partition entries share type 0, so the name set next is what tells them apart. It has to
        // stay unique among them.
        Entry e = entry(MethodRegistry::Partition, 0, text, std::move(launch));
        e.name = QLatin1String(name);
        r.add(std::move(e));
    };
    // The first string is an identifier and not shown text, so it is left unmarked for
    // translation; the second is the label.
    add("SamplePartition_KS_Dialog", QT_TRANSLATE_NOOP("MethodActionLists", "Kennard-Stone"),
        dialog<SamplePartition_KS_Dialog>());
    add("SamplePartition_SPXY_Dialog", QT_TRANSLATE_NOOP("MethodActionLists", "SPXY Partition"),
        dialog<SamplePartition_SPXY_Dialog>());
    add("SamplePartition_PCAScores_Dialog", QT_TRANSLATE_NOOP("MethodActionLists", "PCA-Score Kennard-Stone"),
        dialog<SamplePartition_PCAScores_Dialog>());
    add("SamplePartition_rand_Dialog", QT_TRANSLATE_NOOP("MethodActionLists", "Random Partition"),
        dialog<SamplePartition_rand_Dialog>());
    add("SamplePartition_YUniform_Dialog", QT_TRANSLATE_NOOP("MethodActionLists", "Y Uniform Sample Partition"),
        dialog<SamplePartition_YUniform_Dialog>());
    add("SamplePartition_Manual_Dialog", QT_TRANSLATE_NOOP("MethodActionLists", "Manual"),
        dialog<SamplePartition_Manual_Dialog>());
}

// Adds the pretreatment methods. Those with parameters mostly go through usual; those without, and
// the manual tools, get a launcher alone. Entries with an exception are held in a local variable
// until they are complete, because adding moves them away.
void registerPretreatMethods()
{
    // A separate flag from the partition one, so the two functions can be called independently and
    // in either order.
    static bool done = false;
    if (done)
        return;
    done = true;
    MethodRegistry& r = MethodRegistry::instance();
    const auto P = MethodRegistry::Pretreat;
    // For entries without a batch panel, an editor page or a range check; those fields keep their
    // defaults.
    auto launcher = [&r, P](int type, const char* text, std::function<void(MethodActionHost&)> launch) {
        r.add(entry(P, type, text, std::move(launch)));
    };

    r.add(usual<NodeCommandPretreatReduceAverage, pretreatReduceAveragePropertyDlg, ReduceAverageDialog>(
        NodeType::CommandPretreatReduceAverage, QT_TRANSLATE_NOOP("MethodActionLists", "Reduce Average"),
        "ReduceAverage", false, [](Check& c, NodeCommand*) {
            // The halving is an integer division: 101 variables allow factors 2 to 50. With 3
            // variables the range is 2 to 1, so no factor fits. The 0 is the index shift, none
            // here, given to reach the wording argument after it.
            const int p = c.variables();
            return c.intParm("Factor", CommonOPAboutBatch::tr("Parameter Reduce Factor ("), 2, p / 2, p / 2,
                             stored<NodeCommandPretreatReduceAverage>("Factor"), 0, Check::RangeWords::Reduce)
                   && c.finish();
        }));
    // Held in a variable because the batch panel made by usual is replaced below; the launcher,
    // defaults and range check stay as usual sets them.
    Entry interpolate = usual<NodeCommandPretreatInterpolate, pretreatInterpolatePropertyDlg, InterpolateDialog>(
        NodeType::CommandPretreatInterpolate, QT_TRANSLATE_NOOP("MethodActionLists", "Interpolation"), "Interpolate",
        false, interpolation);
    // In a batch list the label name is typed: the batch's data are not known yet.
    interpolate.batchPanel = pretreatGroup<pretreatInterpolatePropertyDlg>(
        [](pretreatInterpolatePropertyDlg* panel, NodeBase* node) {
            // The callback receives a general node, so the command type is tested before its label
            // name is read.
            auto* interp = qobject_cast<NodeCommandPretreatInterpolate*>(node);
            if (panel->mComboLabelName && interp) {
                // Must come before setCurrentText: a combo box that is not editable ignores a text
                // that is not in its list, and the command's label name would not appear.
                panel->mComboLabelName->setEditable(true);
                panel->mComboLabelName->setCurrentText(interp->getxOldName());
            }
        });
    // The entry is moved from here on, so changes to it have to be made above.
    r.add(std::move(interpolate));
    // Transposing has no parameters, so a launcher is enough.
    launcher(NodeType::CommandPretreatTranspose, QT_TRANSLATE_NOOP("MethodActionLists", "Data Transpose"),
             dialog<TransposeDlg>());
    // No check is passed: the noise parameters are not tested against the data size.
    r.add(usual<NodeCommandPretreatNoise, pretreatNoisePropertyDlg, NoiseDialog>(
        NodeType::CommandPretreatNoise, QT_TRANSLATE_NOOP("MethodActionLists", "Add Noise"), "Noise"));

    // The normalisations share one dialog and one panel; the peak
    // normalisation's defaults are the editor's.
    launcher(NodeType::CommandPretreatNormalize, QT_TRANSLATE_NOOP("MethodActionLists", "Sample Normalization"),
             dialog<NormalizeDlg>());
    // These five have no text and no launcher of their own; the shared dialog above starts them.
    // Their entries exist to give a listed command its panel in a batch.
    for (int type : {NodeType::CommandPretreatNormalizeAreaNorm, NodeType::CommandPretreatNormalizeUnitVector,
                     NodeType::CommandPretreatNormalizeMeanNorm, NodeType::CommandPretreatNormalizeMaxNorm,
                     NodeType::CommandPretreatNormalizeRangeNorm}) {
        Entry e = entry(P, type, nullptr, {});
        // false selects the version with the five radio buttons and without the peak position.
        e.batchPanel = pretreatGroup<preNormalizePropertyDlg>(normalizeFor(false));
        r.add(std::move(e));
    }
    // Like the five above it has no text or launcher, but it is the one normalisation with an
    // editor page and a range check.
    Entry peak = entry(P, NodeType::CommandPretreatNormalizePeakNorm, nullptr, {});
    peak.batchPanel = pretreatGroup<preNormalizePropertyDlg>(normalizeFor(true));
    peak.defaultsKey = QStringLiteral("NormalizePeakNorm");
    // The editor handles a single command here, so the whole choice is hidden, including the peak
    // button, and the peak position remains.
    peak.defaultsPanel = pretreatDefaults<preNormalizePropertyDlg, NodeCommandPretreatNormalizePeakNorm>(
        false, [](preNormalizePropertyDlg* p) {
            for (QRadioButton* b : {p->mRadioArea, p->mRadioUnitVector, p->mRadioMean, p->mRadioMax, p->mRadioRange,
                                    p->mRadioPeak})
                if (b)
                    b->hide();
            // Enabled explicitly, as the user has no visible radio button left to switch to the
            // peak normalisation.
            if (p->mSpinPeakIndex)
                p->mSpinPeakIndex->setEnabled(true);
        });
    peak.checkRanges = [](Check& c, NodeCommand*) {
        // Kept 0-based, shown and checked 1-based as the panel shows it.
        const int p = c.variables();
        // The stored default is 0-based too, so it is raised by one to match the 1-based limits: a
        // stored 0 is offered as 1.
        const double def = stored<NodeCommandPretreatNormalizePeakNorm>("PeakIndex") + 1;
        // The final 1 is the shift between the kept and the shown index. With 100 variables a kept
        // 99 is checked as 100 and passes, while a kept 100 is checked as 101 and does not.
        return c.intParm("PeakIndex", CommonOPAboutBatch::tr("Parameter PeakIndex ("), 1, p, p, def, 1) && c.finish();
    };
    r.add(std::move(peak));

    // No range check is passed, so the scaling options are accepted for data of any size.
    r.add(usual<NodeCommandPretreatCenterScale, pretreatCenterScalePropertyDlg, CenterScaleDialog>(
        NodeType::CommandPretreatCenterScale, QT_TRANSLATE_NOOP("MethodActionLists", "Variable Scaling."),
        "CenterScale"));
    // Launcher alone, since this dialog has no parameter panel to reuse in a batch or in the
    // editor.
    launcher(NodeType::CommandPretreatSNV, QT_TRANSLATE_NOOP("MethodActionLists", "SNV Transformation"),
             dialog<SNVDlg>());
    // Uses the plain form of usual: no windows and no range check.
    r.add(usual<NodeCommandPretreatQuantileNorm, pretreatQuantileNormPropertyDlg, QuantileNormDialog>(
        NodeType::CommandPretreatQuantileNorm, QT_TRANSLATE_NOOP("MethodActionLists", "Quantile"), "QuantileNorm"));

    // Smoothing; the windows' panels show no sync box in the default editor.
    r.add(usual<NodeCommandPretreatSmoothingMoveAverage, PreSmoothingMoveAveragePropertyDlg, MoveAverageDlg>(
        NodeType::CommandPretreatSmoothingMoveAverage,
        QT_TRANSLATE_NOOP("MethodActionLists", "Moving Average for Smoothing."), "SmoothingMoveAverage", true,
        windows<NodeCommandPretreatSmoothingMoveAverage>));
    // The command type given to windows must match the one given to usual, or the check would read
    // another method's stored defaults.
    r.add(usual<NodeCommandPretreatSmoothingGaussiaFilter, PreSmoothingGaussiaFilterPropertyDlg, GaussiaFilterDlg>(
        NodeType::CommandPretreatSmoothingGaussiaFilter,
        QT_TRANSLATE_NOOP("MethodActionLists", "Gaussian Filter for Smoothing."), "SmoothingGaussiaFilter", true,
        windows<NodeCommandPretreatSmoothingGaussiaFilter>));
    // Shares the window check, again instantiated for its own command.
    r.add(usual<NodeCommandPretreatSmoothingMedianFilter, preSmoothingMedianFilterPropertyDlg, MedianFilterDlg>(
        NodeType::CommandPretreatSmoothingMedianFilter,
        QT_TRANSLATE_NOOP("MethodActionLists", "Median Filter Method for Smoothing."), "SmoothingMedianFilter", true,
        windows<NodeCommandPretreatSmoothingMedianFilter>));
    // Needs its own check because the polynomial order is limited by the windows, which the shared
    // window check does not cover.
    Entry sg = usual<NodeCommandPretreatSmoothingSG, PreSmoothingSGPropertyDlg, SGDlg>(
        NodeType::CommandPretreatSmoothingSG,
        QT_TRANSLATE_NOOP("MethodActionLists", "Savitzky Golay Method for Smoothing"), "SmoothingSG", true,
        sgSmoothing);
    // The Savitzky-Golay smoothing dialog always opens with an empty list.
    sg.launch = dialog<SGDlg>(false);
    r.add(std::move(sg));
    // OrderDiff names the command's field and must match it exactly; the other string is the
    // beginning of the message shown to the user.
    r.add(usual<NodeCommandPretreatSmoothingPLS, preSmoothingPLSPropertyDlg, SmoothPLSDlg>(
        NodeType::CommandPretreatSmoothingPLS, QT_TRANSLATE_NOOP("MethodActionLists", "Penalized Least Squares"),
        "SmoothingPLS", false,
        belowVariables<NodeCommandPretreatSmoothingPLS>(
            "OrderDiff", QT_TRANSLATE_NOOP("CommonOPAboutBatch", "Parameter DiffOrder("))));

    // Derivatives.
    r.add(usual<NodeCommandPretreatDerivativeGap, preDerivativeGapPropertyDlg, GapDlg>(
        NodeType::CommandPretreatDerivativeGap, QT_TRANSLATE_NOOP("MethodActionLists", "Gap Method for Derivative"),
        "DerivativeGap", false,
        belowVariables<NodeCommandPretreatDerivativeGap>("Gap", QT_TRANSLATE_NOOP("CommonOPAboutBatch", "Parameter Gap("))));
    // Has two parameters to hold, so belowVariables, which handles one, does not fit.
    r.add(usual<NodeCommandPretreatDerivativeGapSeg, PreDerivativeGapSegPropertyDlg, GapSegDlg>(
        NodeType::CommandPretreatDerivativeGapSeg,
        QT_TRANSLATE_NOOP("MethodActionLists", "Gap-Seg Method for Derivative"), "DerivativeGapSeg", false,
        [](Check& c, NodeCommand*) {
            using Command = NodeCommandPretreatDerivativeGapSeg;
            // Segment and Gap each get the range 1 to p - 1 on their own: with 50 variables, 1 to
            // 49. A refused Segment ends the check before Gap is looked at.
            const int p = c.variables();
            return c.intParm("Segment", CommonOPAboutBatch::tr("Parameter Segment("), 1, p - 1, p - 1,
                             stored<Command>("Segment"))
                   && c.intParm("Gap", CommonOPAboutBatch::tr("Parameter Gap("), 1, p - 1, p - 1, stored<Command>("Gap"))
                   && c.finish();
        }));
    // Marked as windowed like the smoothing methods, so the editor shows its panel without the
    // sync box.
    r.add(usual<NodeCommandPretreatDerivativeSG, pretreatDerivativeSGPropertyDlg, DeriSGDlg>(
        NodeType::CommandPretreatDerivativeSG,
        QT_TRANSLATE_NOOP("MethodActionLists", "Savitzky-Golay Method for Derivative"), "DerivativeSG", true,
        sgDerivative));
    // Held in a variable because the batch panel from usual is removed again; the editor page and
    // the check on Order remain.
    Entry diff = usual<NodeCommandPretreatDerivativeDiff, preDerivativeDiffPropertyDlg, DeriDiffDlg>(
        NodeType::CommandPretreatDerivativeDiff,
        QT_TRANSLATE_NOOP("MethodActionLists", "Direct Difference Method for Derivative"), "DerivativeDiff", false,
        belowVariables<NodeCommandPretreatDerivativeDiff>(
            "Order", QT_TRANSLATE_NOOP("CommonOPAboutBatch", "Parameter Order(")));
    // A listed first difference shows no panel.
    diff.batchPanel = nullptr;
    r.add(std::move(diff));

    // Baseline and alignment, with their hand-correction tools: alone, or
    // after the automatic method run in its manual-operation mode. The tool's
    // result joins the project as its last child; the automatic result stays
    // with its dialog and goes with it.
    r.add(usual<NodeCommandPretreatBaseLineRemoveAirPLS, pretreatBaseLineRemoveAirPLSPropertyDlg,
                BaseLineRemove_airPLSDialog>(
        NodeType::CommandPretreatBaseLineRemoveAirPLS,
        QT_TRANSLATE_NOOP("MethodActionLists", "airPLS Method for Baseline Correction"), "BaseLineRemoveAirPLS"));
    // Has no parameters, in contrast to airPLS above, so a launcher suffices.
    launcher(NodeType::CommandPretreatBaseLineRemoveOffset,
             QT_TRANSLATE_NOOP("MethodActionLists", "Linear Offset Method for Baseline Correction"),
             dialog<BaseLineRemove_Offset>());
    // Its check needs the number of samples as well as of variables, since one parameter picks a
    // sample.
    r.add(usual<NodeCommandPretreatAlimentCOW, pretreatAlimentCOWPropertyDlg, Aliment_COWDialg>(
        NodeType::CommandPretreatAlimentCOW,
        QT_TRANSLATE_NOOP("MethodActionLists", "COW (Correlation Optimized Warping) Method for Alignment"),
        "AlimentCOW", false, [](Check& c, NodeCommand*) {
            using Command = NodeCommandPretreatAlimentCOW;
            // Seg runs from 5 to p - 1, so at least 6 variables are needed: 6 allow exactly 5,
            // while 5 give the empty range 5 to 4. With 20 samples StandardIndex is checked as 1
            // to 20 and kept as 0 to 19, which is why one is added to the stored default.
            const int p = c.variables(), n = c.samples();
            // The reference sample is kept 0-based and checked 1-based.
            return c.intParm("Seg", CommonOPAboutBatch::tr("Parameter Segment("), 5, p - 1, p - 1,
                             stored<Command>("Seg"))
                   && c.intParm("StandardIndex", CommonOPAboutBatch::tr("Parameter StandardIndex("), 1, n, n,
                                stored<Command>("StandardIndex") + 1, 1)
                   && c.finish();
        }));
    // Starts the hand tool directly, without an automatic method before it, and therefore through
    // runManualTool instead of a method dialog.
    launcher(NodeType::CommandPretreatAlimentManual,
             QT_TRANSLATE_NOOP("MethodActionLists", "Manual Operation for Alignment"),
             [](MethodActionHost& h) { PretreatLaunch::runManualTool<Aliment_Manual>(h, 0); });
    // Type 0 because the chain joins two steps and has no command type of its own. It shares that
    // value with the airPLS chain below, so the type does not identify either entry.
    launcher(0, QT_TRANSLATE_NOOP("MethodActionLists", "COW with Manual Operation"),
             [](MethodActionHost& h) { PretreatLaunch::runManualChain<Aliment_COWDialg, Aliment_Manual>(h); });
    // The baseline counterpart of the manual alignment tool, started in the same way.
    launcher(NodeType::CommandPretreatBaseLineRemoveManual,
             QT_TRANSLATE_NOOP("MethodActionLists", "Manual Operation for Baseline Correction"),
             [](MethodActionHost& h) { PretreatLaunch::runManualTool<BaseLineRemove_Manual>(h, 0); });
    launcher(0, QT_TRANSLATE_NOOP("MethodActionLists", "airPLS with Manual Operation for Baseline Correction"),
             [](MethodActionHost& h) {
                 // The order of the template arguments matters: the automatic dialog comes first
                 // and the hand tool that continues from its result second.
                 PretreatLaunch::runManualChain<BaseLineRemove_airPLSDialog, BaseLineRemove_Manual>(h);
             });

    // Registered in the plain form, without a check against the data size.
    r.add(usual<NodeCommandPretreatMSC, pretreatMSCPropertyDlg, MSCDialog>(
        NodeType::CommandPretreatMSC, QT_TRANSLATE_NOOP("MethodActionLists", "MSC"), "MSC"));
    // Held in a variable because the batch panel is replaced and the need for a y is recorded
    // before the entry is added.
    Entry osc = usual<NodeCommandPretreatOSC, pretreatOSCPropertyDlg, OSCDialog>(
        NodeType::CommandPretreatOSC, QT_TRANSLATE_NOOP("MethodActionLists", "OSC"), "OSC", false,
        [](Check& c, NodeCommand*) {
            const int p = c.variables();
            // The stored default is a double while Comp is checked as a whole number, so a
            // fraction is dropped first: 2.5 would be offered as 2. The limit is one below the
            // number of variables.
            const double def = std::trunc(stored<NodeCommandPretreatOSC>("Comp"));
            return c.intParm("Comp", CommonOPAboutBatch::tr("Parameter Maximum Number of PCs("), 1, p - 1, p - 1, def)
                   && c.finish();
        });
    // A listed OSC takes its y from the batch's data: no y choice.
    osc.batchPanel = pretreatGroup<pretreatOSCPropertyDlg>([](pretreatOSCPropertyDlg* panel, NodeBase*) {
        // Label and combo box are tested separately and hidden together, so no label is left
        // without its field.
        if (panel->mLabelY)
            panel->mLabelY->setVisible(false);
        if (panel->mComboY)
            panel->mComboY->setVisible(false);
    });
    // Records that this method needs a y. It is the one entry in these functions that sets the
    // field; the others keep its default.
    osc.y = MethodRegistry::OneY;
    r.add(std::move(osc));
    // No check is passed, so the parameters are not compared with the number of variables.
    r.add(usual<NodeCommandPretreatDeTrending, pretreatDeTrendingPropertyDlg, DeTrendingDialog>(
        NodeType::CommandPretreatDeTrending, QT_TRANSLATE_NOOP("MethodActionLists", "De-trending."), "DeTrending"));
    // Started from its dialog only: the entry has no batch panel, default parameters or range
    // check.
    launcher(NodeType::CommandPretreatCalculate,
             QT_TRANSLATE_NOOP("MethodActionLists", "Calculation (Sample/Variable)"),
             dialog<PretreatDialog_Calculate>());
}
