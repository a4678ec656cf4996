#pragma once

#include <QPointer>

#include <functional>

#include "nodes/settings/NodeDefultValue.h"
#include "params/basicParaDlg.h"

// The body of a variable-selection parameter dialog on the frame: Cmd is the
// command class it edits (its default record is a node of the same class,
// kept in NodeDefultValue under the record's key) and Family the plain class
// of its method panel. Family provides buildPanel(), loadFrom(const Cmd*),
// writeTo(Cmd*) (the method's setParm with the shown values, the lists the
// dialog does not show kept as the command holds them) and
// connectMethod(QObject*, write).
//
// Command mode: the method panel and the common group, the command's values
// (nothing written), then every change written at once. Defaults mode: the
// record's values; setValueToDefault stores the shown ones.
template <class Cmd, class Family>
class VarSelParaDlgT : public basicParaDlg, public Family
{
public:
    // The edited command, null in defaults mode; never owned.
    QPointer<QObject> command;

    // Fills the widgets from the method's default record; false without one.
    bool loadFromDefaults()
    {
        Cmd* r = record();
        if (!r)
            return false;
        Family::loadFrom(r);
        loadCommonFrom(r);
        return true;
    }
    // Fills the widgets from the command; false when it is not of the
    // dialog's command class.
    bool loadFromCommand()
    {
        auto* c = qobject_cast<Cmd*>(command.data());
        if (!c)
            return false;
        Family::loadFrom(c);
        loadCommonFrom(c);
        return true;
    }
    // Writes every shown value into the command; false when it is not of
    // the dialog's command class.
    bool setValueToNode()
    {
        auto* c = qobject_cast<Cmd*>(command.data());
        if (!c)
            return false;
        writeCommonTo(c);
        Family::writeTo(c);
        return true;
    }
    // Stores the shown method values and the threshold as the method's
    // defaults.
    bool setValueToDefault()
    {
        Cmd* r = record();
        if (!r)
            return false;
        Family::writeTo(r);
        storeThresholdTo(r);
        return true;
    }

protected:
    // node: the command, or null for the defaults; recordKey: the key of the
    // method's default record; adjust runs after the widgets exist and
    // before they are filled (ranges a dialog narrows).
    template <class... PanelArgs>
    VarSelParaDlgT(QObject* node, const char* recordKey, const std::function<void(basicParaDlg*)>& adjust, PanelArgs... args)
        : command(node), m_recordKey(QLatin1String(recordKey))
    {
        buildCommonGroup(Family::buildPanel(args...), !node);
        if (adjust)
            adjust(this);
        if (node) {
            loadFromCommand();
            const std::function<void()> write = [this] { setValueToNode(); };
            connectCommon(write);
            Family::connectMethod(this, write);
        } else {
            loadFromDefaults();
        }
    }

    Cmd* record() const { return KVB::Interfaces::NodeDefultValue::Instance()->getDefault<Cmd>(m_recordKey); }

private:
    QString m_recordKey;
};
