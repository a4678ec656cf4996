#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

namespace KVB {
namespace Interfaces {

// Basic preferences: interface language, processor cores for the algorithm
// library, the X-residual switch, the folders last used for opening and
// saving files, and the (unused) project protection: user name, password and
// on/off.
class preference_basicSet
{
public:
    preference_basicSet();

    // Stores every value at once; refuses (false, nothing changed) a language
    // other than 0 (Chinese) or 1 (English) and a core count of 0.
    bool setDefaultPara(int language, quint16 coreNum, bool calculateXResidual, const QString& savePath,
                        const QString& openPath, const QString& userName, const QString& password,
                        bool projectProtected);

    int getLanguage() const { return m_language; }
    quint16 getCoreNum() const { return m_coreNum; }
    bool getCalculateXResidual() const { return m_calculateXResidual; }
    QString getSavePath() const { return m_savePath; }
    void setSavePath(const QString& path) { m_savePath = path; }
    QString getOpenPath() const { return m_openPath; }
    void setOpenPath(const QString& path) { m_openPath = path; }
    QString getUserName() const { return m_userName; }
    // The stored password. It is kept as given, not enciphered.
    QString getCipher() const { return m_cipher; }
    bool isProjectProtected() const { return m_projectProtected; }

    // Writes the set as <BasicSet> into parent; reads it from such an element.
    // A bad value raises FileFormatError and leaves the set as it was.
    void Save2XML(QDomDocument& doc, QDomElement& parent) const;
    void ReadFromXML(const QDomElement& elem);

private:
    int m_language = 0;
    quint16 m_coreNum = 1;
    bool m_calculateXResidual = false;
    QString m_savePath;
    QString m_openPath;
    QString m_userName;
    QString m_cipher;
    bool m_projectProtected = false;
};

} // namespace Interfaces
} // namespace KVB
