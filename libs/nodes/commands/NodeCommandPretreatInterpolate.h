#pragma once

#include "nodes/commands/NodeCommandPretreat.h"

namespace KVB {
namespace Interfaces {

// Linear interpolation of every sample from the X row titled xOldName (the first X row when the name
// is empty) onto the axis xNewStart, xNewStart + xNewInterval, ... up to xNewEnd. The columns become
// new variables: fresh GUIDs, empty labels, the new axis as the only X row (keeping the old axis row's
// GUID and title).
class NodeCommandPretreatInterpolate : public NodeCommandPretreat
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatInterpolate(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatInterpolate(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatInterpolate; }

    // Takes the parameters when they pass checkParm, else keeps the old ones and returns false.
    bool setParm(QString xOldName, double xNewStart, double xNewInterval, double xNewEnd);
    // Empty when the parameters are acceptable, else the reason.
    static QString checkParm(QString xOldName, double xNewStart, double xNewInterval, double xNewEnd);
    QString getxOldName() const { return m_xOldName; }
    double getxNewStart() const { return m_xNewStart; }
    double getxNewInterval() const { return m_xNewInterval; }
    double getxNewEnd() const { return m_xNewEnd; }

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_Interpolate"); }
    static NodeCommandPretreatInterpolate* defaultRecord();

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    QString m_xOldName = QString();
    double m_xNewStart = 1000.0;
    double m_xNewInterval = 1.0;
    double m_xNewEnd = 1600.0;
};

} // namespace Interfaces
} // namespace KVB
