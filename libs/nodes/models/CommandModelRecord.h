#pragma once

#include "nodes/core/NodeBase.h"

namespace KVB {
namespace Interfaces {

// Default parameters of a latent-variable model command, as one record of
// NodeDefultValue: algorithm, cross-validation kind, y order, number of
// segments, maximum number of components, starting sample, centring and
// scaling. The method's own record class gives the setters its panel calls.
class CommandModelRecord : public NodeBase
{
    Q_OBJECT
public:
    explicit CommandModelRecord(const QString& name = QString(), NodeBase* parent = nullptr);

    int getAlgorithm() const { return m_algorithm; }
    int getCVType() const { return m_cvType; }
    int getCVYOrder() const { return m_cvYOrder; }
    int getFold() const { return m_fold; }
    int getMaxPC() const { return m_maxPC; }
    int getMaxPCPara() const { return m_maxPC; }
    int getStartIndex() const { return m_startIndex; }
    int getCenterMethod() const { return m_centerMethod; }
    int getScaleMethod() const { return m_scaleMethod; }

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    // Highest algorithm code the method accepts.
    virtual int maxAlgorithm() const = 0;

    int m_algorithm = 1;
    int m_cvType = 3;
    int m_cvYOrder = 10;
    int m_fold = 10;
    int m_maxPC = 10;
    int m_startIndex = 1;
    int m_centerMethod = 0;
    int m_scaleMethod = -1;
};

} // namespace Interfaces
} // namespace KVB
