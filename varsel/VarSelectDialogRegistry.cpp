/*
 * Keeps the dialog entries in one shared list, searched by key from the front.
 */
#include "varsel/VarSelectDialogRegistry.h"

VarSelectDialogRegistry& VarSelectDialogRegistry::instance()
{
    static VarSelectDialogRegistry registry;
    return registry;
}

void VarSelectDialogRegistry::add(const Entry& entry)
{
    for (Entry& e : m_entries)
        if (e.key == entry.key) {
            e = entry;
            return;
        }
    m_entries.push_back(entry);
}

// The pointer leads into the vector, so do not keep it across a later add.
const VarSelectDialogRegistry::Entry* VarSelectDialogRegistry::find(const QString& key) const
{
    for (const Entry& e : m_entries)
        if (e.key == key)
            return &e;
    return nullptr;
}
