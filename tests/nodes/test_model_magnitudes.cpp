// Data of any magnitude through the model commands: every model kind the
// program builds, fitted with its default parameters as a batch of the
// tree's dialogs runs it, on the gasoline spectra times 1e200 and times
// 1e-200 (the kinds that model a response also with the octane numbers
// times the same factor), either builds a model that a project file saves
// and reopens and that predicts afterwards exactly as before, or is refused
// with the magnitude message and builds nothing. A model that builds shows no result
// that overflowed or underflowed: every result cell that is a non-zero
// number for the unscaled data is one for the scaled data too.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "algorithms/models/ModelStatistics.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/io/ProjectFile.h"
#include "support/TestFixtures.h"
#include "support/Tolerance.h"
#include "AllModelKinds.h"

using namespace AllModelKinds;

namespace {

// Every kind, autoscaled each kind whose results in squared units are
// refused at these magnitudes otherwise (autoscaled, it must build), and
// KNN and K-means on the standardized Euclidean and Mahalanobis distances.
QMap<QString, Kind> magnitudeKinds()
{
    QMap<QString, Kind> k = kinds();
    // Autoscaled, the models are fitted on values of unit size whatever the
    // data's: they build at every magnitude, whatever their stored
    // quantities' units.
    for (const char* name : {"PCA", "PCR", "PLS", "PLS2", "O-PLS", "PCA-MD", "PLS-DA", "PLS2-DA", "O-PLS-DA", "SIMCA",
                             "SVR", "SVC"}) {
        const Kind plain = k.value(QString::fromLatin1(name));
        Kind a = plain;
        a.command = [plain] {
            NodeCommandModel* c = plain.command();
            ModelParms p = c->parms();
            p.scale = CDataPretreat::ScaleStandardDeviation;
            c->setParms(p);
            return c;
        };
        k[QString::fromLatin1(name) + QStringLiteral(" autoscaled")] = a;
    }
    // Distances that weigh the variables by the training samples: the
    // models measure new samples with that metric, after a reopen too.
    for (const auto& [name, code] : {std::pair{"KNN standardized", Gfun::StandardizedEuclidean},
                                     {"KNN Mahalanobis", Gfun::Mahalanobis},
                                     {"K-means standardized", Gfun::StandardizedEuclidean},
                                     {"K-means Mahalanobis", Gfun::Mahalanobis}}) {
        const Kind plain = k.value(QString::fromLatin1(name).section(QLatin1Char(' '), 0, 0));
        const int distance = code;
        Kind d = plain;
        d.command = [plain, distance] {
            NodeCommandModel* c = plain.command();
            if (auto* knn = dynamic_cast<NodeCommandModelKNN*>(c)) {
                auto p = knn->parms();
                p.distance = distance;
                knn->setParms(p);
            } else if (auto* kmeans = dynamic_cast<NodeCommandModelKMeans*>(c)) {
                auto p = kmeans->parms();
                p.distance = distance;
                kmeans->setParms(p);
            }
            return c;
        };
        k[QString::fromLatin1(name)] = d;
    }
    return k;
}

// The kinds whose y column is a response the model fits in its own units
// (not classes, not left unused): their y is scaled with X in rows of their
// own. SVR is not among them: its tube width and C are in y's units, so y
// times a factor is another model, not the same one at another magnitude.
bool modelsResponse(const QString& kind)
{
    static const QStringList response{QStringLiteral("PCR"), QStringLiteral("PLS"), QStringLiteral("PLS2"),
                                      QStringLiteral("MLR"), QStringLiteral("O-PLS")};
    return response.contains(kind.section(QLatin1Char(' '), 0, 0));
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

// The project as a file keeps it: saved and read back whole, or null with
// what went wrong.
std::unique_ptr<NodeProject> savedAndRead(NodeProject& project, QString& why)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("project.nzk"));
    const ProjectFile::Result saved = ProjectFile::save(&project, path);
    if (!saved.ok()) {
        why = saved.message;
        return nullptr;
    }
    ProjectFile::Result read;
    std::unique_ptr<NodeProject> back = ProjectFile::read(path, &read);
    if (!back || !read.leftOut.isEmpty()) {
        why = read.message + read.leftOut.join(QLatin1Char('\n'));
        return nullptr;
    }
    return back;
}

} // namespace

class TestModelMagnitudes : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<NodeMatrix> m_octane, m_classes, m_narrow;

    // The data of a kind times factor, and its y too with withY.
    std::unique_ptr<NodeMatrix> dataFor(const Kind& k, double factor, bool withY = false) const
    {
        const NodeMatrix* base = k.narrow ? m_narrow.get() : k.classes ? m_classes.get() : m_octane.get();
        std::unique_ptr<NodeMatrix> d(qobject_cast<NodeMatrix*>(base->Clone()));
        d->setMat(*base->getMat() * factor);
        if (withY) {
            const arma::mat y = *base->getY();
            for (arma::uword i = 0; i < y.n_rows; ++i)
                for (arma::uword j = 0; j < y.n_cols; ++j)
                    d->setY(int(i), int(j), y(i, j) * factor);
        }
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
        QTest::addColumn<bool>("withY");
        for (const QString& k : magnitudeKinds().keys())
            for (const double f : {1e200, 1e-200}) {
                QTest::newRow(qPrintable(QStringLiteral("%1 x %2").arg(k).arg(f))) << k << f << false;
                if (modelsResponse(k))
                    QTest::newRow(qPrintable(QStringLiteral("%1, X and y x %2").arg(k).arg(f))) << k << f << true;
            }
    }

    void buildsSavesReopensOrRefuses()
    {
        QFETCH(QString, kind);
        QFETCH(double, factor);
        QFETCH(bool, withY);
        const Kind k = magnitudeKinds().value(kind);

        // The kind builds on the data as they are.
        std::unique_ptr<NodeMatrix> plainData = dataFor(k, 1.0);
        const Built plain = build(k, plainData.get());
        QVERIFY2(plain.code == 0 && plain.model, qPrintable(plain.messages.join(QLatin1Char('\n'))));

        std::unique_ptr<NodeMatrix> data = dataFor(k, factor, withY);
        Built scaled = build(k, data.get());
        if (scaled.code != 0) {
            QVERIFY2(!kind.endsWith(QLatin1String(" autoscaled")), qPrintable(scaled.messages.join(QLatin1Char('\n'))));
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
        QString why;
        const std::unique_ptr<NodeProject> back = savedAndRead(project, why);
        QVERIFY2(back, qPrintable(why));
        const NodeBase* again = back->GetSubNode(type);
        QVERIFY(again);
        arma::mat after;
        QVERIFY2(k.predict(again, X, after, message) == 0, qPrintable(message));
        QVERIFY(TestSupport::equalOrBothNaN(after, before));
    }

    // An SVR of the octane numbers times a factor, its tube width, C and
    // stopping tolerance in their units (beyond the commands' ranges, so
    // built from the algorithm's fit): the model a project file keeps
    // predicts after reading exactly as before, and as the unscaled model
    // times the factor.
    void svrOfScaledResponseReopens()
    {
        const arma::mat& X = *m_octane->getMat();
        const arma::mat Xnew = (X.rows(0, 9) + X.rows(10, 19)) / 2;
        arma::vec plain;
        for (const double f : {1.0, 1e200, 1e-200, 1e306}) {
            SVM::SvmParameters p;
            p.svm = SVM::defaultParameter();
            p.svm.svm_type = EPSILON_SVR;
            p.svm.gamma = 0.1;
            p.svm.C = 100 * f;
            p.svm.p = 0.1 * f;
            p.svm.eps = 1e-12 * f;
            const arma::vec y = m_octane->getY()->col(0) * f;
            SVM::SvmResult r;
            QCOMPARE(SVM::fitSvr(X, y, p, r), ResultOk);
            auto* model = new NodeModelSVR();
            model->setSvmModel(r, X, y, p, *m_octane, QStringLiteral("octane"), nullptr);
            NodeProject project;
            project.PushBackChildNode(model);
            arma::vec before, after;
            QString message;
            QVERIFY2(model->predictY(Xnew, before, message) == 0, qPrintable(message));
            if (f == 1.0)
                plain = before;
            QVERIFY(TestSupport::relDev(arma::mat(before / f), plain) < 1e-10);

            QString why;
            const std::unique_ptr<NodeProject> back = savedAndRead(project, why);
            QVERIFY2(back, qPrintable(why));
            const auto* again = qobject_cast<const NodeModelSVR*>(back->GetSubNode(NodeType::ModelSVR));
            QVERIFY(again);
            QVERIFY2(again->predictY(Xnew, after, message) == 0, qPrintable(message));
            QVERIFY(arma::all(after == before));
        }
    }
};

QTEST_GUILESS_MAIN(TestModelMagnitudes)
#include "test_model_magnitudes.moc"
