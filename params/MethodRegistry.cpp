/*
 * Holds the method entries in one list shared by the whole process and built on first use. Lookups
 * scan it from the front, and each entry has its own heap allocation, so pointers handed out stay
 * valid as the list grows.
 */
#include "params/MethodRegistry.h"

MethodRegistry& MethodRegistry::instance()
{
    static MethodRegistry registry;
    return registry;
}

void MethodRegistry::add(Entry entry)
{
    for (std::unique_ptr<Entry>& e : m_entries) {
        const bool sameType = entry.type != 0 && e->type == entry.type;
        const bool sameName = entry.type == 0 && !entry.name.isEmpty() && e->type == 0 && e->name == entry.name;
        // Assigning in place keeps the entry's position among the launchers and its address; a
        // caller holding the pointer then sees the new content.
        if (sameType || sameName) {
            *e = std::move(entry);
            return;
        }
    }
    m_entries.push_back(std::make_unique<Entry>(std::move(entry)));
}

const MethodRegistry::Entry* MethodRegistry::find(int type) const
{
    if (type == 0)
        return nullptr;
    for (const std::unique_ptr<Entry>& e : m_entries)
        if (e->type == type)
            return e.get();
    return nullptr;
}

const MethodRegistry::Entry* MethodRegistry::findNamed(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    // Unlike add, this also matches a named entry that has a type code; the first one registered
    // wins.
    for (const std::unique_ptr<Entry>& e : m_entries)
        if (e->name == name)
            return e.get();
    return nullptr;
}

QList<const MethodRegistry::Entry*> MethodRegistry::launchers(Family family) const
{
    QList<const Entry*> out;
    for (const std::unique_ptr<Entry>& e : m_entries)
        if (e->family == family && e->launch)
            out.append(e.get());
    return out;
}
