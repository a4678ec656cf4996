#pragma once

#include <QElapsedTimer>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QWidget>

class QFrame;
class QMenu;
class QStyle;

namespace Qtitan {

class RibbonButton;
class RibbonPage;
class RibbonQuickAccessBar;
class RibbonSystemButton;
class RibbonTabBar;

// The ribbon: from top to bottom an optional caption row (with the
// quick-access bar when it sits above the ribbon, and the window title
// when the frame theme is on), the tab row (system button, page tabs,
// then the bar's own menus and buttons at the right), the current page's
// groups, and the quick-access bar when it sits below the ribbon.
//
// Pages are numbered in the order they were added, hidden pages included.
// Only a page with a tab can become current. A minimised ribbon shows the
// tab row only; clicking a tab then opens its page as a popup, and a double
// click on a tab minimises or restores the ribbon.
class RibbonBar : public QWidget
{
    Q_OBJECT
public:
    enum QuickAccessBarPosition {
        QuickAccessBarAbove = 1,
        QuickAccessBarBelow = 2
    };
    Q_ENUM(QuickAccessBarPosition)

    explicit RibbonBar(QWidget* parent = nullptr);
    ~RibbonBar() override;

    RibbonPage* addPage(const QString& title);
    int getPageCount() const;
    RibbonPage* getPage(int index) const;
    int indexOfPage(const RibbonPage* page) const;
    // Out-of-range indices and pages without a tab are ignored.
    void setCurrentPage(int index);
    int currentPageIndex() const;

    // A menu button at the right end of the tab row.
    QMenu* addMenu(const QString& text);
    using QWidget::addAction;
    // A command button at the right end of the tab row.
    QAction* addAction(const QIcon& icon, const QString& text, Qt::ToolButtonStyle style,
                       QMenu* menu = nullptr);

    // Creates the system button on the first call; later calls give it the
    // new icon and text.
    RibbonSystemButton* addSystemButton(const QIcon& icon, const QString& text);
    RibbonSystemButton* systemButton() const;

    RibbonQuickAccessBar* quickAccessBar() const;
    void setQuickAccessBarPosition(QuickAccessBarPosition position);
    QuickAccessBarPosition quickAccessBarPosition() const;

    bool isRibbonMinimized() const;
    void setRibbonMinimized(bool minimized);

    // The caption row in the theme's frame colours with the window title.
    void setFrameThemeEnabled(bool enabled = true);
    bool isFrameThemeEnabled() const;

    RibbonTabBar* tabBar() const;
    // The area that holds the pages (hidden while minimised, unless its
    // popup is open).
    QWidget* pageArea() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void currentPageChanged(int index);
    void minimizationChanged(bool minimized);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class RibbonPage;
    void pageVisibilityChanged(RibbonPage* page);
    void pageChanged(RibbonPage* page);
    void pageDestroyed(RibbonPage* page);

    struct Rows {
        QRect caption;
        QRect tabs;
        QRect pages;
        QRect bottom;
        int height = 0;
    };
    Rows rows(int width) const;
    bool captionRowShown() const;
    bool quickAccessShown() const;
    int pageAreaHeight() const;
    void relayout();
    void arrangePages();
    // Makes the nearest page with a tab current: the last one before index
    // from, else the first one from there on.
    void selectNearestVisible(int from);
    void tabClicked(int index);
    void tabDoubleClicked(int index);
    void popupPage();
    void popupClosed();
    void watchStyle();
    void refreshMetrics();
    void watchWindow();
    void applyColorScheme();
    void applyPagePalette(QWidget* widget);
    void applyQuickAccessPalette();

    RibbonTabBar* m_tabBar;
    RibbonQuickAccessBar* m_quickAccessBar;
    QWidget* m_pageArea;
    QFrame* m_popup = nullptr;
    RibbonSystemButton* m_systemButton = nullptr;
    QList<RibbonPage*> m_pages;
    QList<RibbonButton*> m_tabRowButtons;
    QPointer<QStyle> m_watchedStyle;
    QPointer<QWidget> m_watchedWindow;
    int m_current = -1;
    QuickAccessBarPosition m_quickAccessPosition = QuickAccessBarAbove;
    bool m_minimized = false;
    bool m_frameTheme = false;
    bool m_applyingScheme = false;
    QElapsedTimer m_popupOpened;
    int m_popupTab = -1;
};

} // namespace Qtitan
