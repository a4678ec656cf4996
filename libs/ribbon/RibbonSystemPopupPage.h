#pragma once

#include <QWidget>

class QLabel;

namespace Qtitan {

class RibbonEntryList;

// A page of the system popup bar that belongs to one of its entries: a
// caption over a column of commands, shown beside the entries while that
// entry is pointed at.
class RibbonSystemPopupPage : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonSystemPopupPage(const QString& caption, QWidget* parent = nullptr);

    QString caption() const;
    void setCaption(const QString& caption);

    using QWidget::addAction;
    QAction* addAction(const QIcon& icon, const QString& text);
    QAction* addSeparator();
    // The entry button of one of the page's commands.
    QWidget* widgetForAction(QAction* action) const;

protected:
    void actionEvent(QActionEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_caption;
    RibbonEntryList* m_entries;
};

} // namespace Qtitan
