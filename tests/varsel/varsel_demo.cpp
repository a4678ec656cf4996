// Grabs the CARS, UVE and S-plot result windows of selections on tecator
// (water) to PNG files in OUTDIR, for looking at them:
//   varsel_demo OUTDIR
#include <QApplication>
#include <QDir>
#include <QTest>

#include "GrabWindow.h"
#include "VarSelWindowFixtures.h"
#include "nodes/core/ReportMsg.h"
#include "ribbon/RibbonPage.h"
#include "varsel/MdiVarSel_CarsPLS.h"
#include "varsel/MdiVarSel_Splot_OPLS.h"
#include "varsel/MdiVarSel_UVE_PLS.h"

using namespace KVB::Interfaces;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    ReportMsg::registerMetaTypes();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    std::unique_ptr<NodeMatrix> data(VarSelFixtures::tecator());
    if (!data)
        return 1;
    auto uve = VarSelFixtures::run(NodeType::CommandVarSelPLSUVE, *data, 0.0, 0, {{QStringLiteral("MaxPC"), 8}});
    auto cars = VarSelFixtures::run(NodeType::CommandVarSelCarsPLS, *data, 0.0, 0,
                                    {{QStringLiteral("MaxPC"), 8}, {QStringLiteral("Samplings"), 50}});
    auto splot = VarSelFixtures::run(NodeType::CommandVarSelOplsSPlot, *data, 0.0, 0, {{QStringLiteral("MaxPC"), 3}});
    if (!uve || !cars || !splot)
        return 1;
    // UVE's usual cut: the largest noise value; one variable forced in and
    // one forced out to show their marks.
    const arma::rowvec v = uve->resultNode()->values();
    const int k = uve->getResultNoiseCount();
    const double cut = k > 0 ? arma::max(arma::abs(v.tail_cols(arma::uword(k)))) : 0.0;
    uve->setParm0(cut, 0, {5}, {40});
    uve->reSelectVar();
    const arma::rowvec p = arma::abs(splot->resultNode()->sPlotLoadings());
    splot->setParm0(0.6 * p.max(), 0, {}, {});
    splot->reSelectVar();

    Qtitan::RibbonPage page(QStringLiteral("Plot"));
    MdiVarSel_UVE_PLS uveWindow(&page, uve->resultNode());
    MdiVarSel_CarsPLS carsWindow(&page, cars->resultNode());
    MdiVarSel_Splot_OPLS splotWindow(&page, splot->resultNode());
    bool ok = grabWindow(uveWindow, out.filePath(QStringLiteral("uve_pls.png")));
    ok = grabWindow(carsWindow, out.filePath(QStringLiteral("cars_pls.png"))) && ok;
    ok = grabWindow(splotWindow, out.filePath(QStringLiteral("splot_opls.png"))) && ok;
    uveWindow.showAllVarInTable();
    ok = grabWindow(uveWindow, out.filePath(QStringLiteral("uve_pls_all.png"))) && ok;
    return ok ? 0 : 1;
}
