#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include "nodes/settings/preference_basicSet.h"
#include "nodes/settings/preference_database.h"
#include "nodes/settings/preference_reportSet.h"

namespace KVB {
namespace Interfaces {

// The program's preferences, one process-wide store in three groups: the
// basic set (language, cores, X residual, last folders, protection), the
// report set and the sample-database set.
//
// Save2XML writes every group under one <Preferences> element of the given
// element (the preference set file's "DefaultParameterProject" root);
// ReadFromXML reads them back. A default-parameter file handed to ReadFromXML
// has no <Preferences> element and changes nothing.
class nodePreferenceValue
{
public:
    using preference_basicSet = KVB::Interfaces::preference_basicSet;
    using preference_reportSet = KVB::Interfaces::preference_reportSet;
    using preference_database = KVB::Interfaces::preference_database;

    static nodePreferenceValue* Instance();

    preference_basicSet* getBasicSet() { return &m_basicSet; }
    preference_reportSet* getReportSet() { return &m_reportSet; }
    preference_database* getDatabaseSet() { return &m_database; }

    void Save2XML(QDomDocument& doc, QDomElement& root) const;
    // Reads the groups found under root's <Preferences> element. Either every
    // value is taken or, when the element is missing or holds a bad value
    // (false, reason in error), none is.
    bool ReadFromXML(const QDomElement& root, QString* error = nullptr);

    nodePreferenceValue(const nodePreferenceValue&) = delete;
    nodePreferenceValue& operator=(const nodePreferenceValue&) = delete;

private:
    nodePreferenceValue() = default;

    preference_basicSet m_basicSet;
    preference_reportSet m_reportSet;
    preference_database m_database;
};

} // namespace Interfaces
} // namespace KVB
