// Grabs the biplot (with lines to the origin and a few marks of each
// kind), the loading weights window (both series) of a PLS model of
// gasoline and the workflow T² window with its outliers marked, to PNG
// files, for looking at them:
//   biplot_demo BIPLOT.png WEIGHTS.png T2NEW.png
#include <QApplication>
#include <QPixmap>
#include <QTest>

#include "GrabWindow.h"
#include "ResultFixtures.h"
#include "nodes/models/results/NodeModelBiplotBase.h"
#include "nodes/models/results/NodeModelLeverageHotellingT2Base.h"
#include "nodes/models/results/NodeModelLoadingWeightsBase.h"
#include "results/LoadingWeightsWindows.h"
#include "results/WorkflowPCAWindows.h"
#include "ribbon/RibbonPage.h"

using namespace KVB::Interfaces;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    GasolinePls pls;
    if (!pls.build())
        return 1;
    Qtitan::RibbonPage page(QStringLiteral("Plot"));
    auto* biplotNode = pls.plot<NodeModelBiplotBase>(0x20a10e);
    auto* weightsNode = pls.plot<NodeModelLoadingWeightsBase>(0x20a123);
    auto* t2Node = pls.plot<NodeModelLeverageHotellingT2Base>(0x20a10a);
    if (!biplotNode || !weightsNode || !t2Node)
        return 1;
    biplotNode->setViewFlag(QStringLiteral("origin"), true);
    const QStringList samples = biplotNode->getScores()->getRowGUIDs();
    const QStringList variables = biplotNode->getLoadings()->getColGUIDs();
    biplotNode->setMarkedGUIDs2({samples.value(3), samples.value(17)});
    biplotNode->setMarkedGUIDs({variables.value(100), variables.value(250)});
    weightsNode->setXShown(true);
    weightsNode->setYShown(true);

    MdiModelBiPlotBase biplot(&page, biplotNode);
    MdiPLSLoadingWeights weights(&page, weightsNode);
    bool ok = grabWindow(biplot, QString::fromLocal8Bit(argv[1])) && grabWindow(weights, QString::fromLocal8Bit(argv[2]));
    MdiPCALeverageHotellingT2New t2(&page, t2Node);
    t2.reCalOutliers();
    ok = ok && grabWindow(t2, QString::fromLocal8Bit(argv[3]));
    return ok ? 0 : 1;
}
