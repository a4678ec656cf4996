#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QIcon;
class QSplitter;
class QTabWidget;
class MdiChild;
namespace KVB::Interfaces {
class NodeBase;
}

// The main window's central tabs: a background that never has a tab of its
// own, the start page, the step pages, and after them the windows of nodes
// opened from the project tree. The tab bar shows while a node window (or
// the other closable window, the sample database) is open; only those tabs
// can be closed. Closing a node window's tab closes the window and leaves
// the node; a node's window goes when the node is deleted.
class NodeWindowTabs : public QObject
{
    Q_OBJECT
public:
    // Makes the window of a node (null for a node without one).
    using WindowMaker = std::function<MdiChild*(KVB::Interfaces::NodeBase*)>;
    // The other window whose tab can be closed, while it is open.
    using OtherClosable = std::function<QWidget*()>;

    // The tab widget is made as the splitter's next widget, holding the
    // background (its image read from programFolder/res) and the start page.
    NodeWindowTabs(QSplitter* splitter, const QString& programFolder, WindowMaker makeWindow,
                   OtherClosable otherClosable);
    ~NodeWindowTabs() override;

    QTabWidget* tabs() const { return m_tabs; }

    // The open window of a node, or null.
    MdiChild* nodeWindow(const KVB::Interfaces::NodeBase* node) const;
    // Brings the node's open window forward, or makes one and adds it as a
    // tab with the node's name and icon; null for a node without a window.
    MdiChild* showNodeWindow(KVB::Interfaces::NodeBase* node);
    // Adds a page (a step page) before the node windows and makes it current.
    void insertPage(QWidget* page, const QIcon& icon, const QString& text);
    void removeStartPage();
    // Hides the close buttons of the tabs that cannot be closed and shows
    // the tab bar while a closable window is open.
    void updateTabBar();
    // Lets go of the node windows before the tab widget goes with them.
    void forgetNodeWindows();

private:
    // Index of the first node window's tab (the tab count when none).
    int firstNodeWindowTab() const;
    void closeTab(int index);
    void removeNodeWindowTab(MdiChild* window);

    QPointer<QTabWidget> m_tabs;
    WindowMaker m_makeWindow;
    OtherClosable m_otherClosable;
    // Windows of nodes shown in the tabs, in the order opened.
    QList<MdiChild*> m_nodeWindows;
};
