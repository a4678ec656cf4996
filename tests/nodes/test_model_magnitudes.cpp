// Data of any magnitude through the model commands: every model kind the
// program builds, fitted with its default parameters as a batch of the
// tree's dialogs runs it, on the gasoline spectra times 1e200 and times
// 1e-200, either builds a model that a project file saves and reopens and
// that predicts afterwards exactly as before, or is refused with the
// magnitude message and builds nothing. A model that builds shows no result
// that overflowed or underflowed: every result cell that is a non-zero
// number for the unscaled data is one for the scaled data too.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include "algorithms/models/LatentPrediction.h"
#include "algorithms/models/ModelStatistics.h"
#include "algorithms/models/Opls.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/Msg.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModelHCA.h"
#include "nodes/models/NodeCommandModelKMeans.h"
#include "nodes/models/NodeCommandModelKNN.h"
#include "nodes/models/NodeCommandModelMLR.h"
#include "nodes/models/NodeCommandModelOPLS.h"
#include "nodes/models/NodeCommandModelOPLSDA.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/NodeCommandModelPCAMD.h"
#include "nodes/models/NodeCommandModelPCR.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeCommandModelPLS2.h"
#include "nodes/models/NodeCommandModelPLS2DA.h"
#include "nodes/models/NodeCommandModelPLSDA.h"
#include "nodes/models/NodeCommandModelSIMCA.h"
#include "nodes/models/NodeCommandModelSVC.h"
#include "nodes/models/NodeCommandModelSVR.h"
#include "nodes/models/NodeModel.h"
#include "nodes/models/NodeModelClustering.h"
#include "nodes/models/NodeModelDiscriminant.h"
#include "nodes/models/NodeModelMLR.h"
#include "nodes/models/NodeModelOPLS.h"
#include "nodes/models/NodeModelPCAMD.h"
#include "nodes/models/NodeModelSIMCA.h"
#include "nodes/models/NodeModelSVM.h"
#include "support/TestFixtures.h"
#include "support/Tolerance.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

// What a model predicts for X, as one matrix whatever the kind.
using Predict = std::function<int(const NodeBase*, const arma::mat&, arma::mat&, QString&)>;

struct Kind
{
    std::function<NodeCommandModel*()> command;
    Predict predict;
    bool classes = false;   // the y column holds two classes instead of octane
    bool narrow = false;    // every 40th wavelength only (MLR needs fewer variables than samples)
    bool mustBuild = false; // never refused for its magnitude
};

template <class T>
const T* as(const NodeBase* n)
{
    return qobject_cast<const T*>(n);
}

int latentScoresAndY(const NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg)
{
    const NodeModel* m = as<NodeModel>(n);
    LatentPrediction p;
    const int code = m ? m->predict(X, arma::mat(), p) : -1;
    msg = p.message;
    out = arma::join_rows(p.scores, p.yPredicted);
    return code;
}

QMap<QString, Kind> kinds()
{
    QMap<QString, Kind> k;
    k[QStringLiteral("PCA")] = {[] { return NodeCommandModelPCA::createDefaultNode(nullptr); }, latentScoresAndY};
    k[QStringLiteral("PCR")] = {[] { return NodeCommandModelPCR::createDefaultNode(nullptr); }, latentScoresAndY};
    k[QStringLiteral("PLS")] = {[] { return NodeCommandModelPLS::createDefaultNode(nullptr); }, latentScoresAndY};
    k[QStringLiteral("PLS2")] = {[] { return NodeCommandModelPLS2::createDefaultNode(nullptr); }, latentScoresAndY};
    k[QStringLiteral("PCA-MD")] = {[] { return NodeCommandModelPCAMD::createDefaultNode(nullptr); },
                                   [](const NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg) {
                                       const auto* m = as<NodeModelPCAMD>(n);
                                       return m ? m->predictClasses(X, out, msg) : -1;
                                   },
                                   true};
    k[QStringLiteral("MLR")] = {[] { return NodeCommandModelMLR::createDefaultNode(nullptr); },
                                [](const NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg) {
                                    const auto* m = as<NodeModelMLR>(n);
                                    return m ? m->predictMlr(X, out, msg) : -1;
                                },
                                false, true};
    k[QStringLiteral("O-PLS")] = {[] { return NodeCommandModelOPLS::createDefaultNode(nullptr); },
                                  [](const NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg) {
                                      const auto* m = as<NodeModelOPLS>(n);
                                      OPLS::OplsPrediction p;
                                      const int code = m ? m->predictOpls(X, p, msg) : -1;
                                      out = arma::join_rows(p.tPredictive, p.tOrthogonal, p.yPredicted);
                                      return code;
                                  }};
    k[QStringLiteral("O-PLS-DA")] = {[] { return NodeCommandModelOPLSDA::createDefaultNode(nullptr); },
                                     [](const NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg) {
                                         const auto* m = as<NodeModelOPLSDA>(n);
                                         return m ? m->predictClasses(X, out, msg) : -1;
                                     },
                                     true};
    auto plsDa = [](const NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg) {
        const auto* m = as<NodeModelPlsDaBase>(n);
        arma::mat y;
        const int code = m ? m->predictClasses(X, out, y, msg) : -1;
        out = arma::join_rows(out, y);
        return code;
    };
    k[QStringLiteral("PLS-DA")] = {[] { return NodeCommandModelPLSDA::createDefaultNode(nullptr); }, plsDa, true};
    k[QStringLiteral("PLS2-DA")] = {[] { return NodeCommandModelPLS2DA::createDefaultNode(nullptr); }, plsDa, true};
    auto svm = [](const NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg) {
        const auto* m = as<NodeModelSVM>(n);
        arma::vec y;
        const int code = m ? m->predictY(X, y, msg) : -1;
        out = y;
        return code;
    };
    k[QStringLiteral("SVR")] = {[] { return NodeCommandModelSVR::createDefaultNode(nullptr); }, svm};
    k[QStringLiteral("SVC")] = {[] { return NodeCommandModelSVC::createDefaultNode(nullptr); }, svm, true};
    k[QStringLiteral("KNN")] = {[] { return NodeCommandModelKNN::createDefaultNode(nullptr); },
                                [](const NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg) {
                                    const auto* m = as<NodeModelKNN>(n);
                                    arma::vec c;
                                    const int code = m ? m->predictClasses(X, 0, c, msg) : -1;
                                    out = c;
                                    return code;
                                },
                                true};
    k[QStringLiteral("K-means")] = {[] { return NodeCommandModelKMeans::createDefaultNode(nullptr); },
                                    [](const NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg) {
                                        const auto* m = as<NodeModelKMeans>(n);
                                        arma::uvec labels;
                                        arma::mat d;
                                        const int code = m ? m->predictClusters(X, labels, d, msg) : -1;
                                        out = arma::join_rows(arma::conv_to<arma::mat>::from(labels), d);
                                        return code;
                                    }};
    k[QStringLiteral("HCA")] = {[] { return NodeCommandModelHCA::createDefaultNode(nullptr); },
                                [](const NodeBase* n, const arma::mat&, arma::mat& out, QString&) {
                                    // A tree places no new sample: its "prediction" is the tree.
                                    const auto* m = as<NodeModelHCA>(n);
                                    out = m ? m->getLinkage() : arma::mat();
                                    return m ? 0 : -1;
                                }};
    k[QStringLiteral("SIMCA")] = {[] { return NodeCommandModelSIMCA::createDefaultNode(nullptr); },
                                  [](const NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg) {
                                      const auto* m = as<NodeModelSIMCA>(n);
                                      arma::vec c;
                                      arma::mat d;
                                      const int code = m ? m->predictClasses(X, c, d, msg) : -1;
                                      out = arma::join_rows(c, d);
                                      return code;
                                  },
                                  true};
    // Autoscaled, the models are fitted on values of unit size whatever the
    // data's: they build at every magnitude, whatever their stored
    // quantities' units.
    for (const char* name : {"PCA", "PLS", "O-PLS", "SVR"}) {
        const Kind plain = k.value(QString::fromLatin1(name));
        Kind a = plain;
        a.command = [plain] {
            NodeCommandModel* c = plain.command();
            ModelParms p = c->parms();
            p.scale = CDataPretreat::ScaleStandardDeviation;
            c->setParms(p);
            return c;
        };
        a.mustBuild = true;
        k[QString::fromLatin1(name) + QStringLiteral(" autoscaled")] = a;
    }
    return k;
}

// The result matrices of a model, in tree order.
QList<const NodeMatrix*> results(const NodeBase* model)
{
    QList<const NodeMatrix*> out;
    for (const NodeBase* n : model->GetChildrenAll())
        if (const auto* m = qobject_cast<const NodeMatrix*>(n); m && m->getMat())
            out << m;
    return out;
}

// Cells that are numbers of some size for the unscaled data (at least
// 1e-10 of their matrix's largest) and are zero or not finite for the
// scaled data, as "tag (row, column)"; and cells that are finite unscaled
// and not finite scaled.
QStringList lostCells(const QList<const NodeMatrix*>& plain, const QList<const NodeMatrix*>& scaled)
{
    QStringList lost;
    for (int k = 0; k < plain.size() && k < scaled.size(); ++k) {
        const arma::mat& a = *plain[k]->getMat();
        const arma::mat& b = *scaled[k]->getMat();
        if (a.n_rows != b.n_rows || a.n_cols != b.n_cols) {
            lost << QStringLiteral("%1 (shape)").arg(plain[k]->GetTag());
            continue;
        }
        const arma::uvec finite = arma::find_finite(a);
        const double big = finite.is_empty() ? 0.0 : arma::abs(a.elem(finite)).max();
        for (arma::uword i = 0; i < a.n_elem; ++i) {
            const bool sizeable = std::isfinite(a[i]) && std::abs(a[i]) >= 1e-10 * big && a[i] != 0.0;
            const bool gone = !std::isfinite(b[i]) || (sizeable && b[i] == 0.0);
            if (std::isfinite(a[i]) && gone && lost.size() < 10)
                lost << QStringLiteral("%1 (%2, %3) %4 -> %5")
                            .arg(plain[k]->GetTag())
                            .arg(i % a.n_rows)
                            .arg(i / a.n_rows)
                            .arg(a[i])
                            .arg(b[i]);
        }
    }
    return lost;
}

// One model built as the tree's dialogs build it: a batch holding the
// command, run on the data.
struct Built
{
    std::unique_ptr<NodeBase> model;
    int code = -1;
    QStringList messages;
};

Built build(const Kind& kind, NodeMatrix* data)
{
    Built b;
    NodeBatchTreatment batch;
    NodeCommandModel* command = kind.command();
    batch.PushBackChildNode(command);
    QObject::connect(&batch, &NodeBase::reportMsg, [&b](QSharedPointer<Msg> m) { b.messages << m->text(); });
    NodeBase* out = nullptr;
    b.code = batch.Apply2Matrix(out, data, false, nullptr, nullptr, nullptr, nullptr, {}, KVB_OrvaneDLL_Control_Data());
    b.model.reset(out);
    return b;
}

} // namespace

class TestModelMagnitudes : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<NodeMatrix> m_octane, m_classes, m_narrow;

    // The data of a kind times factor.
    std::unique_ptr<NodeMatrix> dataFor(const Kind& k, double factor) const
    {
        const NodeMatrix* base = k.narrow ? m_narrow.get() : k.classes ? m_classes.get() : m_octane.get();
        std::unique_ptr<NodeMatrix> d(qobject_cast<NodeMatrix*>(base->Clone()));
        d->setMat(*base->getMat() * factor);
        return d;
    }

private slots:
    void initTestCase()
    {
        ReportMsg::registerMetaTypes();
        m_octane.reset(TestFixtures::loadGasoline());
        QVERIFY(m_octane);
        // Two classes: octane above (2) and at most (1) its median.
        m_classes.reset(qobject_cast<NodeMatrix*>(m_octane->Clone()));
        const arma::vec y = m_octane->getY()->col(0);
        const double median = arma::median(y);
        for (arma::uword i = 0; i < y.n_elem; ++i)
            QVERIFY(m_classes->setY(int(i), 0, y[i] > median ? 2.0 : 1.0));
        m_narrow.reset(qobject_cast<NodeMatrix*>(m_octane->Clone()));
        QVERIFY(m_narrow->setMat(arma::mat(m_octane->getMat()->cols(arma::regspace<arma::uvec>(0, 40, 400)))));
    }

    void buildsSavesReopensOrRefuses_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("factor");
        for (const QString& k : kinds().keys())
            for (const double f : {1e200, 1e-200})
                QTest::newRow(qPrintable(QStringLiteral("%1 x %2").arg(k).arg(f))) << k << f;
    }

    void buildsSavesReopensOrRefuses()
    {
        QFETCH(QString, kind);
        QFETCH(double, factor);
        const Kind k = kinds().value(kind);

        // The kind builds on the data as they are.
        std::unique_ptr<NodeMatrix> plainData = dataFor(k, 1.0);
        const Built plain = build(k, plainData.get());
        QVERIFY2(plain.code == 0 && plain.model, qPrintable(plain.messages.join(QLatin1Char('\n'))));

        std::unique_ptr<NodeMatrix> data = dataFor(k, factor);
        Built scaled = build(k, data.get());
        if (scaled.code != 0) {
            QVERIFY2(!k.mustBuild, qPrintable(scaled.messages.join(QLatin1Char('\n'))));
            QVERIFY(!scaled.model);
            QCOMPARE(scaled.messages.size(), 1);
            QVERIFY2(scaled.messages.first().endsWith(ModelStats::magnitudeMessage()), qPrintable(scaled.messages.first()));
            return;
        }
        QVERIFY(scaled.model);
        const QStringList lost = lostCells(results(plain.model.get()), results(scaled.model.get()));
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));

        const arma::mat X = data->getMat()->rows(0, 9);
        arma::mat before;
        QString message;
        QVERIFY2(k.predict(scaled.model.get(), X, before, message) == 0, qPrintable(message));

        NodeProject project;
        const int type = scaled.model->GetNodeType();
        project.PushBackChildNode(scaled.model.release());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("scaled.nzk"));
        const ProjectFile::Result saved = ProjectFile::save(&project, path);
        QVERIFY2(saved.ok(), qPrintable(saved.message));
        ProjectFile::Result read;
        std::unique_ptr<NodeProject> back = ProjectFile::read(path, &read);
        QVERIFY2(back && read.leftOut.isEmpty(), qPrintable(read.message + read.leftOut.join(QLatin1Char('\n'))));
        const NodeBase* again = back->GetSubNode(type);
        QVERIFY(again);
        arma::mat after;
        QVERIFY2(k.predict(again, X, after, message) == 0, qPrintable(message));
        QVERIFY(TestSupport::equalOrBothNaN(after, before));
    }
};

QTEST_GUILESS_MAIN(TestModelMagnitudes)
#include "test_model_magnitudes.moc"
