/*
 * Creates a ribbon bar as a child of the window and installs it where QMainWindow keeps its menu
 * bar.
 */
#include "ribbon/RibbonMainWindow.h"

#include "ribbon/RibbonBar.h"

namespace Qtitan {

RibbonMainWindow::RibbonMainWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , m_ribbonBar(new RibbonBar(this))
{
    setMenuWidget(m_ribbonBar);
}

RibbonMainWindow::~RibbonMainWindow() = default;

RibbonBar* RibbonMainWindow::ribbonBar() const
{
    return m_ribbonBar;
}

} // namespace Qtitan
