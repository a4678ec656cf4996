/*
 * Keeps thirteen default texts for new records and hands them to callers by value. setDefaultPara
 * takes the whole set at once, and ReadFromXML is the other non-const way in. Save2XML is const,
 * so saving leaves the set as it is.
 */
#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

namespace KVB {
namespace Interfaces {

// Sample-database preferences: the default descriptive fields of new records.
class preference_database
{
public:
    // Thirteen parameters of one type in a row: the compiler cannot notice two swapped arguments,
    // so check the order at the call, above all for the neighbouring name and note texts.
    void setDefaultPara(const QString& recordName, const QString& recordUserName, const QString& companyName,
                        const QString& recordDateTime, const QString& dataQuality,
                        const QString& instrumentCategory, const QString& instrumentName,
                        const QString& instrumentModel, const QString& sampleName,
                        const QString& experimentCondition, const QString& dataFileType, const QString& note1,
                        const QString& note2);

    QString getRecordName() const { return m_recordName; }
    QString getRecordUserName() const { return m_recordUserName; }
    QString getCompanyName() const { return m_companyName; }
    QString getRecordDateTime() const { return m_recordDateTime; }
    QString getDataQuality() const { return m_dataQuality; }
    QString getInstrumentCategory() const { return m_instrumentCategory; }
    QString getInstrumentName() const { return m_instrumentName; }
    QString getInstrumentModel() const { return m_instrumentModel; }
    QString getSampleName() const { return m_sampleName; }
    QString getExperimentCondition() const { return m_experimentCondition; }
    QString getDataFileType() const { return m_dataFileType; }
    QString getNote1() const { return m_note1; }
    QString getNote2() const { return m_note2; }

    // Writes the set as <Database> into parent; reads it from such an element.
    void Save2XML(QDomDocument& doc, QDomElement& parent) const;
    void ReadFromXML(const QDomElement& elem);

private:
    // Ties an XML tag to the member that holds its text. The member pointer is applied to an
    // object, as in this->*field.member.
    struct Field { const char* tag; QString preference_database::*member; };
    // One place for each of the thirteen texts below. A new text needs a larger bound too; with
    // too few initialisers the remaining entries would hold null pointers.
    static const Field kFields[13];

    QString m_recordName;
    QString m_recordUserName;
    QString m_companyName;
    QString m_recordDateTime;
    QString m_dataQuality;
    QString m_instrumentCategory;
    QString m_instrumentName;
    QString m_instrumentModel;
    QString m_sampleName;
    QString m_experimentCondition;
    QString m_dataFileType;
    QString m_note1;
    QString m_note2;
};

} // namespace Interfaces
} // namespace KVB
