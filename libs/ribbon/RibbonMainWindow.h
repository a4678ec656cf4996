#pragma once

#include <QMainWindow>

namespace Qtitan {

class RibbonBar;

// A main window whose menu-bar area is a ribbon bar. (QMainWindow::menuBar()
// would replace the ribbon with a plain menu bar; use ribbonBar().)
class RibbonMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit RibbonMainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~RibbonMainWindow() override;

    RibbonBar* ribbonBar() const;

private:
    RibbonBar* m_ribbonBar;
};

} // namespace Qtitan
