/*
 * Keeps a command's scalar parameters in a small list searched by name, and moves them to and from
 * XML. Changes by setParm, readParms and copyParms are checked by accepts against the range given
 * to defineParm, so a parameter has to be defined before it can be set, read or copied. The list
 * keeps the order of definition.
 */
#include "nodes/commands/NamedParameters.h"

#include <cmath>
#include <limits>

#include "nodes/io/FileFormatError.h"
#include "nodes/io/XMLIO.h"

namespace KVB {
namespace Interfaces {

void NamedParameters::defineParm(const QString& name, double value, double min, double max, bool integer)
{
    Parm p;
    p.name = name;
    p.value = value;
    p.min = min;
    p.max = max;
    p.integer = integer;
    // Defining a name again replaces its value and range in place, so names stay unique and find
    // has one possible match.
    const int i = find(name);
    if (i >= 0)
        m_parms[i] = p;
    else
        m_parms.append(p);
}

int NamedParameters::find(const QString& name) const
{
    for (int i = 0; i < m_parms.size(); ++i)
        if (m_parms.at(i).name == name)
            return i;
    return -1;
}

bool NamedParameters::accepts(const Parm& p, double value)
{
    // Both bounds are included. NaN and infinities are refused even where a bound is itself
    // infinite; an integer parameter takes 3.0 but not 3.5.
    return std::isfinite(value) && value >= p.min && value <= p.max && (!p.integer || std::floor(value) == value);
}

QStringList NamedParameters::parmNames() const
{
    QStringList names;
    for (const Parm& p : m_parms)
        names << p.name;
    return names;
}

bool NamedParameters::hasParm(const QString& name) const
{
    return find(name) >= 0;
}

double NamedParameters::parm(const QString& name) const
{
    const int i = find(name);
    return i < 0 ? std::numeric_limits<double>::quiet_NaN() : m_parms.at(i).value;
}

double NamedParameters::parmMin(const QString& name) const
{
    const int i = find(name);
    return i < 0 ? std::numeric_limits<double>::quiet_NaN() : m_parms.at(i).min;
}

double NamedParameters::parmMax(const QString& name) const
{
    const int i = find(name);
    return i < 0 ? std::numeric_limits<double>::quiet_NaN() : m_parms.at(i).max;
}

bool NamedParameters::setParm(const QString& name, double value)
{
    const int i = find(name);
    if (i < 0 || !accepts(m_parms.at(i), value))
        return false;
    m_parms[i].value = value;
    return true;
}

void NamedParameters::saveParms(QDomDocument& doc, QDomElement& content) const
{
    QDomElement e = doc.createElement(QStringLiteral("Parameters"));
    for (const Parm& p : m_parms)
        e.setAttribute(p.name, XMLIO::doubleToText(p.value));
    content.appendChild(e);
}

void NamedParameters::readParms(const QDomElement& content, const QString& owner)
{
    const QDomElement e = content.firstChildElement(QStringLiteral("Parameters"));
    if (e.isNull())
        return;
    // Values are read into a copy that replaces m_parms only at the end, so a throw halfway leaves
    // the old values whole. A parameter without an attribute keeps its present value, and
    // attributes of undefined names are ignored.
    QVector<Parm> read = m_parms;
    for (Parm& p : read) {
        if (!e.hasAttribute(p.name))
            continue;
        bool ok = false;
        const double v = e.attribute(p.name).toDouble(&ok);
        if (!ok || !accepts(p, v))
            throw FileFormatError(QStringLiteral("%1: parameter %2 out of range: \"%3\"")
                                      .arg(owner, p.name, e.attribute(p.name).left(40)));
        p.value = v;
    }
    m_parms = read;
}

void NamedParameters::copyParms(const NamedParameters& other)
{
    for (Parm& p : m_parms) {
        const int i = other.find(p.name);
        // The range tested is this object's own, not other's; a value outside it is skipped
        // silently and the present one stays.
        if (i >= 0 && accepts(p, other.m_parms.at(i).value))
            p.value = other.m_parms.at(i).value;
    }
}

} // namespace Interfaces
} // namespace KVB
