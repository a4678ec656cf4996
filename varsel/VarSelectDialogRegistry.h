#pragma once

#include <QIcon>
#include <QString>
#include <QVector>

#include <functional>

class QAbstractItemModel;
class QWidget;
class VarSelectBaseDialog;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

// The variable-selection dialogs a user can open on the project's data, in
// the order the tree's "Variable Selection" sub-menu lists them. A method
// family that brings dialogs adds one entry per dialog; entries of one group
// (the family's name in the method catalogue, "UVE Methods" ...) are listed
// together in a sub-menu of that name, entries without a group directly in
// the menu.
class VarSelectDialogRegistry
{
public:
    using Creator = std::function<VarSelectBaseDialog*(QAbstractItemModel* treeModel,
                                                       KVB::Interfaces::NodeBase* projectNode, QWidget* parent)>;
    struct Entry
    {
        QString key;    // the method's key, as in the dialog's class name ("UVE_PLS")
        QString group;  // the sub-menu's (translated) title, empty for a top-level entry
        QString text;   // the menu text
        QString icon;   // resource path of the icon, may be empty
        Creator create;
    };

    static VarSelectDialogRegistry& instance();

    // A later entry of the same key replaces the earlier one in its place.
    void add(const Entry& entry);
    const QVector<Entry>& entries() const { return m_entries; }
    const Entry* find(const QString& key) const;

private:
    QVector<Entry> m_entries;
};
