#pragma once

#include <QStringList>
#include <QToolButton>

class QPropertyAnimation;

namespace Qtitan {

// A button of the ribbon, painted in the theme's colours: a large button
// (icon over a caption of up to two lines), a small one (small icon with
// the caption beside it, or the icon alone), an entry of the system popup
// bar (large icon beside the caption) or a line of text in a list.
class RibbonButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(qreal hoverLevel READ hoverLevel WRITE setHoverLevel)
public:
    enum Kind { Large, Small, Entry, ListEntry };

    explicit RibbonButton(Kind kind, QWidget* parent = nullptr);

    Kind kind() const;
    // The caption as shown: mnemonics removed, split into two lines on a
    // large button whose caption is long and has a space to break at.
    QStringList textLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    qreal hoverLevel() const;
    void setHoverLevel(qreal level);

    // Inside a popup window (the system popup bar, the page of a minimised
    // ribbon) a click closes the popup before the command runs, unless this
    // is switched off (entries that open a sub-page keep the popup open).
    void setClosesPopup(bool closes);
    bool closesPopup() const;
    // A right-pointing arrow on an entry that leads to a sub-page.
    void setSubPageIndicator(bool shown);

    static QString stripMnemonic(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int iconExtent() const;
    void fadeHover(bool in);

    Kind m_kind;
    qreal m_hover = 0.0;
    bool m_closesPopup = true;
    bool m_subPageIndicator = false;
    QPropertyAnimation* m_animation = nullptr;
};

} // namespace Qtitan
