// Grabs the predicted versus reference, coefficients and X and Y loadings
// windows of PLS and PCR models of gasoline and the predicted versus
// reference window of an MLR model to PNG files in OUTDIR, for looking
// at them:
//   regression_demo OUTDIR
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>

#include "GrabWindow.h"
#include "RegressionFixtures.h"
#include "nodes/models/results/NodeModelBetaCoefficientsBase.h"
#include "nodes/models/results/NodeModelExteriorXYLoadingsBase.h"
#include "nodes/models/results/NodeModelPredictedReferenceBase.h"
#include "nodes/models/results/NodeModelXYLoadingsBase.h"
#include "results/BetaCoefficientsWindows.h"
#include "results/PredictedReferenceWindows.h"
#include "results/XYLoadingsWindows.h"
#include "ribbon/RibbonPage.h"

using namespace KVB::Interfaces;

// Returns 2 without an output directory, 1 when a model, a plot node or a grab fails, and 0 once
// all five windows are grabbed.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Declared before the page and the windows, so it is destroyed after them and the nodes
    // outlive the windows that show them.
    RegressionModels models;
    if (!models.build())
        return 1;
    Qtitan::RibbonPage page(QStringLiteral("Plot"));

    // Type codes belong to the model kind: the predicted versus reference node is 0x20a124 under
    // PLS but 0x209102 under MLR.
    auto* pred = RegressionModels::plot<NodeModelPredictedReferenceBase>(models.pls.get(), 0x20a124);
    auto* beta = RegressionModels::plot<NodeModelBetaCoefficientsBase>(models.pls.get(), 0x20a125);
    auto* ext = RegressionModels::plot<NodeModelExteriorXYLoadingsBase>(models.pls.get(), 0x20a11e);
    auto* xy = RegressionModels::plot<NodeModelXYLoadingsBase>(models.pcr.get(), 0x202106);
    auto* mlrPred = RegressionModels::plot<NodeModelPredictedReferenceBase>(models.mlr.get(), 0x209102);
    // plot() gives null for a missing or differently typed node, so this check has to come before
    // the setters below.
    if (!pred || !beta || !ext || !xy || !mlrPred)
        return 1;
    // The display state is stored on the nodes, and this is done before the windows are
    // constructed from them.
    pred->setValShown(true);
    pred->setComponentIndex(3);
    pred->setAtSuggested(false);
    beta->setComponentIndex(3);
    beta->setAtSuggested(false);
    mlrPred->setValShown(true);

    MdiPLSPredictedReference predicted(&page, pred);
    MdiPLSBetaCoefficients coefficients(&page, beta);
    MdiPLSExteriorXYLoadings exterior(&page, ext);
    MdiPCRXYLoadings components(&page, xy);
    MdiMLRPredictedReference regression(&page, mlrPred);
    // The && chain stops at the first failed grab, so earlier images may already be written when
    // the program returns 1. filePath only joins the names and does not create the directory.
    const bool ok = grabWindow(predicted, out.filePath(QStringLiteral("predicted_pls.png"))) &&
                    grabWindow(coefficients, out.filePath(QStringLiteral("coefficients_pls.png"))) &&
                    grabWindow(exterior, out.filePath(QStringLiteral("exterior_loadings_pls.png"))) &&
                    grabWindow(components, out.filePath(QStringLiteral("xy_loadings_pcr.png"))) &&
                    grabWindow(regression, out.filePath(QStringLiteral("predicted_mlr.png")));
    return ok ? 0 : 1;
}
