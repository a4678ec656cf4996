// Batch node: what it is, read from its children.
#include <QtTest>

#include <memory>

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeProject.h"

using namespace KVB::Interfaces;

namespace {
// A minimal node that reports whatever type code it is given, so a batch can be filled with any
// sequence of codes without configuring real commands.
class CodeNode : public NodeBase
{
    Q_OBJECT
public:
    // The base gets no parent; the node attaches itself in the body, once m_type is set and the
    // override is in force. Attached from the base constructor, it could not yet report its own
    // code. The parent must not be null.
    CodeNode(int type, NodeBase* parent) : NodeBase(QString(), nullptr), m_type(type) { parent->PushBackChildNode(this); }
    int GetNodeType() const override { return m_type; }

private:
    int m_type;
};

constexpr int kPretreat = 0x10300, kVarSel = 0x50100, kPLS = 0x20c00, kSVC = 0x21500;
} // namespace

class TestBatchTreatment : public QObject
{
    Q_OBJECT
private slots:
    void typeAndModelCount_data();
    void typeAndModelCount();
    void createdOnDemandAndCopied();
};

// The rows fit a count of models taken backwards from the last child up to the first node that is
// no model. For PLS, pretreatment, SVC that gives 1: SVC counts, the pretreatment stops the count
// and PLS is not reached. A pretreatment at the end gives 0.
void TestBatchTreatment::typeAndModelCount_data()
{
    QTest::addColumn<QList<int>>("commands");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("models");
    QTest::newRow("empty") << QList<int>{} << 0 << 0;
    QTest::newRow("pretreatments only") << QList<int>{kPretreat, kPretreat} << 0 << 0;
    QTest::newRow("one model") << QList<int>{kPretreat, kVarSel, kPLS} << 1 << 1;
    QTest::newRow("two models") << QList<int>{kPretreat, kPLS, kSVC} << 2 << 2;
    QTest::newRow("model only") << QList<int>{kSVC} << 1 << 1;
    QTest::newRow("model not last") << QList<int>{kPLS, kPretreat} << 0 << 0;
    QTest::newRow("models around a pretreatment") << QList<int>{kPLS, kPretreat, kSVC} << 1 << 1;
    QTest::newRow("model result code is no command") << QList<int>{0x20a000} << 0 << 0;
}

void TestBatchTreatment::typeAndModelCount()
{
    QFETCH(QList<int>, commands);
    QFETCH(int, type);
    QFETCH(int, models);
    NodeBatchTreatment batch(QStringLiteral("Batch"));
    // Children are attached in list order, and the expected results depend on that order.
    for (int c : commands)
        new CodeNode(c, &batch);
    QCOMPARE(batch.getBatchTreatmentType(), type);
    QCOMPARE(batch.getGetModelNum(), models);
}

void TestBatchTreatment::createdOnDemandAndCopied()
{
    NodeProject p;
    auto* matrixLike = new CodeNode(NodeType::Matrix, &p);
    auto* batch = qobject_cast<NodeBatchTreatment*>(matrixLike->GetSubNode(NodeType::BatchTreatment, true));
    QVERIFY(batch);
    // Asking again must return the same node, not create a second batch.
    QCOMPARE(matrixLike->GetSubNode(NodeType::BatchTreatment, true), batch);

    auto* source = new NodeBatchTreatment(QStringLiteral("Batch1"), &p);
    new NodeBatchTreatment(QStringLiteral("inner"), source);
    QVERIFY(batch->CloneFrom(source));
    QCOMPARE(batch->GetName(), QStringLiteral("Batch1"));
    QCOMPARE(batch->GetChildren().size(), 1);
    // The inner batch must be a copy with a GUID of its own, not the source's child shared or
    // moved.
    QVERIFY(batch->GetChildren().first()->GetGUID() != source->GetChildren().first()->GetGUID());
}

QTEST_GUILESS_MAIN(TestBatchTreatment)
#include "test_batchtreatment.moc"
