// Groups on a page: boxes in a row that come and go, commands large and
// small, widgets with labels, separators, the option button.
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "ribbon/RibbonButton.h"
#include "RibbonTestWindow.h"

using namespace Qtitan;

class TestRibbonGroup : public QObject
{
    Q_OBJECT
private slots:
    void groupsAreBoxesSideBySide();
    void removedGroupDisappearsAndTheRowCloses();
    void removeGroupIgnoresNullAndForeignGroups();
    void addGroupGivesNullWhileThePageIsDestroyed();
    void hiddenGroupTakesNoRoom();
    void commandsTrigger();
    void largeCommandsFillTheHeightSmallOnesStackThreeHigh();
    void separatorDrawsBetweenItems();
    void widgetsWithAndWithoutLabel();
    void optionButton();
    void narrowPageScrollsItsGroups();
};

void TestRibbonGroup::groupsAreBoxesSideBySide()
{
    RibbonTestWindow w;
    RibbonGroup* report = w.home->addGroup(QStringLiteral("Report"));
    report->addAction(QIcon(), QStringLiteral("Create a New Report"), Qt::ToolButtonTextUnderIcon);
    RibbonGroup* help = w.home->addGroup(QIcon(), QStringLiteral("Help"));
    help->addAction(QIcon(), QStringLiteral("Contents"), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(w.home->groupCount(), 3);
    QCOMPARE(w.home->getGroup(1), report);
    QCOMPARE(w.home->getGroup(3), nullptr);
    QVERIFY(w.file->isVisible() && report->isVisible() && help->isVisible());
    // In a row, in order, not overlapping, all of one height, inside the page.
    QVERIFY(w.file->geometry().right() < report->x());
    QVERIFY(report->geometry().right() < help->x());
    QCOMPARE(report->height(), w.file->height());
    QCOMPARE(help->y(), w.file->y());
    QVERIFY(help->geometry().bottom() < w.home->height());
    // The caption runs along the bottom of the box, below the commands.
    QWidget* contents = help->widgetForAction(help->actions().constFirst());
    QVERIFY(help->captionRect().top() > contents->geometry().bottom());
    QCOMPARE(help->captionRect().bottom(), help->height() - 2);
    QCOMPARE(help->title(), QStringLiteral("Help"));
    // A long caption makes the box wide enough for it.
    RibbonGroup* wide = w.home->addGroup(QStringLiteral("A rather long caption for a group"));
    QVERIFY(wide->width() > wide->fontMetrics().horizontalAdvance(wide->title()));
}

void TestRibbonGroup::removedGroupDisappearsAndTheRowCloses()
{
    RibbonTestWindow w;
    RibbonGroup* middle = w.home->addGroup(QStringLiteral("Marking."));
    auto* combo = new QComboBox;
    middle->addWidget(combo);
    QAction* mark = middle->addAction(QIcon(), QStringLiteral("Mark one by one"), Qt::ToolButtonTextUnderIcon);
    RibbonGroup* last = w.home->addGroup(QStringLiteral("Zoom"));
    last->addAction(QIcon(), QStringLiteral("Zoom Range"), Qt::ToolButtonTextUnderIcon);
    const int middleX = middle->x();
    QPointer<RibbonGroup> gone(middle);
    QPointer<QComboBox> goneCombo(combo);
    QPointer<QAction> goneAction(mark);

    w.home->removeGroup(middle);
    QVERIFY(!middle->isVisible());
    QCOMPARE(w.home->groupCount(), 2);
    QCOMPARE(w.home->getGroup(1), last);
    QCOMPARE(last->x(), middleX);
    // The group goes once control is back in the event loop, with what it holds.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!gone);
    QVERIFY(!goneCombo);
    QVERIFY(!goneAction);
    // A group deleted directly leaves the row as well.
    RibbonGroup* extra = w.home->addGroup(QStringLiteral("Extra"));
    RibbonGroup* after = w.home->addGroup(QStringLiteral("After"));
    const int extraX = extra->x();
    QVERIFY(after->x() > extraX);
    delete extra;
    QCOMPARE(w.home->groupCount(), 3);
    QCOMPARE(after->x(), extraX);
}

void TestRibbonGroup::removeGroupIgnoresNullAndForeignGroups()
{
    RibbonTestWindow w;
    RibbonGroup* other = w.plot->addGroup(QStringLiteral("Zoom"));
    w.home->removeGroup(nullptr);
    w.home->removeGroup(other);
    QCOMPARE(w.home->groupCount(), 1);
    QCOMPARE(w.plot->groupCount(), 1);
    QCOMPARE(other->parentWidget(), w.plot);
    // Removing twice is harmless.
    w.plot->removeGroup(other);
    w.plot->removeGroup(other);
    QCOMPARE(w.plot->groupCount(), 0);
}

void TestRibbonGroup::addGroupGivesNullWhileThePageIsDestroyed()
{
    // A window that puts a group back whenever its group goes finds that a
    // dying page takes none; callers then skip the group and its commands.
    auto* page = new RibbonPage(QStringLiteral("Plot"));
    RibbonGroup* group = page->addGroup(QStringLiteral("Zoom"));
    QList<RibbonGroup*> readded;
    bool called = false;
    connect(group, &QObject::destroyed, page, [&] {
        called = true;
        readded.append(page->addGroup(QStringLiteral("Zoom")));
    });
    delete page;
    QVERIFY(called);
    QCOMPARE(readded, (QList<RibbonGroup*>{nullptr}));
}

void TestRibbonGroup::hiddenGroupTakesNoRoom()
{
    RibbonTestWindow w;
    RibbonGroup* second = w.home->addGroup(QStringLiteral("Marking."));
    second->addAction(QIcon(), QStringLiteral("Mark Reverse"), Qt::ToolButtonTextUnderIcon);
    RibbonGroup* third = w.home->addGroup(QStringLiteral("Zoom"));
    const int secondX = second->x();
    second->hide();
    QTRY_COMPARE(third->x(), secondX);
    second->show();
    QTRY_VERIFY(third->x() > second->geometry().right());
    // Hiding every group leaves the page empty but in place.
    for (int i = 0; i < w.home->groupCount(); ++i)
        w.home->getGroup(i)->hide();
    QVERIFY(w.home->isVisible());
}

void TestRibbonGroup::commandsTrigger()
{
    RibbonTestWindow w;
    QSignalSpy opened(w.open, &QAction::triggered);
    clickWidget(w.file->widgetForAction(w.open));
    QCOMPARE(opened.count(), 1);

    QAction* pan = w.file->addAction(QIcon(), QStringLiteral("Pan"), Qt::ToolButtonTextUnderIcon);
    pan->setCheckable(true);
    auto* button = qobject_cast<QAbstractButton*>(w.file->widgetForAction(pan));
    QVERIFY(button);
    clickWidget(button);
    QVERIFY(pan->isChecked());
    QVERIFY(button->isChecked());
    clickWidget(button);
    QVERIFY(!pan->isChecked());
    // The button follows the action.
    pan->setChecked(true);
    QVERIFY(button->isChecked());

    w.open->setEnabled(false);
    QVERIFY(!w.file->widgetForAction(w.open)->isEnabled());
    clickWidget(w.file->widgetForAction(w.open));
    QCOMPARE(opened.count(), 1);

    // A hidden command leaves its place.
    const int panX = button->x();
    w.open->setVisible(false);
    QVERIFY(!w.file->widgetForAction(w.open)->isVisible());
    QVERIFY(button->x() < panX);
}

void TestRibbonGroup::largeCommandsFillTheHeightSmallOnesStackThreeHigh()
{
    RibbonTestWindow w;
    RibbonGroup* g = w.home->addGroup(QStringLiteral("View"));
    const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_ArrowBack);
    QAction* large = g->addAction(icon, QStringLiteral("Contents"), Qt::ToolButtonTextUnderIcon);
    QList<QWidget*> small;
    for (const char* text : {"Back", "Forward", "Refresh", "Details"})
        small.append(g->widgetForAction(g->addAction(icon, QString::fromLatin1(text), Qt::ToolButtonTextBesideIcon)));
    QAction* iconOnly = g->addAction(icon, QStringLiteral("Stop"), Qt::ToolButtonIconOnly);

    QWidget* big = g->widgetForAction(large);
    QCOMPARE(big->height(), RibbonGroup::contentHeight(g));
    QCOMPARE(qobject_cast<RibbonButton*>(big)->kind(), RibbonButton::Large);
    // The first three stack in one column to the right of the large one ...
    QVERIFY(small.at(0)->x() > big->geometry().right());
    QCOMPARE(small.at(1)->x(), small.at(0)->x());
    QCOMPARE(small.at(2)->x(), small.at(0)->x());
    QVERIFY(small.at(0)->geometry().bottom() <= small.at(1)->y());
    QVERIFY(small.at(1)->geometry().bottom() <= small.at(2)->y());
    QVERIFY(small.at(2)->geometry().bottom() <= big->geometry().bottom());
    QVERIFY(small.at(0)->height() < big->height() / 2);
    // ... the fourth starts the next column on the top row.
    QVERIFY(small.at(3)->x() > small.at(0)->geometry().right());
    QCOMPARE(small.at(3)->y(), small.at(0)->y());
    // An icon-only command is narrower than one with its text.
    QWidget* stop = g->widgetForAction(iconOnly);
    QCOMPARE(stop->y(), small.at(3)->y() + RibbonGroup::contentHeight(g) / 3);
    QVERIFY(stop->width() < small.at(3)->width());
    // A long caption of a large button wraps into two lines.
    auto* report = qobject_cast<RibbonButton*>(
        g->widgetForAction(g->addAction(icon, QStringLiteral("Create a New Report"), Qt::ToolButtonTextUnderIcon)));
    QCOMPARE(report->textLines().size(), 2);
    QVERIFY(report->width() < report->fontMetrics().horizontalAdvance(QStringLiteral("Create a New Report")));
    QCOMPARE(qobject_cast<RibbonButton*>(big)->textLines(), QStringList{QStringLiteral("Contents")});
}

void TestRibbonGroup::separatorDrawsBetweenItems()
{
    RibbonTestWindow w;
    RibbonGroup* g = w.home->addGroup(QStringLiteral("X|Y|Z"));
    auto* x = new QComboBox;
    auto* y = new QComboBox;
    auto* z = new QComboBox;
    g->addWidget(x);
    QAction* sep = g->addSeparator();
    g->addWidget(y);
    g->addSeparator();
    g->addWidget(z);
    QVERIFY(sep->isSeparator());
    QCOMPARE(g->widgetForAction(sep), nullptr);
    // Each separator ends a column: the boxes stand side by side.
    QVERIFY(y->x() > x->geometry().right() + 3);
    QVERIFY(z->x() > y->geometry().right() + 3);
    QCOMPARE(y->y(), x->y());
    // A line is drawn in the gap.
    const QImage image = g->grab().toImage();
    const int gapX = (x->geometry().right() + y->x()) / 2;
    const QColor background = image.pixelColor(gapX, x->geometry().bottom() + 8);
    bool line = false;
    for (int gx = x->geometry().right() + 1; gx < y->x(); ++gx)
        line = line || image.pixelColor(gx, x->geometry().center().y()) != background;
    QVERIFY(line);
}

void TestRibbonGroup::widgetsWithAndWithoutLabel()
{
    RibbonTestWindow w;
    RibbonGroup* g = w.home->addGroup(QString());
    auto* mark = new QComboBox;
    mark->addItems({QStringLiteral("Mark Samples"), QStringLiteral("Mark Variables")});
    QAction* markAction = g->addWidget(mark);
    auto* x = new QComboBox;
    g->addWidget(QIcon(), QStringLiteral("X"), x);
    QVERIFY(markAction);
    QVERIFY(g->isAncestorOf(mark));
    QVERIFY(g->isAncestorOf(x));
    QVERIFY(mark->isVisible());
    QVERIFY(x->isVisible());
    // The label stands left of its widget.
    QLabel* label = nullptr;
    for (QLabel* l : g->findChildren<QLabel*>())
        if (l->text() == QLatin1String("X"))
            label = l;
    QVERIFY(label);
    QVERIFY(label->isVisible());
    QVERIFY(posIn(label, g).x() < posIn(x, g).x());
    QCOMPARE(label->buddy(), x);
    // Small items: the two widgets stack in one column.
    QVERIFY(posIn(x, g).y() > posIn(mark, g).y());
    QVERIFY(g->addWidget(nullptr) == nullptr);
}

void TestRibbonGroup::optionButton()
{
    RibbonTestWindow w;
    QVERIFY(w.file->isOptionButtonVisible());
    QToolButton* option = nullptr;
    for (QToolButton* b : w.file->findChildren<QToolButton*>())
        if (b->defaultAction() == w.file->optionButtonAction())
            option = b;
    QVERIFY(option);
    QVERIFY(option->isVisible());
    QVERIFY(w.file->captionRect().contains(option->geometry().center()));
    QSignalSpy launched(w.file->optionButtonAction(), &QAction::triggered);
    clickWidget(option);
    QCOMPARE(launched.count(), 1);
    w.file->setOptionButtonVisible(false);
    QVERIFY(!w.file->isOptionButtonVisible());
    QVERIFY(!option->isVisible());
}

void TestRibbonGroup::narrowPageScrollsItsGroups()
{
    RibbonTestWindow w;
    for (int i = 0; i < 8; ++i) {
        RibbonGroup* g = w.home->addGroup(QStringLiteral("Group %1").arg(i));
        g->addAction(QIcon(), QStringLiteral("Command %1").arg(i), Qt::ToolButtonTextUnderIcon);
    }
    w.window.resize(400, 400);
    QTRY_COMPARE(w.window.width(), 400);
    QTRY_COMPARE(w.home->width(), w.bar->width());
    // The groups keep their size; arrows let the user reach the rest.
    QToolButton* left = nullptr;
    QToolButton* right = nullptr;
    for (QToolButton* b : w.home->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (b->arrowType() == Qt::LeftArrow)
            left = b;
        if (b->arrowType() == Qt::RightArrow)
            right = b;
    }
    QVERIFY(left && right);
    QVERIFY(!left->isVisible());
    QVERIFY(right->isVisible());
    QCOMPARE(right->geometry().right(), w.home->width() - 1);
    RibbonGroup* last = w.home->getGroup(w.home->groupCount() - 1);
    QVERIFY(last->geometry().right() > w.home->width());
    const int fileX = w.file->x();
    for (int i = 0; i < 20 && right->isVisible(); ++i)
        clickWidget(right);
    QVERIFY(w.file->x() < fileX);
    QVERIFY(!right->isVisible());
    QVERIFY(left->isVisible());
    QVERIFY(last->geometry().right() < w.home->width());
    // Wide again, everything is in view without arrows.
    w.window.resize(1600, 400);
    QTRY_VERIFY(!left->isVisible() && !right->isVisible());
    QCOMPARE(w.file->x(), fileX);
}

QTEST_MAIN(TestRibbonGroup)
#include "test_ribbon_group.moc"
