// The guided workflow's PLS walk, headless, beside the same chain written
// with scikit-learn (bench/peer_workflow.py) on the same data in the same run.
//
// Our walk goes through the step nodes as the step pages drive them: the
// project's data, step 2's anomaly model and its normal samples, step 3's
// PCA model and a Kennard-Stone split (80 % calibration), step 4's chain
// SNV -> Savitzky-Golay first derivative computed on the calibration set,
// step 6's PLS model (1..15 components, ten contiguous cross-validation
// blocks) on the pretreated matrix, and step 7's validation of the
// validation set through the model's chain. The peer does the same work: the
// split of the same samples, the same pretreatment, the same model (mean-
// centred, not scaled) over the same ten blocks, the refit and the
// prediction; it checks its calibration rows against ours, and the figures
// compare only when both find the same split, component count and RMSECV
// (1e-6 relative).
// Run on gasoline (60 x 401) and on a synthetic set of 5,000 x 2,000.
// Goal: our walk takes at most the peer's time.
//
// Output ends with one line per set:
//   SUMMARY<TAB>name<TAB>ours s<TAB>peer s<TAB>ratio<TAB>goal<TAB>met|not met

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <armadillo>
#include <cmath>
#include <cstdio>
#include <memory>

#include "algorithms/FreedMemory.h"
#include "support/TestFixtures.h"
#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/pretreat/SampleSelection.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/commands/NodeCommand.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/models/NodeModel.h"
#include "nodes/workflow/Pattern_AnomalyDetection.h"
#include "nodes/workflow/Pattern_Modeling.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "nodes/workflow/Pattern_Pretreat.h"
#include "nodes/workflow/Pattern_SamplePartition.h"
#include "nodes/workflow/Pattern_Validation.h"
#include "workflow/StepNodeFactory.h"

using namespace KVB::Interfaces;

namespace {

struct Walk {
    double seconds = 0;
    QString steps;   // seconds per step, for finding where the time goes
    double rmsecv = 0;
    int pc = 0;
    double rmsep = 0;
    int window = 0, order = 0, ncal = 0;
    arma::Col<unsigned int> calRows;   // 0-based rows of the calibration set
    QString failure;
};

// The value of the column named name in the overview's diagnostics of a
// result node, per component row.
arma::vec diagnostic(NodeBase* result, const QString& name)
{
    NodeBase* overview = result ? result->GetSubNode(NodeType::FolderOverview, false) : nullptr;
    auto* m = overview ? qobject_cast<NodeMatrix*>(overview->GetSubNodeByTag(NodeType::MatrixDataRef,
                                                                               QStringLiteral("Prediction Diagnostics"), false))
                       : nullptr;
    if (!m || !m->getMat())
        return {};
    const QStringList cols = m->getColNames().value(0);
    const int j = cols.indexOf(name);
    return j < 0 ? arma::vec() : arma::vec(m->getMat()->col(arma::uword(j)));
}

NodeCommand* methodNamed(NodeBase* set, const QString& name)
{
    for (NodeBase* c : set ? set->GetChildren() : QList<NodeBase*>())
        if (c->GetName() == name)
            return qobject_cast<NodeCommand*>(c);
    return nullptr;
}

// The walk from the data matrix to the validated model; data goes to the project.
Walk walk(NodeMatrix* data)
{
    Walk w;
    QElapsedTimer timer;
    timer.start();
    const KVB_OrvaneDLL_Control_Data control;
    NodeProject root(QStringLiteral("bench"));
    auto* info = new Pattern_NodeProjectInfo(QStringLiteral("info"), 2, 0x20a000, &root);
    root.PushBackChildNode(data);
    StepNodeFactory& steps = StepNodeFactory::instance();
    QString why;
    auto fail = [&w](const QString& text) { w.failure = text; return w; };
    qint64 last = 0;
    auto lap = [&](const QString& label) {
        const qint64 now = timer.nsecsElapsed();
        w.steps += QStringLiteral(" %1 %2 s;").arg(label).arg((now - last) * 1e-9, 0, 'f', 2);
        last = now;
    };

    if (!steps.create(1, info, &why))
        return fail(QStringLiteral("step 1: ") + why);
    auto* anomaly = qobject_cast<Pattern_AnomalyDetection*>(steps.create(2, info, &why));
    if (!anomaly || !anomaly->generatSubMatrix())
        return fail(QStringLiteral("step 2: ") + why);

    lap(QStringLiteral("step 1-2"));
    auto* partition = qobject_cast<Pattern_SamplePartition*>(steps.create(3, info, &why));
    if (!partition)
        return fail(QStringLiteral("step 3: ") + why);
    auto* normal = qobject_cast<NodeMatrixSubSet*>(partition->getNormalyDataMatrixRowSet());
    std::unique_ptr<NodeMatrix> normalData(normal ? normal->Convert2Matrix() : nullptr);
    if (!normalData || !normalData->getMat())
        return fail(QStringLiteral("step 3: no normal samples"));
    const arma::uword n = normalData->getMat()->n_rows;
    w.ncal = int(0.8 * double(n));
    arma::Col<unsigned int> order;
    KVB::ComputeContext ctx;   // as the step page runs it
    ctx.threads = KVB::allowedThreadCount();
    if (kennardStoneSelect(order, *normalData->getMat(), arma::Col<int>(n, arma::fill::ones), KVB::Gfun::Distance_Type(0), 1, 1, ctx) != 0 ||
        order.n_elem < arma::uword(w.ncal))
        return fail(QStringLiteral("step 3: Kennard-Stone failed"));
    const arma::Col<unsigned int> chosen = arma::sort(order.head(arma::uword(w.ncal)));
    w.calRows = chosen;
    if (!partition->setcomputedRowsGuid(chosen) || !partition->generatSubMatrix())
        return fail(QStringLiteral("step 3: no calibration and validation sets"));

    lap(QStringLiteral("step 3"));
    auto* pretreat = qobject_cast<Pattern_Pretreat*>(steps.create(4, info, &why));
    if (!pretreat)
        return fail(QStringLiteral("step 4: ") + why);
    NodeBatchTreatment* chain = pretreat->getUserSelectedBatch();
    NodeCommand* snv = methodNamed(pretreat->getAvailableMethods(), QStringLiteral("SNV"));
    NodeCommand* sg = methodNamed(pretreat->getAvailableMethods(), QStringLiteral("Savitzky-Golay Derivative"));
    if (!chain || !snv || !sg)
        return fail(QStringLiteral("step 4: methods missing"));
    chain->PushBackChildNode(snv->Clone());
    chain->PushBackChildNode(sg->Clone());
    w.window = int(sg->parmValue(QStringLiteral("LeftWnd")) + sg->parmValue(QStringLiteral("RightWnd"))) + 1;
    w.order = int(sg->parmValue(QStringLiteral("PolyOrder")));
    auto* calSet = qobject_cast<NodeMatrixSubSet*>(pretreat->getCalibrationMatrixRowSet());
    std::unique_ptr<NodeMatrix> cal(calSet ? calSet->Convert2Matrix() : nullptr);
    NodeBase* out = nullptr;
    if (!cal || chain->Apply2Matrix(out, cal.get(), true, nullptr, nullptr, nullptr, nullptr, cal->getY_Title().toList(),
                                    control) != 0)
        return fail(QStringLiteral("step 4: the chain failed"));
    auto* pretreated = qobject_cast<NodeMatrix*>(out);
    root.PushBackChildNode(out);
    pretreat->takePretreatedMatrix(pretreated, false);

    lap(QStringLiteral("step 4"));
    auto* modeling = qobject_cast<Pattern_Modeling*>(steps.create(6, info, &why));
    auto* input = modeling ? qobject_cast<NodeMatrix*>(modeling->getInputMatrix()) : nullptr;
    NodeBatchTreatment* modelBatch = modeling ? modeling->getBatch() : nullptr;
    auto* pls = modelBatch && !modelBatch->GetChildren().isEmpty()
                    ? qobject_cast<NodeCommandModel*>(modelBatch->GetChildren().first())
                    : nullptr;
    if (!input || !pls)
        return fail(QStringLiteral("step 6: ") + why);
    ModelParms p = pls->parms();
    p.maxPC = 15;
    p.cvType = KVB::CV_Blocks;
    p.fold = 10;
    if (!pls->setParms(p))
        return fail(QStringLiteral("step 6: parameters refused"));
    std::unique_ptr<NodeBase> inputCopy(input->Clone());
    out = nullptr;
    if (modelBatch->Apply2Matrix(out, qobject_cast<NodeMatrix*>(inputCopy.get()), true, nullptr, nullptr, nullptr,
                                 nullptr, input->getY_Title().toList(), control) != 0 || !out)
        return fail(QStringLiteral("step 6: the model failed"));
    root.PushBackChildNode(out);
    modeling->setModelGUID(out->GetGUID());

    lap(QStringLiteral("step 6"));
    auto* validation = qobject_cast<Pattern_Validation*>(steps.create(7, info, &why));
    auto* valSet = validation ? qobject_cast<NodeMatrixSubSet*>(validation->getInputData()) : nullptr;
    std::unique_ptr<NodeMatrix> val(valSet ? valSet->Convert2Matrix() : nullptr);
    auto* model = validation ? qobject_cast<NodeModelX*>(validation->getModel()) : nullptr;
    if (!val || !model)
        return fail(QStringLiteral("step 7: ") + why);
    NodeBatchTreatment4NewSample run(QStringLiteral("run"));
    NodeBase* result = nullptr;
    if (run.Apply2Matrix(model, validation->getBatch(), result, val.get(), true, val->getY_Title().toList(),
                         control) != 0 || !result)
        return fail(QStringLiteral("step 7: the validation failed"));
    root.PushBackChildNode(result);
    lap(QStringLiteral("step 7"));
    w.seconds = timer.nsecsElapsed() * 1e-9;

    const arma::vec cv = diagnostic(out, QStringLiteral("RMSECV"));
    if (!cv.is_empty()) {
        w.pc = int(cv.index_min()) + 1;
        w.rmsecv = cv.min();
    }
    // A validation's diagnostics name their columns as a model's: the error
    // of its own samples, the RMSEP, stands under "RMSEC".
    const arma::vec ep = diagnostic(result, QStringLiteral("RMSEC"));
    if (!ep.is_empty())
        w.rmsep = ep(arma::uword(qBound(0, w.pc - 1, int(ep.n_elem) - 1)));
    return w;
}

// Smooth synthetic spectra: a few Gaussian bands whose heights carry y.
NodeMatrix* synthetic(arma::uword n, arma::uword m)
{
    arma::arma_rng::set_seed(7);
    const arma::vec x = arma::linspace(0, 1, m);
    arma::mat bands(6, m);
    for (arma::uword k = 0; k < 6; ++k)
        bands.row(k) = arma::exp(-arma::square(x.t() - 0.1 - 0.15 * double(k)) / 0.002);
    const arma::mat c = arma::randu(n, 6);
    arma::mat X = c * bands + 0.002 * arma::randn(n, m);
    X.each_col() += 0.1 * arma::randu(n);
    arma::mat Y = c * arma::vec{1.0, -0.5, 2.0, 0.3, 0.0, 1.2} + 0.01 * arma::randn(n);
    QStringList names, cols;
    for (arma::uword i = 0; i < n; ++i)
        names << QStringLiteral("S%1").arg(i + 1);
    for (arma::uword j = 0; j < m; ++j)
        cols << QStringLiteral("V%1").arg(j + 1);
    auto* node = new NodeMatrix(QStringLiteral("synthetic"), nullptr);
    node->resetData(QStringLiteral("synthetic"), X, {names}, {cols}, {QStringLiteral("sample")}, {QStringLiteral("variable")},
                    {}, Y, {QStringLiteral("y")}, arma::mat(), {}, nullptr, true);
    return node;
}

bool writeForPeer(const QString& path, const NodeMatrix& m)
{
    const arma::mat X = *m.getMat();
    arma::mat both = arma::join_cols(arma::vectorise(X.t()), arma::vectorise(*m.getY()));
    FILE* f = std::fopen(qPrintable(path), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(both.memptr(), sizeof(double), both.n_elem, f) == both.n_elem;
    std::fclose(f);
    return ok;
}

void compare(const QString& name, NodeMatrix* data, const QString& dir)
{
    const arma::uword rows = data->getMat()->n_rows, cols = data->getMat()->n_cols;
    const QString file = dir + QStringLiteral("/") + name + QStringLiteral(".bin");
    const bool written = writeForPeer(file, *data);
    const Walk ours = walk(data);
    if (!ours.failure.isEmpty()) {
        std::printf("%s: our walk failed at %s\n", qPrintable(name), qPrintable(ours.failure));
        std::printf("SUMMARY\t%s\t-\t-\t-\t<= 1\tnot met\n", qPrintable(name));
        return;
    }
    std::printf("  our steps:%s\n", qPrintable(ours.steps));
    std::printf("%s (%llu x %llu): ours %.3f s, RMSECV %.6g at %d PC, RMSEP %.6g (SG window %d, order %d, %d calibration)\n",
                qPrintable(name), (unsigned long long)rows, (unsigned long long)cols, ours.seconds, ours.rmsecv, ours.pc,
                ours.rmsep, ours.window, ours.order, ours.ncal);
    const QString calFile = dir + QStringLiteral("/") + name + QStringLiteral(".cal");
    if (FILE* f = std::fopen(qPrintable(calFile), "w")) {
        for (unsigned int r : ours.calRows)
            std::fprintf(f, "%u\n", r);
        std::fclose(f);
    }
    // The peer at its fastest: BLAS on all cores and on one thread (the
    // small set runs faster on one), the faster counts.
    double peer = 0;
    for (bool oneThread : {false, true}) {
        if (!written)
            break;
        QProcess p;
        if (oneThread) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            for (const char* v : {"OPENBLAS_NUM_THREADS", "OMP_NUM_THREADS", "MKL_NUM_THREADS"})
                env.insert(QString::fromLatin1(v), QStringLiteral("1"));
            p.setProcessEnvironment(env);
        }
        const QString python = qEnvironmentVariable("LUMETRIX_PYTHON", QStringLiteral("/usr/bin/python3"));
        p.start(python, {QStringLiteral(LUMETRIX_BENCH_DIR "/peer_workflow.py"), file, QString::number(rows),
                         QString::number(cols), QString::number(ours.ncal), QString::number(ours.window),
                         QString::number(ours.order), QStringLiteral("1"), calFile});
        p.waitForFinished(-1);
        const QString line = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        std::printf("  peer (BLAS %s)  %s\n", oneThread ? "one thread" : "all cores",
                    qPrintable(line.isEmpty() ? QString::fromUtf8(p.readAllStandardError()) : line));
        const double seconds = line.section(QLatin1Char(' '), 1, 1).toDouble();
        const double peerCv = line.section(QLatin1Char(' '), 3, 3).toDouble();
        const int peerPc = line.section(QLatin1Char(' '), 5, 5).toInt();
        const bool sameSplit = line.section(QLatin1Char(' '), 9, 9) == QLatin1String("same");
        const bool same = sameSplit && peerPc == ours.pc && std::abs(peerCv - ours.rmsecv) <= 1e-6 * std::abs(ours.rmsecv);
        std::printf("  same work: %s (split %s, PC %d / %d, RMSECV %.10g / %.10g)\n", same ? "yes" : "NO",
                    sameSplit ? "same" : "differs", ours.pc, peerPc, ours.rmsecv, peerCv);
        if (same && seconds > 0 && (peer == 0 || seconds < peer))
            peer = seconds;   // a peer that did other work does not compare
    }
    const double ratio = peer > 0 ? ours.seconds / peer : 0;
    std::printf("SUMMARY\t%s\t%.3f\t%.3f\t%.2f\t<= 1\t%s\n", qPrintable(name), ours.seconds, peer, ratio,
                peer > 0 && ratio <= 1.0 ? "met" : "not met");
}

} // namespace

int main(int argc, char** argv)
{
    KVB::keepFreedMemory();   // as the program does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerStepNodes(StepNodeFactory::instance());
    QTemporaryDir dir;
    NodeMatrix* gasoline = TestFixtures::loadGasoline();
    if (!gasoline) {
        std::printf("cannot read gasoline.csv\n");
        return 1;
    }
    compare(QStringLiteral("workflow walk gasoline"), gasoline, dir.path());
    compare(QStringLiteral("workflow walk 5000x2000"), synthetic(5000, 2000), dir.path());
    return 0;
}
