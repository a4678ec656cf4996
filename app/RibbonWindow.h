#pragma once

#include "ribbon/RibbonMainWindow.h"

class QAction;
class QActionGroup;
class QMenu;

namespace Qtitan {
class RibbonStyle;
}

// Base of the program's main window: a ribbon main window with an About
// button, a ribbon-minimising button, an Options menu (style theme,
// animation, font size, DPI awareness), the quick-access bar's customise
// entries, and the persistence of the chosen theme ("RibbonStyleThemeID" in
// the per-user settings ZK/Orvane).
class RibbonWindow : public Qtitan::RibbonMainWindow
{
    Q_OBJECT
public:
    explicit RibbonWindow(QWidget* parent = nullptr);
    ~RibbonWindow() override;

    // Theme number <-> object name of its action ("Office2010Blue", ...).
    static int themeFromObjectName(const QString& name);
    static QString objectNameOfTheme(int theme);

    QActionGroup* themeGroup() const { return m_themeGroup; }
    QAction* ribbonMinimizeButton() const { return m_minimizeButton; }
    QAction* minimizeToggle() const { return m_minimizeToggle; }
    QMenu* optionsMenu() const { return m_optionsMenu; }
    QList<QAction*> fontActions() const { return m_fontActions; }

public slots:
    void about();
    void options(QAction* action);
    void optionsDialog();
    void includingAnimation(bool on);
    void maximizeToggle();
    void minimizationChanged(bool minimized);
    void optionsFont(QAction* act);
    void setDPIToggled(bool on);
    void showQuickAccessCustomizeMenu(QMenu* menu);
    void switchQuickAccessBarPosition();
    void frameTheme(bool on);

protected:
    bool event(QEvent* event) override;

    void applyTheme(int theme);
    void updateSystemButtonStyle(int theme);
    void updateThemeActions();

private:
    void createOptions();

    QMenu* m_optionsMenu = nullptr;
    QActionGroup* m_themeGroup = nullptr;
    QAction* m_minimizeButton = nullptr;
    QAction* m_minimizeToggle = nullptr;
    QList<QAction*> m_fontActions;
    QAction* m_showBelow = nullptr;
    QAction* m_showAbove = nullptr;
    QMenu* m_menu2007 = nullptr;
    QMenu* m_menu2010 = nullptr;
    QMenu* m_menu2013 = nullptr;
    int m_defaultFontSize = 8;
    Qtitan::RibbonStyle* m_ribbonStyle = nullptr;
};
