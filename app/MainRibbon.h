#pragma once

#include <QCoreApplication>

class QAction;
class QWidget;
class MainWindowNew;
class MethodActionLists;

namespace Qtitan {
class RibbonPage;
}

// The main window's ribbon: the File menu with its page of project kinds and
// its recent documents, the quick-access bar, the Home page (file, report,
// database, plot, help, batch and model commands), the hidden Plot page that
// result windows fill, and the Help page. Every command goes to a slot of the
// window; the texts keep the window's translation context.
class MainRibbon
{
    Q_DECLARE_TR_FUNCTIONS(MainWindowNew)

public:
    explicit MainRibbon(MainWindowNew& window);

    // Built in the window's construction order: the File menu and the
    // quick-access bar first, the pages once the project exists.
    void createFileMenu();
    void createQuickAccessBar();
    // Home, the hidden Plot page and Help; then the frame theme.
    void createPages(const MethodActionLists* methodActions);

    Qtitan::RibbonPage* plotPage() const { return m_plotPage; }

    // The save, save-as and close commands (and the other project commands
    // of the Home page) enabled or disabled together.
    void enableProjectActions(bool enabled);
    // Opens the File menu on its page of project kinds.
    void showNewProjectPage();
    // The Plot page shows the tools of the window in front: a step page's
    // own, or a plot window's groups; otherwise it hides.
    void adjustPlotPage(QWidget* current);

private:
    void createHomePage(const MethodActionLists* methodActions);
    // The Home page's group of batch and default-parameter commands.
    void createBatchAndDefaultsGroup(Qtitan::RibbonPage* home);
    void createModelApplicationGroup(Qtitan::RibbonPage* home, const MethodActionLists* methodActions);
    void createHelpPage();

    MainWindowNew& m_window;
    Qtitan::RibbonPage* m_plotPage = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_saveAsAction = nullptr;
    QAction* m_closeAction = nullptr;
    QAction* m_newProjectAction = nullptr;
};
