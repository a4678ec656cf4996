#pragma once

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QTest>

#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonMainWindow.h"
#include "ribbon/RibbonPage.h"
#include "ribbon/RibbonTabBar.h"

// A shown ribbon window with the pages of the main window: "Home" with a
// group, a "Plot" page and a "Help" page.
struct RibbonTestWindow {
    Qtitan::RibbonMainWindow window;
    Qtitan::RibbonBar* bar = window.ribbonBar();
    Qtitan::RibbonPage* home = bar->addPage(QStringLiteral("Home"));
    Qtitan::RibbonPage* plot = bar->addPage(QStringLiteral("Plot"));
    Qtitan::RibbonPage* help = bar->addPage(QStringLiteral("Help"));
    Qtitan::RibbonGroup* file = home->addGroup(QStringLiteral("File"));
    QAction* open = file->addAction(QApplication::style()->standardIcon(QStyle::SP_DialogOpenButton),
                                    QStringLiteral("Open"), Qt::ToolButtonTextUnderIcon);

    RibbonTestWindow()
    {
        window.resize(900, 500);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window, kPatientMs))
            qWarning("ribbon test window not exposed");
    }

    // Clicks the tab of a page as the user would.
    void clickTab(int index, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Qtitan::RibbonTabBar* tabs = bar->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, modifiers, tabs->tabRect(index).center());
    }
};

// Clicks the middle of a widget.
inline void clickWidget(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// The widget's top-left corner in the coordinates of another widget.
inline QPoint posIn(const QWidget* w, const QWidget* reference)
{
    return w->mapTo(const_cast<QWidget*>(reference->window()), QPoint(0, 0))
        - reference->mapTo(const_cast<QWidget*>(reference->window()), QPoint(0, 0));
}
