// Grabs the explained-variance window of a PCR model and the influence,
// residuals and per-sample variance windows of a PLS model of gasoline to
// PNG files, for looking at them:
//   variance_demo EXPLAINED.png INFLUENCE.png RESIDUALS.png SAMPLEVARIANCE.png
#include <QApplication>
#include <QPixmap>
#include <QTest>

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

namespace {

bool grab(QWidget& w, const QString& file)
{
    w.resize(900, 620);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return false;
    QTest::qWait(200);
    return w.grab().save(file);
}

NodeModel* pcrOf(NodeMatrix* data)
{
    using namespace KVB;
    NodeBatchTreatment batch(QStringLiteral("Batch"));
    auto* pcr = new NodeCommandModelPCR(&batch);
    pcr->setParm(PCR1::PCR_SVD, CV_Blocks, CV_Y_Original, 10, 6, 1, {}, {}, {}, CDataPretreat::CenterMean,
                 CDataPretreat::ScaleNone);
    NodeBase* out = nullptr;
    if (pcr->Apply2Matrix(out, data, {}, false, KVB_OrvaneDLL_Control_Data()) != 0)
        return nullptr;
    return qobject_cast<NodeModel*>(out);
}

template <class T>
T* plotOf(NodeBase* model, int type)
{
    NodeBase* plots = model ? model->GetSubNode(0x109, false) : nullptr;
    return plots ? qobject_cast<T*>(plots->GetSubNode(type, false)) : nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 5)
        return 2;
    gCalculate_x_residual = true;   // the validation X residuals
    GasolinePls pls;
    if (!pls.build())
        return 1;
    std::unique_ptr<NodeModel> pcr(pcrOf(pls.data.get()));
    auto* explained = plotOf<NodeModelXYERCalValBase>(pcr.get(), 0x20211e);
    auto* influence = pls.plot<NodeModelInfluence2Base>(0x20b10f);
    auto* residuals = pls.plot<NodeModelResidualsBase>(0x20a122);
    auto* variance = pls.plot<NodeModelXOrY_ERCalValBase>(0x20a126);
    if (!explained || !influence || !residuals || !variance)
        return 1;
    explained->setCalShown(true);
    explained->setValShown(true);
    influence->setValShown(true);
    influence->setComponentIndex(2);
    residuals->setComponentIndex(2);
    variance->setComponentIndex(2);
    Qtitan::RibbonPage page(QStringLiteral("Plot"));
    MdiPCRXYERCalVal e(&page, explained);
    MdiPLSInfluence2 i(&page, influence);
    MdiPLSResiduals r(&page, residuals);
    MdiPLSXOrY_ERCalVal v(&page, variance);
    const bool ok = grab(e, QString::fromLocal8Bit(argv[1])) && grab(i, QString::fromLocal8Bit(argv[2])) &&
                    grab(r, QString::fromLocal8Bit(argv[3])) && grab(v, QString::fromLocal8Bit(argv[4]));
    return ok ? 0 : 1;
}
