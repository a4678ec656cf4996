#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>
#include <QVector>

#include <initializer_list>
#include <type_traits>

namespace KVB {
namespace Interfaces {

// One declared parameter of a command: its XML key, its kind, its accepted
// range (inclusive; integers and enumerations as numbers; a side of a Double
// range may be infinite, admitting every finite number), its default, and
// how to reach it in the command's parameter struct. Made by
// ParmsOf<Struct>::field<&Struct::member>(...), never by hand.
struct ParmField
{
    enum Kind { Int, Double, Bool, Text };
    QString key;
    Kind kind = Int;
    double min = 0;
    double max = 0;
    double def = 0;
    QString defText;
    // The value as a number (Int, Double, Bool) or as text (Text) in the
    // struct parms points to, and back.
    double (*get)(const void* parms) = nullptr;
    void (*set)(void* parms, double value) = nullptr;
    QString (*getText)(const void* parms) = nullptr;
    void (*setText)(void* parms, const QString& value) = nullptr;

    // Whether value is in range (and whole for Int and Bool).
    bool accepts(double value) const;
};

// A command class's declaration of its parameters: one table per class,
// built once (a function-local static) from the struct's fields. Everything
// the command does with its parameters goes through it: the range checks of
// the typed setters, the XML content, Clone (through the content) and the
// copy of a default record.
//
// Where the values go in a command's content:
// - Attributes: attributes of the content element; integers and
//   enumerations as integers, doubles in the shortest exact form, booleans
//   as 1/0, text cleaned of characters XML cannot hold;
// - Element: attributes of one child element (e.g. <Parameters>), every
//   number in the shortest exact form;
// - TypedElement: attributes of one child element, numbers and booleans in
//   the forms of Attributes.
// A table may also be made of parts, each with its own place, written and
// read in their order (a family's common fields in one element, a class's
// own in another); its fields are those of the parts, in order.
class ParmTable
{
public:
    enum Place { Attributes, Element, TypedElement };
    // Reason a set of values is refused as a whole (empty when acceptable);
    // the ranges of the single fields are checked before it.
    using CrossCheck = QString (*)(const void* parms);

    ParmTable(const QString& owner, std::initializer_list<ParmField> fields, CrossCheck check = nullptr);
    ParmTable(const QString& owner, const QString& elementTag, std::initializer_list<ParmField> fields,
              CrossCheck check = nullptr);
    ParmTable(const QString& owner, const QString& elementTag, const QVector<ParmField>& fields,
              CrossCheck check = nullptr);
    // One part (or a whole table) with its place; elementTag is unused for Attributes.
    ParmTable(const QString& owner, Place place, const QString& elementTag, const QVector<ParmField>& fields,
              CrossCheck check = nullptr);
    // A table of parts; the parts' own cross checks are ignored, check is the table's.
    ParmTable(const QString& owner, const QVector<ParmTable>& parts, CrossCheck check = nullptr);

    const QString& owner() const { return m_owner; }
    // The place of the fields (of the first part for a table of parts).
    Place place() const { return m_place; }
    const QVector<ParmField>& fields() const { return m_fields; }
    const ParmField* field(const QString& key) const;
    bool hasCrossCheck() const { return m_check != nullptr; }

    // Writes the declared defaults into parms.
    void reset(void* parms) const;
    // Empty when every field is in range and the cross check passes, else the reason.
    QString check(const void* parms) const;
    // Copies every declared field from src to dst (structs of the same type).
    void copy(void* dst, const void* src) const;
    // True when every declared field of a and b holds the same value.
    bool equal(const void* a, const void* b) const;

    void save(const void* parms, QDomDocument& doc, QDomElement& content) const;
    // Reads the values content holds (absent ones keep their value), checks
    // them as check() does and takes them; a value that is no number, out of
    // range or refused by the cross check raises FileFormatError and leaves
    // parms as they were.
    // owner names the command in the message (the table's owner when empty).
    void read(void* parms, const QDomElement& content, const QString& owner = QString()) const;
    // The keys of the declared fields content does not hold (read would
    // leave them as they are).
    QStringList missingKeys(const QDomElement& content) const;

private:
    void readParts(void* parms, const QDomElement& content, const QString& owner) const;

    QString m_owner;
    Place m_place = Attributes;
    QString m_tag;
    QVector<ParmField> m_fields;
    CrossCheck m_check = nullptr;
    QVector<ParmTable> m_parts;
};

// Builds the fields of a parameter struct P. A member inherited from a base
// struct is reached through P, so a family of commands declares its common
// fields once in a template over P.
template <class P>
struct ParmsOf
{
    template <class M>
    struct MemberType;
    template <class C, class V>
    struct MemberType<V C::*> { using type = V; };

    template <auto M>
    static ParmField field(const char* key, double min, double max, double def)
    {
        using V = typename MemberType<decltype(M)>::type;
        static_assert(std::is_arithmetic<V>::value || std::is_enum<V>::value, "a numeric member");
        ParmField f;
        f.key = QString::fromLatin1(key);
        f.kind = std::is_same<V, bool>::value ? ParmField::Bool
                 : std::is_floating_point<V>::value ? ParmField::Double : ParmField::Int;
        f.min = min;
        f.max = max;
        f.def = def;
        f.get = [](const void* p) -> double {
            const V& v = static_cast<const P*>(p)->*M;
            if constexpr (std::is_enum<V>::value)
                return double(static_cast<std::underlying_type_t<V>>(v));
            else
                return double(v);
        };
        f.set = [](void* p, double value) {
            V& v = static_cast<P*>(p)->*M;
            if constexpr (std::is_enum<V>::value)
                v = static_cast<V>(static_cast<std::underlying_type_t<V>>(value));
            else if constexpr (std::is_same<V, bool>::value)
                v = value != 0;
            else
                v = static_cast<V>(value);
        };
        return f;
    }

    template <auto M>
    static ParmField text(const char* key, const char* def = "")
    {
        ParmField f;
        f.key = QString::fromLatin1(key);
        f.kind = ParmField::Text;
        f.defText = QString::fromLatin1(def);
        f.getText = [](const void* p) -> QString { return static_cast<const P*>(p)->*M; };
        f.setText = [](void* p, const QString& value) { static_cast<P*>(p)->*M = value; };
        return f;
    }

    // The cross check of P as a CrossCheck: fn takes a const P&.
    template <QString (*Fn)(const P&)>
    static QString crossCheck(const void* p) { return Fn(*static_cast<const P*>(p)); }
};

} // namespace Interfaces
} // namespace KVB
