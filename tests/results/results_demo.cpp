// Grabs the scores window (with the T² ellipse at 5%) and the Hotelling T²
// window of a PLS model of gasoline to PNG files, for looking at them:
//   results_demo SCORES.png T2.png [LOADINGS.png]
#include <QApplication>
#include <QPixmap>
#include <QTest>

#include "GrabWindow.h"
#include "ResultFixtures.h"
#include "nodes/models/results/NodeModelLeverageHotellingT2Base.h"
#include "nodes/models/results/NodeModelLoadingBase.h"
#include "nodes/models/results/NodeModelScoresBase.h"
#include "results/LeverageHotellingT2Windows.h"
#include "results/LoadingWindows.h"
#include "results/ScoresWindows.h"
#include "ribbon/RibbonPage.h"

using namespace KVB::Interfaces;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    GasolinePls pls;
    if (!pls.build())
        return 1;
    Qtitan::RibbonPage page(QStringLiteral("Plot"));
    auto* scoresNode = pls.plot<NodeModelScoresBase>(0x20a11f);
    auto* t2Node = pls.plot<NodeModelLeverageHotellingT2Base>(0x20a10a);
    if (!scoresNode || !t2Node)
        return 1;
    scoresNode->setEllipseShown(true);
    scoresNode->setSignificanceIndex(3);
    scoresNode->setValShown(true);
    MdiPLSScores scores(&page, scoresNode);
    MdiPLSLeverageHotellingT2 t2(&page, t2Node);
    bool ok = grabWindow(scores, QString::fromLocal8Bit(argv[1])) && grabWindow(t2, QString::fromLocal8Bit(argv[2]));
    if (argc > 3) {
        MdiPLSLoading loading(&page, pls.plot<NodeModelLoadingBase>(0x20a106));
        ok = ok && grabWindow(loading, QString::fromLocal8Bit(argv[3]));
    }
    return ok ? 0 : 1;
}
