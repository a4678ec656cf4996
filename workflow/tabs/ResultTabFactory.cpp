/*
 * Holds one table of tab creators per result kind, keyed by node type code; the shared instance is
 * filled when it is first asked for.
 */
#include "workflow/tabs/ResultTabFactory.h"

#include "nodes/core/NodeBase.h"
#include "ribbon/RibbonPage.h"
#include "workflow/tabs/ResultTabWidgetBase.h"

ResultTabFactory& ResultTabFactory::instance()
{
    static ResultTabFactory factory;
    // Runs the registration once, on the first call. registerResultTabs gets the factory as an
    // argument because calling instance() there would re-enter this initialization.
    static const bool registered = (registerResultTabs(factory), true);
    Q_UNUSED(registered);
    return factory;
}

void ResultTabFactory::add(Kind kind, int nodeType, Creator creator)
{
    m_creators[kind].insert(nodeType, std::move(creator));
}

bool ResultTabFactory::has(Kind kind, int nodeType) const
{
    return m_creators[kind].contains(nodeType);
}

ResultTabWidgetBase* ResultTabFactory::create(Kind kind, Qtitan::RibbonPage* plotPage,
                                              KVB::Interfaces::NodeBase* node) const
{
    if (!node)
        return nullptr;
    const auto it = m_creators[kind].constFind(node->GetNodeType());
    return it == m_creators[kind].constEnd() ? nullptr : (*it)(plotPage, node);
}
