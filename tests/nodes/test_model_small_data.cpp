// Models and selections of very few samples: every model kind, run as the
// tree's dialogs run it on one, two or three samples of gasoline, either
// builds a model or is refused with a message that says what the method
// needs; every variable selection on two or four samples runs or refuses;
// no text of a numeric library (Armadillo's "trimatu(): ..." and the like)
// reaches the user. And one component is a model like any other.
#include <QRegularExpression>
#include <QtTest>

#include <memory>

#include "nodes/core/ReportMsg.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "support/TestFixtures.h"
#include "support/Tolerance.h"
#include "AllModelKinds.h"

using namespace AllModelKinds;

namespace {

// The library's own way of naming where it failed: "name(): ...".
bool libraryText(const QString& message)
{
    static const QRegularExpression call(QStringLiteral("\\w\\(\\):"));
    return message.contains(call);
}

} // namespace

class TestModelSmallData : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<NodeMatrix> m_octane, m_classes, m_narrow;

    // The first `rows` samples of the kind's data (the classes alternate, so
    // that two samples are two classes).
    std::unique_ptr<NodeMatrix> dataFor(const Kind& k, int rows) const
    {
        const NodeMatrix* base = k.narrow ? m_narrow.get() : k.classes ? m_classes.get() : m_octane.get();
        std::unique_ptr<NodeMatrix> d(qobject_cast<NodeMatrix*>(base->Clone()));
        d->setMat(arma::mat(base->getMat()->rows(0, arma::uword(rows) - 1)));
        return d;
    }

private slots:
    void initTestCase()
    {
        ReportMsg::registerMetaTypes();
        m_octane.reset(TestFixtures::loadGasoline());
        QVERIFY(m_octane);
        m_classes.reset(qobject_cast<NodeMatrix*>(m_octane->Clone()));
        for (int i = 0; i < int(m_octane->getMat()->n_rows); ++i)
            QVERIFY(m_classes->setY(i, 0, double(1 + i % 2)));
        m_narrow.reset(qobject_cast<NodeMatrix*>(m_octane->Clone()));
        QVERIFY(m_narrow->setMat(arma::mat(m_octane->getMat()->cols(arma::regspace<arma::uvec>(0, 40, 400)))));
    }

    void fewSamples_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("fold");   // segments of the cross-validation; 0 for none
        for (const QString& k : kinds().keys())
            for (const int rows : {1, 2, 3})
                for (const int fold : {0, 2})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2 samples, %3 segments").arg(k).arg(rows).arg(fold)))
                        << k << rows << fold;
    }

    void fewSamples()
    {
        QFETCH(QString, kind);
        QFETCH(int, rows);
        QFETCH(int, fold);
        Kind k = kinds().value(kind);
        const auto make = k.command;
        // One component, as the dialogs allow at most for so few samples.
        k.command = [make, fold] {
            NodeCommandModel* c = make();
            ModelParms p = c->parms();
            p.maxPC = 1;
            p.fold = fold;
            p.cvType = CV_Blocks;
            c->setParms(p);
            return c;
        };
        std::unique_ptr<NodeMatrix> data = dataFor(k, rows);
        const Built b = build(k, data.get());
        for (const QString& m : b.messages)
            QVERIFY2(!libraryText(m), qPrintable(m));
        if (b.code == 0) {
            QVERIFY(b.model);
            return;
        }
        QVERIFY(!b.model);
        QCOMPARE(b.messages.size(), 1);
        // What the method needs: samples, classes (of samples) or clusters.
        const QString& m = b.messages.first();
        QVERIFY2(m.contains(QLatin1String("sample")) || m.contains(QLatin1String("class"))
                     || m.contains(QLatin1String("cluster")),
                 qPrintable(m));
    }

    void selectionsOnFewSamples_data()
    {
        QTest::addColumn<int>("type");
        for (int type : NodeFactrory::knownTypes())
            if ((type & 0xff0000) == NodeType::CommandVarSel && type != NodeType::CommandVarSel)
                QTest::newRow(qPrintable(QStringLiteral("0x%1").arg(type, 0, 16))) << type;
    }

    void selectionsOnFewSamples()
    {
        QFETCH(int, type);
        for (const NodeMatrix* base : {m_octane.get(), m_classes.get()})
            for (const int rows : {2, 4})
                for (const int components : {1, 10}) {
                    std::unique_ptr<NodeCommandVarSel> c(qobject_cast<NodeCommandVarSel*>(NodeFactrory::CreateNode(type)));
                    QVERIFY(c);
                    c->setParm(QStringLiteral("MaxPC"), components);
                    c->setParm(QStringLiteral("Fold"), 2);
                    QStringList messages;
                    connect(c.get(), &NodeBase::reportMsg, this, [&messages](QSharedPointer<Msg> m) { messages << m->text(); });
                    std::unique_ptr<NodeMatrix> data(qobject_cast<NodeMatrix*>(base->Clone()));
                    data->setMat(arma::mat(base->getMat()->rows(0, arma::uword(rows) - 1)));
                    c->Apply2Matrix(data.get(), {QStringLiteral("octane")}, false, KVB_OrvaneDLL_Control_Data());
                    for (const QString& m : messages)
                        QVERIFY2(!libraryText(m), qPrintable(m));
                }
    }

    // A model of one component: its X residuals are those of the first
    // component of a larger model.
    void oneComponent_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* k : {"PCA", "PCR", "PLS", "PLS2", "PCA-MD", "PLS-DA", "PLS2-DA", "O-PLS", "O-PLS-DA"})
            QTest::newRow(k) << QString::fromLatin1(k);
    }

    void oneComponent()
    {
        QFETCH(QString, kind);
        const Kind k = kinds().value(kind);
        arma::mat q[2];
        for (const int components : {1, 3}) {
            Kind c = k;
            c.command = [k, components] {
                NodeCommandModel* cmd = k.command();
                ModelParms p = cmd->parms();
                p.maxPC = components;
                p.fold = 0;
                cmd->setParms(p);
                return cmd;
            };
            std::unique_ptr<NodeMatrix> data = dataFor(k, 60);
            const Built b = build(c, data.get());
            QVERIFY2(b.code == 0, qPrintable(b.messages.join(QLatin1Char('\n'))));
            const auto* model = qobject_cast<const NodeModelX*>(b.model.get());
            QVERIFY(model);
            const NodeMatrix* res = model->findResult(NodeType::FolderValidation, QStringLiteral("X Sample Q Residuals"));
            QVERIFY(res && res->getMat());
            q[components / 3] = *res->getMat();
        }
        QVERIFY(q[0].n_cols < q[1].n_cols);
        QVERIFY(TestSupport::relDev(q[0], q[1].cols(0, q[0].n_cols - 1)) < 1e-8);
    }
};

QTEST_GUILESS_MAIN(TestModelSmallData)
#include "test_model_small_data.moc"
