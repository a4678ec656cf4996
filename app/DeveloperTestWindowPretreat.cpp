// The pretreatment test actions: each command with fixed parameters on a
// test matrix, the manual-correction chains and the offset dialog.
#include "app/DeveloperTestWindow.h"

#include <QAction>

#include "app/MethodActionLists.h"
#include "nodes/commands/NodeCommandPretreatAlimentCOW.h"
#include "nodes/commands/NodeCommandPretreatBaseLineRemoveAirPLS.h"
#include "nodes/commands/NodeCommandPretreatCalculateAbs.h"
#include "nodes/commands/NodeCommandPretreatCalculateCeil.h"
#include "nodes/commands/NodeCommandPretreatCalculateExp.h"
#include "nodes/commands/NodeCommandPretreatCalculateExp10.h"
#include "nodes/commands/NodeCommandPretreatCalculateExp2.h"
#include "nodes/commands/NodeCommandPretreatCalculateFloor.h"
#include "nodes/commands/NodeCommandPretreatCalculateLog.h"
#include "nodes/commands/NodeCommandPretreatCalculateLog10.h"
#include "nodes/commands/NodeCommandPretreatCalculateLog2.h"
#include "nodes/commands/NodeCommandPretreatCalculatePow.h"
#include "nodes/commands/NodeCommandPretreatCalculateRound.h"
#include "nodes/commands/NodeCommandPretreatCalculateSign.h"
#include "nodes/commands/NodeCommandPretreatCalculateSqrt.h"
#include "nodes/commands/NodeCommandPretreatCalculateSquare.h"
#include "nodes/commands/NodeCommandPretreatCenterScale.h"
#include "nodes/commands/NodeCommandPretreatDeTrending.h"
#include "nodes/commands/NodeCommandPretreatDerivativeDiff.h"
#include "nodes/commands/NodeCommandPretreatDerivativeGap.h"
#include "nodes/commands/NodeCommandPretreatDerivativeGapSeg.h"
#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "nodes/commands/NodeCommandPretreatInterpolate.h"
#include "nodes/commands/NodeCommandPretreatMSC.h"
#include "nodes/commands/NodeCommandPretreatNoise.h"
#include "nodes/commands/NodeCommandPretreatNormalizeAreaNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizeMaxNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizeMeanNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizePeakNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizeRangeNorm.h"
#include "nodes/commands/NodeCommandPretreatNormalizeUnitVector.h"
#include "nodes/commands/NodeCommandPretreatOSC.h"
#include "nodes/commands/NodeCommandPretreatQuantileNorm.h"
#include "nodes/commands/NodeCommandPretreatReduceAverage.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/commands/NodeCommandPretreatSmoothingGaussiaFilter.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMedianFilter.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMoveAverage.h"
#include "nodes/commands/NodeCommandPretreatSmoothingPLS.h"
#include "nodes/commands/NodeCommandPretreatSmoothingSG.h"
#include "nodes/commands/NodeCommandPretreatTranspose.h"
#include "nodes/matrix/NodeMatrix.h"
#include "pretreat/Aliment_COWDialg.h"
#include "pretreat/Aliment_Manual.h"
#include "pretreat/BaseLineRemove_Manual.h"
#include "pretreat/BaseLineRemove_Offset.h"
#include "pretreat/BaseLineRemove_airPLSDialog.h"

using namespace KVB;
using namespace KVB::Interfaces;

// The command lives only for the run; the pretreated copy joins the project.
template <class Command, class Set>
void DeveloperTestWindow::runPretreatCommand(bool alignment, Set set, QStringList yNames)
{
    // Each run starts from a default-constructed command, so no parameter is carried over from an
    // earlier test. The set callable gets the command by reference and fills in what the test
    // needs before any data is loaded.
    Command command;
    set(command);
    // The flag picks the loader: the COW test alone passes true, every other caller passes false
    // and works on the corn matrix. Whatever the loader returns is handed on as it is.
    NodeMatrix* matrix = alignment ? loadAlignmentTestData() : loadCornNIRTestData();
    // The command is passed by address, so it has to stay alive until this call returns. Only the
    // OSC test passes yNames itself; the other tests leave it to the default of the declaration.
    applayPretreat(matrix, &command, yNames);
}

void DeveloperTestWindow::test_Pretreat_Smoothing_MoveAverage()
{
    // Command is named in angle brackets because no argument of the call reveals it, while Set is
    // deduced from the lambda. The lambda captures nothing: the values are constants, so a test
    // gives the command the same parameters every time it is triggered.
    runPretreatCommand<NodeCommandPretreatSmoothingMoveAverage>(false, [](NodeCommandPretreatSmoothingMoveAverage& c) { c.setParm(25, 25); });
}

void DeveloperTestWindow::test_Pretreat_Smoothing_GaussiaFilter()
{
    // The first two arguments are the same 25 and 25 as in the moving average and median tests, so
    // this run differs from them by the method and the additional 4.0.
    runPretreatCommand<NodeCommandPretreatSmoothingGaussiaFilter>(false, [](NodeCommandPretreatSmoothingGaussiaFilter& c) { c.setParm(25, 25, 4.0); });
}

void DeveloperTestWindow::test_Pretreat_Smoothing_MedianFilter()
{
    runPretreatCommand<NodeCommandPretreatSmoothingMedianFilter>(false, [](NodeCommandPretreatSmoothingMedianFilter& c) { c.setParm(25, 25); });
}

void DeveloperTestWindow::test_Pretreat_Smoothing_SG()
{
    runPretreatCommand<NodeCommandPretreatSmoothingSG>(false, [](NodeCommandPretreatSmoothingSG& c) { c.setParm(25, 25, 3); });
}

void DeveloperTestWindow::test_Pretreat_Smoothing_PLS()
{
    runPretreatCommand<NodeCommandPretreatSmoothingPLS>(false, [](NodeCommandPretreatSmoothingPLS& c) { c.setParm(100.0, 1); });
}

void DeveloperTestWindow::test_Pretreat_Normalize_AreaNorm()
{
    // The empty lambda makes no setParm call, so the command runs with whatever its constructor
    // set. It still has to be passed, because runPretreatCommand calls set without a condition.
    runPretreatCommand<NodeCommandPretreatNormalizeAreaNorm>(false, [](NodeCommandPretreatNormalizeAreaNorm&) {});
}

void DeveloperTestWindow::test_Pretreat_Normalize_UnitVector()
{
    runPretreatCommand<NodeCommandPretreatNormalizeUnitVector>(false, [](NodeCommandPretreatNormalizeUnitVector&) {});
}

void DeveloperTestWindow::test_Pretreat_Normalize_MeanNorm()
{
    runPretreatCommand<NodeCommandPretreatNormalizeMeanNorm>(false, [](NodeCommandPretreatNormalizeMeanNorm&) {});
}

void DeveloperTestWindow::test_Pretreat_Normalize_MaxNorm()
{
    runPretreatCommand<NodeCommandPretreatNormalizeMaxNorm>(false, [](NodeCommandPretreatNormalizeMaxNorm&) {});
}

void DeveloperTestWindow::test_Pretreat_Normalize_RangeNorm()
{
    runPretreatCommand<NodeCommandPretreatNormalizeRangeNorm>(false, [](NodeCommandPretreatNormalizeRangeNorm&) {});
}

void DeveloperTestWindow::test_Pretreat_Normalize_PeakNorm()
{
    // This is the only test of the Normalize group that sets a parameter; the other five run the
    // command as constructed.
    runPretreatCommand<NodeCommandPretreatNormalizePeakNorm>(false, [](NodeCommandPretreatNormalizePeakNorm& c) { c.setParm(100); });
}

void DeveloperTestWindow::test_Pretreat_Derivative_Gap()
{
    runPretreatCommand<NodeCommandPretreatDerivativeGap>(false, [](NodeCommandPretreatDerivativeGap& c) { c.setParm(7, 2); });
}

void DeveloperTestWindow::test_Pretreat_Derivative_GapSeg()
{
    // The arguments go by position and are integer literals throughout, so a swapped pair would
    // still compile. The three derivative tests Gap, GapSeg and SG take two, three and four
    // values, which is why a line cannot be copied from one to the next unchanged.
    runPretreatCommand<NodeCommandPretreatDerivativeGapSeg>(false, [](NodeCommandPretreatDerivativeGapSeg& c) { c.setParm(7, 7, 2); });
}

void DeveloperTestWindow::test_Pretreat_Derivative_SG()
{
    runPretreatCommand<NodeCommandPretreatDerivativeSG>(false, [](NodeCommandPretreatDerivativeSG& c) { c.setParm(7, 7, 3, 2); });
}

void DeveloperTestWindow::test_Pretreat_Derivative_Diff()
{
    runPretreatCommand<NodeCommandPretreatDerivativeDiff>(false, [](NodeCommandPretreatDerivativeDiff& c) { c.setParm(1); });
}

void DeveloperTestWindow::test_Pretreat_BaseLineRemove_airPLS()
{
    // Six values go by position, with floating-point and integer literals mixed. Implicit
    // conversion between the two kinds lets a wrong order compile without an error, so compare
    // with the declaration of setParm before changing one.
    runPretreatCommand<NodeCommandPretreatBaseLineRemoveAirPLS>(false, [](NodeCommandPretreatBaseLineRemoveAirPLS& c) { c.setParm(10000000.0, 0.1, 0.1, 2, 0.0, 100); });
}

void DeveloperTestWindow::test_Pretreat_SNV()
{
    runPretreatCommand<NodeCommandPretreatSNV>(false, [](NodeCommandPretreatSNV&) {});
}

void DeveloperTestWindow::test_Pretreat_DeTrending()
{
    runPretreatCommand<NodeCommandPretreatDeTrending>(false, [](NodeCommandPretreatDeTrending& c) { c.setParm(1); });
}

void DeveloperTestWindow::test_Pretreat_MSC()
{
    // The method is given as a number cast to its type, not by a name. If the values of MSCMethod
    // are renumbered, this test runs another method and the compiler says nothing.
    runPretreatCommand<NodeCommandPretreatMSC>(false, [](NodeCommandPretreatMSC& c) { c.setParm(CDataPretreat::MSCMethod(0)); });
}

void DeveloperTestWindow::test_Pretreat_Transpose()
{
    runPretreatCommand<NodeCommandPretreatTranspose>(false, [](NodeCommandPretreatTranspose&) {});
}

void DeveloperTestWindow::test_Pretreat_Noise()
{
    runPretreatCommand<NodeCommandPretreatNoise>(false, [](NodeCommandPretreatNoise& c) { c.setParm(0.03, 0.003); });
}

void DeveloperTestWindow::test_Pretreat_Interpolate()
{
    // The three numbers fit each other: 1100.0 plus 466 times 3.0 is exactly 2498.0. Changing one
    // of them alone usually breaks this whole-number relation.
    runPretreatCommand<NodeCommandPretreatInterpolate>(false, [](NodeCommandPretreatInterpolate& c) { c.setParm(QStringLiteral("WL"), 1100.0, 3.0, 2498.0); });
}

void DeveloperTestWindow::test_Pretreat_Center_Scale()
{
    // Both choices are casts from numbers, 0 for the centring and 1 for the scaling. The casts to
    // two different types keep the arguments from being swapped unnoticed, which bare integers
    // would not do.
    runPretreatCommand<NodeCommandPretreatCenterScale>(false, [](NodeCommandPretreatCenterScale& c) { c.setParm(CDataPretreat::CenterMethod(0), CDataPretreat::ScaleMethod(1)); });
}

void DeveloperTestWindow::test_Pretreat_Quantile_Norm()
{
    // As in the MSC test, the method is chosen by its number, so the test depends on the numbering
    // of QuantileNormMethod.
    runPretreatCommand<NodeCommandPretreatQuantileNorm>(false, [](NodeCommandPretreatQuantileNorm& c) { c.setParm(CDataPretreat::QuantileNormMethod(1)); });
}

void DeveloperTestWindow::test_Pretreat_Calculate_Log10()
{
    runPretreatCommand<NodeCommandPretreatCalculateLog10>(false, [](NodeCommandPretreatCalculateLog10&) {});
}

void DeveloperTestWindow::test_Pretreat_Calculate_Log2()
{
    runPretreatCommand<NodeCommandPretreatCalculateLog2>(false, [](NodeCommandPretreatCalculateLog2&) {});
}

void DeveloperTestWindow::test_Pretreat_Calculate_Log()
{
    runPretreatCommand<NodeCommandPretreatCalculateLog>(false, [](NodeCommandPretreatCalculateLog&) {});
}

void DeveloperTestWindow::test_Pretreat_Calculate_Exp()
{
    runPretreatCommand<NodeCommandPretreatCalculateExp>(false, [](NodeCommandPretreatCalculateExp&) {});
}

void DeveloperTestWindow::test_Pretreat_Calculate_Exp2()
{
    runPretreatCommand<NodeCommandPretreatCalculateExp2>(false, [](NodeCommandPretreatCalculateExp2&) {});
}

void DeveloperTestWindow::test_Pretreat_Calculate_Exp10()
{
    runPretreatCommand<NodeCommandPretreatCalculateExp10>(false, [](NodeCommandPretreatCalculateExp10&) {});
}

void DeveloperTestWindow::test_Pretreat_Calculate_Pow()
{
    // Of the Calculate tests that run a command, this one alone needs a parameter, here 3.0; the
    // others pass an empty lambda.
    runPretreatCommand<NodeCommandPretreatCalculatePow>(false, [](NodeCommandPretreatCalculatePow& c) { c.setParm(3.0); });
}

void DeveloperTestWindow::test_Pretreat_Calculate_Sqrt()
{
    runPretreatCommand<NodeCommandPretreatCalculateSqrt>(false, [](NodeCommandPretreatCalculateSqrt&) {});
}

void DeveloperTestWindow::test_Pretreat_Calculate_Square()
{
    runPretreatCommand<NodeCommandPretreatCalculateSquare>(false, [](NodeCommandPretreatCalculateSquare&) {});
}

void DeveloperTestWindow::test_Pretreat_Calculate_Floor()
{
    runPretreatCommand<NodeCommandPretreatCalculateFloor>(false, [](NodeCommandPretreatCalculateFloor&) {});
}

void DeveloperTestWindow::test_Pretreat_Calculate_Ceil()
{
    runPretreatCommand<NodeCommandPretreatCalculateCeil>(false, [](NodeCommandPretreatCalculateCeil&) {});
}

void DeveloperTestWindow::test_Pretreat_Calculate_Round()
{
    runPretreatCommand<NodeCommandPretreatCalculateRound>(false, [](NodeCommandPretreatCalculateRound&) {});
}

void DeveloperTestWindow::test_Pretreat_Calculate_Sign()
{
    runPretreatCommand<NodeCommandPretreatCalculateSign>(false, [](NodeCommandPretreatCalculateSign&) {});
}

void DeveloperTestWindow::test_Pretreat_Calculate_Abs()
{
    runPretreatCommand<NodeCommandPretreatCalculateAbs>(false, [](NodeCommandPretreatCalculateAbs&) {});
}

void DeveloperTestWindow::test_Pretreat_Aliment_COW()
{
    // True selects the alignment test data in place of the corn matrix. The braces build a column
    // of five elements, 0, 1, 0, 0, 0, from an initializer list. The element type is written out
    // because arma::uvec is a different type wherever Armadillo's uword is 64 bits wide.
    runPretreatCommand<NodeCommandPretreatAlimentCOW>(true, [](NodeCommandPretreatAlimentCOW& c) { c.setParm(0, 10, 1, arma::Col<unsigned int>{0, 1, 0, 0, 0}); });
}

// Orthogonal signal correction needs a Y: the first of the test matrix.
void DeveloperTestWindow::test_Pretreat_OSC()
{
    // This matrix is loaded just to read a Y title from it. runPretreatCommand calls a loader
    // again and pretreats the result of that second call, so the title fits as long as false
    // selects this same loader there.
    NodeMatrix* matrix = loadCornNIRTestData();
    QStringList yNames;
    // The null test comes first so that a failed load is not dereferenced, and the isEmpty test
    // guards first(), which must not be called on an empty list. In both cases yNames stays empty
    // and the run below is started all the same.
    if (matrix && !matrix->getY_Title().isEmpty())
        yNames << matrix->getY_Title().first();
    runPretreatCommand<NodeCommandPretreatOSC>(false, [](NodeCommandPretreatOSC& c) { c.setParm(5); }, yNames);
}

// Four reductions with one command, each on the test matrix afresh.
void DeveloperTestWindow::test_Pretreat_ReduceAverage()
{
    using Reduce = NodeCommandPretreatReduceAverage;
    // One command object serves the whole loop, so this test does not go through
    // runPretreatCommand, which would build a new command for each call.
    Reduce command;
    // The table combines both values of the type, 0 and 1, with both numbers, 3 and 4, which makes
    // the four runs. The casts are written out because a plain integer does not convert to an
    // enumeration by itself.
    const QPair<Reduce::ReduceRowColType, int> runs[] = {
        {Reduce::ReduceRowColType(0), 3}, {Reduce::ReduceRowColType(0), 4},
        {Reduce::ReduceRowColType(1), 3}, {Reduce::ReduceRowColType(1), 4}};
    for (const auto& run : runs) {
        // Both parameters are set again before each run; without this call a pass would repeat the
        // reduction of the pass before it.
        command.setParm(run.first, run.second);
        // Loading inside the loop keeps the runs independent: the second one gets the loader's
        // matrix and not the averaged result of the first.
        applayPretreat(loadCornNIRTestData(), &command);
    }
}

void DeveloperTestWindow::test_Pretreat_Aliment_COWwithManual()
{
    // The slot only picks the types and passes the window itself; the flow is in
    // MethodActionLists. The order of the template arguments counts: first the dialog, then the
    // manual tool, as in the airPLS chain further down.
    MethodActionLists::runManualChain<Aliment_COWDialg, Aliment_Manual>(*this);
}

void DeveloperTestWindow::test_Pretreat_Aliment_Manual()
{
    // The option is fixed at 0 here, whereas the manual baseline test reads it from the action
    // that was triggered.
    MethodActionLists::runManualTool<Aliment_Manual>(*this, 0);
}

// The tool's option comes with the action that triggered the slot; option
// 0 without one.
void DeveloperTestWindow::test_Pretreat_BaseLineRemove_Manual()
{
    // sender() is meaningful only while a slot runs because of a signal; in a direct call it is
    // null. The cast also gives null for a sender that is not a QAction, so both cases end in
    // option 0.
    const auto* action = qobject_cast<const QAction*>(sender());
    // An action that carries 2 as its data starts the tool with option 2. Data that is unset or
    // cannot be read as a number also gives 0, because QVariant::toInt returns 0 then.
    MethodActionLists::runManualTool<BaseLineRemove_Manual>(*this, action ? action->data().toInt() : 0);
}

void DeveloperTestWindow::test_Pretreat_BaseLineRemove_Offset()
{
    MethodActionLists::runMethodDialog<BaseLineRemove_Offset>(*this, true);
}

void DeveloperTestWindow::test_Pretreat_BaseLineRemove_airPLSAndManual()
{
    // No option is passed along, so the data of the triggering action plays no part in this slot,
    // unlike in test_Pretreat_BaseLineRemove_Manual.
    MethodActionLists::runManualChain<BaseLineRemove_airPLSDialog, BaseLineRemove_Manual>(*this);
}

void DeveloperTestWindow::test_Pretreat_Deresolve() { notImplemented(); }
void DeveloperTestWindow::test_Pretreat_Weights() { notImplemented(); }
void DeveloperTestWindow::test_Pretreat_FillMissingValue() { notImplemented(); }
void DeveloperTestWindow::test_Pretreat_FillZeroValue() { notImplemented(); }
void DeveloperTestWindow::test_Pretreat_ZeroSet() { notImplemented(); }
void DeveloperTestWindow::test_Pretreat_Calculate_Add() { notImplemented(); }
void DeveloperTestWindow::test_Pretreat_Calculate_Sub() { notImplemented(); }
void DeveloperTestWindow::test_Pretreat_Calculate_Devide() { notImplemented(); }
void DeveloperTestWindow::test_Pretreat_Calculate_Multiply() { notImplemented(); }
