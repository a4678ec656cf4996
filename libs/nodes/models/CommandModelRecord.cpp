/*
 * Keeps one set of model scalars that changes through setParms, where the table of the concrete
 * class accepts or refuses the whole set. The same table supplies the defaults and does the XML
 * saving and reading.
 */
#include "nodes/models/CommandModelRecord.h"

namespace KVB {
namespace Interfaces {

// Does not call reset(): table() is pure virtual here, so the defaults must wait for the derived
// constructor.
CommandModelRecord::CommandModelRecord(const QString& name, NodeBase* parent)
    : NodeBase(name, parent)
{
}

ParmTable CommandModelRecord::recordTable(const char* owner, int maxAlgorithm, int defaultAlgorithm)
{
    return ParmTable(QString::fromLatin1(owner), ParmTable::TypedElement, QStringLiteral("ModelDefaults"),
                     modelScalarFields<ModelScalars>(maxAlgorithm, defaultAlgorithm));
}

bool CommandModelRecord::setParms(const ModelScalars& parms)
{
    // Checked before the assignment, so a refused set leaves m_parms as it was.
    if (!table().check(&parms).isEmpty())
        return false;
    m_parms = parms;
    return true;
}

bool CommandModelRecord::setScalars(int algorithm, int cvType, int yOrder, int fold, int maxPC, int start, int center,
                                    int scale)
{
    ModelScalars p;
    p.algorithm = algorithm;
    p.cvType = cvType;
    p.cvYOrder = yOrder;
    p.fold = fold;
    p.maxPC = maxPC;
    p.start = start;
    p.center = center;
    p.scale = scale;
    return setParms(p);
}

bool CommandModelRecord::setCenterScale(int center, int scale)
{
    // The kept scalars are checked again along with the two new ones.
    const ModelScalars& p = m_parms;
    return setScalars(p.algorithm, p.cvType, p.cvYOrder, p.fold, p.maxPC, p.start, center, scale);
}

void CommandModelRecord::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    table().save(&m_parms, doc, content);
}

void CommandModelRecord::ReadFromXML_Content(QDomElement& content)
{
    table().read(&m_parms, content);
}

} // namespace Interfaces
} // namespace KVB
