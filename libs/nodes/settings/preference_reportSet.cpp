/*
 * Stores five report header texts and moves them to and from a ReportSet element, with one child
 * element per text.
 */
#include "nodes/settings/preference_reportSet.h"

#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XmlText.h"

namespace KVB {
namespace Interfaces {

void preference_reportSet::setDefaultPara(const QString& user, const QString& company, const QString& fileName,
                                          const QString& purpose, const QString& remark)
{
    m_user = user;
    m_company = company;
    m_fileName = fileName;
    m_purpose = purpose;
    m_remark = remark;
}

// The child tags must stay the same as those in ReadFromXML, or a saved text is not found again.
void preference_reportSet::Save2XML(QDomDocument& doc, QDomElement& parent) const
{
    QDomElement e = doc.createElement(QStringLiteral("ReportSet"));
    XmlText::appendTextElement(doc, e, QStringLiteral("User"), m_user);
    XmlText::appendTextElement(doc, e, QStringLiteral("Company"), m_company);
    XmlText::appendTextElement(doc, e, QStringLiteral("FileName"), m_fileName);
    XmlText::appendTextElement(doc, e, QStringLiteral("Purpose"), m_purpose);
    XmlText::appendTextElement(doc, e, QStringLiteral("Remark"), m_remark);
    // Appends without looking for an existing element, so saving twice into one parent leaves two
    // ReportSet elements there.
    parent.appendChild(e);
}

// The present members go in as the last argument of readText, so set defaults before reading, not
// after.
void preference_reportSet::ReadFromXML(const QDomElement& e)
{
    m_user = NodeContentIO::readText(e, QStringLiteral("User"), m_user);
    m_company = NodeContentIO::readText(e, QStringLiteral("Company"), m_company);
    m_fileName = NodeContentIO::readText(e, QStringLiteral("FileName"), m_fileName);
    m_purpose = NodeContentIO::readText(e, QStringLiteral("Purpose"), m_purpose);
    m_remark = NodeContentIO::readText(e, QStringLiteral("Remark"), m_remark);
}

} // namespace Interfaces
} // namespace KVB
