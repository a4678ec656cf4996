/*
 * Stores thirteen text fields describing a database record and maps them to child elements of
 * <Database>. One table pairs each tag with a pointer to its member, and both saving and loading
 * walk that table, so the two directions use the same tags.
 */
#include "nodes/settings/preference_database.h"

#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XmlText.h"

namespace KVB {
namespace Interfaces {

// Row order is the order of the elements in the file. A new field needs a row here, a larger array
// size and a place in setDefaultPara. Renaming a tag means values saved under the old one are no
// longer found.
const preference_database::Field preference_database::kFields[13] = {
    {"RecordName", &preference_database::m_recordName},
    {"RecordUserName", &preference_database::m_recordUserName},
    {"CompanyName", &preference_database::m_companyName},
    {"RecordDateTime", &preference_database::m_recordDateTime},
    {"DataQuality", &preference_database::m_dataQuality},
    {"InstrumentCategory", &preference_database::m_instrumentCategory},
    {"InstrumentName", &preference_database::m_instrumentName},
    {"InstrumentModel", &preference_database::m_instrumentModel},
    {"SampleName", &preference_database::m_sampleName},
    {"ExperimentCondition", &preference_database::m_experimentCondition},
    {"DataFileType", &preference_database::m_dataFileType},
    {"Note1", &preference_database::m_note1},
    {"Note2", &preference_database::m_note2},
};

// All thirteen parameters have the same type, so two swapped arguments compile without complaint;
// callers must keep this order.
void preference_database::setDefaultPara(const QString& recordName, const QString& recordUserName,
                                         const QString& companyName, const QString& recordDateTime,
                                         const QString& dataQuality, const QString& instrumentCategory,
                                         const QString& instrumentName, const QString& instrumentModel,
                                         const QString& sampleName, const QString& experimentCondition,
                                         const QString& dataFileType, const QString& note1, const QString& note2)
{
    m_recordName = recordName;
    m_recordUserName = recordUserName;
    m_companyName = companyName;
    m_recordDateTime = recordDateTime;
    m_dataQuality = dataQuality;
    m_instrumentCategory = instrumentCategory;
    m_instrumentName = instrumentName;
    m_instrumentModel = instrumentModel;
    m_sampleName = sampleName;
    m_experimentCondition = experimentCondition;
    m_dataFileType = dataFileType;
    m_note1 = note1;
    m_note2 = note2;
}

void preference_database::Save2XML(QDomDocument& doc, QDomElement& parent) const
{
    QDomElement e = doc.createElement(QStringLiteral("Database"));
    // The member pointer picks the field from this object: the first pass writes m_recordName
    // under RecordName, the last m_note2 under Note2.
    for (const Field& f : kFields)
        XmlText::appendTextElement(doc, e, QLatin1String(f.tag), this->*f.member);
    parent.appendChild(e);
}

void preference_database::ReadFromXML(const QDomElement& e)
{
    // Each field's current value is handed in as the fallback for its own tag. Fields are replaced
    // one by one in place, and nodePreferenceValue calls this on a copy for that all-or-nothing
    // result.
    for (const Field& f : kFields)
        this->*f.member = NodeContentIO::readText(e, QLatin1String(f.tag), this->*f.member);
}

} // namespace Interfaces
} // namespace KVB
