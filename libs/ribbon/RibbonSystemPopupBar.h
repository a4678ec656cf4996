#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>

class QStackedWidget;

namespace Qtitan {

class RibbonEntryList;
class RibbonRecentFilePage;
class RibbonSystemPopupPage;

// The popup of the ribbon's system button: a column of entries (its
// actions, in order) beside a page area. The page area shows the page of
// the entry pointed at, or else the recent-file page.
class RibbonSystemPopupBar : public QFrame
{
    Q_OBJECT
public:
    explicit RibbonSystemPopupBar(QWidget* parent = nullptr);

    using QWidget::addAction;
    QAction* addAction(const QIcon& icon, const QString& text);
    QAction* addSeparator();

    // A page that belongs to the given entry; choosing the entry shows the
    // page instead of running a command.
    RibbonSystemPopupPage* addPageSystemPopup(QAction* action);
    RibbonSystemPopupPage* pageForAction(QAction* action) const;
    // The page of recent files (one per bar; a second call renames it).
    RibbonRecentFilePage* addPageRecentFile(const QString& caption);
    RibbonRecentFilePage* recentFilePage() const;

    // The entry button of one of the bar's actions.
    QWidget* widgetForAction(QAction* action) const;
    // The page now shown beside the entries (null when none).
    QWidget* currentPage() const;
    // Shows the page of one of the bar's entries, or the recent-file page
    // for an entry without a page.
    void showPageOf(QAction* action);

    // Opens the bar with its top-left corner at the global position, kept
    // on the screen.
    void popup(const QPoint& globalPos);
    // The widget that opened the bar; a click on it while the bar is open
    // just closes the bar.
    void setOpener(QWidget* opener);

signals:
    void aboutToShow();
    void aboutToHide();

protected:
    void actionEvent(QActionEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void entryClicked(QAction* action);
    void markPageEntries();

    struct ActionPage {
        QPointer<QAction> action;
        RibbonSystemPopupPage* page;
    };

    RibbonEntryList* m_entries;
    QStackedWidget* m_pages;
    QWidget* m_blank;
    QList<ActionPage> m_actionPages;
    RibbonRecentFilePage* m_recent = nullptr;
    QWidget* m_opener = nullptr;
};

} // namespace Qtitan
