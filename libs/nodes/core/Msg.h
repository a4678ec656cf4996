#pragma once

#include <QMetaType>
#include <QSharedPointer>
#include <QString>

namespace KVB {
namespace Interfaces {

// A message of the node library to the user: a text with a type and a
// level. Copyable; sent as QSharedPointer<Msg> by NodeBase::reportMsg.
class Msg
{
public:
    Msg() = default;
    Msg(const QString& text, int type = 0, int level = 0)
        : m_text(text), m_type(type), m_level(level) {}

    QString text() const { return m_text; }
    int type() const { return m_type; }
    int level() const { return m_level; }

private:
    QString m_text;
    int m_type = 0;
    int m_level = 0;
};

} // namespace Interfaces
} // namespace KVB

Q_DECLARE_METATYPE(KVB::Interfaces::Msg)
Q_DECLARE_METATYPE(QSharedPointer<KVB::Interfaces::Msg>)
