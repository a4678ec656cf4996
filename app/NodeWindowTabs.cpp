#include "app/NodeWindowTabs.h"

#include <QIcon>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include "app/MdiChildStartPage.h"
#include "base/LiteralText.h"
#include "base/MdiChild.h"
#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeText.h"

using namespace KVB::Interfaces;

NodeWindowTabs::NodeWindowTabs(QSplitter* splitter, const QString& programFolder, WindowMaker makeWindow,
                               OtherClosable otherClosable)
    : m_makeWindow(std::move(makeWindow)), m_otherClosable(std::move(otherClosable))
{
    m_tabs = new QTabWidget(splitter);
    m_tabs->tabBar()->hide();
    // Node windows' tabs can be closed; the others lose their close button
    // (updateTabBar).
    m_tabs->setTabsClosable(true);
    m_tabs->setMovable(false);
    splitter->addWidget(m_tabs);

    auto* background = new QWidget;
    background->setObjectName(QStringLiteral("BackgroundPage"));
    background->setStyleSheet(QStringLiteral("background-image: url(%1/res/background.png); \t\tbackground-position: "
                                             "center center; \t\tbackground-repeat: repeat;")
                                  .arg(programFolder));
    m_tabs->addTab(background, QStringLiteral("Background Page"));
    m_tabs->addTab(new MdiChildStartPage, QStringLiteral("Start Page"));
    m_tabs->setCurrentIndex(1);
    // The background shows only when nothing else is there; it never has a
    // tab of its own.
    m_tabs->tabBar()->setTabVisible(0, false);
    updateTabBar();

    connect(m_tabs, &QTabWidget::tabCloseRequested, this, &NodeWindowTabs::closeTab);
}

NodeWindowTabs::~NodeWindowTabs()
{
    forgetNodeWindows();
}

void NodeWindowTabs::forgetNodeWindows()
{
    // The node windows go with the tabs; nothing is to be told.
    for (MdiChild* w : qAsConst(m_nodeWindows))
        disconnect(w, nullptr, this, nullptr);
    m_nodeWindows.clear();
}

MdiChild* NodeWindowTabs::nodeWindow(const NodeBase* node) const
{
    if (!node)
        return nullptr;
    for (MdiChild* w : m_nodeWindows)
        if (w->node() == node)
            return w;
    return nullptr;
}

MdiChild* NodeWindowTabs::showNodeWindow(NodeBase* node)
{
    if (!m_tabs || !node)
        return nullptr;
    if (MdiChild* open = nodeWindow(node)) {
        m_tabs->setCurrentWidget(open);
        return open;
    }
    MdiChild* w = m_makeWindow(node);
    if (!w)
        return nullptr;
    m_nodeWindows.append(w);
    m_tabs->addTab(w, node->GetIcon(), LiteralText::escaped(NodeText::shown(node->GetName())));
    connect(node, &NodeBase::nameChanged, w, [this, w, node] {
        const int i = m_tabs->indexOf(w);
        if (i >= 0)
            m_tabs->setTabText(i, LiteralText::escaped(NodeText::shown(node->GetName())));
    });
    // The window closes itself when its node goes; its tab goes with it at
    // once rather than when the window is finally deleted.
    connect(node, &NodeBase::aboutToBeDeleted, w, [this, w] { removeNodeWindowTab(w); });
    // A window that closed otherwise leaves the list when it is deleted; its
    // tab goes with it.
    connect(w, &QObject::destroyed, this, [this, w] {
        // A window whose tab went with its node left the list then; it may
        // be deleted only with the tab widget, when the main window closes,
        // and has nothing to tell it.
        if (!m_nodeWindows.removeAll(w))
            return;
        m_tabs->tabBar()->setVisible(!m_nodeWindows.isEmpty() || m_otherClosable());
    });
    updateTabBar();
    m_tabs->setCurrentWidget(w);
    return w;
}

void NodeWindowTabs::insertPage(QWidget* page, const QIcon& icon, const QString& text)
{
    m_tabs->insertTab(firstNodeWindowTab(), page, icon, text);
}

int NodeWindowTabs::firstNodeWindowTab() const
{
    int first = m_tabs ? m_tabs->count() : 0;
    for (MdiChild* w : m_nodeWindows) {
        const int i = m_tabs->indexOf(w);
        if (i >= 0 && i < first)
            first = i;
    }
    return first;
}

void NodeWindowTabs::closeTab(int index)
{
    // Only node windows offer to close; the node stays in the project.
    if (QWidget* other = m_otherClosable(); other && m_tabs->widget(index) == other) {
        other->close();   // deletes itself
        return;
    }
    auto* w = qobject_cast<MdiChild*>(m_tabs->widget(index));
    if (!w || !m_nodeWindows.contains(w))
        return;
    if (w->close())
        removeNodeWindowTab(w);
}

void NodeWindowTabs::removeNodeWindowTab(MdiChild* window)
{
    const int i = m_tabs ? m_tabs->indexOf(window) : -1;
    if (i >= 0)
        m_tabs->removeTab(i);
    m_nodeWindows.removeAll(window);
    updateTabBar();
}

void NodeWindowTabs::removeStartPage()
{
    if (!m_tabs)
        return;
    for (int i = m_tabs->count() - 1; i >= 0; --i) {
        if (auto* start = qobject_cast<MdiChildStartPage*>(m_tabs->widget(i))) {
            m_tabs->removeTab(i);
            delete start;
        }
    }
}

void NodeWindowTabs::updateTabBar()
{
    if (!m_tabs)
        return;
    QTabBar* bar = m_tabs->tabBar();
    QWidget* other = m_otherClosable();
    const auto side = QTabBar::ButtonPosition(
        m_tabs->window()->style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, bar));
    for (int i = 0; i < m_tabs->count(); ++i) {
        auto* w = qobject_cast<MdiChild*>(m_tabs->widget(i));
        if ((w && m_nodeWindows.contains(w)) || (other && m_tabs->widget(i) == other))
            continue;
        if (QWidget* button = bar->tabButton(i, side)) {
            bar->setTabButton(i, side, nullptr);
            button->deleteLater();
        }
    }
    bar->setVisible(!m_nodeWindows.isEmpty() || other);
}
