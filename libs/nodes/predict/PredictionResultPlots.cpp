/*
 * Fills the result plot nodes with their matrices and decides which of them the two series draw.
 * Each setter first files its matrices under role names, then assigns series 1 to the calibration
 * set and series 2 to the new samples; the predicted against reference plot uses series 1 alone.
 * Plots with two modes look the matrices up again by role, so a later mode switch needs no new
 * matrices. The base class also keeps the IsOrthNode property in step with the stored view flag.
 */
#include "nodes/predict/PredictionResultPlots.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodePredictionResultPlot::NodePredictionResultPlot(const QString& name, NodeBase* parent)
    : NodeModelResultPlot(name, parent)
{
    // Matches the default of isOrthNode, so flag and property agree before anything is set or
    // read.
    setProperty("IsOrthNode", false);
}

// The view flag is the stored value and the property only mirrors it, so changing one without the
// other would last only until the next read or copy.
void NodePredictionResultPlot::setOrthNode(bool orth)
{
    setViewFlag(QStringLiteral("orth"), orth);
    setProperty("IsOrthNode", orth);
}

void NodePredictionResultPlot::ReadFromXML_Content(QDomElement& content)
{
    // The base must read first, because isOrthNode looks in the view state that this call
    // restores.
    NodeModelResultPlot::ReadFromXML_Content(content);
    setProperty("IsOrthNode", isOrthNode());
}

void NodePredictionResultPlot::CopyContentFrom(const NodeBase* other)
{
    // As with reading, the property is derived from the view state after the base has copied it.
    NodeModelResultPlot::CopyContentFrom(other);
    setProperty("IsOrthNode", isOrthNode());
}

// One matrix serves as both x and y of its series, since both axes of a score plot are components
// of the same scores.
void NodePredictionResultPlot::setScatterSets(NodeMatrix* cal, NodeMatrix* second)
{
    setResultMatrix(QStringLiteral("cal"), cal);
    setResultMatrix(QStringLiteral("second"), second);
    setNodeMatrix1(cal);
    setNodeMatrix1y(cal);
    setNodeMatrix2(second);
    setNodeMatrix2y(second);
    setCurrentPlotNodeMatrix(second, true);
    // The count is one per sample row: a matrix of 20 rows and 3 columns passes 20. A null matrix
    // or one without data leaves the earlier count in place.
    if (cal && cal->getMat())
        setGuid1Proprty(int(cal->getMat()->n_rows));
    if (second && second->getMat())
        setGuid2Proprty(int(second->getMat()->n_rows));
}

NodePredictionBaseScores::NodePredictionBaseScores(const QString& name, NodeBase* parent)
    : NodePredictionResultPlot(name, parent)
{
}

void NodePredictionBaseScores::setCalScores(NodeMatrix* cal, NodeMatrix* second)
{
    setScatterSets(cal, second);
}

NodePredictionBaseBiplot::NodePredictionBaseBiplot(const QString& name, NodeBase* parent)
    : NodePredictionResultPlot(name, parent)
{
}

void NodePredictionBaseBiplot::setCalScores(NodeMatrix* cal, NodeMatrix* second)
{
    setScatterSets(cal, second);
}

NodePredictionBaseHotellingT2Leverage::NodePredictionBaseHotellingT2Leverage(const QString& name, NodeBase* parent)
    : NodePredictionResultPlot(name, parent)
{
}

void NodePredictionBaseHotellingT2Leverage::setMatrices(NodeMatrix* t2Cal, NodeMatrix* t2Second, NodeMatrix* levCal,
                                                        NodeMatrix* levSecond, NodeMatrix* limits)
{
    setResultMatrix(QStringLiteral("t2Cal"), t2Cal);
    setResultMatrix(QStringLiteral("t2Second"), t2Second);
    setResultMatrix(QStringLiteral("levCal"), levCal);
    setResultMatrix(QStringLiteral("levSecond"), levSecond);
    setResultMatrix(QStringLiteral("limits"), limits);
    // Runs last because it fetches the matrices by the roles set above. It keeps the current mode:
    // with T² on, the series get t2Cal and t2Second.
    showT2(isT2Shown());
}

// Keeps the two flags opposite, which setT2Shown and setLeverageShown alone do not: showT2(false)
// stores T² off and leverage on, then draws levCal and levSecond.
void NodePredictionBaseHotellingT2Leverage::showT2(bool t2)
{
    setT2Shown(t2);
    setLeverageShown(!t2);
    setNodeMatrix1(t2 ? getT2Cal() : getLeverageCal());
    setNodeMatrix2(t2 ? getT2Second() : getLeverageSecond());
}

NodePredictionBaseInfluence2::NodePredictionBaseInfluence2(const QString& name, NodeBase* parent)
    : NodePredictionResultPlot(name, parent)
{
}

void NodePredictionBaseInfluence2::setMatrices(NodeMatrix* t2Cal, NodeMatrix* t2Second, NodeMatrix* levCal,
                                               NodeMatrix* levSecond, NodeMatrix* qCal, NodeMatrix* qSecond)
{
    setResultMatrix(QStringLiteral("t2Cal"), t2Cal);
    setResultMatrix(QStringLiteral("t2Second"), t2Second);
    setResultMatrix(QStringLiteral("levCal"), levCal);
    setResultMatrix(QStringLiteral("levSecond"), levSecond);
    setResultMatrix(QStringLiteral("qCal"), qCal);
    setResultMatrix(QStringLiteral("qSecond"), qSecond);
    // The Q residuals are the y values in both modes, so they are assigned once here and showT2
    // changes only the x side.
    setNodeMatrix1y(qCal);
    setNodeMatrix2y(qSecond);
    showT2(isT2Shown());
    // The point counts come from the T² matrices in either mode and showT2 does not renew them, so
    // they fit leverage only if its matrices have as many rows.
    if (t2Cal && t2Cal->getMat())
        setGuid1Proprty(int(t2Cal->getMat()->n_rows));
    if (t2Second && t2Second->getMat())
        setGuid2Proprty(int(t2Second->getMat()->n_rows));
}

void NodePredictionBaseInfluence2::showT2(bool t2)
{
    setT2Shown(t2);
    setLeverageShown(!t2);
    setNodeMatrix1(t2 ? getT2Cal() : getLeverageCal());
    setNodeMatrix2(t2 ? getT2Second() : getLeverageSecond());
}

NodePredictionBasePredicted::NodePredictionBasePredicted(const QString& name, NodeBase* parent)
    : NodePredictionResultPlot(name, parent)
{
}

NodePredictionBaseResiduals::NodePredictionBaseResiduals(const QString& name, NodeBase* parent)
    : NodePredictionResultPlot(name, parent)
{
}

NodePredictionBaseXExplainedResiduals::NodePredictionBaseXExplainedResiduals(const QString& name, NodeBase* parent)
    : NodePredictionResultPlot(name, parent)
{
}

// Residuals come before explained and calibration before the new samples. All arguments share one
// type, so the compiler accepts a swapped pair.
void NodePredictionBaseXExplainedResiduals::setMatrices(NodeMatrix* resCal, NodeMatrix* expCal, NodeMatrix* resSecond,
                                                        NodeMatrix* expSecond)
{
    setResultMatrix(QStringLiteral("resCal"), resCal);
    setResultMatrix(QStringLiteral("expCal"), expCal);
    setResultMatrix(QStringLiteral("resSecond"), resSecond);
    setResultMatrix(QStringLiteral("expSecond"), expSecond);
    showExplained(isExplainedShown());
}

// Sets both flags from one argument, so exactly one mode is on, and points both series at that
// mode's matrices.
void NodePredictionBaseXExplainedResiduals::showExplained(bool explained)
{
    setExplainedShown(explained);
    setResidualsShown(!explained);
    setNodeMatrix1(explained ? getExplainedCal() : getResidualCal());
    setNodeMatrix2(explained ? getExplainedSecond() : getResidualSecond());
}

// The setters and the mode switch are inherited unchanged; the matrices passed in hold one row per
// sample here instead of one per component count.
NodePredictionBaseXSampleExplainedResiduals::NodePredictionBaseXSampleExplainedResiduals(const QString& name,
                                                                                         NodeBase* parent)
    : NodePredictionBaseXExplainedResiduals(name, parent)
{
}

NodePredictionBaseXYExplainedResiduals::NodePredictionBaseXYExplainedResiduals(const QString& name, NodeBase* parent)
    : NodePredictionResultPlot(name, parent)
{
}

// The argument order is the reverse of the other explained and residual plots: explained first,
// and the new samples before calibration.
void NodePredictionBaseXYExplainedResiduals::setXMatrices(NodeMatrix* expSecond, NodeMatrix* expCal,
                                                          NodeMatrix* resSecond, NodeMatrix* resCal)
{
    setResultMatrix(QStringLiteral("xExpSecond"), expSecond);
    setResultMatrix(QStringLiteral("xExpCal"), expCal);
    setResultMatrix(QStringLiteral("xResSecond"), resSecond);
    setResultMatrix(QStringLiteral("xResCal"), resCal);
    // The series start on the explained X pair, in line with the defaults of isExplainedShown and
    // isXShown; this call does not consult the flags.
    setNodeMatrix1(expCal);
    setNodeMatrix2(expSecond);
}

// Only files the y matrices under their own roles; the series stay as setXMatrices left them.
void NodePredictionBaseXYExplainedResiduals::setYMatrices(NodeMatrix* expSecond, NodeMatrix* expCal,
                                                          NodeMatrix* resSecond, NodeMatrix* resCal)
{
    setResultMatrix(QStringLiteral("yExpSecond"), expSecond);
    setResultMatrix(QStringLiteral("yExpCal"), expCal);
    setResultMatrix(QStringLiteral("yResSecond"), resSecond);
    setResultMatrix(QStringLiteral("yResCal"), resCal);
}

NodeValidationPredictedReference::NodeValidationPredictedReference(const QString& name, NodeBase* parent)
    : NodePredictionResultPlot(name, parent)
{
}

// The reference is the first argument but becomes the y side of series 1, with the predicted
// values as its main matrix. Series 2 is not touched, as there is no calibration set here.
void NodeValidationPredictedReference::setMatrices(NodeMatrix* reference, NodeMatrix* predicted)
{
    setResultMatrix(QStringLiteral("reference"), reference);
    setResultMatrix(QStringLiteral("predicted"), predicted);
    setNodeMatrix1(predicted);
    setNodeMatrix1y(reference);
    setCurrentPlotNodeMatrix(predicted, true);
    if (predicted && predicted->getMat())
        setGuid1Proprty(int(predicted->getMat()->n_rows));
}

} // namespace Interfaces
} // namespace KVB
