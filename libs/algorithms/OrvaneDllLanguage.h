#pragma once

#include <QString>

namespace KVB {

// Language of the algorithm library's messages: 0 Chinese (the default),
// any other value English.
class OrvaneDllLanguage
{
public:
    static OrvaneDllLanguage* Instance();

    void setLanguage(int language) { m_language = language; }
    int language() const { return m_language; }
    bool isChinese() const { return m_language == 0; }
    // Picks the message text of the current language.
    QString text(const QString& english, const QString& chinese) const
    {
        return isChinese() && !chinese.isEmpty() ? chinese : english;
    }

private:
    OrvaneDllLanguage() = default;
    int m_language = 0;
};

} // namespace KVB
