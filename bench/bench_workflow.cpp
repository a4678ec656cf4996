// The guided workflow's PLS walk, headless, beside the same chain written
// with numpy, SciPy and scikit-learn (bench/peer_workflow.py) on the same
// data in the same run.
//
// Our walk goes through the step nodes as the step pages drive them: the
// project's data; step 2's anomaly model (a cross-validated PCA), whose
// samples above the Hotelling T2 limit at the page's component count and
// level are marked as the page marks them, and its normal samples; step 3's
// PCA model and a Kennard-Stone split of the normal samples (80 %
// calibration); step 4's chain SNV -> Savitzky-Golay first derivative
// computed on the calibration set; step 6's PLS model (1..15 components, ten
// contiguous cross-validation blocks) on the pretreated matrix; and step 7's
// validation of the validation set through the model's chain. The peer does
// the same work step by step (see its header), and the figures compare only
// when both find the same outliers, the same split, the same component
// count, and the same RMSECV and RMSEP (1e-6 relative).
// Run on gasoline (60 x 401) and on a synthetic set of 5,000 x 2,000.
// Goals: our walk takes at most the peer's time; on the large set so do
// steps 1-2 (the anomaly model and its outliers) and step 3 (the partition).
//
// Output ends with the SUMMARY lines (the walk per set, then the large set's
// steps 1-2 and 3):
//   SUMMARY<TAB>name<TAB>ours s<TAB>peer s<TAB>ratio<TAB>goal<TAB>met|not met
// Usage: bench_workflow [repetitions of each walk: best of 1 by default, of
// at least 3 on gasoline]

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>

#include <armadillo>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "BenchSummary.h"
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
#include "nodes/models/results/NodePCALeverageHotellingT2.h"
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
    arma::vec laps;  // the same: steps 1-2, 3, 4, 6, 7
    double rmsecv = 0;
    int pc = 0;
    double rmsep = 0;
    int window = 0, order = 0, ncal = 0;
    std::vector<arma::uword> outlierRows;   // 0-based rows of the data marked in step 2
    std::vector<arma::uword> calRows;       // 0-based rows of the data in the calibration set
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
    std::vector<double> laps;
    auto lap = [&](const QString& label) {
        const qint64 now = timer.nsecsElapsed();
        w.steps += QStringLiteral(" %1 %2 s;").arg(label).arg((now - last) * 1e-9, 0, 'f', 2);
        laps.push_back((now - last) * 1e-9);
        last = now;
    };

    if (!steps.create(1, info, &why))
        return fail(QStringLiteral("step 1: ") + why);
    auto* anomaly = qobject_cast<Pattern_AnomalyDetection*>(steps.create(2, info, &why));
    if (!anomaly)
        return fail(QStringLiteral("step 2: ") + why);
    // The samples above the T2 limit, as the step's page marks them when it
    // opens (its Hotelling window at the component and level it starts with).
    NodeBase* model2 = anomaly->getModel();
    NodeBase* plots = model2 ? model2->GetSubNode(NodeType::FolderPlots, false) : nullptr;
    auto* t2Node = plots ? qobject_cast<NodeModelLeverageHotellingT2Base*>(plots->GetSubNodeByTag(
                               NodePCALeverageHotellingT2::Type, QStringLiteral("Hotelling's T2"), true))
                         : nullptr;
    const NodeMatrix* t2 = t2Node ? t2Node->getT2() : nullptr;
    const NodeMatrix* limits = t2Node ? t2Node->getLimits() : nullptr;
    const int level = t2Node ? t2Node->getLimitIndex() : -1, component = t2Node ? t2Node->getComponentIndex() : -1;
    if (!t2 || !t2->getMat() || !limits || !limits->getMat() || level < 0 || component < 0
        || arma::uword(level) >= limits->getMat()->n_rows || arma::uword(component) >= t2->getMat()->n_cols)
        return fail(QStringLiteral("step 2: no Hotelling T2 results"));
    const double limit = (*limits->getMat())(arma::uword(level), arma::uword(component));
    QStringList marked;
    const QStringList t2Rows = t2->getRowGUIDs();
    const QStringList dataRows = data->getRowGUIDs();
    for (arma::uword i = 0; i < t2->getMat()->n_rows && int(i) < t2Rows.size(); ++i)
        if ((*t2->getMat())(i, arma::uword(component)) > limit) {
            marked.append(t2Rows.at(int(i)));
            w.outlierRows.push_back(arma::uword(dataRows.indexOf(t2Rows.at(int(i)))));
        }
    std::vector<arma::uword> normalRows;
    {
        const QSet<QString> out(marked.cbegin(), marked.cend());
        for (int i = 0; i < dataRows.size(); ++i)
            if (!out.contains(dataRows.at(i)))
                normalRows.push_back(arma::uword(i));
    }
    anomaly->changedAnomalySample(marked);
    if (!anomaly->generatSubMatrix())
        return fail(QStringLiteral("step 2: no normal samples"));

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
    for (unsigned int r : chosen)
        w.calRows.push_back(r < normalRows.size() ? normalRows[r] : arma::uword(-1));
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
    w.laps = arma::vec(laps);

    const arma::vec cv = diagnostic(out, QStringLiteral("RMSECV"));
    if (!cv.is_empty()) {
        w.pc = int(cv.index_min()) + 1;
        w.rmsecv = cv.min();
    }
    const arma::vec ep = diagnostic(result, QStringLiteral("RMSEP"));
    // No RMSEP column leaves a figure that matches nothing.
    w.rmsep = ep.is_empty() ? NAN : ep(arma::uword(qBound(0, w.pc - 1, int(ep.n_elem) - 1)));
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

// Our walk at its best of `reps` runs (each on a copy of data).
Walk bestWalk(const NodeMatrix& data, int reps)
{
    Walk best;
    for (int r = 0; r < reps; ++r) {
        auto* copy = qobject_cast<NodeMatrix*>(data.Clone());
        Walk w = walk(copy);
        if (!w.failure.isEmpty())
            return w;
        if (r == 0 || w.seconds < best.seconds)
            best = std::move(w);
    }
    return best;
}

bool sameRelative(double a, double b) { return std::abs(a - b) <= 1e-6 * std::abs(a); }

// The walk on data beside the peer; stepGoals adds the SUMMARY lines of
// steps 1-2 and 3.
void compare(const QString& name, const NodeMatrix& data, const QString& dir, int reps, bool stepGoals)
{
    const arma::uword rows = data.getMat()->n_rows, cols = data.getMat()->n_cols;
    const QString file = dir + QStringLiteral("/") + QString(name).replace(QLatin1Char(' '), QLatin1Char('_'))
                         + QStringLiteral(".bin");
    const bool written = writeForPeer(file, data);
    const Walk ours = bestWalk(data, reps);
    const char* stepNames[] = {"steps 1-2 (PCA with cross-validation, T2 outliers)",
                               "step 3 (PCA, Kennard-Stone)"};
    if (!ours.failure.isEmpty()) {
        std::printf("%s: our walk failed at %s\n", qPrintable(name), qPrintable(ours.failure));
        bench::summary(name.toStdString(), NAN, NAN, "s", bench::Bound::AtMost, 1.0);
        for (int k = 0; stepGoals && k < 2; ++k)
            bench::summary(name.toStdString() + ", " + stepNames[k], NAN, NAN, "s", bench::Bound::AtMost, 1.0);
        return;
    }
    std::printf("  our steps:%s\n", qPrintable(ours.steps));
    std::printf("%s (%llu x %llu): ours %.3f s, %zu outliers, RMSECV %.6g at %d PC, RMSEP %.6g (SG window %d, order %d, "
                "%d calibration)\n",
                qPrintable(name), (unsigned long long)rows, (unsigned long long)cols, ours.seconds,
                ours.outlierRows.size(), ours.rmsecv, ours.pc, ours.rmsep, ours.window, ours.order, ours.ncal);
    const QString checkFile = file + QStringLiteral(".rows");
    if (FILE* f = std::fopen(qPrintable(checkFile), "w")) {
        for (const auto* list : {&ours.outlierRows, &ours.calRows}) {
            for (arma::uword r : *list)
                std::fprintf(f, "%llu ", (unsigned long long)r);
            std::fprintf(f, "\n");
        }
        std::fclose(f);
    }
    // The peer at its fastest: BLAS on all cores and on one thread (the
    // small set runs faster on one), the faster counts.
    double peer = NAN;
    arma::vec peerLaps;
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
                         QString::number(cols), QString::number(ours.window), QString::number(ours.order),
                         QString::number(reps), checkFile});
        p.waitForFinished(-1);
        const QString line = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        std::printf("  peer (BLAS %s)  %s\n", oneThread ? "one thread" : "all cores",
                    qPrintable(line.isEmpty() ? QString::fromUtf8(p.readAllStandardError()) : line));
        const QStringList f = line.split(QLatin1Char(' '));
        if (f.size() < 18 || f.value(0) != QLatin1String("sklearn"))
            continue;
        const double seconds = f[1].toDouble(), peerCv = f[3].toDouble(), peerEp = f[7].toDouble();
        const int peerPc = f[5].toInt();
        const bool sameSplit = f[9] == QLatin1String("same");
        arma::vec laps(5);
        for (int k = 0; k < 5; ++k)
            laps[arma::uword(k)] = f[13 + k].toDouble();
        const bool same = sameSplit && peerPc == ours.pc && sameRelative(ours.rmsecv, peerCv)
                          && sameRelative(ours.rmsep, peerEp);
        std::printf("  same work: %s (outliers and split %s, PC %d / %d, RMSECV %.10g / %.10g, RMSEP %.10g / %.10g)\n",
                    same ? "yes" : "NO", sameSplit ? "same" : "differ", ours.pc, peerPc, ours.rmsecv, peerCv,
                    ours.rmsep, peerEp);
        if (same && seconds > 0 && !(seconds >= peer)) {   // a peer that did other work does not compare
            peer = seconds;
            peerLaps = laps;
        }
    }
    if (!peerLaps.is_empty())
        std::printf("  steps 1-2, 3, 4, 6, 7: ours %.3f %.3f %.3f %.3f %.3f s, peer %.3f %.3f %.3f %.3f %.3f s\n",
                    ours.laps[0], ours.laps[1], ours.laps[2], ours.laps[3], ours.laps[4], peerLaps[0], peerLaps[1],
                    peerLaps[2], peerLaps[3], peerLaps[4]);
    bench::summary(name.toStdString(), ours.seconds, peer, "s", bench::Bound::AtMost, 1.0);
    for (int k = 0; stepGoals && k < 2; ++k)
        bench::summary(name.toStdString() + ", " + stepNames[k], ours.laps[arma::uword(k)],
                       peerLaps.is_empty() ? NAN : peerLaps[arma::uword(k)], "s", bench::Bound::AtMost, 1.0);
}

} // namespace

int main(int argc, char** argv)
{
    KVB::keepFreedMemory();   // as the program does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int reps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    registerStepNodes(StepNodeFactory::instance());
    QTemporaryDir dir;
    std::unique_ptr<NodeMatrix> gasoline(TestFixtures::loadGasoline());
    if (!gasoline) {
        std::printf("cannot read gasoline.csv\n");
        return 1;
    }
    // The small walk takes a few hundredths of a second: best of three (of
    // each side) at least, so that one scheduling hiccup does not decide it.
    compare(QStringLiteral("workflow walk gasoline"), *gasoline, dir.path(), std::max(3, reps), false);
    const std::unique_ptr<NodeMatrix> large(synthetic(5000, 2000));
    compare(QStringLiteral("workflow walk 5000x2000"), *large, dir.path(), reps, true);
    return 0;
}
