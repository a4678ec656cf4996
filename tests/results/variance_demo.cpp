// Grabs the explained-variance window of a PCR model and the influence,
// residuals and per-sample variance windows of a PLS model of gasoline to
// PNG files, for looking at them:
//   variance_demo EXPLAINED.png INFLUENCE.png RESIDUALS.png SAMPLEVARIANCE.png
#include <QApplication>
#include <QPixmap>
#include <QTest>

#include "GrabWindow.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "ResultFixtures.h"
#include "nodes/models/NodeCommandModelPCR.h"
#include "nodes/models/results/NodeModelInfluence2Base.h"
#include "nodes/models/results/NodeModelResidualsBase.h"
#include "nodes/models/results/NodeModelXOrY_ERCalValBase.h"
#include "nodes/models/results/NodeModelXYERCalValBase.h"
#include "results/ExplainedVarianceWindows.h"
#include "results/InfluenceWindows.h"
#include "results/ResidualsWindows.h"
#include "results/SampleVarianceWindows.h"
#include "ribbon/RibbonPage.h"

using namespace KVB::Interfaces;

// Builds a PLS and a PCR model of gasoline, takes one plot from the PCR model and three from the
// PLS model, sets what each plot shows, puts each in its window and grabs the windows in argument
// order. Returns 2 when paths are missing, 1 when a build, a plot or a grab fails, and 0 once all
// four pictures are done.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 5)
        return 2;
    // A global set ahead of both builds, so it is on for the PCR model as well as the PLS one.
    gCalculate_x_residual = true;   // the validation X residuals
    GasolinePls pls;
    if (!pls.build())
        return 1;
    GasolineModel pcr;
    // The callback returns true in every case, so a false result here comes from build itself.
    const bool built = pcr.build<NodeCommandModelPCR>([](NodeCommandModelPCR* c) {
        using namespace KVB;
        c->setParm(PCR1::PCR_SVD, CV_Blocks, CV_Y_Original, 10, 6, 1, {}, {}, {}, CDataPretreat::CenterMean,
                   CDataPretreat::ScaleNone);
        return true;
    });
    if (!built)
        return 1;
    auto* explained = pcr.plot<NodeModelXYERCalValBase>(0x20211e);
    auto* influence = pls.plot<NodeModelInfluence2Base>(0x20b10f);
    auto* residuals = pls.plot<NodeModelResidualsBase>(0x20a122);
    auto* variance = pls.plot<NodeModelXOrY_ERCalValBase>(0x20a126);
    // All four pointers are tested together, before the first one is dereferenced below.
    if (!explained || !influence || !residuals || !variance)
        return 1;
    explained->setCalShown(true);
    explained->setValShown(true);
    influence->setValShown(true);
    influence->setComponentIndex(2);
    residuals->setComponentIndex(2);
    variance->setComponentIndex(2);
    // Declared before the four windows that receive its address, so it is destroyed after them.
    Qtitan::RibbonPage page(QStringLiteral("Plot"));
    MdiPCRXYERCalVal e(&page, explained);
    MdiPLSInfluence2 i(&page, influence);
    MdiPLSResiduals r(&page, residuals);
    MdiPLSXOrY_ERCalVal v(&page, variance);
    // The && chain stops at the first failed grab, and the later files are then not written.
    const bool ok = grabWindow(e, QString::fromLocal8Bit(argv[1])) && grabWindow(i, QString::fromLocal8Bit(argv[2])) &&
                    grabWindow(r, QString::fromLocal8Bit(argv[3])) && grabWindow(v, QString::fromLocal8Bit(argv[4]));
    return ok ? 0 : 1;
}
