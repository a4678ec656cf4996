// Grabs the scores, Hotelling T² and predicted versus reference windows of
// a gasoline validation (a PLS model of 50 samples, the last 10 validated)
// to PNG files for looking at them:   predict_demo OUTDIR
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QtTest>

#include "ValidationFixture.h"
#include "predict/MdiPredictionScoresWindows.h"
#include "predict/MdiPredictionT2Windows.h"
#include "predict/MdiValidationPredictedReference.h"
#include "ribbon/RibbonPage.h"

using namespace KVB::Interfaces;

namespace {

bool grab(MdiChildMatrixPlot* w, const QString& path)
{
    w->resize(900, 600);
    w->show();
    QTest::qWait(200);
    return w->grab().save(path);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    GasolineValidation v;
    if (!v.build()) {
        qWarning("the gasoline validation could not be built");
        return 1;
    }
    Qtitan::RibbonPage page(QStringLiteral("Plot"));
    auto* scoresNode = v.plot<NodePredictionBaseScores>(0x401021);
    scoresNode->setEllipseShown(true);
    MdiPredictionBaseScores scores(&page, scoresNode);
    MdiPredictionBaseHotellingT2Leverage t2(&page, v.plot(0x401023));
    MdiValidationPredictedReference reference(&page, v.plot(0x40102a));
    const bool ok = grab(&scores, QDir(out).filePath(QStringLiteral("prediction_scores.png"))) &&
                    grab(&t2, QDir(out).filePath(QStringLiteral("prediction_t2.png"))) &&
                    grab(&reference, QDir(out).filePath(QStringLiteral("validation_predicted_reference.png")));
    return ok ? 0 : 1;
}
