// The ribbon bar: pages as tabs, hidden and disabled pages, minimising,
// the quick-access bar's position, the tab row's own buttons, the font.
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "ribbon/RibbonButton.h"
#include "ribbon/RibbonQuickAccessBar.h"
#include "RibbonTestWindow.h"

using namespace Qtitan;

class TestRibbonBar : public QObject
{
    Q_OBJECT
private slots:
    void pagesShowAsTabsAndClickingATabShowsItsPage();
    void hiddenPageHasNoTabAndCannotBeCurrent();
    void hidingTheCurrentPageMovesToANeighbour();
    void pageWithoutBarNeverBecomesAWindow();
    void disabledPageKeepsItsPlaceButIsGreyed();
    void deletedPageLeavesTheBar();
    void minimisingHidesThePageArea();
    void minimisedTabOpensItsPageAsPopup();
    void quickAccessBarMovesAboveAndBelow();
    void frameThemeAddsTheCaptionRow();
    void tabRowMenusAndButtons();
    void largerFontGrowsTheRibbon();
};

void TestRibbonBar::pagesShowAsTabsAndClickingATabShowsItsPage()
{
    RibbonTestWindow w;
    QCOMPARE(w.bar->tabBar()->visibleTabTexts(), (QStringList{"Home", "Plot", "Help"}));
    QCOMPARE(w.bar->getPageCount(), 3);
    QCOMPARE(w.bar->getPage(1), w.plot);
    QCOMPARE(w.bar->getPage(3), nullptr);
    QCOMPARE(w.bar->currentPageIndex(), 0);
    QVERIFY(w.home->isVisible());
    QVERIFY(!w.help->isVisible());
    // The menu-bar area of the window is the ribbon.
    QCOMPARE(w.window.menuWidget(), w.bar);

    QSignalSpy changed(w.bar, &RibbonBar::currentPageChanged);
    w.clickTab(2);
    QCOMPARE(w.bar->currentPageIndex(), 2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 2);
    QVERIFY(w.help->isVisible());
    QVERIFY(!w.home->isVisible());
    // The page fills the area under the tabs.
    QCOMPARE(w.help->geometry(), w.bar->pageArea()->rect());
    QVERIFY(w.bar->pageArea()->geometry().top() >= w.bar->tabBar()->geometry().bottom());

    // Out-of-range indices change nothing.
    w.bar->setCurrentPage(7);
    w.bar->setCurrentPage(-1);
    QCOMPARE(w.bar->currentPageIndex(), 2);
    QCOMPARE(changed.count(), 1);
}

void TestRibbonBar::hiddenPageHasNoTabAndCannotBeCurrent()
{
    RibbonTestWindow w;
    w.plot->hide();
    QCOMPARE(w.bar->tabBar()->visibleTabTexts(), (QStringList{"Home", "Help"}));
    QVERIFY(w.bar->tabBar()->tabRect(1).isEmpty());
    QVERIFY(!w.plot->isPageVisible());
    // The page keeps its index.
    QCOMPARE(w.bar->getPageCount(), 3);
    QCOMPARE(w.bar->getPage(1), w.plot);
    // The Help tab moved left into the gap.
    QCOMPARE(w.bar->tabBar()->tabAt(w.bar->tabBar()->tabRect(0).topRight() + QPoint(3, 5)), 2);

    w.bar->setCurrentPage(1);
    QCOMPARE(w.bar->currentPageIndex(), 0);
    QVERIFY(!w.plot->isVisible());

    w.plot->setVisible(true);
    QCOMPARE(w.bar->tabBar()->visibleTabTexts(), (QStringList{"Home", "Plot", "Help"}));
    QVERIFY(!w.plot->isVisible()); // a tab again, but not the current page
    w.bar->setCurrentPage(1);
    QCOMPARE(w.bar->currentPageIndex(), 1);
    QVERIFY(w.plot->isVisible());
}

void TestRibbonBar::hidingTheCurrentPageMovesToANeighbour()
{
    RibbonTestWindow w;
    w.bar->setCurrentPage(1);
    QSignalSpy changed(w.bar, &RibbonBar::currentPageChanged);
    w.plot->hide();
    QCOMPARE(w.bar->currentPageIndex(), 0); // back to the page before it
    QVERIFY(w.home->isVisible());
    w.home->hide();
    QCOMPARE(w.bar->currentPageIndex(), 2); // none before it: the next one with a tab
    QVERIFY(w.help->isVisible());
    w.help->hide();
    QCOMPARE(w.bar->currentPageIndex(), -1);
    QVERIFY(w.bar->tabBar()->visibleTabTexts().isEmpty());
    QCOMPARE(changed.count(), 3);
    // The first page to get its tab back becomes current.
    w.help->show();
    QCOMPARE(w.bar->currentPageIndex(), 2);
    QVERIFY(w.help->isVisible());
}

void TestRibbonBar::pageWithoutBarNeverBecomesAWindow()
{
    // A page made only to receive groups (never shown) works as a page but
    // does not pop up as a window of its own.
    RibbonPage page;
    page.show();
    QVERIFY(!page.isVisible());
    QVERIFY(page.isPageVisible());
    RibbonGroup* group = page.addGroup(QStringLiteral("Zoom"));
    QVERIFY(group);
    QAction* action = group->addAction(QIcon(), QStringLiteral("Zoom Range"), Qt::ToolButtonTextUnderIcon);
    QSignalSpy triggered(action, &QAction::triggered);
    action->trigger();
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(page.groupCount(), 1);
    page.removeGroup(group);
    QCOMPARE(page.groupCount(), 0);
    QCOMPARE(page.ribbonBar(), nullptr);
}

void TestRibbonBar::disabledPageKeepsItsPlaceButIsGreyed()
{
    RibbonTestWindow w;
    RibbonGroup* zoom = w.plot->addGroup(QStringLiteral("Zoom"));
    QAction* range = zoom->addAction(QIcon(), QStringLiteral("Zoom Range"), Qt::ToolButtonTextUnderIcon);
    w.bar->setCurrentPage(1);
    w.plot->setEnabled(false);
    // Still current and shown, greyed.
    QCOMPARE(w.bar->currentPageIndex(), 1);
    QVERIFY(w.plot->isVisible());
    QVERIFY(!w.bar->tabBar()->isTabEnabled(1));
    QVERIFY(!zoom->widgetForAction(range)->isEnabled());
    QSignalSpy triggered(range, &QAction::triggered);
    clickWidget(zoom->widgetForAction(range));
    QCOMPARE(triggered.count(), 0);
    // Its tab cannot be clicked from another page.
    w.clickTab(0);
    QCOMPARE(w.bar->currentPageIndex(), 0);
    w.clickTab(1);
    QCOMPARE(w.bar->currentPageIndex(), 0);
    // Enabled again, it works as before.
    w.plot->setEnabled(true);
    QVERIFY(w.bar->tabBar()->isTabEnabled(1));
    w.clickTab(1);
    QCOMPARE(w.bar->currentPageIndex(), 1);
    clickWidget(zoom->widgetForAction(range));
    QCOMPARE(triggered.count(), 1);
}

void TestRibbonBar::deletedPageLeavesTheBar()
{
    RibbonTestWindow w;
    w.bar->setCurrentPage(2);
    delete w.plot;
    QCOMPARE(w.bar->getPageCount(), 2);
    QCOMPARE(w.bar->getPage(1), w.help);
    QCOMPARE(w.bar->currentPageIndex(), 1);
    QCOMPARE(w.bar->tabBar()->visibleTabTexts(), (QStringList{"Home", "Help"}));
    delete w.help;
    QCOMPARE(w.bar->currentPageIndex(), 0);
    QVERIFY(w.home->isVisible());
}

void TestRibbonBar::minimisingHidesThePageArea()
{
    RibbonTestWindow w;
    const int fullHeight = w.bar->height();
    QSignalSpy minimized(w.bar, &RibbonBar::minimizationChanged);
    w.bar->setRibbonMinimized(true);
    QVERIFY(w.bar->isRibbonMinimized());
    QCOMPARE(minimized.count(), 1);
    QCOMPARE(minimized.at(0).at(0).toBool(), true);
    QTRY_VERIFY(w.bar->height() < fullHeight - 50);
    QVERIFY(!w.bar->pageArea()->isVisible());
    QVERIFY(!w.home->isVisible());
    QVERIFY(!w.bar->tabBar()->isSelectionShown());
    // The central area moves up into the room.
    QTRY_VERIFY(w.window.centralWidget() == nullptr || w.window.centralWidget()->y() < fullHeight);
    // Setting the same state again says nothing.
    w.bar->setRibbonMinimized(true);
    QCOMPARE(minimized.count(), 1);

    // A double click on a tab restores the ribbon.
    QTest::mouseDClick(w.bar->tabBar(), Qt::LeftButton, Qt::NoModifier, w.bar->tabBar()->tabRect(0).center());
    QTRY_VERIFY(!w.bar->isRibbonMinimized());
    QCOMPARE(minimized.last().at(0).toBool(), false);
    QTRY_COMPARE(w.bar->height(), fullHeight);
    QVERIFY(w.home->isVisible());
    // ... and minimises it again.
    QTest::mouseDClick(w.bar->tabBar(), Qt::LeftButton, Qt::NoModifier, w.bar->tabBar()->tabRect(2).center());
    QVERIFY(w.bar->isRibbonMinimized());
}

void TestRibbonBar::minimisedTabOpensItsPageAsPopup()
{
    RibbonTestWindow w;
    w.bar->setRibbonMinimized(true);
    w.clickTab(0);
    QWidget* area = w.bar->pageArea();
    QTRY_VERIFY(area->isVisible());
    QCOMPARE(area->window()->windowType(), Qt::Popup);
    QVERIFY(w.home->isVisible());
    // The popup lies over the window just below the tabs.
    const QPoint below = w.bar->tabBar()->mapToGlobal(QPoint(0, w.bar->tabBar()->height()));
    QVERIFY(qAbs(area->window()->y() - below.y()) <= 2);
    // A command of the page closes the popup and runs.
    QSignalSpy triggered(w.open, &QAction::triggered);
    clickWidget(w.file->widgetForAction(w.open));
    QCOMPARE(triggered.count(), 1);
    QTRY_VERIFY(!area->isVisible());
    QCOMPARE(area->window(), &w.window);
    QVERIFY(w.bar->isRibbonMinimized());

    // Restoring while the popup is open puts the page back in place.
    w.clickTab(0);
    QTRY_VERIFY(area->isVisible());
    w.bar->setRibbonMinimized(false);
    QCOMPARE(area->window(), &w.window);
    QVERIFY(area->isVisible());
    QVERIFY(w.home->isVisible());
}

void TestRibbonBar::quickAccessBarMovesAboveAndBelow()
{
    RibbonTestWindow w;
    RibbonQuickAccessBar* qat = w.bar->quickAccessBar();
    qat->addAction(QIcon(), QStringLiteral("Open Project"));
    // Hidden until shown; then it sits above the tabs.
    QVERIFY(!qat->isVisible());
    QCOMPARE(w.bar->tabBar()->y(), 0);
    qat->show();
    QCOMPARE(w.bar->quickAccessBarPosition(), RibbonBar::QuickAccessBarAbove);
    QTRY_VERIFY(w.bar->tabBar()->y() > 0);
    QVERIFY(qat->isVisible());
    QVERIFY(qat->geometry().bottom() < w.bar->tabBar()->y());

    w.bar->setQuickAccessBarPosition(RibbonBar::QuickAccessBarBelow);
    QCOMPARE(w.bar->quickAccessBarPosition(), RibbonBar::QuickAccessBarBelow);
    QCOMPARE(w.bar->tabBar()->y(), 0);
    QVERIFY(qat->y() > w.bar->pageArea()->geometry().bottom());
    QTRY_VERIFY(qat->geometry().bottom() < w.bar->height());

    w.bar->setQuickAccessBarPosition(RibbonBar::QuickAccessBarAbove);
    QVERIFY(qat->geometry().bottom() < w.bar->tabBar()->y());
    // Below a minimised ribbon it sits right under the tabs.
    w.bar->setQuickAccessBarPosition(RibbonBar::QuickAccessBarBelow);
    w.bar->setRibbonMinimized(true);
    QVERIFY(qat->y() > w.bar->tabBar()->geometry().bottom() - 1);
    QVERIFY(qat->y() < w.bar->tabBar()->geometry().bottom() + 10);
}

void TestRibbonBar::frameThemeAddsTheCaptionRow()
{
    RibbonTestWindow w;
    QVERIFY(!w.bar->isFrameThemeEnabled());
    QCOMPARE(w.bar->tabBar()->y(), 0);
    w.bar->setFrameThemeEnabled(true);
    QVERIFY(w.bar->isFrameThemeEnabled());
    QVERIFY(w.bar->tabBar()->y() > 0);
    w.bar->setFrameThemeEnabled(false);
    QCOMPARE(w.bar->tabBar()->y(), 0);
}

void TestRibbonBar::tabRowMenusAndButtons()
{
    RibbonTestWindow w;
    QMenu* options = w.bar->addMenu(QStringLiteral("Options"));
    QVERIFY(options);
    QCOMPARE(options->title(), QStringLiteral("Options"));
    QAction* about = w.bar->addAction(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation),
                                      QStringLiteral("About"), Qt::ToolButtonIconOnly);
    // Both sit at the right end of the tab row, in the order added.
    RibbonButton* optionsButton = nullptr;
    RibbonButton* aboutButton = nullptr;
    for (RibbonButton* b : w.bar->findChildren<RibbonButton*>()) {
        if (b->parentWidget() != w.bar)
            continue;
        if (b->defaultAction() == options->menuAction())
            optionsButton = b;
        if (b->defaultAction() == about)
            aboutButton = b;
    }
    QVERIFY(optionsButton && aboutButton);
    QVERIFY(optionsButton->isVisible() && aboutButton->isVisible());
    QVERIFY(optionsButton->x() < aboutButton->x());
    QVERIFY(aboutButton->geometry().right() > w.bar->width() - 20);
    QVERIFY(optionsButton->x() > w.bar->tabBar()->geometry().right());
    QCOMPARE(aboutButton->geometry().center().y() / 4, w.bar->tabBar()->geometry().center().y() / 4);
    // Icon only: narrower than its text would need.
    QVERIFY(aboutButton->width() < aboutButton->fontMetrics().horizontalAdvance(QStringLiteral("About")) + 16);
    QSignalSpy triggered(about, &QAction::triggered);
    clickWidget(aboutButton);
    QCOMPARE(triggered.count(), 1);
}

void TestRibbonBar::largerFontGrowsTheRibbon()
{
    RibbonTestWindow w;
    const int before = w.bar->pageArea()->height();
    const int buttonBefore = w.file->widgetForAction(w.open)->height();
    QFont big = w.bar->font();
    big.setPointSize(16);
    w.bar->setFont(big);
    QTRY_VERIFY(w.bar->pageArea()->height() > before);
    QTRY_VERIFY(w.file->widgetForAction(w.open)->height() > buttonBefore);
    QCOMPARE(w.file->height(), RibbonGroup::groupHeight(w.file));
    // The group still fits on the page.
    QVERIFY(w.file->geometry().bottom() < w.home->height());
}

QTEST_MAIN(TestRibbonBar)
#include "test_ribbon_bar.moc"
