#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

namespace KVB {
namespace Interfaces {

// Report preferences: the default header texts of reports.
class preference_reportSet
{
public:
    void setDefaultPara(const QString& user, const QString& company, const QString& fileName,
                        const QString& purpose, const QString& remark);

    QString getUser() const { return m_user; }
    QString getCompany() const { return m_company; }
    QString getFileName() const { return m_fileName; }
    QString getPurpose() const { return m_purpose; }
    QString getRemark() const { return m_remark; }

    // Writes the set as <ReportSet> into parent; reads it from such an element.
    void Save2XML(QDomDocument& doc, QDomElement& parent) const;
    void ReadFromXML(const QDomElement& elem);

private:
    QString m_user;
    QString m_company;
    QString m_fileName;
    QString m_purpose;
    QString m_remark;
};

} // namespace Interfaces
} // namespace KVB
