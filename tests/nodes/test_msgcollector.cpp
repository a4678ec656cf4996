// The message collector and its table model: kinds, display flags, the text
// form, and a model that follows the collector (and its deletion).
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "nodes/core/MsgCollector.h"
#include "nodes/core/MsgTableViewModel.h"
#include "nodes/core/NodeBase.h"
#include "nodes/core/ReportMsg.h"

using namespace KVB::Interfaces;

namespace {

// Passes 0 as the third constructor argument throughout; the checks here look only at the text and
// the type.
QSharedPointer<Msg> msg(const QString& text, int type)
{
    return QSharedPointer<Msg>::create(text, type, 0);
}

// Reads the display role of one column from top to bottom, so a single list comparison checks row
// count, order and content together.
QStringList column(const QAbstractItemModel& model, int col)
{
    QStringList texts;
    for (int r = 0; r < model.rowCount(); ++r)
        texts << model.index(r, col).data().toString();
    return texts;
}

} // namespace

class TestMsgCollector : public QObject
{
    Q_OBJECT
private slots:
    void kinds_data();
    void kinds();
    void flagsTakeEffectOnUpdate();
    void textOfAllMessages();
    void modelFollowsCollector();
};

void TestMsgCollector::kinds_data()
{
    // QFETCH in kinds() finds these columns by name at run time, so a column renamed here must be
    // renamed there too.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("kind");
    // Types outside 0 to 2 fall to the nearest kind: -3 counts as Information like 0, and 7 counts
    // as Error like 2.
    QTest::newRow("negative") << -3 << int(MsgCollector::Information);
    QTest::newRow("0") << 0 << int(MsgCollector::Information);
    QTest::newRow("1") << 1 << int(MsgCollector::Warning);
    QTest::newRow("2") << 2 << int(MsgCollector::Error);
    QTest::newRow("7") << 7 << int(MsgCollector::Error);
}

void TestMsgCollector::kinds()
{
    QFETCH(int, type);
    QFETCH(int, kind);
    QCOMPARE(int(MsgCollector::kindOf(Msg(QStringLiteral("m"), type, 5))), kind);
}

void TestMsgCollector::flagsTakeEffectOnUpdate()
{
    MsgCollector c;
    c.addMsg(msg(QStringLiteral("i1"), 0));
    c.addMsg(msg(QStringLiteral("w1"), 1));
    // Four calls but three messages: the null pointer is dropped on entry, so readers of the list
    // need not check for it.
    c.addMsg(QSharedPointer<Msg>());        // ignored
    c.addMsg(msg(QStringLiteral("e1"), 2));
    QCOMPARE(c.allMsgs().size(), 3);
    QCOMPARE(c.shownCount(), 3);
    // With three messages shown the valid indexes are 0 to 2; 3 and -1 must give a null pointer
    // rather than an assertion.
    QVERIFY(!c.shownMsg(3));
    QVERIFY(!c.shownMsg(-1));

    c.setShowWarning(false);
    QCOMPARE(c.shownCount(), 3);            // not before updateMsg
    c.updateMsg();
    // Hiding warnings drops w1 from i1, w1, e1, so e1 moves up from index 2 to index 1.
    QCOMPARE(c.shownCount(), 2);
    QCOMPARE(c.shownMsg(1)->text(), QStringLiteral("e1"));

    // A hidden kind arriving later is kept, not shown; a shown one is shown at once.
    c.addMsg(msg(QStringLiteral("w2"), 1));
    // No updateMsg is needed here: addMsg applies the current flags itself, so the shown list
    // grows from i1, e1 to i1, e1, i2 while w2 is only stored.
    c.addMsg(msg(QStringLiteral("i2"), 0));
    QCOMPARE(c.shownCount(), 3);
    QCOMPARE(c.shownMsg(2)->text(), QStringLiteral("i2"));

    c.setShowWarning(true);
    c.setShowInfo(false);
    c.setShowError(false);
    c.updateMsg();
    // The rebuild works from all five stored messages, i1, w1, e1, w2, i2. Only the warnings pass,
    // in order of arrival, and w2 appears although it was hidden when it was added.
    QCOMPARE(c.shownCount(), 2);
    QCOMPARE(c.shownMsg(0)->text(), QStringLiteral("w1"));
    QCOMPARE(c.shownMsg(1)->text(), QStringLiteral("w2"));

    c.clearAll();
    QCOMPARE(c.allMsgs().size(), 0);
    QCOMPARE(c.shownCount(), 0);
    QVERIFY(!c.showInfo());                 // the flags stay
}

void TestMsgCollector::textOfAllMessages()
{
    MsgCollector c;
    QCOMPARE(c.toString(), QString());
    c.addMsg(msg(QStringLiteral("Température µ"), 0));
    c.addMsg(msg(QStringLiteral("two\nlines"), 1));
    c.addMsg(msg(QStringLiteral("bad"), 2));
    // The filter must not reach the text form: the information message is hidden here and still
    // expected in the string below.
    c.setShowInfo(false);
    c.updateMsg();
    // Each entry is the kind in brackets, a space, the text and a line feed. A line feed inside
    // the text is not escaped, so the second message takes up two lines.
    QCOMPARE(c.toString(), QStringLiteral("[Information] Température µ\n[Warning] two\nlines\n[Error] bad\n"));
}

void TestMsgCollector::modelFollowsCollector()
{
    // Held by pointer so that it can be destroyed further down while the model is still alive.
    auto c = std::make_unique<MsgCollector>();
    MsgTableViewModel model;
    // Without a collector the model has no rows, yet its two columns and their headers are already
    // there.
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Type"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Message"));

    c->addMsg(msg(QStringLiteral("first"), 0));
    // Created after the first message and before the model is attached, so the one reset counted
    // comes from setMsgCollector alone.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setMsgCollector(c.get());
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.getMsgCollector(), c.get());
    QCOMPARE(column(model, 1), QStringList{"first"});

    // Messages reported by nodes and by the relay arrive live.
    NodeBase node(QStringLiteral("n"));
    // The collector is the receiver, so Qt drops both connections when it is destroyed; the relay
    // call made after that depends on it.
    QObject::connect(&node, &NodeBase::reportMsg, c.get(), &MsgCollector::addMsg);
    QObject::connect(ReportMsg::Instance(), &ReportMsg::reportMsg, c.get(), &MsgCollector::addMsg);
    node.sendMsg(QStringLiteral("from node"), 1);
    ReportMsg::msg(Msg(QStringLiteral("from relay"), 2, 0));
    // No event loop runs between sending and checking, so the messages have to reach the model
    // within the sending call.
    QCOMPARE(column(model, 0), (QStringList{"Information", "Warning", "Error"}));
    QCOMPARE(column(model, 1), (QStringList{"first", "from node", "from relay"}));
    QCOMPARE(model.index(1, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("from node"));
    QVERIFY(!model.index(5, 1).data().isValid());

    c->setShowError(false);
    c->updateMsg();
    QCOMPARE(model.rowCount(), 2);

    // The collector goes: no rows, no dangling reads.
    resets.clear();
    // Destroying the collector must reset the model exactly once; the spy was cleared first so
    // that earlier resets do not count.
    c.reset();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.getMsgCollector(), nullptr);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.index(0, 0).data().isValid());
    ReportMsg::msg(Msg(QStringLiteral("after"), 0, 0));

    // Another collector replaces the first; the old one's changes no longer reset the model.
    MsgCollector other, old;
    model.setMsgCollector(&old);
    model.setMsgCollector(&other);
    resets.clear();
    // Reaches only the collector that was replaced. A connection left over from the first
    // setMsgCollector call would show up as a reset here.
    old.addMsg(msg(QStringLiteral("x"), 0));
    QCOMPARE(resets.count(), 0);
    QCOMPARE(model.rowCount(), 0);
    model.setMsgCollector(nullptr);
    QCOMPARE(model.rowCount(), 0);
}

// The table model needs no widgets or window system, so an application object without GUI is
// enough.
QTEST_GUILESS_MAIN(TestMsgCollector)
#include "test_msgcollector.moc"
