#include "nodes/models/CommandModelRecord.h"

#include "nodes/models/ModelParameterLimits.h"
#include "nodes/io/NodeContentIO.h"

namespace KVB {
namespace Interfaces {

CommandModelRecord::CommandModelRecord(const QString& name, NodeBase* parent)
    : NodeBase(name, parent)
{
}

void CommandModelRecord::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    QDomElement e = doc.createElement(QStringLiteral("ModelDefaults"));
    e.setAttribute(QStringLiteral("algorithm"), m_algorithm);
    e.setAttribute(QStringLiteral("cvType"), m_cvType);
    e.setAttribute(QStringLiteral("cvYOrder"), m_cvYOrder);
    e.setAttribute(QStringLiteral("fold"), m_fold);
    e.setAttribute(QStringLiteral("maxPC"), m_maxPC);
    e.setAttribute(QStringLiteral("start"), m_startIndex);
    e.setAttribute(QStringLiteral("center"), m_centerMethod);
    e.setAttribute(QStringLiteral("scale"), m_scaleMethod);
    content.appendChild(e);
}

void CommandModelRecord::ReadFromXML_Content(QDomElement& content)
{
    const QDomElement e = content.firstChildElement(QStringLiteral("ModelDefaults"));
    using L = ModelParameterLimits;
    // Read everything first, so that a bad value leaves the record unchanged.
    const int algorithm = NodeContentIO::readInt(e, QStringLiteral("algorithm"), m_algorithm, 0, maxAlgorithm());
    const int cvType = NodeContentIO::readInt(e, QStringLiteral("cvType"), m_cvType, L::kMinCVType, L::kMaxCVType);
    const int cvYOrder = NodeContentIO::readInt(e, QStringLiteral("cvYOrder"), m_cvYOrder, L::kMinYOrder, L::kMaxYOrder);
    const int fold = NodeContentIO::readInt(e, QStringLiteral("fold"), m_fold, 0, L::kMaxCount);
    const int maxPC = NodeContentIO::readInt(e, QStringLiteral("maxPC"), m_maxPC, 1, L::kMaxCount);
    const int start = NodeContentIO::readInt(e, QStringLiteral("start"), m_startIndex, 0, L::kMaxCount);
    const int center = NodeContentIO::readInt(e, QStringLiteral("center"), m_centerMethod, L::kMinCenter, L::kMaxCenter);
    const int scale = NodeContentIO::readInt(e, QStringLiteral("scale"), m_scaleMethod, L::kMinScale, L::kMaxScale);
    m_algorithm = algorithm;
    m_cvType = cvType;
    m_cvYOrder = cvYOrder;
    m_fold = fold;
    m_maxPC = maxPC;
    m_startIndex = start;
    m_centerMethod = center;
    m_scaleMethod = scale;
}

} // namespace Interfaces
} // namespace KVB
