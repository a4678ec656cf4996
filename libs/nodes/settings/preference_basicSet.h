#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

namespace KVB {
namespace Interfaces {

// Basic preferences: interface language, processor cores for the algorithm
// library, the X-residual switch, the folders last used for opening and
// saving files, and the (unused) project protection: user name, password and
// on/off. The password is never kept in clear: only a random salt and the
// SHA-256 hash of salt and password are stored, in memory and in files.
class preference_basicSet
{
public:
    preference_basicSet();

    // Stores every value at once; refuses (false, nothing changed) a language
    // other than 0 (Chinese) or 1 (English) and a core count of 0.
    // The password is set apart (setPassword, clearPassword).
    bool setDefaultPara(int language, quint16 coreNum, bool calculateXResidual, const QString& savePath,
                        const QString& openPath, const QString& userName, bool projectProtected);

    int getLanguage() const { return m_language; }
    quint16 getCoreNum() const { return m_coreNum; }
    bool getCalculateXResidual() const { return m_calculateXResidual; }
    QString getSavePath() const { return m_savePath; }
    void setSavePath(const QString& path) { m_savePath = path; }
    QString getOpenPath() const { return m_openPath; }
    void setOpenPath(const QString& path) { m_openPath = path; }
    QString getUserName() const { return m_userName; }
    // Stores the hash of a new password with a fresh random salt; an empty
    // password clears the stored one.
    void setPassword(const QString& password);
    void clearPassword();
    bool hasPassword() const { return !m_passwordHash.isEmpty(); }
    // Whether password is the stored one (false when none is stored).
    bool checkPassword(const QString& password) const;
    // Salt and hash as lower-case hex (16 and 32 bytes), both empty when no
    // password is stored.
    QString getPasswordSalt() const { return m_passwordSalt; }
    QString getPasswordHash() const { return m_passwordHash; }
    static QString hashPassword(const QString& saltHex, const QString& password);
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
    QString m_passwordSalt;
    QString m_passwordHash;
    bool m_projectProtected = false;
};

} // namespace Interfaces
} // namespace KVB
