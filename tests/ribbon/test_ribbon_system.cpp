// The system button with its popup bar, sub-pages and recent-file page,
// and the quick-access bar with its customise menu.
#include <QFrame>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "ribbon/OfficeColorScheme.h"
#include "ribbon/RibbonButton.h"
#include "ribbon/RibbonEntryList.h"
#include "ribbon/RibbonQuickAccessBar.h"
#include "ribbon/RibbonRecentFilePage.h"
#include "ribbon/RibbonSystemButton.h"
#include "ribbon/RibbonSystemPopupBar.h"
#include "ribbon/RibbonSystemPopupPage.h"
#include "RibbonTestWindow.h"
#include "support/ColourTolerance.h"

using namespace Qtitan;

namespace {

// The ribbon window with a File menu like the program's.
struct FileMenuWindow : RibbonTestWindow {
    RibbonSystemButton* button = bar->addSystemButton(QApplication::style()->standardIcon(QStyle::SP_DesktopIcon),
                                                      QStringLiteral("File"));
    RibbonSystemPopupBar* popup = button->systemPopupBar();
    QAction* newProject = popup->addAction(QIcon(), QStringLiteral("New Project"));
    RibbonSystemPopupPage* kinds = popup->addPageSystemPopup(newProject);
    QAction* pls = kinds->addAction(QIcon(), QStringLiteral("PLS Regression"));
    QAction* svr = kinds->addAction(QIcon(), QStringLiteral("SVR Regression"));
    QAction* open = nullptr;
    QAction* save = nullptr;
    QAction* exit = nullptr;
    RibbonRecentFilePage* recent = nullptr;

    FileMenuWindow()
    {
        // Separators meant for the page land in a row on the bar.
        for (int i = 0; i < 5; ++i)
            popup->addSeparator();
        open = popup->addAction(QIcon(), QStringLiteral("Open Project"));
        save = popup->addAction(QIcon(), QStringLiteral("Save Project"));
        save->setObjectName(QStringLiteral("saveProjectAct"));
        save->setEnabled(false);
        popup->addSeparator();
        exit = popup->addAction(QIcon(), QStringLiteral("Exit"));
        recent = popup->addPageRecentFile(QStringLiteral("Recent Documents"));
    }

    void openPopup()
    {
        clickWidget(button);
        QTRY_VERIFY(popup->isVisible());
    }

    QList<QFrame*> separatorLines() const
    {
        QList<QFrame*> lines;
        for (QFrame* f : popup->findChildren<QFrame*>())
            if (f->frameShape() == QFrame::HLine && f->isVisible())
                lines.append(f);
        return lines;
    }
};

void enter(QWidget* w)
{
    QEvent e(QEvent::Enter);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

class TestRibbonSystem : public QObject
{
    Q_OBJECT
private slots:
    void systemButtonOpensThePopupBarBelowIt();
    void entriesRunTheirCommandAndCloseTheBar();
    void runsOfSeparatorsShowAsOneLine();
    void entryWithPageShowsThePage();
    void recentFilePageHoldsAtMostNine();
    void recentFileEntryOpensTheFile();
    void systemButtonTextOrRoundButton();
    void customizeMenuHidesAndShowsCommands();
};

void TestRibbonSystem::systemButtonOpensThePopupBarBelowIt()
{
    FileMenuWindow w;
    QCOMPARE(w.bar->systemButton(), w.button);
    QVERIFY(w.button->isVisible());
    // At the left end of the tab row, before the tabs.
    QVERIFY(w.button->geometry().right() < w.bar->tabBar()->x());
    QCOMPARE(w.button->y(), w.bar->tabBar()->y());
    QCOMPARE(w.button->text(), QStringLiteral("File"));
    QVERIFY(!w.popup->isVisible());
    w.openPopup();
    QCOMPARE(w.popup->windowType(), Qt::Popup);
    const QPoint corner = w.button->mapToGlobal(QPoint(0, w.button->height()));
    QCOMPARE(w.popup->pos(), corner);
    // The entries in order, the recent files beside them.
    QStringList shown;
    QList<RibbonButton*> entries;
    for (QAction* a : w.popup->actions())
        if (auto* b = qobject_cast<RibbonButton*>(w.popup->widgetForAction(a)))
            entries.append(b);
    for (RibbonButton* b : entries)
        shown.append(b->text());
    QCOMPARE(shown, (QStringList{"New Project", "Open Project", "Save Project", "Exit"}));
    for (int i = 1; i < entries.size(); ++i)
        QVERIFY(entries.at(i)->y() > entries.at(i - 1)->y());
    QCOMPARE(w.popup->currentPage(), w.recent);
    QVERIFY(w.recent->isVisible());
    QVERIFY(posIn(w.recent, w.popup).x() > entries.first()->geometry().right());
    // Found by object name, as the window finds its save command.
    QCOMPARE(w.popup->findChild<QAction*>(QStringLiteral("saveProjectAct")), w.save);
    // Escape closes it.
    QTest::keyClick(w.popup, Qt::Key_Escape);
    QVERIFY(!w.popup->isVisible());
}

void TestRibbonSystem::entriesRunTheirCommandAndCloseTheBar()
{
    FileMenuWindow w;
    QSignalSpy opened(w.open, &QAction::triggered);
    QSignalSpy saved(w.save, &QAction::triggered);
    w.openPopup();
    // A disabled entry does nothing.
    QVERIFY(!w.popup->widgetForAction(w.save)->isEnabled());
    clickWidget(w.popup->widgetForAction(w.save));
    QCOMPARE(saved.count(), 0);
    QVERIFY(w.popup->isVisible());
    // The bar is closed before the command runs (a dialog it opens is not
    // hidden behind the popup).
    bool openWhileRunning = true;
    connect(w.open, &QAction::triggered, this, [&] { openWhileRunning = w.popup->isVisible(); });
    clickWidget(w.popup->widgetForAction(w.open));
    QCOMPARE(opened.count(), 1);
    QVERIFY(!openWhileRunning);
    QVERIFY(!w.popup->isVisible());
    // Enabled later, the entry follows.
    w.save->setEnabled(true);
    w.openPopup();
    clickWidget(w.popup->widgetForAction(w.save));
    QCOMPARE(saved.count(), 1);
}

void TestRibbonSystem::runsOfSeparatorsShowAsOneLine()
{
    FileMenuWindow w;
    w.openPopup();
    // Five in a row after "New Project" and one before "Exit": two lines.
    const QList<QFrame*> lines = w.separatorLines();
    QCOMPARE(lines.size(), 2);
    QWidget* newEntry = w.popup->widgetForAction(w.newProject);
    QWidget* openEntry = w.popup->widgetForAction(w.open);
    QWidget* exitEntry = w.popup->widgetForAction(w.exit);
    QVERIFY(lines.at(0)->y() > newEntry->y() && lines.at(0)->y() < openEntry->y());
    QVERIFY(lines.at(1)->y() < exitEntry->y());
    // Nor does one at either end.
    w.popup->addSeparator();
    auto* leading = new QAction(w.popup);
    leading->setSeparator(true);
    w.popup->insertAction(w.newProject, leading);
    QCOMPARE(w.separatorLines().size(), 2);
}

void TestRibbonSystem::entryWithPageShowsThePage()
{
    FileMenuWindow w;
    QCOMPARE(w.popup->pageForAction(w.newProject), w.kinds);
    QCOMPARE(w.kinds->caption(), QStringLiteral("New Project"));
    w.kinds->setMinimumHeight(64 * 2 - 4);
    QSignalSpy newTriggered(w.newProject, &QAction::triggered);
    QSignalSpy plsTriggered(w.pls, &QAction::triggered);
    w.openPopup();
    // Pointing at the entry shows its page, pointing elsewhere the recent files.
    enter(w.popup->widgetForAction(w.newProject));
    QCOMPARE(w.popup->currentPage(), w.kinds);
    QVERIFY(w.kinds->isVisible());
    QVERIFY(w.kinds->widgetForAction(w.svr)->isVisible());
    enter(w.popup->widgetForAction(w.open));
    QCOMPARE(w.popup->currentPage(), w.recent);
    // Clicking the entry shows the page and keeps the bar open.
    clickWidget(w.popup->widgetForAction(w.newProject));
    QVERIFY(w.popup->isVisible());
    QCOMPARE(w.popup->currentPage(), w.kinds);
    QCOMPARE(newTriggered.count(), 0);
    QVERIFY(w.popup->height() >= w.kinds->minimumHeight());
    // A command of the page runs and closes the bar.
    clickWidget(w.kinds->widgetForAction(w.pls));
    QCOMPARE(plsTriggered.count(), 1);
    QVERIFY(!w.popup->isVisible());
    // Asking again for the entry's page gives the same page.
    QCOMPARE(w.popup->addPageSystemPopup(w.newProject), w.kinds);
    QCOMPARE(w.popup->addPageSystemPopup(nullptr), nullptr);
}

void TestRibbonSystem::recentFilePageHoldsAtMostNine()
{
    FileMenuWindow w;
    QCOMPARE(w.popup->recentFilePage(), w.recent);
    QCOMPARE(w.recent->caption(), QStringLiteral("Recent Documents"));
    QCOMPARE(w.recent->maximumEntries(), 9);
    QStringList files;
    for (int i = 1; i <= 12; ++i)
        files.append(QStringLiteral("/projects/p%1.nzk").arg(i));
    files.insert(2, QString()); // an empty path is not listed
    w.recent->updateRecentFileActions(files);
    QStringList expected;
    for (int i = 1; i <= 9; ++i)
        expected.append(QStringLiteral("/projects/p%1.nzk").arg(i));
    QCOMPARE(w.recent->entries(), expected);
    QCOMPARE(w.recent->widgetForEntry(9), nullptr);
    w.openPopup();
    auto* first = qobject_cast<RibbonButton*>(w.recent->widgetForEntry(0));
    auto* ninth = qobject_cast<RibbonButton*>(w.recent->widgetForEntry(8));
    QVERIFY(first && ninth);
    QVERIFY(ninth->isVisible());
    QCOMPARE(first->textLines(), QStringList{QStringLiteral("1  p1.nzk")});
    QCOMPARE(ninth->textLines(), QStringList{QStringLiteral("9  p9.nzk")});
    QCOMPARE(first->toolTip(), QStringLiteral("/projects/p1.nzk"));
    QVERIFY(ninth->y() > first->y());

    // A shorter list replaces the entries; a smaller maximum trims them.
    w.recent->updateRecentFileActions({QStringLiteral("/a/b & c.nzk"), QStringLiteral("/a/d.nzk")});
    QCOMPARE(w.recent->entries(), (QStringList{"/a/b & c.nzk", "/a/d.nzk"}));
    QCOMPARE(qobject_cast<RibbonButton*>(w.recent->widgetForEntry(0))->textLines(),
             QStringList{QStringLiteral("1  b & c.nzk")});
    w.recent->setMaximumEntries(1);
    QCOMPARE(w.recent->entries(), QStringList{QStringLiteral("/a/b & c.nzk")});
    w.recent->setMaximumEntries(-3);
    QCOMPARE(w.recent->maximumEntries(), 0);
    QVERIFY(w.recent->entries().isEmpty());
}

void TestRibbonSystem::recentFileEntryOpensTheFile()
{
    FileMenuWindow w;
    w.recent->updateRecentFileActions({QStringLiteral("/x/one.nzk"), QStringLiteral("/x/two.nzk")});
    QSignalSpy openFile(w.recent, &RibbonRecentFilePage::openRecentFile);
    w.openPopup();
    clickWidget(w.recent->widgetForEntry(1));
    QCOMPARE(openFile.count(), 1);
    QCOMPARE(openFile.at(0).at(0).toString(), QStringLiteral("/x/two.nzk"));
    QVERIFY(!w.popup->isVisible());
    // The list changes when the file is opened; the next opening shows it.
    w.recent->updateRecentFileActions({QStringLiteral("/x/two.nzk"), QStringLiteral("/x/one.nzk")});
    w.openPopup();
    clickWidget(w.recent->widgetForEntry(1));
    QCOMPARE(openFile.at(1).at(0).toString(), QStringLiteral("/x/one.nzk"));
}

void TestRibbonSystem::systemButtonTextOrRoundButton()
{
    FileMenuWindow w;
    const QColor fill = OfficeColorScheme::forWidget(w.button).systemButton;
    // Text only: a coloured tab with the text, wider than the round button.
    w.button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QTRY_VERIFY(w.button->width() >= w.button->fontMetrics().horizontalAdvance(QStringLiteral("File")) + 20);
    QImage image = w.button->grab().toImage();
    QVERIFY(TestSupport::coloursCloserThan(image.pixelColor(4, image.height() - 2), fill, 60));
    const int textWidth = w.button->width();
    // Following the style: a round button, its corners left clear.
    w.button->setToolButtonStyle(Qt::ToolButtonFollowStyle);
    QTRY_VERIFY(w.button->width() != textWidth);
    image = w.button->grab().toImage();
    QVERIFY(!TestSupport::coloursCloserThan(image.pixelColor(1, image.height() - 2), fill, 60));
    QVERIFY(TestSupport::coloursCloserThan(image.pixelColor(image.width() / 2, image.height() - 3), fill.darker(125), 60)
            || TestSupport::coloursCloserThan(image.pixelColor(image.width() / 2, image.height() - 3), fill, 60));
}

void TestRibbonSystem::customizeMenuHidesAndShowsCommands()
{
    RibbonTestWindow w;
    RibbonQuickAccessBar* qat = w.bar->quickAccessBar();
    QAction* open = qat->addAction(QIcon(), QStringLiteral("Open Project"));
    QAction* save = qat->addAction(QIcon(), QStringLiteral("Save Project"));
    save->setObjectName(QStringLiteral("saveProjectAct"));
    qat->customizeButton()->setToolTip(QStringLiteral("Customize Quick Access Bar."));
    qat->show();
    QTRY_VERIFY(qat->widgetForAction(save)->isVisible());
    QCOMPARE(qat->findChild<QAction*>(QStringLiteral("saveProjectAct")), save);
    QVERIFY(qat->widgetForAction(open)->x() < qat->widgetForAction(save)->x());
    QVERIFY(qat->widgetForAction(save)->x() < qat->customizeButton()->x());

    // The owner adds its own entries while the menu opens.
    QAction ownEntry(QStringLiteral("Show below the Ribbon"));
    connect(qat, &RibbonQuickAccessBar::showCustomizeMenu, this, [&](QMenu* menu) {
        menu->addSeparator();
        menu->addAction(&ownEntry);
    });
    QStringList texts;
    QList<bool> checked;
    QTimer::singleShot(200, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            texts.append(a->text());
            checked.append(a->isChecked());
        }
        // Take "Save Project" off the bar.
        for (QAction* a : menu->actions())
            if (a->text() == QLatin1String("Save Project"))
                a->trigger();
        menu->close();
    });
    clickWidget(qat->customizeButton());
    QCOMPARE(texts, (QStringList{"Customize Quick Access Bar", "Open Project", "Save Project", "Show below the Ribbon"}));
    QCOMPARE(checked, (QList<bool>{false, true, true, false}));
    QVERIFY(!qat->isActionShown(save));
    QVERIFY(!qat->widgetForAction(save)->isVisible());
    // The command itself is untouched, only its button left the bar.
    QVERIFY(save->isVisible() && save->isEnabled());
    QVERIFY(qat->widgetForAction(open)->isVisible());
    qat->setActionShown(save, true);
    QVERIFY(qat->widgetForAction(save)->isVisible());
}

QTEST_MAIN(TestRibbonSystem)
#include "test_ribbon_system.moc"
