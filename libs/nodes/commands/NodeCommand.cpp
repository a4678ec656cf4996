/*
 * Holds the parameter handling that the method commands share. A subclass's constructor hands over
 * its table and struct through declareParms; from then on access by key, copying, comparison,
 * saving and reading go through that pair of pointers. Without a table these calls find nothing or
 * do nothing, so a command with no parameters needs no special case. Reading reports bad content
 * by throwing FileFormatError, while running reports through failRun's message and code.
 */
#include "nodes/commands/NodeCommand.h"

#include <cmath>
#include <limits>

#include "nodes/io/FileFormatError.h"
#include "nodes/io/XMLIO.h"

namespace KVB {
namespace Interfaces {

NodeCommand::NodeCommand(const QString& name, NodeBase* parent)
    : NodeBase(name, parent)
{
}

int NodeCommand::Apply2Matrix(NodeMatrix*, QStringList, bool, const KVB_OrvaneDLL_Control_Data&)
{
    return failRun(tr("%1: this entry is a group of methods, not a method.").arg(GetName()));
}

int NodeCommand::failRun(const QString& text, int code)
{
    sendMsg(text, 1, 1);
    return code;
}

double NodeCommand::readDouble(const QDomElement& e, const QString& name, double fallback)
{
    if (!e.hasAttribute(name))
        return fallback;
    bool ok = false;
    const double v = e.attribute(name).toDouble(&ok);
    // The conversion accepts the text "nan" or "inf" with ok set, so finiteness is tested
    // separately.
    if (!ok || !std::isfinite(v))
        throw FileFormatError(NodeCommand::tr("attribute %1 is not a finite number: \"%2\"")
                                  .arg(name, e.attribute(name).left(40)));
    return v;
}

void NodeCommand::declareParms(const ParmTable& table, void* parms)
{
    // Only the addresses are kept, so the table and the struct must both live as long as the
    // command. The reset then overwrites whatever the struct held.
    m_parmTable = &table;
    m_parms = parms;
    table.reset(parms);
}

double NodeCommand::parmValue(const QString& key) const
{
    const ParmField* f = m_parmTable ? m_parmTable->field(key) : nullptr;
    if (!f || f->kind == ParmField::Text)
        return std::numeric_limits<double>::quiet_NaN();
    return f->get(m_parms);
}

QString NodeCommand::parmText(const QString& key) const
{
    const ParmField* f = m_parmTable ? m_parmTable->field(key) : nullptr;
    return f && f->kind == ParmField::Text ? f->getText(m_parms) : QString();
}

QString NodeCommand::setParmValue(const QString& key, double value)
{
    const ParmField* f = m_parmTable ? m_parmTable->field(key) : nullptr;
    if (!f || f->kind == ParmField::Text)
        return QStringLiteral("%1 has no numeric parameter %2").arg(m_parmTable ? m_parmTable->owner() : GetName(), key);
    if (!f->accepts(value))
        return QStringLiteral("%1 must lie in [%2, %3]").arg(key).arg(f->min).arg(f->max);
    // The table's check looks at the whole struct, so the value has to be written before it can be
    // judged; old puts the field back on refusal. parmsChanged runs only for an accepted value, so
    // a refused one does not discard fitted state.
    const double old = f->get(m_parms);
    f->set(m_parms, value);
    const QString why = m_parmTable->check(m_parms);
    if (!why.isEmpty())
        f->set(m_parms, old);
    else
        parmsChanged();
    return why;
}

bool NodeCommand::copyParmsFrom(const NodeCommand* other)
{
    // The structs are reached through void pointers: the same table and the same class are what
    // make the copy between them valid.
    if (!other || other == this || !m_parmTable || other->m_parmTable != m_parmTable
        || other->metaObject() != metaObject())
        return false;
    m_parmTable->copy(m_parms, other->m_parms);
    parmsChanged();
    return true;
}

bool NodeCommand::sameMethodAs(const NodeCommand& other) const
{
    if (&other == this)
        return true;
    if (other.GetNodeType() != GetNodeType() || other.metaObject() != metaObject()
        || other.m_parmTable != m_parmTable)
        return false;
    return !m_parmTable || m_parmTable->equal(m_parms, other.m_parms);
}

void NodeCommand::saveDeclaredParms(QDomDocument& doc, QDomElement& content) const
{
    if (m_parmTable)
        m_parmTable->save(m_parms, doc, content);
}

void NodeCommand::readDeclaredParms(const QDomElement& content)
{
    if (!m_parmTable)
        return;
    // Keeps the part after the last "::", so KVB::Interfaces::NodeCommandPretreat is reported as
    // NodeCommandPretreat.
    const QString owner = QString::fromLatin1(metaObject()->className()).section(QLatin1String("::"), -1);
    // A method that treats a model's new samples is never taken with a
    // default in place of a value its file lacks.
    if (treatsNewSamples() && XMLIO::isReadingFile() && essentialPartOwner()) {
        const QStringList missing = m_parmTable->missingKeys(content);
        if (!missing.isEmpty())
            throw FileFormatError(tr("%1: parameters not stored: %2").arg(owner, missing.join(QStringLiteral(", "))));
    }
    m_parmTable->read(m_parms, content, owner);
}

void NodeCommand::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeBase::Save2XML_Content(doc, content);
    saveDeclaredParms(doc, content);
}

void NodeCommand::ReadFromXML_Content(QDomElement& content)
{
    NodeBase::ReadFromXML_Content(content);
    readDeclaredParms(content);
}

void NodeCommand::requireValid(bool ok, const QString& why)
{
    if (!ok)
        throw FileFormatError(why);
}

} // namespace Interfaces
} // namespace KVB
