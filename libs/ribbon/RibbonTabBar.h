#pragma once

#include <QStringList>
#include <QVector>
#include <QWidget>

namespace Qtitan {

// The row of page tabs of a ribbon bar. Hidden tabs take no room; disabled
// tabs are greyed and cannot be clicked.
class RibbonTabBar : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonTabBar(QWidget* parent = nullptr);

    int count() const;
    int addTab(const QString& text);
    void removeTab(int index);
    QString tabText(int index) const;
    void setTabText(int index, const QString& text);
    bool isTabVisible(int index) const;
    void setTabVisible(int index, bool visible);
    bool isTabEnabled(int index) const;
    void setTabEnabled(int index, bool enabled);
    int currentIndex() const;
    void setCurrentIndex(int index);
    // Whether the current tab is drawn selected (not while the ribbon is
    // minimised and its page is folded away).
    void setSelectionShown(bool shown);
    bool isSelectionShown() const;

    QRect tabRect(int index) const;   // empty for a hidden tab
    int tabAt(const QPoint& pos) const;
    QStringList visibleTabTexts() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void tabClicked(int index);
    void tabDoubleClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Tab {
        QString text;
        bool visible = true;
        bool enabled = true;
    };
    int tabWidth(int index) const;
    bool valid(int index) const;

    QVector<Tab> m_tabs;
    int m_current = -1;
    int m_hover = -1;
    bool m_selectionShown = true;
};

} // namespace Qtitan
