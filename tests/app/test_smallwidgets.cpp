// The small shared widgets: the flow layout's rows, the line edit that
// selects its text on focus, the menu that stays open, and the menu button
// that shows its checked entries.
#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "base/ButtonWithNotDisappearMenu.h"
#include "base/FlowLayout.h"
#include "base/MyLineEdit.h"
#include "base/NotDisappearMenu.h"

namespace {

// A widget of a given preferred size.
class Box : public QWidget
{
public:
    explicit Box(QSize hint, QSize minimum = QSize(0, 0)) : m_hint(hint), m_minimum(minimum) {}
    QSize sizeHint() const override { return m_hint; }
    QSize minimumSizeHint() const override { return m_minimum; }

private:
    QSize m_hint;
    QSize m_minimum;
};

using Sizes = QList<QSize>;
using Rects = QList<QRect>;

} // namespace

// The macro must stand at global scope, outside the unnamed namespace; addColumn() and QFETCH find
// column types by meta type.
Q_DECLARE_METATYPE(Sizes)
Q_DECLARE_METATYPE(Rects)

class TestSmallWidgets : public QObject
{
    Q_OBJECT
private slots:
    void flowLayoutWraps_data();
    void flowLayoutWraps();
    void flowLayoutSizes();
    void lineEditSelectsAllOnFocus();
    void menuStaysOpenWhileToggling();
    void menuButtonShowsCheckedEntries();
    void menuButtonOrderedRemovesFirstOccurrence();
};

void TestSmallWidgets::flowLayoutWraps_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<Sizes>("items");
    QTest::addColumn<Rects>("placed");
    QTest::addColumn<int>("height");
    // Margin 5, spacing 4 across and 3 down.
    const Sizes three = {QSize(30, 10), QSize(30, 20), QSize(30, 10)};
    // 5 + 30 + 4 + 30 + 4 + 30 + 5 = 108, so both margins count in the fit. The height is the
    // tallest item, 20, plus both margins.
    QTest::newRow("exact fit stays on one row")
        << 108 << three << Rects{{5, 5, 30, 10}, {39, 5, 30, 20}, {73, 5, 30, 10}} << 30;
    // The third item opens a row at 5 + 20 + 3 = 28, below the tallest item above, and the height
    // is 28 + 10 + 5 = 43.
    QTest::newRow("one pixel less wraps the last")
        << 107 << three << Rects{{5, 5, 30, 10}, {39, 5, 30, 20}, {5, 28, 30, 10}} << 43;
    // The 100 wide item keeps its width past the right edge. Rows start at 5, 5 + 10 + 3 = 18 and
    // 18 + 12 + 3 = 33; the height is 33 + 10 + 5 = 48.
    QTest::newRow("too wide item alone and not shrunk")
        << 60 << Sizes{{20, 10}, {100, 12}, {20, 10}}
        << Rects{{5, 5, 20, 10}, {5, 18, 100, 12}, {5, 33, 20, 10}} << 48;
    // The first item must not wrap, or an empty row would come before it; the height stays 5 + 12
    // + 5 = 22.
    QTest::newRow("too wide first item") << 40 << Sizes{{100, 12}} << Rects{{5, 5, 100, 12}} << 22;
}

void TestSmallWidgets::flowLayoutWraps()
{
    QFETCH(int, width);
    QFETCH(Sizes, items);
    QFETCH(Rects, placed);
    QFETCH(int, height);
    QWidget holder;
    auto* flow = new FlowLayout(5, 4, 3);
    QList<Box*> boxes;
    for (const QSize& s : items) {
        boxes << new Box(s);
        flow->addWidget(boxes.last());
    }
    // setLayout() gives the layout and the parentless boxes to holder, which deletes them. It is
    // never shown, so the boxes move only by the setGeometry() calls below.
    holder.setLayout(flow);

    // Measuring moves nothing.
    const QRect before = boxes.first()->geometry();
    QCOMPARE(flow->heightForWidth(width), height);
    QCOMPARE(boxes.first()->geometry(), before);

    flow->setGeometry(QRect(0, 0, width, 500));
    for (int i = 0; i < boxes.size(); ++i)
        QCOMPARE(boxes.at(i)->geometry(), placed.at(i));
    // Shifted rectangles place the items shifted by the same amount.
    flow->setGeometry(QRect(10, 20, width, 500));
    QCOMPARE(boxes.first()->geometry(), placed.first().translated(10, 20));
}

void TestSmallWidgets::flowLayoutSizes()
{
    FlowLayout empty(7, 2, 2);
    QCOMPARE(empty.minimumSize(), QSize(13, 13));   // twice the margin less 1
    QCOMPARE(empty.sizeHint(), empty.minimumSize());
    QVERIFY(empty.hasHeightForWidth());
    QCOMPARE(empty.expandingDirections(), Qt::Orientations());
    QVERIFY(!empty.itemAt(0));
    QVERIFY(!empty.takeAt(-1));

    QWidget holder;
    auto* flow = new FlowLayout(4, -1, -1);   // spacings from the style
    flow->addWidget(new Box(QSize(50, 20), QSize(40, 8)));
    flow->addWidget(new Box(QSize(30, 30), QSize(25, 15)));
    holder.setLayout(flow);
    // Width and height take their largest minimumSizeHint() separately: 40 from the first box and
    // 15 from the second, plus twice the margin of 4.
    QCOMPARE(flow->minimumSize(), QSize(48, 23));
    QCOMPARE(flow->count(), 2);
    QVERIFY(flow->heightForWidth(300) > 30);
    QLayoutItem* taken = flow->takeAt(0);
    QVERIFY(taken);
    QCOMPARE(flow->count(), 1);
    QVERIFY(!flow->takeAt(1));
    // takeAt() leaves the item to the caller, and the widget must go first because it is reached
    // through the item.
    delete taken->widget();
    delete taken;
}

void TestSmallWidgets::lineEditSelectsAllOnFocus()
{
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* edit = new MyLineEdit(&window);
    // Both fields start at the window's origin; moved down, edit no longer covers other.
    edit->move(0, 40);
    edit->setText(QStringLiteral("/data/spectra"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kPatientMs));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, kPatientMs));

    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    // A plain QLineEdit would put the cursor at the click and select nothing, so the selection has
    // to survive the press and release that brought the focus.
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, edit->height() / 2));
    QTRY_COMPARE(edit->selectedText(), QStringLiteral("/data/spectra"));
    // Typing replaces the whole text.
    QTest::keyClicks(edit, QStringLiteral("/new"));
    QCOMPARE(edit->text(), QStringLiteral("/new"));

    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    // QLineEdit itself selects all for Tab and shortcut focus, not for this reason, so the
    // selection comes from MyLineEdit.
    edit->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(edit->selectedText(), QStringLiteral("/new"));
}

void TestSmallWidgets::menuStaysOpenWhileToggling()
{
    NotDisappearMenu menu;
    QList<QAction*> actions;
    for (const char* text : {"Y1", "Y2", "Y3"}) {
        actions << menu.addAction(QString::fromLatin1(text));
        actions.last()->setCheckable(true);
    }
    // popup() returns at once, whereas exec() would block the test until the menu closed.
    menu.popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&menu, kPatientMs));

    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(actions.at(0)).center());
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(actions.at(2)).center());
    QVERIFY(menu.isVisible());
    QVERIFY(actions.at(0)->isChecked());
    QVERIFY(!actions.at(1)->isChecked());
    QVERIFY(actions.at(2)->isChecked());
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(actions.at(0)).center());
    QVERIFY(!actions.at(0)->isChecked());
    QVERIFY(menu.isVisible());

    // A click outside closes it.
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    QTRY_VERIFY(!menu.isVisible());
}

void TestSmallWidgets::menuButtonShowsCheckedEntries()
{
    ButtonWithNotDisappearMenu inOrder(QStringLiteral("y"));
    ButtonWithNotDisappearMenu inMenuOrder(QStringLiteral("y"));
    QVERIFY(qobject_cast<NotDisappearMenu*>(inOrder.menu()));
    QCOMPARE(inOrder.menu()->parent(), &inOrder);
    for (ButtonWithNotDisappearMenu* b : {&inOrder, &inMenuOrder}) {
        for (const char* text : {"A", "B"}) {
            QAction* a = b->menu()->addAction(QString::fromLatin1(text));
            a->setCheckable(true);
            if (b == &inOrder)
                connect(a, &QAction::triggered, b, &ButtonWithNotDisappearMenu::on_action_triggered_ordered);
            else
                connect(a, SIGNAL(triggered()), b, SLOT(on_action_triggered()));
        }
    }
    // Check B, then A.
    for (ButtonWithNotDisappearMenu* b : {&inOrder, &inMenuOrder}) {
        // trigger() toggles the tick of a checkable action before it emits triggered(), so the
        // slots see the new state.
        b->menu()->actions().at(1)->trigger();
        b->menu()->actions().at(0)->trigger();
    }
    // The ordered slot keeps the order of ticking; the other one lists the entries in menu order.
    QCOMPARE(inOrder.text(), QStringLiteral("B,A"));
    QCOMPARE(inOrder.checkedTextsInOrder(), (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
    QCOMPARE(inMenuOrder.text(), QStringLiteral("A,B"));
    QCOMPARE(inMenuOrder.checkedTexts(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));

    for (ButtonWithNotDisappearMenu* b : {&inOrder, &inMenuOrder}) {
        // These triggers untick both entries, and with none left the text falls back to a default
        // holding the name given to the constructor.
        b->menu()->actions().at(0)->trigger();
        b->menu()->actions().at(1)->trigger();
        QCOMPARE(b->text(), QStringLiteral("Dependent Variable y Selection"));
    }

    // Clearing the order keeps the ticks; a call without an action as sender does nothing.
    inOrder.menu()->actions().at(0)->trigger();
    inOrder.clearCheckedOrder();
    QVERIFY(inOrder.checkedTextsInOrder().isEmpty());
    // checkedTexts() still reports A because it goes by the ticks, not by the cleared order.
    QCOMPARE(inOrder.checkedTexts(), QStringList{QStringLiteral("A")});
    inOrder.on_action_triggered_ordered(true);
    QVERIFY(inOrder.checkedTextsInOrder().isEmpty());

    // The menu is as wide as the button.
    inOrder.resize(180, 30);
    inOrder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&inOrder, kPatientMs));
    // The menu has not been opened, so its width must already be set once the button is shown. The
    // minimum keeps a short entry list from narrowing it.
    QCOMPARE(inOrder.menu()->width(), 180);
    QCOMPARE(inOrder.menu()->minimumWidth(), 180);
}

void TestSmallWidgets::menuButtonOrderedRemovesFirstOccurrence()
{
    ButtonWithNotDisappearMenu b(QStringLiteral("y"));
    // Two entries of the same text (two matrices with a Y column "A").
    for (const char* text : {"A", "B", "A"}) {
        QAction* a = b.menu()->addAction(QString::fromLatin1(text));
        a->setCheckable(true);
        connect(a, &QAction::triggered, &b, &ButtonWithNotDisappearMenu::on_action_triggered_ordered);
    }
    const QList<QAction*> actions = b.menu()->actions();
    actions.at(0)->trigger();
    actions.at(1)->trigger();
    actions.at(2)->trigger();
    QCOMPARE(b.text(), QStringLiteral("A,B,A"));
    actions.at(2)->trigger();   // unchecks the second "A": the first "A" goes
    // Removal goes by text: taking "A" out of A, B, A drops the match at index 0 and leaves B, A,
    // although the entry at index 0 is still ticked.
    QCOMPARE(b.text(), QStringLiteral("B,A"));
}

QTEST_MAIN(TestSmallWidgets)
#include "test_smallwidgets.moc"
