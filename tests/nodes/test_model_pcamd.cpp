// The PCA-MD classifier: classes of the calibration and cross-validated
// samples against a numpy reference, the model node it builds, storage,
// prediction, and refused class values.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/core/ReportMsg.h"
#include "support/TestFixtures.h"
#include "nodes/models/NodeCommandModelPCAMD.h"
#include "nodes/models/NodeModelPCAMD.h"
#include "support/ReferenceFixture.h"

using namespace KVB;
using namespace KVB::Interfaces;
using TestSupport::Fixture;
using TestSupport::loadFixture;

// Both members are filled once in initTestCase and then shared: QtTest calls that slot first, and
// a failed check in it skips the test functions. A test that needs other class values has to work
// on a clone of m_data.
class TestModelPcaMd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy can record only arguments of registered meta types, so this has to run before
        // refusesBadClasses puts a spy on reportMsg.
        ReportMsg::registerMetaTypes();
        m_fx = loadFixture(QStringLiteral("pcamd_gasoline_numpy.txt"));
        QVERIFY(m_fx.count(QStringLiteral("fit")));
        m_data.reset(TestFixtures::loadGasoline());
        QVERIFY(m_data);
        // The classes replace octane as the one Y column.
        const arma::mat& cls = m_fx[QStringLiteral("classes")];
        for (arma::uword i = 0; i < cls.n_rows; ++i)
            QVERIFY(m_data->setY(int(i), 0, cls(i, 0)));
    }

    void matchesReferenceAndStores()
    {
        NodeProject project;
        auto* batch = new NodeBatchTreatment(QStringLiteral("Batch"), &project);
        auto* cmd = new NodeCommandModelPCAMD(batch);
        // The 6 is the component count and also the bound of the diagnostics loop below; the two
        // have to change together.
        QVERIFY(cmd->setParm(PCA::PCA_SVD, CV_Blocks, CV_Y_Original, 5, 6, 1, {}, {}, CDataPretreat::CenterMean,
                             CDataPretreat::ScaleNone));
        NodeBase* out = nullptr;
        QCOMPARE(cmd->Apply2Matrix(out, m_data.get(), {}, false, KVB_OrvaneDLL_Control_Data()), 0);
        auto* model = qobject_cast<NodeModelPCAMD*>(out);
        QVERIFY(model);
        // Puts the model in the tree that ProjectFile::save writes, so that it can be looked up by
        // its type after reading.
        project.PushBackChildNode(model);
        QCOMPARE(model->GetNodeType(), 0x211000);

        const NodeMatrix* fit = model->findResult(0x106, QStringLiteral("Y Predicted Calibration"));
        const NodeMatrix* cv = model->findResult(0x106, QStringLiteral("Y Predicted Validation"));
        QVERIFY(fit && cv);
        // Class values are whole numbers, so a tolerance of zero is right: one sample put in
        // another class, or a different matrix size, fails the check.
        QVERIFY(arma::approx_equal(*fit->getMat(), m_fx[QStringLiteral("fit")], "absdiff", 0.0));
        QVERIFY(arma::approx_equal(*cv->getMat(), m_fx[QStringLiteral("cv")], "absdiff", 0.0));
        QVERIFY(model->findResult(0x106, QStringLiteral("Y Predicted")));

        // Diagnostics: the misclassification counts agree with the classes.
        const NodeMatrix* diag = model->findResult(0x100, QStringLiteral("Prediction Diagnostics"));
        QVERIFY(diag);
        const arma::mat& ref = m_fx[QStringLiteral("cv")];
        // col(0) is a subview, so the reference binds to a temporary vector, which the language
        // keeps alive as long as y.
        const arma::vec& y = m_fx[QStringLiteral("classes")].col(0);
        // Column a of the reference holds the predicted classes for one component count. The !=
        // gives 1 for a wrong sample, so with 3 of 60 samples wrong the sum is 3 and row a, column
        // 3 must hold 3.0.
        for (arma::uword a = 0; a < 6; ++a)
            QCOMPARE((*diag->getMat())(a, 3), double(arma::accu(ref.col(a) != y)));

        // The PCA side: the PCA plots, scores tab type included.
        NodeBase* plots = model->GetSubNode(0x109, false);
        QVERIFY(plots && plots->GetSubNode(0x201114, false));

        // Prediction of the calibration samples gives the calibration classes,
        // before and after a project file.
        arma::mat classes;
        QString message;
        QCOMPARE(model->predictClasses(*m_data->getMat(), classes, message), 0);
        QVERIFY(arma::approx_equal(classes, *fit->getMat(), "absdiff", 0.0));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pcamd.lmx"));
        QVERIFY(ProjectFile::save(&project, path).ok());
        ProjectFile::Result r;
        std::unique_ptr<NodeProject> back = ProjectFile::read(path, &r);
        QVERIFY2(back, qPrintable(r.message));
        auto* again = qobject_cast<NodeModelPCAMD*>(back->GetSubNode(0x211000));
        QVERIFY(again);
        arma::mat classes2;
        QCOMPARE(again->predictClasses(*m_data->getMat(), classes2, message), 0);
        QVERIFY(arma::approx_equal(classes2, classes, "absdiff", 0.0));
    }

    void refusesBadClasses_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("all");
        QTest::newRow("fraction") << 1.5 << false;
        QTest::newRow("NaN") << std::nan("") << false;
        // 1.0 is a valid class value; this row must be refused because the 60 samples share it.
        QTest::newRow("one class") << 1.0 << true;
    }

    // A refusal has three marks, checked together: a non-zero code, a null output and exactly one
    // message.
    void refusesBadClasses()
    {
        QFETCH(double, value);
        QFETCH(bool, all);
        std::unique_ptr<NodeBase> copy(m_data->Clone());
        auto* x = qobject_cast<NodeMatrix*>(copy.get());
        for (int i = 0; i < (all ? 60 : 1); ++i)
            x->setY(i, 0, value);
        NodeCommandModelPCAMD cmd;
        cmd.setParm(PCA::PCA_SVD, CV_Blocks, CV_Y_Original, 5, 4, 1, {}, {}, CDataPretreat::CenterMean,
                    CDataPretreat::ScaleNone);
        // The spy counts from its creation on, so it is set up after setParm and before the run.
        QSignalSpy messages(&cmd, &NodeBase::reportMsg);
        NodeBase* out = nullptr;
        QVERIFY(cmd.Apply2Matrix(out, x, {}, false, KVB_OrvaneDLL_Control_Data()) != 0);
        QVERIFY(!out);
        QCOMPARE(messages.count(), 1);
    }

private:
    Fixture m_fx;
    std::unique_ptr<NodeMatrix> m_data;
};

QTEST_GUILESS_MAIN(TestModelPcaMd)
#include "test_model_pcamd.moc"
