/*
 * Keeps one set of preferences for the whole process and moves its three groups to and from XML.
 * Saving lets each group append its own element under a shared <Preferences> element. Loading runs
 * the groups on local copies and assigns them to the members at the end, so a rejected file leaves
 * the current preferences in force.
 */
#include "nodes/settings/nodePreferenceValue.h"

#include "nodes/io/FileFormatError.h"

namespace KVB {
namespace Interfaces {

namespace {
const QString kPreferences = QStringLiteral("Preferences");
} // namespace

nodePreferenceValue* nodePreferenceValue::Instance()
{
    static nodePreferenceValue instance;
    return &instance;
}

void nodePreferenceValue::Save2XML(QDomDocument& doc, QDomElement& root) const
{
    QDomElement e = doc.createElement(kPreferences);
    m_basicSet.Save2XML(doc, e);
    m_reportSet.Save2XML(doc, e);
    m_database.Save2XML(doc, e);
    root.appendChild(e);
}

bool nodePreferenceValue::ReadFromXML(const QDomElement& root, QString* error)
{
    const QDomElement e = root.firstChildElement(kPreferences);
    if (e.isNull()) {
        if (error)
            *error = QStringLiteral("no preferences in <%1>").arg(root.tagName());
        return false;
    }
    // Read into copies and take them only when all of them were read.
    preference_basicSet basic = m_basicSet;
    preference_reportSet report = m_reportSet;
    preference_database database = m_database;
    try {
        const QDomElement b = e.firstChildElement(QStringLiteral("BasicSet"));
        // An absent group is skipped. Its copy still holds the current values, so the final
        // assignments put the same ones back.
        if (!b.isNull())
            basic.ReadFromXML(b);
        const QDomElement r = e.firstChildElement(QStringLiteral("ReportSet"));
        if (!r.isNull())
            report.ReadFromXML(r);
        const QDomElement d = e.firstChildElement(QStringLiteral("Database"));
        if (!d.isNull())
            database.ReadFromXML(d);
    } catch (const FileFormatError& ex) {
        if (error)
            *error = QString::fromStdString(ex.what());
        return false;
    }
    // Reached only when no group threw, so the three groups change together.
    m_basicSet = basic;
    m_reportSet = report;
    m_database = database;
    return true;
}

} // namespace Interfaces
} // namespace KVB
