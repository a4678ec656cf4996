#pragma once

#include <QList>
#include <QTabWidget>

class MdiChild;

namespace Qtitan {
class RibbonPage;
}
namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

// The result windows of one result node (a model, a validation, a
// prediction) as tabs: one tab per result plot node of its plots folder that
// the window factory knows, in the folder's order (a result without plots
// shows its "Accuracy" and "Y Predicted" tables). The plot windows put their
// ribbon groups on the plot ribbon page; only the groups of the window in
// front are shown.
class ResultWindowTabs : public QTabWidget
{
    Q_OBJECT
public:
    ResultWindowTabs(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* result, QWidget* parent = nullptr);

    KVB::Interfaces::NodeBase* resultNode() const { return m_result; }
    QList<MdiChild*> windows() const;

    // Shows the ribbon groups of the window in front (hides them all with
    // false).
    void showPlotTools(bool show);

private:
    void addWindowsOf(KVB::Interfaces::NodeBase* folder);
    void currentWindowChanged();

    Qtitan::RibbonPage* m_plotPage;
    KVB::Interfaces::NodeBase* m_result;
    bool m_toolsShown = false;
};
