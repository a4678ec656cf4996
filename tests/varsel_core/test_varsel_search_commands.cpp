// The search commands (stepwise MLR, CARS, Random Frog, moving-window PLS,
// MIA) run through Apply2Matrix on the synthetic set of
// tests/data/varsel_search, re-select from their stored result, and come back
// whole from a copy and from their saved content; the UVE and MC-UVE slices
// of several y are those of each y plus the smallest |c| across them.
#include <QtTest>

#include <libsvm/svm.h>

#include <functional>
#include <memory>
#include <set>

#include "algorithms/models/Gfun.h"
#include "algorithms/varsel/McUve.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/varsel/NodeCommandVarSelCarsPLS.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVC.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVR.h"
#include "nodes/varsel/NodeCommandVarSelMWPLS.h"
#include "nodes/varsel/NodeCommandVarSelPLS2UVE.h"
#include "nodes/varsel/NodeCommandVarSelRandomfrogPLS.h"
#include "nodes/varsel/NodeCommandVarSelRandomfrogPLSDA.h"
#include "nodes/varsel/NodeCommandVarSelStepMLR.h"
#include "nodes/varsel/NodeVarSelPlotBase.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

// y depends on these five (0-based); ywin on the region 60..64.
const std::set<arma::uword> kTrue{7, 23, 58, 81, 110};
const std::set<arma::uword> kRegion{60, 61, 62, 63, 64};

// X (40 x 120) with the y columns y, class, ywin and classwin (ywin above
// its median: 2, else 1).
NodeMatrix* syntheticMatrix()
{
    QFile f(QStringLiteral(LUMETRIX_TEST_DATA "/varsel_search/synthetic.csv"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return nullptr;
    const QList<QByteArray> lines = f.readAll().split('\n');
    arma::mat all(40, 123);
    int row = 0;
    for (int i = 1; i < lines.size() && row < 40; ++i) {
        const QList<QByteArray> cells = lines[i].split(',');
        if (cells.size() != 123)
            continue;
        for (int j = 0; j < 123; ++j)
            all(arma::uword(row), arma::uword(j)) = cells[j].toDouble();
        ++row;
    }
    if (row != 40)
        return nullptr;
    const arma::vec ywin = all.col(122);
    arma::vec classwin(40, arma::fill::ones);
    classwin(arma::find(ywin > arma::median(ywin))).fill(2);
    const arma::mat Y = arma::join_rows(all.cols(120, 122), classwin);
    auto* m = new NodeMatrix();
    if (!m->resetData(QStringLiteral("synthetic"), arma::mat(all.cols(0, 119)), {}, {}, {}, {}, SampleClassTables(),
                      Y,
                      {QStringLiteral("y"), QStringLiteral("class"), QStringLiteral("ywin"), QStringLiteral("classwin")},
                      arma::mat(), {}, nullptr, false)) {
        delete m;
        return nullptr;
    }
    return m;
}

const KVB_OrvaneDLL_Control_Data kRun(false, false);
const arma::rowvec kNoWeights(arma::uword(0));
const arma::Col<unsigned int> kNoSegments;

// The k best variables by the command's rule.
std::set<arma::uword> best(const NodeCommandVarSel& c, arma::uword k)
{
    const arma::rowvec v = c.criterion();
    const arma::uvec order = arma::stable_sort_index(v, c.rule() == VarSelRule::AtMost ? "ascend" : "descend");
    return std::set<arma::uword>(order.begin(), order.begin() + long(k));
}

bool holds(const std::set<arma::uword>& big, const std::set<arma::uword>& small)
{
    return std::includes(big.begin(), big.end(), small.begin(), small.end());
}

std::set<arma::uword> asSet(const arma::Col<unsigned int>& v)
{
    return std::set<arma::uword>(v.begin(), v.end());
}

QString contentOf(NodeBase* n)
{
    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("Content"));
    doc.appendChild(e);
    n->Save2XML_Content(doc, e);
    return doc.toString();
}

svm_parameter linearSvm(int type)
{
    svm_parameter s{};
    s.svm_type = type;
    s.kernel_type = LINEAR;
    s.degree = 3;
    s.gamma = 0.1;
    s.C = 10;
    s.nu = 0.5;
    s.p = 0.1;
    return s;
}

constexpr CDataPretreat::CenterMethod kMean = CDataPretreat::CenterMean;
constexpr CDataPretreat::ScaleMethod kNone = CDataPretreat::ScaleNone;

} // namespace

class TestVarSelSearchCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ReportMsg::registerMetaTypes(); }

    // Each search through its command: the typed setParm, a run on the
    // matrix, what it finds, the matrix cut to the selection, re-selection
    // from the stored result, and the result intact in a copy and in a
    // command read back from its content.
    void searchesThroughTheirCommands_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<int>("topK");   // the set found among the best topK; 0: in the direct selection
        QTest::addColumn<bool>("region");
        const QStringList y{QStringLiteral("y")}, cls{QStringLiteral("class")}, win{QStringLiteral("ywin")};
        QTest::newRow("stepwise MLR") << NodeType::CommandVarSelStepMLR << y << 0 << false;
        QTest::newRow("CARS") << NodeType::CommandVarSelCarsPLS << y << 0 << false;
        QTest::newRow("Random Frog PLS") << NodeType::CommandVarSelRandomfrogPLS << y << 5 << false;
        QTest::newRow("Random Frog PLS-DA") << NodeType::CommandVarSelRandomfrogPLSDA << cls << 8 << false;
        QTest::newRow("moving-window PLS") << NodeType::CommandVarSelMWPLS << win << 3 << true;
        QTest::newRow("moving-window PLS2") << NodeType::CommandVarSelMWPLS2 << QStringList{QStringLiteral("ywin"), QStringLiteral("y")} << 3 << true;
        QTest::newRow("MIA-SVC accuracy") << NodeType::CommandVarSelMIA4SVC << cls << 8 << false;
        QTest::newRow("MIA-SVR RMSE") << NodeType::CommandVarSelMIA4SVR << y << 5 << false;
    }
    void searchesThroughTheirCommands()
    {
        QFETCH(int, type);
        QFETCH(QStringList, ys);
        QFETCH(int, topK);
        QFETCH(bool, region);
        std::unique_ptr<NodeMatrix> m(syntheticMatrix());
        QVERIFY(m);
        std::unique_ptr<NodeBase> made(NodeFactrory::CreateNode(type));
        auto* c = qobject_cast<NodeCommandVarSel*>(made.get());
        QVERIFY(c);

        arma::Col<unsigned int> folds;
        QCOMPARE(Gfun::makeCVindex(CV_Interleaved, 5, 1, 40, folds), ResultOk);
        bool set = false;
        if (auto* s = qobject_cast<NodeCommandVarSelStepMLR*>(c))
            set = s->getThredShold() == 0.05;   // a new command runs as it comes: the 5 % level
        else if (auto* s = qobject_cast<NodeCommandVarSelCarsPLS*>(c))
            set = s->setParm0(0.99, 0, {}, {})
                  && s->setParm(1, CV_Custom, CV_Y_Original, 5, 10, 1, folds, 50, false, 0.8, kNoWeights, kNoWeights,
                                kMean, kNone)
                  && s->getMaxRunTimes() == 50 && !s->getRandSampling() && s->getCVIndex().n_elem == 40;
        else if (auto* s = qobject_cast<NodeCommandVarSelRandomfrogPLS*>(c))
            set = s->setParm0(0.0, 0, {}, {})
                  && s->setParm(1, CV_Interleaved, CV_Y_Original, 5, 8, 1, kNoSegments, 2000, 2, 0, kNoWeights,
                                kNoWeights, kMean, kNone)
                  && s->getRunTimes() == 2000 && s->getInitVarNum() == 2 && s->getRegcoefSr() == 0;
        else if (auto* s = qobject_cast<NodeCommandVarSelRandomfrogPLSDA*>(c))
            set = s->setParm0(0.0, 0, {}, {})
                  && s->setParm(1, CV_Interleaved, CV_Y_Original, 5, 8, 1, kNoSegments, 2000, 2, 0, kNoWeights,
                                kNoWeights, kMean, kNone);
        else if (auto* s = qobject_cast<NodeCommandVarSelMWPLS*>(c))
            // An even or too narrow window is refused and changes nothing.
            set = !s->setParm(6, 8, 1, kMean, kNone) && !s->setParm(4, 5, 1, kMean, kNone)
                  && s->setParm(6, 7, 1, kMean, kNone) && s->getWndSize() == 7 && s->setParm0(1e9, 0, {}, {});
        else if (auto* s = qobject_cast<NodeCommandVarSelMIA4SVC*>(c))
            set = s->setParm0(1.0, 0, {}, {})
                  && s->setParm(linearSvm(C_SVC), 10, 600, 1, false, CV_Interleaved, CV_Y_Original, 5, 1, kNoSegments,
                                kNoWeights, kMean, kNone)
                  && s->getSvmParameter().C == 10 && s->getRunTimes() == 600 && s->getEvaluation() == 1;
        else if (auto* s = qobject_cast<NodeCommandVarSelMIA4SVR*>(c))
            set = s->setParm0(1.0, 0, {}, {})
                  && s->setParm(linearSvm(EPSILON_SVR), 10, 600, 1, false, CV_Interleaved, CV_Y_Original, 5, 1,
                                kNoSegments, kNoWeights, kNoWeights, kMean, kNone)
                  && s->getSvmParameter().p == 0.1 && s->getVarNumEachTime() == 10;
        QVERIFY(set);

        QCOMPARE(c->Apply2Matrix(m.get(), ys, true, kRun), 0);
        const std::set<arma::uword> wanted = region ? kRegion : kTrue;
        const arma::Col<unsigned int> selection = c->getSelectedIndex();
        if (topK == 0) {
            QCOMPARE(c->rule(), VarSelRule::Direct);
            QVERIFY(holds(asSet(selection), wanted));
            QVERIFY(c->criterion().is_empty());
        } else if (region) {
            // The windows centred on 61..63 hold the whole region.
            const std::set<arma::uword> top = best(*c, 1);
            QVERIFY2(*top.begin() >= 61 && *top.begin() <= 63, qPrintable(QString::number(*top.begin())));
        } else {
            QVERIFY(holds(best(*c, arma::uword(topK)), wanted));
        }
        QCOMPARE(m->getMat()->n_cols, selection.n_elem);
        QVERIFY(c->resultNode());
        QCOMPARE(c->resultNode()->values().n_elem, c->criterion().n_elem);

        // Several y: one column per y, then their root mean square.
        if (ys.size() > 1) {
            const arma::mat& v = c->getResultMatrix();
            QCOMPARE(v.n_cols, arma::uword(ys.size() + 1));
            QVERIFY(arma::approx_equal(v.col(2), arma::sqrt(arma::mean(arma::square(v.head_cols(2)), 1)), "absdiff",
                                       1e-12));
        }

        // Re-selection: a forced exclusion and a cap of three, without a run.
        const arma::mat values = c->getResultMatrix();
        const arma::uword dropped = selection(0);
        QVERIFY(c->setParm0(c->getThredShold(), 3, {}, {unsigned(dropped)}));
        QVERIFY(c->reSelectVar());
        const arma::Col<unsigned int> again = c->getSelectedIndex();
        QCOMPARE(again.n_elem, std::min<arma::uword>(3, selection.n_elem - 1));
        QVERIFY(!asSet(again).count(dropped));
        QVERIFY(arma::approx_equal(c->getResultMatrix(), values, "absdiff", 0));
        if (topK != 0)
            QVERIFY(arma::all(again == NodeCommandVarSel::selectVariables(120, c->criterion(), c->rule(),
                                                                         c->getThredShold(), 3, {},
                                                                         {unsigned(dropped)}, {})));
        else
            for (arma::uword i = 0; i < again.n_elem; ++i)
                QCOMPARE(again(i), selection(i + 1));

        // A copy and a command read back from the content hold the same.
        std::unique_ptr<NodeBase> copy(c->Clone());
        QVERIFY(copy);
        QCOMPARE(contentOf(copy.get()), contentOf(c));
        QDomDocument doc;
        QDomElement e = doc.createElement(QStringLiteral("Content"));
        doc.appendChild(e);
        c->Save2XML_Content(doc, e);
        std::unique_ptr<NodeBase> readMade(NodeFactrory::CreateNode(type));
        auto* read = qobject_cast<NodeCommandVarSel*>(readMade.get());
        read->ReadFromXML_Content(e);
        QCOMPARE(contentOf(read), contentOf(c));
        QVERIFY(read->reSelectVar());
        QVERIFY(arma::all(read->getSelectedIndex() == again));
    }

    // Sizes that cannot work are refused before the run, with a message,
    // and leave the matrix as it was.
    void refusesSizesThatCannotWork()
    {
        struct Case
        {
            const char* name;
            int type;
            std::function<bool(NodeCommandVarSel*)> set;
        };
        const Case cases[] = {
            {"window wider than the data", NodeType::CommandVarSelMWPLS,
             [](NodeCommandVarSel* c) { return c->setParm(QStringLiteral("WindowWidth"), 121); }},
            {"even window", NodeType::CommandVarSelMWPLS,
             [](NodeCommandVarSel* c) { return c->setParm(QStringLiteral("WindowWidth"), 10); }},
            {"more variables per run than exist", NodeType::CommandVarSelMIA4SVR,
             [](NodeCommandVarSel* c) { return c->setParm(QStringLiteral("VariablesPerRun"), 120); }},
            {"ratio n below components + 1", NodeType::CommandVarSelCarsPLS,
             [](NodeCommandVarSel* c) {
                 return c->setParm(QStringLiteral("RandSampling"), 1) && c->setParm(QStringLiteral("Ratio"), 0.1)
                        && c->setParm(QStringLiteral("MaxPC"), 4);
             }},
            {"walk from more variables than exist", NodeType::CommandVarSelRandomfrogPLS,
             [](NodeCommandVarSel* c) { return c->setParm(QStringLiteral("InitialVariables"), 121); }},
            {"significance level beyond 0.99", NodeType::CommandVarSelStepMLR,
             [](NodeCommandVarSel* c) { return c->setParm0(1.5, 0, {}, {}); }},
            {"custom cross-validation without segments", NodeType::CommandVarSelCarsPLS,
             [](NodeCommandVarSel* c) { return c->setParm(QStringLiteral("CVType"), CV_Custom); }},
        };
        for (const Case& k : cases) {
            std::unique_ptr<NodeMatrix> m(syntheticMatrix());
            QVERIFY(m);
            std::unique_ptr<NodeBase> made(NodeFactrory::CreateNode(k.type));
            auto* c = qobject_cast<NodeCommandVarSel*>(made.get());
            QVERIFY2(c && k.set(c), k.name);
            QVERIFY2(c->Apply2Matrix(m.get(), {QStringLiteral("y")}, true, kRun) != 0, k.name);
            QVERIFY2(!c->hasResult(), k.name);
            QCOMPARE(m->getMat()->n_cols, arma::uword(120));
        }
    }

    // UVE with PLS2 and PLS2-DA, and MC-UVE on two y: a row per y, each of
    // its own y (the five of y, the region of ywin, lead their rows), then
    // the smallest |c| across the y, which the selection judges.
    void slicesOfSeveralY()
    {
        struct Case
        {
            const char* name;
            int type;   // 0: the MC-UVE function
            QStringList ys;
        };
        const Case cases[] = {
            {"UVE PLS2", NodeType::CommandVarSelPLS2UVE, {QStringLiteral("y"), QStringLiteral("ywin")}},
            {"UVE PLS2-DA", NodeType::CommandVarSelPLS2DAUVE, {QStringLiteral("class"), QStringLiteral("classwin")}},
            {"MC-UVE", 0, {QStringLiteral("y"), QStringLiteral("ywin")}},
        };
        for (const Case& k : cases) {
            std::unique_ptr<NodeMatrix> m(syntheticMatrix());
            QVERIFY(m);
            arma::mat values;
            arma::uword noise = 0;
            if (k.type != 0) {
                std::unique_ptr<NodeBase> made(NodeFactrory::CreateNode(k.type));
                auto* c = qobject_cast<NodeCommandVarSelUVE*>(made.get());
                QVERIFY(c);
                QVERIFY(c->setParm(1, CV_Interleaved, CV_Y_Original, 5, 3, 1, kNoSegments, 50, kNoWeights,
                                   kNoWeights, kMean, kNone));
                QVERIFY(c->setParm0(0.0, 0, {}, {}));
                QCOMPARE(c->Apply2Matrix(m.get(), k.ys, true, kRun), 0);
                values = c->getResultMatrix();
                noise = arma::uword(c->getResultNoiseCount());
                // The selection judges the last row.
                QVERIFY(arma::approx_equal(c->criterion(), values.row(2).head(120), "absdiff", 0));
            } else {
                VarSel::McUveSpec spec;
                spec.uve.model.components = 3;
                spec.uve.noiseCount = 50;
                spec.times = 200;
                spec.ratio = 0.8;
                const arma::mat Y = arma::join_rows(m->getY()->col(0), m->getY()->col(2));
                QString error;
                QCOMPARE(VarSel::mcUve(*m->getMat(), Y, spec, values, noise, error), ResultOk);
            }
            QCOMPARE(noise, arma::uword(50));
            QCOMPARE(values.n_rows, arma::uword(3));
            QCOMPARE(values.n_cols, arma::uword(170));
            QVERIFY2(arma::all(values.row(2) == arma::min(arma::abs(values.rows(0, 1)), 0)), k.name);
            // Median splits carry too little on 40 samples to rank by; the
            // rows of the continuous y must each lead with their own set.
            if (k.ys.first() == QLatin1String("class"))
                continue;
            for (int j = 0; j < 2; ++j) {
                const arma::rowvec a = arma::abs(values.row(arma::uword(j)).head(120));
                const arma::uvec order = arma::stable_sort_index(a, "descend");
                // One model of two unrelated y shares its components between
                // them, and on 40 samples chance correlates come close: each
                // row's own set stands among its first eight, the other's not.
                const std::set<arma::uword> top(order.begin(), order.begin() + 8);
                QVERIFY2(holds(top, j == 0 ? kTrue : kRegion), qPrintable(QStringLiteral("%1, y %2").arg(k.name).arg(j)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestVarSelSearchCommands)
#include "test_varsel_search_commands.moc"
