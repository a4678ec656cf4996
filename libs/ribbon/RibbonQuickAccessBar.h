#pragma once

#include <QHash>
#include <QWidget>

class QHBoxLayout;
class QMenu;

namespace Qtitan {

class RibbonButton;

// The quick-access bar: a row of small icon buttons, one per action, and
// a customise button at its end. The customise menu lets the user hide and
// show each of the bar's commands; showCustomizeMenu lets the owner add
// entries to that menu before it opens.
class RibbonQuickAccessBar : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonQuickAccessBar(QWidget* parent = nullptr);

    using QWidget::addAction;
    QAction* addAction(const QIcon& icon, const QString& text);

    QWidget* customizeButton() const;
    QWidget* widgetForAction(QAction* action) const;
    // Whether an action of the bar has its button on the bar (the user can
    // take it off through the customise menu).
    bool isActionShown(QAction* action) const;
    void setActionShown(QAction* action, bool shown);

    // Opens the customise menu under the customise button.
    void popupCustomizeMenu();

signals:
    void showCustomizeMenu(QMenu* menu);

protected:
    void actionEvent(QActionEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rebuildRow();
    void updateCustomizeIcon();

    QHBoxLayout* m_row;
    RibbonButton* m_customize;
    QHash<QAction*, RibbonButton*> m_buttons;
    QHash<QAction*, bool> m_shown;
};

} // namespace Qtitan
