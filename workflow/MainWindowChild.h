#pragma once

#include <QWidget>

namespace Qtitan {
class RibbonPage;
}
namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

// Base of the workflow step pages: a page bound to its step node, shown as a
// tab of the main window's central area. It asks the main window for another
// step (signal_PrevOrNext_ButtonOnclicked) and announces that its settings
// changed so the later steps must go (signal_disable_StepButton).
class MainWindowChild : public QWidget
{
    Q_OBJECT
public:
    MainWindowChild(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* stepNode, QWidget* parent = nullptr);

    KVB::Interfaces::NodeBase* stepNode() const { return m_stepNode; }
    Qtitan::RibbonPage* plotRibbonPage() const { return m_plotPage; }

    // Shows (or hides) the plot ribbon page handed to the page; a step page
    // class adds the groups it needs.
    virtual void showPlotRibbonGroups(bool show);

signals:
    void signal_PrevOrNext_ButtonOnclicked(int nStep);
    void signal_disable_StepButton(int nStep);

protected:
    // The page's navigation row: Previous and Next buttons for this step.
    void addNavigation(int step);

private:
    Qtitan::RibbonPage* m_plotPage;
    KVB::Interfaces::NodeBase* m_stepNode;
};
