#pragma once

#include <QCoreApplication>
#include <QVector>

class MainWindowChild;
class MainWindowNew;
namespace KVB::Interfaces {
class NodeBase;
}

// The workflow's step pages in the main window's central tabs: the step
// node of each step (found under the project-information node, or made by
// the step node factory), the page that shows it, in step order before the
// node windows, wired to the step buttons, and the pages of later steps
// removed when a step is done again. The texts keep the window's
// translation context.
class StepPages
{
    Q_DECLARE_TR_FUNCTIONS(MainWindowNew)

public:
    explicit StepPages(MainWindowNew& window);

    const QVector<MainWindowChild*>& pages() const { return m_pages; }

    // The step node of step nStep (8: the validation or prediction step of
    // such a project), or null.
    KVB::Interfaces::NodeBase* stepNode(int nStep) const;
    // Records the step as current and makes its node; null (with a box and
    // a log line when the factory reported why) when none can be made.
    KVB::Interfaces::NodeBase* createStepNode(int step);
    // The page of a step node, with the project actions enabled; null for a
    // node that is no step node.
    MainWindowChild* createPage(KVB::Interfaces::NodeBase* node);
    // Brings the node's page forward, or makes, wires and adds one.
    bool showPage(KVB::Interfaces::NodeBase* node);
    // Shows the page of step nStep, making its node when needed.
    void showStep(int nStep);
    // Removes the pages after step nStep.
    void removePagesAfter(int nStep);

private:
    MainWindowNew& m_window;
    QVector<MainWindowChild*> m_pages;
};
