// The model commands as a family: which of them take a cross-validation
// (the batch's cross-validation pages follow it), which are not available
// in this version, and the multiple linear regression's rule on samples and
// variables that the dialogs apply before a run.
#include <QtTest>

#include <limits>
#include <memory>

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModelMLR.h"
#include "nodes/models/NodeCommandModelPlanned.h"
#include "support/CrossValidatedModels.h"

using namespace KVB::Interfaces;

class TestModelCommandFamily : public QObject
{
    Q_OBJECT
private slots:
    void everyModelCommandKnowsWhetherItIsCrossValidated();
    void regressionNeedsMoreSamplesThanVariables_data();
    void regressionNeedsMoreSamplesThanVariables();
};

// Every model command the factory makes: the thirteen whose kinds take a
// cross-validation say so, HCA, K-means, SIMCA and the catalogue's folder
// do not; only MCR, K-medians, ANN, LPLS and LDA are commands of models
// this version does not compute.
void TestModelCommandFamily::everyModelCommandKnowsWhetherItIsCrossValidated()
{
    using namespace NodeType;
    const QSet<int> crossValidated = crossValidatedModelCommands();
    const QSet<int> notAvailable{CommandModelMCR, CommandModelKMedians, CommandModelANN, CommandModelLPLS,
                                 CommandModelLDA};
    QSet<int> seen;
    for (int type : NodeFactrory::knownTypes()) {
        if (!NodeBatchTreatment::isModelCommandType(type))
            continue;
        std::unique_ptr<NodeBase> node(NodeFactrory::CreateNode(type));
        auto* command = qobject_cast<NodeCommandModel*>(node.get());
        if (!command)
            continue;
        seen.insert(type);
        const QByteArray name = QByteArray(command->metaObject()->className());
        QVERIFY2(command->crossValidated() == crossValidated.contains(type), name.constData());
        QVERIFY2((dynamic_cast<NodeCommandModelPlanned*>(command) != nullptr) == notAvailable.contains(type),
                 name.constData());
    }
    // Every listed command was among them, with HCA, K-means, SIMCA and the folder.
    const QSet<int> others{CommandModel, CommandModelHCA, CommandModelKMeans, CommandModelSIMCA};
    QCOMPARE(seen, crossValidated + notAvailable + others);
}

// Variables must be fewer than the samples less the largest segment less
// one: the fit has one coefficient per variable and the intercept.
void TestModelCommandFamily::regressionNeedsMoreSamplesThanVariables_data()
{
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("variables");
    QTest::addColumn<int>("largestSegment");
    QTest::addColumn<bool>("fits");
    const int most = std::numeric_limits<int>::max();
    QTest::newRow("20 samples, segments of 5, 13 variables") << 20 << 13 << 5 << true;
    QTest::newRow("20 samples, segments of 5, 14 variables") << 20 << 14 << 5 << false;
    QTest::newRow("20 samples, segment of 9, 10 variables") << 20 << 10 << 9 << false;
    QTest::newRow("more variables than samples") << 10 << 20 << 1 << false;
    QTest::newRow("no cross-validation, 2 samples, 0 variables") << 2 << 0 << 0 << true;
    QTest::newRow("no cross-validation, 1 sample") << 1 << 0 << 0 << false;
    QTest::newRow("largest counts") << most << most - 2 << 0 << true;
    QTest::newRow("largest counts, one variable more") << most << most - 1 << 0 << false;
}

void TestModelCommandFamily::regressionNeedsMoreSamplesThanVariables()
{
    QFETCH(int, samples);
    QFETCH(int, variables);
    QFETCH(int, largestSegment);
    QFETCH(bool, fits);
    QCOMPARE(NodeCommandModelMLR::fitsEveryCrossValidationRun(samples, variables, largestSegment), fits);
}

QTEST_GUILESS_MAIN(TestModelCommandFamily)
#include "test_model_command_family.moc"
