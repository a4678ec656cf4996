#pragma once

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QWidget>

class QToolButton;

namespace Qtitan {

class RibbonBar;
class RibbonGroup;

// A page of the ribbon: a row of groups, shown while its tab is current.
// Hiding a page (setVisible(false), hide()) removes its tab from the bar;
// disabling it greys its tab and everything on it. A page made without a
// bar holds groups but never shows up as a window of its own.
class RibbonPage : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonPage(const QString& title = QString(), QWidget* parent = nullptr);
    ~RibbonPage() override;

    QString title() const;
    void setTitle(const QString& title);

    // A new group at the end of the page, or null when the page cannot take
    // one (while the page is being destroyed).
    RibbonGroup* addGroup(const QString& title);
    RibbonGroup* addGroup(const QIcon& icon, const QString& title);
    // Takes a group of this page away and deletes it (once control returns
    // to the event loop, so a group may be removed from one of its own
    // commands). Null and groups of other pages are ignored.
    void removeGroup(RibbonGroup* group);
    int groupCount() const;
    RibbonGroup* getGroup(int index) const;

    // Whether the page has a tab, as set through setVisible.
    bool isPageVisible() const;
    void setVisible(bool visible) override;

    RibbonBar* ribbonBar() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class RibbonBar;
    friend class RibbonGroup;
    void groupDestroyed(RibbonGroup* group);
    void attachToBar(RibbonBar* bar);
    void showInBar(bool shown);
    void arrangeGroups();
    void scrollBy(int dx);
    int groupsWidth() const;
    QList<RibbonGroup*> liveGroups() const;

    QString m_title;
    QList<QPointer<RibbonGroup>> m_groups;
    QPointer<RibbonBar> m_bar;
    QToolButton* m_scrollLeft;
    QToolButton* m_scrollRight;
    int m_scroll = 0;
    bool m_pageVisible = true;
    bool m_barShowing = false;
    bool m_destroying = false;
    bool m_arranging = false;
};

} // namespace Qtitan
