/*
 * Moves a command's parameters between a plain struct, reached through untyped pointers, and the
 * attributes of its XML content, driven by a table of field descriptions. The table holds no
 * values: each call works on the struct passed in, which must be of the type the fields were built
 * for. Saving turns values into text by kind and place, while reading parses, range-checks and
 * sets field by field, then runs the cross check on the filled struct. A refusal puts the old
 * values back before the exception leaves. Tables made of parts pass XML work to the parts, but
 * use one joined field list for everything else.
 */
#include "nodes/commands/CommandParms.h"

#include <QCoreApplication>

#include <cmath>
#include <climits>

#include "nodes/io/FileFormatError.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XmlText.h"

namespace KVB {
namespace Interfaces {

bool ParmField::accepts(double value) const
{
    if (kind == Text)
        return true;
    // NaN compares false with both limits, so it needs the finite test to be refused; that test
    // also keeps infinity out when a limit is itself infinite.
    if (!std::isfinite(value) || value < min || value > max)
        return false;
    // With limits 0 and 10, 2.5 passes for a Double but not for an Int or Bool, whose setter would
    // cut it to 2 or turn it into true.
    return kind == Double || std::floor(value) == value;
}

namespace {

QString rangeText(const ParmField& f)
{
    return QCoreApplication::translate("KVB::Interfaces::ParmTable", "%1 must lie in [%2, %3]")
        .arg(f.key, XmlText::doubleToText(f.min), XmlText::doubleToText(f.max));
}

} // namespace

ParmTable::ParmTable(const QString& owner, std::initializer_list<ParmField> fields, CrossCheck check)
    : m_owner(owner), m_place(Attributes), m_fields(fields), m_check(check)
{
}

ParmTable::ParmTable(const QString& owner, const QString& elementTag, std::initializer_list<ParmField> fields,
                     CrossCheck check)
    : m_owner(owner), m_place(Element), m_tag(elementTag), m_fields(fields), m_check(check)
{
}

ParmTable::ParmTable(const QString& owner, const QString& elementTag, const QVector<ParmField>& fields,
                     CrossCheck check)
    : m_owner(owner), m_place(Element), m_tag(elementTag), m_fields(fields), m_check(check)
{
}

ParmTable::ParmTable(const QString& owner, Place place, const QString& elementTag,
                     const QVector<ParmField>& fields, CrossCheck check)
    : m_owner(owner), m_place(place), m_tag(place == Attributes ? QString() : elementTag), m_fields(fields),
      m_check(check)
{
}

// The parts' fields are also joined into one list, so lookup, reset, check, copy and equal need
// not know about parts; save, read and missingKeys follow the parts instead.
ParmTable::ParmTable(const QString& owner, const QVector<ParmTable>& parts, CrossCheck check)
    : m_owner(owner), m_check(check)
{
    for (const ParmTable& part : parts) {
        ParmTable p = part;
        // A part's read would run its own check while later parts still hold their old values;
        // only the table's check, run after the last part, counts.
        p.m_check = nullptr;
        m_fields += p.m_fields;
        m_parts.append(p);
    }
    if (!m_parts.isEmpty()) {
        m_place = m_parts.first().m_place;
        m_tag = m_parts.first().m_tag;
    }
}

const ParmField* ParmTable::field(const QString& key) const
{
    // The pointer leads into the table's own list, so it is good only as long as the table lives.
    // If a key occurs twice, the first field wins.
    for (const ParmField& f : m_fields)
        if (f.key == key)
            return &f;
    return nullptr;
}

void ParmTable::reset(void* parms) const
{
    for (const ParmField& f : m_fields) {
        if (f.kind == ParmField::Text)
            f.setText(parms, f.defText);
        else
            f.set(parms, f.def);
    }
}

QString ParmTable::check(const void* parms) const
{
    for (const ParmField& f : m_fields)
        if (f.kind != ParmField::Text && !f.accepts(f.get(parms)))
            return rangeText(f);
    // Runs only once the numeric fields are in range, so a cross check may rely on their limits.
    return m_check ? m_check(parms) : QString();
}

void ParmTable::copy(void* dst, const void* src) const
{
    // Values pass unchecked, and members of the struct that no field declares stay as they are in
    // dst.
    for (const ParmField& f : m_fields) {
        if (f.kind == ParmField::Text)
            f.setText(dst, f.getText(src));
        else
            f.set(dst, f.get(src));
    }
}

bool ParmTable::equal(const void* a, const void* b) const
{
    for (const ParmField& f : m_fields) {
        // The kind is tested first because a field has only the accessors of its kind; the other
        // pair is null.
        if (f.kind == ParmField::Text ? f.getText(a) != f.getText(b) : f.get(a) != f.get(b))
            return false;
    }
    return true;
}

void ParmTable::save(const void* parms, QDomDocument& doc, QDomElement& content) const
{
    if (!m_parts.isEmpty()) {
        for (const ParmTable& part : m_parts)
            part.save(parms, doc, content);
        return;
    }
    // QDomElement is a handle to a shared node, so with Attributes the writes to e land in content
    // itself.
    QDomElement e = content;
    if (m_place != Attributes)
        e = doc.createElement(m_tag);
    for (const ParmField& f : m_fields) {
        QString text;
        // The order of the tests matters: under Element, Int and Bool also take the double form,
        // and only the other places reach the last two branches.
        if (f.kind == ParmField::Text)
            text = XmlText::cleanText(f.getText(parms));
        else if (m_place == Element || f.kind == ParmField::Double)
            text = XmlText::doubleToText(f.get(parms));
        else if (f.kind == ParmField::Bool)
            text = NodeContentIO::boolText(f.get(parms) != 0);
        else
            text = QString::number(qint64(f.get(parms)));
        e.setAttribute(f.key, text);
    }
    if (m_place != Attributes)
        content.appendChild(e);
}

void ParmTable::read(void* parms, const QDomElement& content, const QString& ownerName) const
{
    const QString owner = ownerName.isEmpty() ? m_owner : ownerName;
    if (!m_parts.isEmpty()) {
        readParts(parms, content, owner);
        return;
    }
    QDomElement e = content;
    if (m_place != Attributes) {
        e = content.firstChildElement(m_tag);
        // Without the element nothing is set, and the cross check does not run either.
        if (e.isNull())
            return;
    }
    // Everything is read and checked before anything is taken: the old
    // values are kept aside and put back when the new ones are refused.
    QVector<double> oldValues(m_fields.size());
    QVector<QString> oldTexts(m_fields.size());
    for (int i = 0; i < m_fields.size(); ++i) {
        const ParmField& f = m_fields.at(i);
        if (f.kind == ParmField::Text)
            oldTexts[i] = f.getText(parms);
        else
            oldValues[i] = f.get(parms);
    }
    // Goes straight to the setters, without accepts(), so even old values outside their range come
    // back unchanged.
    auto restore = [&]() {
        for (int i = 0; i < m_fields.size(); ++i) {
            const ParmField& f = m_fields.at(i);
            if (f.kind == ParmField::Text)
                f.setText(parms, oldTexts.at(i));
            else
                f.set(parms, oldValues.at(i));
        }
    };
    try {
        for (const ParmField& f : m_fields) {
            // An absent key keeps its old value, so the cross check below judges a mix of new and
            // old values.
            if (!e.hasAttribute(f.key))
                continue;
            const QString text = e.attribute(f.key);
            if (f.kind == ParmField::Text) {
                f.setText(parms, text);
                continue;
            }
            double v = 0;
            if (m_place != Element && f.kind == ParmField::Int) {
                // The full int range leaves the field's own limits to accepts() below.
                v = NodeContentIO::readInt(e, f.key, 0, INT_MIN, INT_MAX);
            } else if (m_place != Element && f.kind == ParmField::Bool) {
                v = NodeContentIO::readBool(e, f.key, false) ? 1 : 0;
            } else {
                bool ok = false;
                v = text.toDouble(&ok);
                if (!ok)
                    throw FileFormatError(QCoreApplication::translate("KVB::Interfaces::ParmTable",
                                                                      "%1: parameter %2 is not a number: \"%3\"")
                                              .arg(owner, f.key, text.left(40)));
            }
            if (!f.accepts(v))
                throw FileFormatError(QCoreApplication::translate("KVB::Interfaces::ParmTable",
                                                                  "%1: parameter %2 out of range: \"%3\" (%4)")
                                          .arg(owner, f.key, text.left(40), rangeText(f)));
            f.set(parms, v);
        }
        // The check sees only the struct, so the new values must already be set when it runs.
        const QString why = m_check ? m_check(parms) : QString();
        if (!why.isEmpty())
            throw FileFormatError(QCoreApplication::translate("KVB::Interfaces::ParmTable", "%1: %2").arg(owner, why));
    } catch (...) {
        restore();
        throw;
    }
}

QStringList ParmTable::missingKeys(const QDomElement& content) const
{
    QStringList missing;
    if (!m_parts.isEmpty()) {
        for (const ParmTable& part : m_parts)
            missing += part.missingKeys(content);
        return missing;
    }
    // A missing child element gives a null e, and then every key of the table counts as missing.
    const QDomElement e = m_place == Attributes ? content : content.firstChildElement(m_tag);
    for (const ParmField& f : m_fields)
        if (e.isNull() || !e.hasAttribute(f.key))
            missing << f.key;
    return missing;
}

void ParmTable::readParts(void* parms, const QDomElement& content, const QString& owner) const
{
    // Each part takes its values or none; the values of the parts read
    // before a refusal are put back, so the table takes all or nothing.
    QVector<double> oldValues(m_fields.size());
    QVector<QString> oldTexts(m_fields.size());
    for (int i = 0; i < m_fields.size(); ++i) {
        const ParmField& f = m_fields.at(i);
        if (f.kind == ParmField::Text)
            oldTexts[i] = f.getText(parms);
        else
            oldValues[i] = f.get(parms);
    }
    try {
        // A part that throws has already restored itself. If the second of three parts fails, the
        // first still holds new values, which the handler below puts back.
        for (const ParmTable& part : m_parts)
            part.read(parms, content, owner);
        const QString why = m_check ? m_check(parms) : QString();
        if (!why.isEmpty())
            throw FileFormatError(QCoreApplication::translate("KVB::Interfaces::ParmTable", "%1: %2").arg(owner, why));
    } catch (...) {
        // The joined list covers the fields of all parts, so one pass restores them whichever part
        // failed.
        for (int i = 0; i < m_fields.size(); ++i) {
            const ParmField& f = m_fields.at(i);
            if (f.kind == ParmField::Text)
                f.setText(parms, oldTexts.at(i));
            else
                f.set(parms, oldValues.at(i));
        }
        throw;
    }
}

} // namespace Interfaces
} // namespace KVB
