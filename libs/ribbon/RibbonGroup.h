#pragma once

#include <QIcon>
#include <QToolButton>
#include <QVector>
#include <QWidget>

class QMenu;

namespace Qtitan {

// A group of a ribbon page: a box of commands with its caption along the
// bottom. Large commands (icon over text) take the full height of the box;
// small commands and widgets stack three high; separators draw a vertical
// line. Everything in the group is one of its actions, in order.
class RibbonGroup : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonGroup(const QString& title = QString(), QWidget* parent = nullptr);
    ~RibbonGroup() override;

    QString title() const;
    void setTitle(const QString& title);
    QIcon icon() const;
    void setIcon(const QIcon& icon);

    using QWidget::addAction;
    // A new command owned by the group. Qt::ToolButtonTextUnderIcon and
    // Qt::ToolButtonFollowStyle give a large button; the other styles a
    // small one (icon beside the text, icon only or text only).
    QAction* addAction(const QIcon& icon, const QString& text, Qt::ToolButtonStyle style,
                       QMenu* menu = nullptr,
                       QToolButton::ToolButtonPopupMode mode = QToolButton::MenuButtonPopup);
    // Puts a widget into the group; the group takes ownership.
    QAction* addWidget(QWidget* widget);
    // The same with a small icon and a label in front of the widget.
    QAction* addWidget(const QIcon& icon, const QString& text, QWidget* widget);
    QAction* addSeparator();

    // The small button at the right end of the caption.
    void setOptionButtonVisible(bool visible);
    bool isOptionButtonVisible() const;
    QAction* optionButtonAction() const;

    // The button or widget that shows an action of the group (null for a
    // separator or an action of another widget).
    QWidget* widgetForAction(QAction* action) const;
    QRect captionRect() const;

    // Metrics shared by all groups of a ribbon, for the widget's font and
    // DPI: height of a row of small items, of the command area (three
    // rows), of the caption and of a whole group.
    static int rowHeight(const QWidget* widget);
    static int contentHeight(const QWidget* widget);
    static int captionHeight(const QWidget* widget);
    static int groupHeight(const QWidget* widget);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void actionEvent(QActionEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Item {
        QAction* action = nullptr;
        QWidget* widget = nullptr; // null for separators
        bool large = false;
        bool ownedButton = false;  // a button the group made for the action
    };
    struct Placement {
        QVector<QRect> rects;      // per item, empty when not shown
        QVector<int> separators;   // x of each separator line
        int width = 0;
    };

    Placement place() const;
    void relayout();
    int indexOf(QAction* action) const;

    QString m_title;
    QIcon m_icon;
    QVector<Item> m_items;
    QVector<int> m_separatorX;
    QAction* m_optionAction;
    QToolButton* m_optionButton;
    // Style of the command being added by addAction.
    Qt::ToolButtonStyle m_nextStyle = Qt::ToolButtonTextUnderIcon;
    QToolButton::ToolButtonPopupMode m_nextMode = QToolButton::MenuButtonPopup;
};

} // namespace Qtitan
