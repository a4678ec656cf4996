#pragma once

#include <QToolButton>

namespace Qtitan {

class RibbonSystemPopupBar;

// The system ("File") button at the left end of the ribbon's tab row. It
// opens the system popup bar. With a text style (Qt::ToolButtonTextOnly,
// ...TextBesideIcon, ...TextUnderIcon) it is a coloured tab with its text;
// with Qt::ToolButtonFollowStyle (the default) or ...IconOnly a round
// button with its icon.
class RibbonSystemButton : public QToolButton
{
    Q_OBJECT
public:
    explicit RibbonSystemButton(QWidget* parent = nullptr);

    RibbonSystemPopupBar* systemPopupBar() const;
    void showSystemPopupBar();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool showsText() const;

    RibbonSystemPopupBar* m_popupBar;
    bool m_open = false;
};

} // namespace Qtitan
