/*
 * Picks the editing pane for a command by its node type, with the generic parameter pane as the
 * fallback.
 */
#include "varsel/VarSelectPaneRegistry.h"

#include "nodes/core/NodeBase.h"
#include "varsel/VarSelectParaWidget.h"

using namespace KVB::Interfaces;

VarSelectPaneRegistry& VarSelectPaneRegistry::instance()
{
    static VarSelectPaneRegistry registry;
    return registry;
}

void VarSelectPaneRegistry::add(int commandType, Creator creator)
{
    m_creators.insert(commandType, std::move(creator));
}

VarSelectBaseWidget* VarSelectPaneRegistry::create(NodeBase* command, NodeBase* holder, NodeMatrix* data,
                                                   QWidget* parent) const
{
    if (!command)
        return nullptr;
    const auto it = m_creators.constFind(command->GetNodeType());
    // A creator may answer null; the command then gets the parameter pane too, so a caller with a
    // command receives a pane.
    if (it != m_creators.constEnd())
        if (VarSelectBaseWidget* pane = (*it)(holder, data, parent))
            return pane;
    return new VarSelectParaWidget(command, holder, data, parent);
}
