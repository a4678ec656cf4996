#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "ribbon/RibbonButton.h"

class QAction;
class QVBoxLayout;

namespace Qtitan {

// A column of entry buttons that mirrors a list of actions (used by the
// system popup bar and its pages). Runs of separators show as one line,
// and none at either end.
class RibbonEntryList : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonEntryList(RibbonButton::Kind kind, QWidget* parent = nullptr);

    // Shows the given actions in order; buttons of actions still listed are
    // kept, buttons of the others go away.
    void syncActions(const QList<QAction*>& actions);
    RibbonButton* buttonForAction(QAction* action) const;

signals:
    void entryHovered(QAction* action);
    void entryClicked(QAction* action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateButton(QAction* action);

    RibbonButton::Kind m_kind;
    QVBoxLayout* m_layout;
    QHash<QAction*, RibbonButton*> m_buttons;
    QList<QWidget*> m_separators;
};

} // namespace Qtitan
