#pragma once

#include <QGroupBox>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <type_traits>

#include "nodes/core/NodeBase.h"
#include "nodes/settings/NodeDefultValue.h"
#include "params/MethodRegistry.h"

// The panel factories the method families register (MethodRegistry), one
// per kind of panel: for a command of a batch list (the widget to embed) and
// for the default-parameter editor (a panel on the stored defaults).
namespace MethodPanelFactories {

using BatchPanel = std::function<QWidget*(KVB::Interfaces::NodeBase*, QList<QObject*>&)>;
using DefaultsPanel =
    std::function<MethodDefaultsPanel(KVB::Interfaces::NodeBase*, MethodRegistry::DefaultsCopies&)>;

// ---------------------------------------------------------------- batch list

// A pretreatment panel, kept; its group box mGroupBox is embedded after
// adjust (when given) has fitted it to the command.
template <class Panel>
BatchPanel pretreatGroup(std::function<void(Panel*, KVB::Interfaces::NodeBase*)> adjust = {})
{
    return [adjust](KVB::Interfaces::NodeBase* command, QList<QObject*>& keep) -> QWidget* {
        auto* panel = new Panel(command, nullptr);
        keep.append(panel);
        if (adjust)
            adjust(panel, command);
        return panel->mGroupBox;
    };
}

// A latent-model panel, kept; its parameter group is embedded.
template <class Panel>
BatchPanel latentGroup()
{
    return [](KVB::Interfaces::NodeBase* command, QList<QObject*>& keep) -> QWidget* {
        auto* panel = new Panel(command);
        keep.append(panel);
        return panel->paraGroupBox;
    };
}

// A variable-selection dialog built on the command, kept; its group box is embedded.
template <class Dialog>
BatchPanel varSelGroup()
{
    return [](KVB::Interfaces::NodeBase* command, QList<QObject*>& keep) -> QWidget* {
        auto* dialog = new Dialog(command);
        keep.append(dialog);
        return dialog->paraGroupBox;
    };
}

// A model panel that is a group box itself: embedded whole, owned by the
// caller's layout.
template <class Panel>
BatchPanel wholePanel()
{
    return [](KVB::Interfaces::NodeBase* command, QList<QObject*>&) -> QWidget* { return new Panel(command); };
}

// ---------------------------------------------------------------- default-parameter editor

// A pretreatment panel on a copy of the store's entry of its method: storing
// copies the edited values into the entry, a refresh copies the entry back.
// windowed: the smoothing windows' panels, shown without their sync box.
template <class Panel, class Command>
DefaultsPanel pretreatDefaults(bool windowed, std::function<void(Panel*)> adjust = {})
{
    return [windowed, adjust](KVB::Interfaces::NodeBase* pressed, MethodRegistry::DefaultsCopies& copies) {
        using KVB::Interfaces::NodeBase;
        using KVB::Interfaces::NodeDefultValue;
        const QString key = Command::defaultKey();
        NodeBase* entry = NodeDefultValue::Instance()->getDefaultNode(key);
        NodeBase* copy = (entry ? entry : pressed)->Clone();
        copies.emplace_back(copy);
        Panel* panel = nullptr;
        if constexpr (std::is_constructible<Panel, NodeBase*, QWidget*, bool>::value)
            panel = windowed ? new Panel(copy, nullptr, false) : new Panel(copy, nullptr);
        else
            panel = new Panel(copy, nullptr);
        if (adjust)
            adjust(panel);
        MethodDefaultsPanel b;
        b.panel = panel;
        b.shown = panel->mGroupBox;
        b.store = [key, copy] {
            if (NodeBase* e = NodeDefultValue::Instance()->getDefaultNode(key))
                e->CloneFrom(copy);
        };
        b.refresh = [key, copy, panel] {
            if (NodeBase* e = NodeDefultValue::Instance()->getDefaultNode(key))
                copy->CloneFrom(e);
            panel->getParas();
        };
        return b;
    };
}

// A latent-model panel without a command: it shows and stores its record.
template <class Panel>
DefaultsPanel latentDefaults()
{
    return [](KVB::Interfaces::NodeBase*, MethodRegistry::DefaultsCopies&) {
        auto* panel = new Panel(nullptr);
        MethodDefaultsPanel b;
        b.panel = panel;
        b.shown = panel->paraGroupBox;
        b.store = [panel] { panel->setValueToDefault(); };
        b.refresh = [panel] { panel->setParaDefaultValue(); };
        return b;
    };
}

// A group-box model panel on the catalogue's copy of the node stored under
// recordKey.
template <class Panel>
DefaultsPanel modelNodeDefaults(const QString& recordKey)
{
    return [recordKey](KVB::Interfaces::NodeBase* pressed, MethodRegistry::DefaultsCopies&) {
        using KVB::Interfaces::NodeBase;
        using KVB::Interfaces::NodeDefultValue;
        auto* panel = new Panel(pressed);
        MethodDefaultsPanel b;
        b.panel = panel;
        b.shown = panel;
        b.store = [recordKey, pressed] {
            if (NodeBase* e = NodeDefultValue::Instance()->getDefaultNode(recordKey))
                e->CloneFrom(pressed);
        };
        b.refresh = [recordKey, pressed, panel] {
            if (NodeBase* e = NodeDefultValue::Instance()->getDefaultNode(recordKey))
                pressed->CloneFrom(e);
            panel->readParaFromNode();
        };
        return b;
    };
}

// A variable-selection dialog without a command: it shows its method's
// stored defaults and stores the shown values.
template <class Dialog>
DefaultsPanel varSelDefaults()
{
    return [](KVB::Interfaces::NodeBase*, MethodRegistry::DefaultsCopies&) {
        auto* dialog = new Dialog(nullptr);
        MethodDefaultsPanel b;
        b.panel = dialog;
        b.shown = dialog->paraGroupBox;
        b.store = [dialog] { dialog->setValueToDefault(); };
        b.refresh = [dialog] { dialog->loadFromDefaults(); };
        return b;
    };
}

} // namespace MethodPanelFactories
