// Variable selection: the ranking methods find the variables y depends on,
// VIP, SR and the S-plot agree with numpy references, re-selection needs no
// new run, the stored result survives a copy and a file, and the faults of
// the parameter dialogs are refused or mended.
#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "support/ReferenceFixture.h"
#include "support/TestFixtures.h"
#include "algorithms/varsel/FisherRatio.h"
#include "nodes/core/Msg.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "nodes/varsel/NodeVarSelPlots.h"
#include "support/Tolerance.h"

using namespace KVB;
using namespace KVB::Interfaces;
using TestSupport::Fixture;
using TestSupport::loadFixture;

namespace {

const arma::uvec kInformative{7, 31, 58, 84, 109};

// 40 samples x 120 variables: five carry y, the others are background noise
// of a third of their spread. For regression the five share one underlying
// factor (as the points of one band of a spectrum) and y is their weighted
// sum plus noise; for classes they are shifted by 2 in class 1.
NodeMatrix* makeMatrix(const arma::mat& X, const arma::vec& y)
{
    auto* m = new NodeMatrix();
    const bool ok = m->resetData(QStringLiteral("data"), X, {}, {}, {}, {}, SampleClassTables(), arma::mat(y),
                                 {QStringLiteral("y")}, arma::mat(), {}, nullptr, false);
    if (!ok) {
        delete m;
        return nullptr;
    }
    return m;
}

void synthetic(bool classes, arma::mat& X, arma::vec& y)
{
    arma::arma_rng::set_seed(4711);
    X.randn(40, 120);
    X *= 0.3;
    X.cols(kInformative) /= 0.3;
    if (classes) {
        y = arma::join_cols(arma::zeros(20), arma::ones(20));
        for (arma::uword j : kInformative)
            X.col(j).tail(20) += 2.0;
    } else {
        const arma::vec z = arma::randn(40);
        for (arma::uword j : kInformative)
            X.col(j) = z + 0.5 * X.col(j);
        const arma::vec b{3.0, 2.5, 2.0, 3.5, 2.8};
        y = X.cols(kInformative) * b + 0.05 * arma::randn(40);
    }
}

template <class T = NodeCommandVarSel>
std::unique_ptr<T> command(int type)
{
    return std::unique_ptr<T>(qobject_cast<T*>(NodeFactrory::CreateNode(type)));
}

// The five best variables by the command's rule.
arma::uvec topFive(const NodeCommandVarSel& c)
{
    arma::rowvec v = c.criterion();
    if (c.rule() == VarSelRule::AbsAtLeast)
        v = arma::abs(v);
    const arma::uvec order = c.rule() == VarSelRule::AtMost ? arma::sort_index(v, "ascend") : arma::sort_index(v, "descend");
    return arma::sort(arma::uvec(order.head(5)));
}

bool readGasoline(arma::mat& X, arma::vec& y)
{
    std::unique_ptr<NodeMatrix> gasoline(TestFixtures::loadGasoline());
    if (!gasoline || !gasoline->getY() || gasoline->getY()->n_cols < 1)
        return false;
    X = *gasoline->getMat();
    y = gasoline->getY()->col(0);
    return true;
}

const KVB_OrvaneDLL_Control_Data kRun(false, false);

} // namespace

class TestVarSelCore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ReportMsg::registerMetaTypes(); }

    void rankingMethodsFindTheInformativeVariables_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("classes");
        QTest::newRow("UVE-PLS") << NodeType::CommandVarSelPLSUVE << false;
        QTest::newRow("MC-UVE-PLS") << NodeType::CommandVarSelPLSMCUVE << false;
        QTest::newRow("VIP-PLS") << NodeType::CommandVarSelVIPPLS << false;
        QTest::newRow("SR-PLS") << NodeType::CommandVarSelSRPLS << false;
        QTest::newRow("Fisher ratio") << NodeType::CommandVarSelFisherCoeff << true;
        QTest::newRow("unweighted loading weights") << NodeType::CommandVarSelUnweightedW << false;
    }
    void rankingMethodsFindTheInformativeVariables()
    {
        QFETCH(int, type);
        QFETCH(bool, classes);
        arma::mat X;
        arma::vec y;
        synthetic(classes, X, y);
        std::unique_ptr<NodeMatrix> m(makeMatrix(X, y));
        QVERIFY(m);
        auto c = command(type);
        QVERIFY(c);
        if (c->hasParm(QStringLiteral("MaxPC")))
            QVERIFY(c->setParm(QStringLiteral("MaxPC"), 5));
        if (c->hasParm(QStringLiteral("Samplings")))
            QVERIFY(c->setParm(QStringLiteral("Samplings"), 200));
        QVERIFY(c->setParm0(0.0, 5, {}, {}));
        QCOMPARE(c->Apply2Matrix(m.get(), {QStringLiteral("y")}, true, kRun), 0);
        QVERIFY(arma::all(topFive(*c) == kInformative));
        // The best five are the selection, and the data keep just them.
        QVERIFY(arma::all(arma::uvec(arma::sort(arma::conv_to<arma::uvec>::from(c->getSelectedIndex()))) == kInformative));
        QCOMPARE(m->getMat()->n_cols, arma::uword(5));
        // The result node the window reads sits under the command.
        NodeVarSelPlotBase* node = c->resultNode();
        QVERIFY(node);
        QCOMPARE(node->values().n_elem, arma::uword(120 + c->getResultNoiseCount()));
    }

    // VIP and SR of PLS with 1..5 components, and the S-plot's p and
    // correlation of O-PLS with 0..2 orthogonal components, on gasoline,
    // against tests/data/tools/make_varsel_refs.py.
    void gasolineMatchesNumpy()
    {
        arma::mat X;
        arma::vec y;
        QVERIFY(readGasoline(X, y));
        const Fixture ref = loadFixture(QStringLiteral("varsel_gasoline_numpy.txt"));
        QCOMPARE(ref.size(), size_t(4));
        struct Case
        {
            int type, components;
        };
        for (const Case& k : {Case{NodeType::CommandVarSelVIPPLS, 5}, Case{NodeType::CommandVarSelSRPLS, 5},
                              Case{NodeType::CommandVarSelOplsSPlot, 3}}) {
            std::unique_ptr<NodeMatrix> m(makeMatrix(X, y));
            auto c = command(k.type);
            QVERIFY(c->setParm(QStringLiteral("MaxPC"), k.components));
            QVERIFY(c->setParm(QStringLiteral("Center"), 0));
            QVERIFY(c->setParm(QStringLiteral("Scale"), -1));
            QVERIFY(c->setParm0(0.0, 0, {}, {}));
            QCOMPARE(c->Apply2Matrix(m.get(), {QStringLiteral("y")}, true, kRun), 0);
            if (k.type == NodeType::CommandVarSelVIPPLS) {
                QVERIFY2(TestSupport::maxElementRelDiff(c->getResultMatrix(), ref.at(QStringLiteral("vip"))) < 1e-10, "VIP");
            } else if (k.type == NodeType::CommandVarSelSRPLS) {
                QVERIFY2(TestSupport::maxElementRelDiff(c->getResultMatrix(), ref.at(QStringLiteral("sr"))) < 1e-10, "SR");
            } else {
                // The sign of a latent direction is a convention: compare
                // with the reference's orientation.
                const double s = arma::dot(c->getLoadings().row(2), ref.at(QStringLiteral("splot_cov")).row(2)) < 0 ? -1 : 1;
                QVERIFY2(TestSupport::maxElementRelDiff(s * c->getLoadings(), ref.at(QStringLiteral("splot_cov"))) < 1e-10, "S-plot p");
                QVERIFY2(TestSupport::maxElementRelDiff(s * c->getCorrelations(), ref.at(QStringLiteral("splot_corr"))) < 1e-10,
                         "S-plot corr");
            }
        }
    }

    // The selection rule: forced lists as typed, candidates by the rule and
    // the maximum count, forced out wins.
    void selectionRule_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<int>("maxCount");
        QTest::addColumn<QVector<int>>("in");
        QTest::addColumn<QVector<int>>("out");
        QTest::addColumn<QVector<int>>("expected");
        // values: 0.5 -3 2 0.1 -1 4
        QTest::newRow("at least, best first") << int(VarSelRule::AtLeast) << 0.4 << 0 << QVector<int>{} << QVector<int>{}
                                              << QVector<int>{5, 2, 0};
        QTest::newRow("absolute, capped") << int(VarSelRule::AbsAtLeast) << 0.9 << 3 << QVector<int>{} << QVector<int>{}
                                          << QVector<int>{5, 1, 2};
        QTest::newRow("at most") << int(VarSelRule::AtMost) << 0.5 << 0 << QVector<int>{} << QVector<int>{}
                                 << QVector<int>{1, 4, 3, 0};
        QTest::newRow("forced in first, repeats and order as typed")
            << int(VarSelRule::AtLeast) << 1.0 << 3 << QVector<int>{3, 0, 3} << QVector<int>{} << QVector<int>{3, 0, 5};
        QTest::newRow("in and out: out") << int(VarSelRule::AtLeast) << 1.0 << 0 << QVector<int>{3, 5}
                                         << QVector<int>{5} << QVector<int>{3, 2};
        QTest::newRow("forced beyond the cap stay") << int(VarSelRule::AtLeast) << 0.0 << 1 << QVector<int>{4, 1}
                                                    << QVector<int>{} << QVector<int>{4, 1};
        QTest::newRow("direct keeps the method's order") << int(VarSelRule::Direct) << 0.0 << 0 << QVector<int>{}
                                                         << QVector<int>{2} << QVector<int>{4, 0};
    }
    void selectionRule()
    {
        QFETCH(int, rule);
        QFETCH(double, threshold);
        QFETCH(int, maxCount);
        QFETCH(QVector<int>, in);
        QFETCH(QVector<int>, out);
        QFETCH(QVector<int>, expected);
        auto toCol = [](const QVector<int>& v) {
            arma::Col<unsigned int> c(arma::uword(v.size()));
            for (int i = 0; i < v.size(); ++i)
                c(arma::uword(i)) = unsigned(v[i]);
            return c;
        };
        const arma::rowvec values{0.5, -3, 2, 0.1, -1, 4};
        const arma::Col<unsigned int> got = NodeCommandVarSel::selectVariables(
            6, values, VarSelRule(rule), threshold, maxCount, toCol(in), toCol(out), {4, 2, 0});
        QCOMPARE(arma::conv_to<std::vector<unsigned int>>::from(got),
                 arma::conv_to<std::vector<unsigned int>>::from(toCol(expected)));
    }

    // A new threshold re-selects from the stored result exactly as a new run
    // with it would; a copy of the command, which holds no data, re-selects
    // alike, and the copy and a saved file keep the whole result.
    void reselectionAndRoundTrip()
    {
        arma::mat X;
        arma::vec y;
        synthetic(false, X, y);
        auto runAt = [&](NodeCommandVarSel& c, double threshold) {
            std::unique_ptr<NodeMatrix> m(makeMatrix(X, y));
            c.setParm(QStringLiteral("MaxPC"), 5);
            c.setParm(QStringLiteral("Samplings"), 100);
            c.setParm0(threshold, 0, {3}, {7});
            return c.Apply2Matrix(m.get(), {QStringLiteral("y")}, true, kRun);
        };
        auto first = command(NodeType::CommandVarSelPLSMCUVE);
        QCOMPARE(runAt(*first, 2.0), 0);
        const arma::mat stored = first->getResultMatrix();
        auto fresh = command(NodeType::CommandVarSelPLSMCUVE);
        QCOMPARE(runAt(*fresh, 8.0), 0);

        std::unique_ptr<NodeCommandVarSel> copy(qobject_cast<NodeCommandVarSel*>(first->Clone()));
        QVERIFY(copy);
        QVERIFY(arma::approx_equal(copy->getResultMatrix(), stored, "absdiff", 0.0));
        for (NodeCommandVarSel* c : {first.get(), copy.get()}) {
            QVERIFY(c->setParm0(8.0, 0, {3}, {7}));
            QVERIFY(c->reSelectVar());
            QVERIFY(arma::all(c->getSelectedIndex() == fresh->getSelectedIndex()));
        }
        QVERIFY(arma::approx_equal(first->getResultMatrix(), stored, "absdiff", 0.0));
        QCOMPARE(fresh->getSelectedIndex()(0), 3u);
        QVERIFY(!arma::any(fresh->getSelectedIndex() == 7u));

        // Through a project file.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("varsel.nzk"));
        NodeProject project(QStringLiteral("p"));
        project.PushBackChildNode(copy.release());
        QVERIFY(ProjectFile::save(&project, path).ok());
        std::unique_ptr<NodeProject> back = ProjectFile::read(path, nullptr);
        QVERIFY(back);
        auto* read = qobject_cast<NodeCommandVarSel*>(back->GetChildren().first());
        QVERIFY(read);
        QVERIFY(arma::approx_equal(read->getResultMatrix(), stored, "absdiff", 0.0));
        QCOMPARE(read->getResultNoiseCount(), first->getResultNoiseCount());
        QCOMPARE(read->getVarList(), first->getVarList());
        QVERIFY(arma::all(read->getSelectedIndex() == fresh->getSelectedIndex()));
        QVERIFY(read->resultNode());
        QCOMPARE(read->resultNode()->GetNodeType(), int(NodeVarSelPlot_MCUVE_PLS::Type));

        // Applying without y names only cuts the data to the stored selection.
        std::unique_ptr<NodeMatrix> m(makeMatrix(X, y));
        const QString guid = m->getColGUIDs().at(int(read->getSelectedIndex()(1)));
        QCOMPARE(read->Apply2Matrix(m.get(), {}, true, kRun), 0);
        QCOMPARE(m->getMat()->n_cols, read->getSelectedIndex().n_elem);
        QCOMPARE(m->getColGUIDs().at(1), guid);
    }

    // Forced indices beyond the variables are dropped with a message; a
    // custom cross-validation without its segment vector, sizes that cannot
    // work and a missing matrix are refused with the data unchanged.
    void faultsAreMended()
    {
        arma::mat X;
        arma::vec y;
        synthetic(false, X, y);
        QStringList messages;
        auto run = [&](NodeCommandVarSel& c) {
            QObject::connect(&c, &NodeBase::reportMsg,
                             [&](QSharedPointer<KVB::Interfaces::Msg> msg) { messages << msg->text(); });
            std::unique_ptr<NodeMatrix> m(makeMatrix(X, y));
            const int code = c.Apply2Matrix(m.get(), {QStringLiteral("y")}, true, kRun);
            return std::make_pair(code, m->getMat()->n_cols);
        };

        auto vip = command(NodeType::CommandVarSelVIPPLS);
        vip->setParm(QStringLiteral("MaxPC"), 3);
        QVERIFY(vip->setParm0(0.5, 0, {2, 500}, {130}));
        QCOMPARE(run(*vip).first, 0);
        QVERIFY(arma::all(vip->getForcInclude() == arma::Col<unsigned int>{2}));
        QVERIFY(vip->getForcExclude().is_empty());
        QVERIFY(messages.join(QLatin1Char(' ')).contains(QStringLiteral("501")));

        auto uve = command(NodeType::CommandVarSelPLSUVE);
        QVERIFY(uve->setParm(QStringLiteral("CVType"), 4));
        messages.clear();
        QCOMPARE(run(*uve), std::make_pair(-1, arma::uword(120)));
        QVERIFY(messages.join(QLatin1Char(' ')).contains(QStringLiteral("segment vector")));
        QVERIFY(!uve->hasResult());

        auto mc = command(NodeType::CommandVarSelPLSMCUVE);
        QVERIFY(mc->setParm(QStringLiteral("MaxPC"), 10));
        QVERIFY(mc->setParm(QStringLiteral("Ratio"), 0.2));   // 8 of 40 samples for 10 components
        QCOMPARE(run(*mc), std::make_pair(-1, arma::uword(120)));

        // Samples without a y are named; these data have no names, so by row.
        auto gaps = command(NodeType::CommandVarSelVIPPLS);
        QVERIFY(gaps->setParm0(0.5, 0, {}, {}));
        const arma::vec full = y;
        y(3) = arma::datum::nan;
        y(9) = arma::datum::nan;
        messages.clear();
        QCOMPARE(run(*gaps), std::make_pair(-1, arma::uword(120)));
        QCOMPARE(messages, QStringList{gaps->GetName() + QStringLiteral(": Y is missing for 2 samples: 4, 10. Enter "
                                                                        "their Y values or leave them out of the model.")});
        y = full;

        auto fisher = command(NodeType::CommandVarSelFisherCoeff);
        QVERIFY(fisher->Apply2Matrix(nullptr, {}, true, kRun) != 0);
        auto folder = command(NodeType::CommandVarSelUVE);
        QCOMPARE(run(*folder).second, arma::uword(120));
    }
};

QTEST_GUILESS_MAIN(TestVarSelCore)
#include "test_varsel_core.moc"
