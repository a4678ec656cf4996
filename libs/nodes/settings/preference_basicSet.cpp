/*
 * Holds the basic preferences, checks them on the way in, and converts them to and from a
 * <BasicSet> element. A password enters through setPassword, which draws a salt and keeps only the
 * hex of salt and hash; checkPassword repeats the same hash with the stored salt and compares the
 * text. Both go through hashPassword, so its input order and hex format are tied to every hash
 * already saved. Salt and hash are either both empty, meaning no password, or both filled.
 */
#include "nodes/settings/preference_basicSet.h"

#include <algorithm>

#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>

#include "nodes/io/FileFormatError.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XmlText.h"

namespace KVB {
namespace Interfaces {

preference_basicSet::preference_basicSet()
    : m_savePath(QDir::homePath()), m_openPath(QDir::homePath())
{
}

bool preference_basicSet::setDefaultPara(int language, quint16 coreNum, bool calculateXResidual,
                                         const QString& savePath, const QString& openPath, const QString& userName,
                                         bool projectProtected)
{
    // Tested before the first assignment, so a refusal changes nothing. Language 2 or a core count
    // of 0 is turned down even if the other arguments are good.
    if ((language != 0 && language != 1) || coreNum == 0)
        return false;
    m_language = language;
    m_coreNum = coreNum;
    m_calculateXResidual = calculateXResidual;
    m_savePath = savePath;
    m_openPath = openPath;
    m_userName = userName;
    m_projectProtected = projectProtected;
    return true;
}

namespace {
// Must stay a multiple of 4, because setPassword fills the salt in 32-bit words. It also fixes the
// length readHex accepts, so another size makes salts in existing files unreadable.
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;   // SHA-256

// Lower-case hex of exactly bytes bytes, or empty; anything else is a damaged
// file. A missing element gives the fallback.
QString readHex(const QDomElement& e, const QString& tag, int bytes, const QString& fallback)
{
    // Missing and empty differ here: a missing element keeps the fallback, while an empty one
    // returns an empty string, which stands for no password.
    if (e.firstChildElement(tag).isNull())
        return fallback;
    const QString text = NodeContentIO::readText(e, tag).trimmed();
    if (text.isEmpty())
        return {};
    const QByteArray latin = text.toLatin1();
    // Two digits per byte: a salt needs 32 characters and a hash 64. Upper case is refused because
    // checkPassword compares text, and toHex produces lower case.
    const bool hex = text.size() == 2 * bytes && std::all_of(latin.cbegin(), latin.cend(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
    if (!hex)
        throw FileFormatError(QStringLiteral("<%1> is not a hex string of %2 bytes").arg(tag).arg(bytes));
    return text;
}
} // namespace

QString preference_basicSet::hashPassword(const QString& saltHex, const QString& password)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The salt goes in as its 16 raw bytes, not as its 32 hex characters, and ahead of the
    // password. Changing the order or either encoding would stop stored hashes from matching.
    hash.addData(QByteArray::fromHex(saltHex.toLatin1()));
    hash.addData(password.toUtf8());
    return QString::fromLatin1(hash.result().toHex());
}

void preference_basicSet::setPassword(const QString& password)
{
    if (password.isEmpty()) {
        clearPassword();
        return;
    }
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    // The count is in words, not bytes: 16 / 4 = 4 words of 4 bytes overwrite the whole
    // uninitialized buffer.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), kSaltBytes / 4);
    m_passwordSalt = QString::fromLatin1(salt.toHex());
    m_passwordHash = hashPassword(m_passwordSalt, password);
}

void preference_basicSet::clearPassword()
{
    m_passwordSalt.clear();
    m_passwordHash.clear();
}

bool preference_basicSet::checkPassword(const QString& password) const
{
    return hasPassword() && hashPassword(m_passwordSalt, password) == m_passwordHash;
}

void preference_basicSet::Save2XML(QDomDocument& doc, QDomElement& parent) const
{
    QDomElement e = doc.createElement(QStringLiteral("BasicSet"));
    e.setAttribute(QStringLiteral("Language"), m_language);
    e.setAttribute(QStringLiteral("CoreNum"), m_coreNum);
    e.setAttribute(QStringLiteral("CalculateXResidual"), NodeContentIO::boolText(m_calculateXResidual));
    e.setAttribute(QStringLiteral("ProjectProtected"), NodeContentIO::boolText(m_projectProtected));
    XmlText::appendTextElement(doc, e, QStringLiteral("SavePath"), m_savePath);
    XmlText::appendTextElement(doc, e, QStringLiteral("OpenPath"), m_openPath);
    XmlText::appendTextElement(doc, e, QStringLiteral("UserName"), m_userName);
    XmlText::appendTextElement(doc, e, QStringLiteral("PasswordSalt"), m_passwordSalt);
    XmlText::appendTextElement(doc, e, QStringLiteral("PasswordHash"), m_passwordHash);
    parent.appendChild(e);
}

void preference_basicSet::ReadFromXML(const QDomElement& e)
{
    // The bounds 0 to 1 and 1 to 65535 repeat the rules of setDefaultPara, and the upper one is
    // the largest value the quint16 cast below can hold.
    const int language = NodeContentIO::readInt(e, QStringLiteral("Language"), m_language, 0, 1);
    const int coreNum = NodeContentIO::readInt(e, QStringLiteral("CoreNum"), m_coreNum, 1, 0xffff);
    const bool xResidual = NodeContentIO::readBool(e, QStringLiteral("CalculateXResidual"), m_calculateXResidual);
    const bool protectedOn = NodeContentIO::readBool(e, QStringLiteral("ProjectProtected"), m_projectProtected);
    const QString salt = readHex(e, QStringLiteral("PasswordSalt"), kSaltBytes, m_passwordSalt);
    const QString hash = readHex(e, QStringLiteral("PasswordHash"), kHashBytes, m_passwordHash);
    // Neither half is usable alone. With no password stored, a file giving a hash but no salt
    // yields an empty and a 64-character string and is refused; two empty elements pass and clear
    // the password.
    if (salt.isEmpty() != hash.isEmpty())
        throw FileFormatError(QStringLiteral("<PasswordSalt> and <PasswordHash> must come together"));
    m_language = language;
    m_coreNum = quint16(coreNum);
    m_calculateXResidual = xResidual;
    m_projectProtected = protectedOn;
    m_savePath = NodeContentIO::readText(e, QStringLiteral("SavePath"), m_savePath);
    m_openPath = NodeContentIO::readText(e, QStringLiteral("OpenPath"), m_openPath);
    m_userName = NodeContentIO::readText(e, QStringLiteral("UserName"), m_userName);
    m_passwordSalt = salt;
    m_passwordHash = hash;
}

} // namespace Interfaces
} // namespace KVB
