/*
 * Keeps the basic preferences and carries them to and from a BasicSet XML element. Values come in
 * through setDefaultPara() or ReadFromXML(), and both hold the language to 0 or 1 and the core
 * count to at least 1. Save2XML() and ReadFromXML() must use the same attribute and element names,
 * or a saved value is not found again.
 */
#include "preference_basicSet.h"

#include <QDir>

#include "NodeContentIO.h"
#include "XMLIO.h"

namespace KVB {
namespace Interfaces {

// Both folders start at the user's home directory; the other members keep the defaults from their
// declarations.
preference_basicSet::preference_basicSet()
    : m_savePath(QDir::homePath()), m_openPath(QDir::homePath())
{
}

bool preference_basicSet::setDefaultPara(int language, quint16 coreNum, bool calculateXResidual,
                                         const QString& savePath, const QString& openPath, const QString& userName,
                                         const QString& password, bool projectProtected)
{
    // Tested before the first assignment, so a refused call changes nothing: language 2 with 4
    // cores returns false. Paths, user name and password are taken unchecked.
    if ((language != 0 && language != 1) || coreNum == 0)
        return false;
    m_language = language;
    m_coreNum = coreNum;
    m_calculateXResidual = calculateXResidual;
    m_savePath = savePath;
    m_openPath = openPath;
    m_userName = userName;
    m_cipher = password;
    m_projectProtected = projectProtected;
    return true;
}

void preference_basicSet::Save2XML(QDomDocument& doc, QDomElement& parent) const
{
    // Numbers and switches become attributes, texts become child elements. The new element belongs
    // to no place in the tree until appendChild() at the end.
    QDomElement e = doc.createElement(QStringLiteral("BasicSet"));
    e.setAttribute(QStringLiteral("Language"), m_language);
    e.setAttribute(QStringLiteral("CoreNum"), m_coreNum);
    e.setAttribute(QStringLiteral("CalculateXResidual"), NodeContentIO::boolText(m_calculateXResidual));
    e.setAttribute(QStringLiteral("ProjectProtected"), NodeContentIO::boolText(m_projectProtected));
    XMLIO::appendTextElement(doc, e, QStringLiteral("SavePath"), m_savePath);
    XMLIO::appendTextElement(doc, e, QStringLiteral("OpenPath"), m_openPath);
    XMLIO::appendTextElement(doc, e, QStringLiteral("UserName"), m_userName);
    XMLIO::appendTextElement(doc, e, QStringLiteral("Password"), m_cipher);
    parent.appendChild(e);
}

void preference_basicSet::ReadFromXML(const QDomElement& e)
{
    // The numbers and switches are read into locals first, so an exception from one of these four
    // reads leaves every member untouched.
    const int language = NodeContentIO::readInt(e, QStringLiteral("Language"), m_language, 0, 1);
    const int coreNum = NodeContentIO::readInt(e, QStringLiteral("CoreNum"), m_coreNum, 1, 0xffff);
    const bool xResidual = NodeContentIO::readBool(e, QStringLiteral("CalculateXResidual"), m_calculateXResidual);
    const bool protectedOn = NodeContentIO::readBool(e, QStringLiteral("ProjectProtected"), m_projectProtected);
    m_language = language;
    // The upper bound 0xffff given to readInt() above makes this narrowing lossless.
    m_coreNum = quint16(coreNum);
    m_calculateXResidual = xResidual;
    m_projectProtected = protectedOn;
    m_savePath = NodeContentIO::readText(e, QStringLiteral("SavePath"), m_savePath);
    m_openPath = NodeContentIO::readText(e, QStringLiteral("OpenPath"), m_openPath);
    m_userName = NodeContentIO::readText(e, QStringLiteral("UserName"), m_userName);
    m_cipher = NodeContentIO::readText(e, QStringLiteral("Password"), m_cipher);
}

} // namespace Interfaces
} // namespace KVB
