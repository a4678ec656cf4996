// Writes the project file seeds of fuzz_project: every node of a saved
// project as a file of its own, as the tree's "save a node" writes it, so
// that each kind of node is a short input the fuzzer can change quickly.
// The top-level folders are split into their children, and so is any node
// whose file would be longer than the fuzzer's longest input; every other
// node is written whole.
//
// Besides, a fitted model of every kind the model registry knows, each
// built as Apply Batch builds it (autoscaling and the kind's command with
// its defaults, on a small set of made-up spectra, with that set as its
// validation set and the same spectra without reference values as its
// prediction set where the kind takes them), and the spectral and
// slope/bias transfers of a PLS model: the stored models, their data copies
// and the results of new samples, which no saved test project holds. Then
// models whose parts the reader checks most: a PLS model on spectra
// pretreated by MSC and a Savitzky-Golay derivative (the methods that made
// its data, with MSC's fitted reference, under its copy of the data) that
// applies both again and OSC in its own batch, a PLS model on those data
// whose own batch keeps 5 of their variables by VIP first, a PLS model of
// spectra cut to some of their columns (the cut under its copy of the data),
// and K-means models of the
// standardized Euclidean and Mahalanobis distances (their stored weights). A
// model's result plots and new-sample results are files of their own (each
// plot type once), so that the files stay short. Each of these files must
// read back whole, or the program fails.
//
//   make_project_seeds PROJECT.nzk OUT_DIR
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSharedPointer>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeCommandPretreatCenterScale.h"
#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "nodes/commands/NodeCommandPretreatMSC.h"
#include "nodes/commands/NodeCommandPretreatOSC.h"
#include "nodes/core/Msg.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/ModelKinds.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/models/NodeCommandModelKMeans.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeModelTransfer.h"
#include "nodes/predict/NodeCommandModelTransfer.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "nodes/varsel/NodeCommandVarSelVIPPLS.h"
#include "nodes/commands/MakingMethods.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "algorithms/pretreat/Pdist.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

// Made-up spectra of 12 samples at 8 wavelengths: two bands whose heights
// vary from sample to sample, a baseline, a little noise, and two groups
// of samples that differ in the second band. y is the first band's height
// (a property to regress) or the group (1 or 2, the classes).
std::unique_ptr<NodeMatrix> smallSet(bool classes)
{
    const arma::uword n = 12, m = 8;
    arma::mat values(n, m), y(n, 1);
    arma::rowvec axis(m);
    quint32 state = 12345;
    auto noise = [&state] {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24) - 0.5;
    };
    for (arma::uword j = 0; j < m; ++j)
        axis(j) = 1100.0 + 30.0 * double(j);
    QStringList names;
    for (arma::uword i = 0; i < n; ++i) {
        const double group = double(i % 2);
        const double a = 1.0 + 0.5 * noise(), b = 0.6 + 0.8 * group + 0.2 * noise();
        for (arma::uword j = 0; j < m; ++j) {
            const double x = double(j);
            values(i, j) = 0.1 + 0.01 * x + a * std::exp(-(x - 2.0) * (x - 2.0) / 3.0)
                           + b * std::exp(-(x - 5.5) * (x - 5.5) / 2.0) + 0.01 * noise();
        }
        y(i, 0) = classes ? 1.0 + group : 80.0 + 10.0 * a;
        names << QStringLiteral("S%1").arg(i + 1);
    }
    auto set = std::make_unique<NodeMatrix>();
    const QString name = classes ? QStringLiteral("groups") : QStringLiteral("bands");
    if (!set->resetData(name, values, {names}, {}, {QStringLiteral("sample")}, {}, {}, y,
                        {classes ? QStringLiteral("class") : QStringLiteral("property")}, axis,
                        {QStringLiteral("Wavelength (nm)")}, nullptr, false))
        return nullptr;
    return set;
}

// Collects what a run says, to show when it fails.
struct Messages
{
    QStringList texts;
    void listen(NodeBase* node)
    {
        QObject::connect(node, &NodeBase::reportMsg, [this](QSharedPointer<Msg> m) { texts << m->text(); });
    }
    QString joined() const { return texts.join(QStringLiteral("; ")); }
};

// Writes the seeds of stored models: each node without its parts that are
// large and of kinds of their own (result plot folders, the results of new
// samples), and each of those parts in turn the same way, each kind of them
// once. Every file must read back with every node it was written
// with.
class Seeds
{
public:
    Seeds(const QDir& out, qint64 longest) : m_out(out), m_longest(longest) {}
    int written() const { return m_written; }

    bool write(std::unique_ptr<NodeBase> node, const QString& name)
    {
        std::vector<std::unique_ptr<NodeBase>> parts;
        takeApart(node.get(), parts);
        if (!saveWhole(node.get(), m_out.filePath(name + QStringLiteral(".nzk"))))
            return false;
        for (std::unique_ptr<NodeBase>& part : parts) {
            if (part->GetNodeType() != NodeType::FolderPlots) {
                const QString kind = kindOf(part.get());
                if (!m_kinds.contains(kind)) {
                    m_kinds.insert(kind);
                    if (!write(std::move(part), QStringLiteral("newsamples_") + kind))
                        return false;
                }
                continue;
            }
            for (NodeBase* plot : part->GetChildren()) {
                const QString kind = kindOf(plot);
                if (m_kinds.contains(kind))
                    continue;
                m_kinds.insert(kind);
                if (!write(std::unique_ptr<NodeBase>(plot->Clone()), QStringLiteral("plot_") + kind))
                    return false;
            }
        }
        return true;
    }

private:
    // A node's class and type code (the validation and prediction nodes of
    // PCA-MD share the model's code).
    static QString kindOf(const NodeBase* node)
    {
        const QString name = QString::fromLatin1(node->metaObject()->className()).section(QLatin1Char(':'), -1);
        return QStringLiteral("%1_%2").arg(name).arg(node->GetNodeType());
    }

    static bool apart(const NodeBase* node)
    {
        return node->GetNodeType() == NodeType::FolderPlots || qobject_cast<const NodeNewSampleResult*>(node);
    }

    static void takeApart(NodeBase* node, std::vector<std::unique_ptr<NodeBase>>& parts)
    {
        const QList<NodeBase*> children = node->GetChildren();
        for (NodeBase* child : children) {
            if (apart(child))
                parts.emplace_back(node->takeChildNode(child));
            else
                takeApart(child, parts);
        }
    }

    bool saveWhole(NodeBase* node, const QString& path)
    {
        const ProjectFile::Result s = ProjectFile::saveNode(&m_project, node, path);
        if (!s.ok()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(s.message));
            return false;
        }
        if (QFileInfo(path).size() > m_longest) {
            std::fprintf(stderr, "%s: longer than the fuzzer's longest input\n", qPrintable(path));
            return false;
        }
        ProjectFile::Result r;
        const std::unique_ptr<NodeProject> back = ProjectFile::read(path, &r);
        const int nodes = node->GetChildrenAll().size() + 1;
        if (!back || !r.leftOut.isEmpty() || back->GetChildren().size() != 1
            || back->GetChildren().first()->GetNodeType() != node->GetNodeType()
            || back->GetChildren().first()->GetChildrenAll().size() + 1 != nodes) {
            std::fprintf(stderr, "%s does not read back whole: %s %s\n", qPrintable(path), qPrintable(r.message),
                         qPrintable(r.leftOut.join(QStringLiteral("; "))));
            return false;
        }
        ++m_written;
        return true;
    }

    const QDir m_out;
    const qint64 m_longest;
    NodeProject m_project;
    QSet<QString> m_kinds;
    int m_written = 0;
};

// MSC and a Savitzky-Golay first derivative (a window of 2 + 2 points,
// as 8 variables allow) into batch.
void addMscAndDerivative(NodeBatchTreatment* batch)
{
    new NodeCommandPretreatMSC(batch);
    (new NodeCommandPretreatDerivativeSG(batch))->setParm(2, 2, 2, 1);
}

// The model the batch makes of data; null with the reason printed.
std::unique_ptr<NodeBase> fitThrough(NodeBatchTreatment& batch, NodeMatrix* data, NodeMatrix* validation,
                                     NodeMatrix* prediction, const QString& what, const QStringList& yNames = {})
{
    Messages said;
    said.listen(&batch);
    NodeBase* model = nullptr;
    const int code = batch.Apply2Matrix(model, data, false, nullptr, nullptr, validation, prediction, yNames,
                                        KVB_OrvaneDLL_Control_Data());
    std::unique_ptr<NodeBase> owned(model);
    if (code != 0 || !model) {
        std::fprintf(stderr, "%s is not built (%d): %s\n", qPrintable(what), code, qPrintable(said.joined()));
        return nullptr;
    }
    return owned;
}

// The models of the header's last sentence; false on failure.
bool writeCheckedParts(Seeds& seeds, NodeMatrix* values, NodeMatrix* classes, NodeMatrix* unknown)
{
    // The spectra pretreated as the workflow's pretreatment step leaves
    // them: the methods, with what they fitted, in a batch under the data.
    NodeBatchTreatment making(QStringLiteral("Pretreatment Batch"));
    addMscAndDerivative(&making);
    std::unique_ptr<NodeBase> treated = fitThrough(making, values, nullptr, nullptr, QStringLiteral("the pretreatment"));
    auto* pretreated = qobject_cast<NodeMatrix*>(treated.get());
    if (!pretreated)
        return false;
    pretreated->SetName(QStringLiteral("pretreated"));
    pretreated->PushBackChildNode(making.Clone());

    NodeBatchTreatment pls;
    addMscAndDerivative(&pls);
    // OSC against the property, whose components the model keeps too.
    new NodeCommandPretreatOSC(&pls);
    auto* plsCommand = new NodeCommandModelPLS(&pls);
    ModelParms p = plsCommand->parms();
    p.maxPC = 3;
    p.fold = 6;
    if (!plsCommand->setParms(p))
        return false;
    std::unique_ptr<NodeBase> model = fitThrough(pls, pretreated, nullptr, unknown, QStringLiteral("PLS on pretreated data"),
                                                 {QStringLiteral("property")});
    if (!model || !seeds.write(std::move(model), QStringLiteral("model_pretreated_pls")))
        return false;

    // A variable selection among a model's methods: the variables it keeps
    // are those the model was made with.
    NodeBatchTreatment selecting;
    auto* vip = new NodeCommandVarSelVIPPLS(&selecting);
    if (!vip->setParm(PLS1::PLS_NIPALS, 2, {}, CDataPretreat::CenterMean, CDataPretreat::ScaleNone)
        || !vip->setParm0(0.0, 5, {}, {}))
        return false;
    auto* selectedCommand = new NodeCommandModelPLS(&selecting);
    ModelParms q = selectedCommand->parms();
    q.maxPC = 3;
    q.fold = 6;
    if (!selectedCommand->setParms(q))
        return false;
    model = fitThrough(selecting, pretreated, nullptr, unknown, QStringLiteral("PLS on selected variables"),
                       {QStringLiteral("property")});
    if (!model || !seeds.write(std::move(model), QStringLiteral("model_selected_pls")))
        return false;

    // A model of data cut to some of their columns: its record starts with
    // the cut, by variable.
    {
        QVector<int> cols;
        for (int c = 2; c + 2 < values->getMatCol(); ++c)
            cols << c;
        NodeMatrixColSet set(QStringLiteral("middle columns"), values, cols);
        std::unique_ptr<NodeMatrix> cut(set.Convert2Matrix());
        if (!cut || !MakingMethods::record(&set, *cut))
            return false;
        NodeBatchTreatment onCut;
        auto* cutCommand = new NodeCommandModelPLS(&onCut);
        ModelParms c = cutCommand->parms();
        c.maxPC = 3;
        c.fold = 6;
        if (!cutCommand->setParms(c))
            return false;
        model = fitThrough(onCut, cut.get(), nullptr, unknown, QStringLiteral("PLS on cut columns"),
                           {QStringLiteral("property")});
        if (!model || !seeds.write(std::move(model), QStringLiteral("model_cut_columns_pls")))
            return false;
    }

    for (const int distance : {int(Gfun::StandardizedEuclidean), int(Gfun::Mahalanobis)}) {
        NodeBatchTreatment kmeans;
        std::unique_ptr<NodeCommandModelKMeans> command(NodeCommandModelKMeans::createDefaultNode(nullptr));
        auto k = command->parms();
        k.distance = distance;
        if (!command->setParms(k))
            return false;
        kmeans.PushBackChildNode(command.release());
        std::unique_ptr<NodeBase> made =
            fitThrough(kmeans, classes, nullptr, unknown, QStringLiteral("K-means of distance %1").arg(distance));
        if (!made || !seeds.write(std::move(made), QStringLiteral("model_kmeans_distance_%1").arg(distance)))
            return false;
    }
    return true;
}

// The model seeds (see above); the number of files written, -1 on failure.
int writeModels(const QDir& out, qint64 longest)
{
    const std::unique_ptr<NodeMatrix> values = smallSet(false), classes = smallSet(true);
    // New samples without reference values, to predict.
    auto unknown = std::make_unique<NodeMatrix>();
    if (!values || !classes
        || !unknown->resetData(QStringLiteral("unknown"), *values->getMat(), values->getRowNames(), {},
                               values->getRowNamesTitles(), {}, {}, arma::mat(values->getMat()->n_rows, 0), {},
                               *values->getX(), values->getX_Title(), nullptr, false)) {
        std::fprintf(stderr, "the made-up spectra cannot be set up\n");
        return -1;
    }
    Seeds seeds(out, longest);
    std::unique_ptr<NodeBase> pls;
    for (const ModelKind* kind : ModelKinds::all()) {
        std::unique_ptr<NodeBase> made(kind->defaultCommand ? kind->defaultCommand() : nullptr);
        auto* command = qobject_cast<NodeCommandModel*>(made.get());
        if (!command) {
            std::fprintf(stderr, "model type %d: no command with its defaults\n", kind->modelType);
            return -1;
        }
        // Few components and segments, as so few samples allow.
        ModelParms p = command->parms();
        p.maxPC = 3;
        p.fold = 6;
        if (!command->setParms(p)) {
            std::fprintf(stderr, "model type %d: the command refuses 3 components in 6 segments\n", kind->modelType);
            return -1;
        }
        NodeBatchTreatment batch;
        // Autoscaling, whose fitted means and spreads the model keeps.
        auto* scaling = new NodeCommandPretreatCenterScale(&batch);
        scaling->setParm(CDataPretreat::CenterMean, CDataPretreat::ScaleStandardDeviation);
        batch.PushBackChildNode(made.release());
        Messages said;
        said.listen(&batch);
        NodeMatrix* data = kind->purpose == ModelKind::Classification ? classes.get() : values.get();
        NodeMatrix* validation = kind->takes(ModelKind::ValidationSet) ? data : nullptr;
        NodeMatrix* prediction = kind->takes(ModelKind::PredictionSet) ? unknown.get() : nullptr;
        NodeBase* model = nullptr;
        const int code = batch.Apply2Matrix(model, data, false, nullptr, nullptr, validation, prediction, {},
                                            KVB_OrvaneDLL_Control_Data());
        std::unique_ptr<NodeBase> owned(model);
        if (code != 0 || !model) {
            std::fprintf(stderr, "model type %d is not built (%d): %s\n", kind->modelType, code,
                         qPrintable(said.joined()));
            return -1;
        }
        if (kind->modelType == NodeType::ModelPLS)
            pls.reset(model->CloneForComputation());
        if (!seeds.write(std::move(owned), QStringLiteral("model_%1").arg(kind->modelType)))
            return -1;
    }
    if (!pls) {
        std::fprintf(stderr, "no PLS model to transfer\n");
        return -1;
    }
    // Without the results of new samples (the plots are gone already).
    const QList<NodeBase*> children = pls->GetChildren();
    for (NodeBase* child : children)
        if (qobject_cast<NodeNewSampleResult*>(child))
            pls->RemoveChildNode(child);

    // The PLS model carried over to a second instrument that reads a little
    // higher: piecewise direct standardisation, canonical correlation, and
    // slope and bias.
    std::unique_ptr<NodeMatrix> slave(qobject_cast<NodeMatrix*>(values->Clone()));
    if (!slave || !slave->setMat(*values->getMat() * 1.05 + 0.02)) {
        std::fprintf(stderr, "the second instrument's spectra cannot be set up\n");
        return -1;
    }
    const QList<std::function<NodeCommandModelTransferBase*(NodeBase*)>> transfers{
        [](NodeBase* batch) {
            auto* c = new NodeCommandModelTransfer_PDS(batch);
            c->setParm(3, 2, 1e-6, false);
            return static_cast<NodeCommandModelTransferBase*>(c);
        },
        [](NodeBase* batch) { return new NodeCommandModelTransfer_CCA(batch); },
        [](NodeBase* batch) { return new NodeCommandModelTransfer_SB(batch); },
    };
    for (const auto& make : transfers) {
        NodeBatchTreatment batch;
        NodeCommandModelTransferBase* command = make(&batch);
        command->PushBackChildNode(pls->Clone());
        Messages said;
        said.listen(&batch);
        NodeBase* transferred = nullptr;
        const int code = batch.ModelTransfer(transferred, slave.get(), true, values.get(), nullptr, slave.get(),
                                             unknown.get(), {}, KVB_OrvaneDLL_Control_Data());
        std::unique_ptr<NodeBase> owned(transferred);
        if (code != 0 || !transferred) {
            std::fprintf(stderr, "transfer %d fails (%d): %s\n", command->GetNodeType(), code,
                         qPrintable(said.joined()));
            return -1;
        }
        if (!seeds.write(std::move(owned), QStringLiteral("transfer_%1").arg(command->GetNodeType())))
            return -1;
    }
    if (!writeCheckedParts(seeds, values.get(), classes.get(), unknown.get()))
        return -1;
    return seeds.written();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PROJECT.nzk OUT_DIR\n", argv[0]);
        return 2;
    }
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> project = ProjectFile::read(QString::fromLocal8Bit(argv[1]), &r);
    if (!project) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(r.message));
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    // scripts/fuzz.sh's -max_len.
    const qint64 longest = 262144;
    int written = 0;
    std::function<bool(NodeBase*)> save = [&](NodeBase* node) {
        const QString path = out.filePath(
            QStringLiteral("%1_%2.nzk").arg(written, 3, 10, QLatin1Char('0')).arg(node->GetNodeType()));
        const ProjectFile::Result s = ProjectFile::saveNode(project.get(), node, path);
        if (!s.ok()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(s.message));
            return false;
        }
        if (QFileInfo(path).size() > longest && !node->GetChildren().isEmpty()) {
            QFile::remove(path);
            for (NodeBase* child : node->GetChildren())
                if (!save(child))
                    return false;
            return true;
        }
        ++written;
        return true;
    };
    for (NodeBase* top : project->GetChildren()) {
        const bool folder = top->GetNodeType() >= 256 && top->GetNodeType() < 512 && !top->GetChildren().isEmpty();
        if (!folder) {
            if (!save(top))
                return 1;
            continue;
        }
        for (NodeBase* child : top->GetChildren())
            if (!save(child))
                return 1;
    }
    const int models = writeModels(out, longest);
    if (models < 0)
        return 1;
    std::printf("%d files in %s, %d of them models\n", written + models, argv[2], models);
    return 0;
}
