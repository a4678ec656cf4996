#pragma once

#include <QWidget>

class MdiChildMatrixPlot;

namespace Qtitan {
class RibbonPage;
}
namespace KVB {
namespace Interfaces {
class NodeBase;
class Pattern_NodeBase;
} // namespace Interfaces
} // namespace KVB

// Base of the workflow step pages: a page bound to its step node, shown as a
// tab of the main window's central area. It asks the main window for another
// step (signal_PrevOrNext_ButtonOnclicked) and, when the user changed a step
// that later steps were built on, asks whether those may go and throws them
// away (signal_disable_StepButton, then the step node deletes the later step
// nodes with their outputs).
class MainWindowChild : public QWidget
{
    Q_OBJECT
public:
    MainWindowChild(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* stepNode, QWidget* parent = nullptr);

    KVB::Interfaces::NodeBase* stepNode() const { return m_stepNode; }
    // The step node as a step node (null for a node of another class).
    KVB::Interfaces::Pattern_NodeBase* patternNode() const;
    Qtitan::RibbonPage* plotRibbonPage() const { return m_plotPage; }

    // Asks "Do you want to delete subsequent steps and recalculate?"; true
    // only for Yes.
    virtual bool confirmDeleteLaterSteps();
    // Throws away every step after this one: the main window drops their
    // pages, the step node their nodes and outputs.
    virtual void deleteLaterSteps();
    // The title node's name, else "Untitled".
    virtual QString pageTitle() const;
    // Shows or hides the page's plot tools on the plot ribbon page; the base
    // only shows or hides the page itself.
    virtual void showPlotTools(bool show);
    virtual bool mayClose() { return true; }

    // The project was opened for validation or prediction of new samples:
    // the earlier steps are read-only.
    bool isValidationPredictionProject() const;
    // This step's number (0 when the node is no step node).
    int stepNumber() const;

    // Shows or hides the ribbon groups a plot window put on its page; in a
    // validation or prediction project a shown marking group is disabled.
    static void setPlotGroupsVisible(MdiChildMatrixPlot* window, bool show);

signals:
    void signal_PrevOrNext_ButtonOnclicked(int nStep);
    void signal_disable_StepButton(int nStep);

public slots:
    void slot_PrevOrNext_ButtonOnclicked() {}

protected:
    void closeEvent(QCloseEvent* event) override;

    // The usual way a page recomputes its step: when the settings changed
    // and later steps exist (the project's current step is beyond
    // lastStepWithoutQuestion), ask first and throw them away on Yes. True
    // when the page may regenerate its output now.
    bool mayRegenerate(int lastStepWithoutQuestion);

    // Placeholder page body (title and Previous/Next) of a step whose panels
    // are not built yet.
    void addNavigation(int step);

private:
    Qtitan::RibbonPage* m_plotPage;
    KVB::Interfaces::NodeBase* m_stepNode;
    KVB::Interfaces::NodeBase* m_titleNode = nullptr;
};

// Makes page the current page of the ribbon bar that holds it; a null page,
// or one outside any ribbon bar, changes nothing.
void activeRibPage(Qtitan::RibbonPage* page);
